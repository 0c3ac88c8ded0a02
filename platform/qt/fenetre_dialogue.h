#pragma once

#include <QDialog>
#include <QKeyEvent>

#include "platform/gui/dialogues.h"

namespace talvix::qt {

/// The window of a dialog made from a description. It reports what the user does to the handler, and
/// leaves closing to it.
class FenetreDialogue final : public QDialog {
public:
    FenetreDialogue(QWidget& cadre, Dialogue& dialogue, std::string_view titre);

    void fixe_gestionnaire(GestionnaireDialogue gestionnaire) { gestionnaire_ = std::move(gestionnaire); }

    /// Hands the keys that neither the controls nor the handler take to that function, which tells
    /// whether it took them.
    void laisse_touches_a(std::function<bool(const QKeyEvent&)> preneur) { preneur_ = std::move(preneur); }

    /// The control's widget, with that label, as a child of this window.
    QWidget* cree_controle(const Controle& controle, const QString& libelle);

    /// Moves the window there, or as near as keeps it on the screen.
    void centre_sur(QPoint centre);

private:
    /// Whether the handler took the event.
    bool signale(EvenementDialogue::Genre genre, int numero = 0);
    void keyPressEvent(QKeyEvent* touche) override;
    void reject() override;

    QWidget& cadre_;
    Dialogue& dialogue_;
    GestionnaireDialogue gestionnaire_;
    std::function<bool(const QKeyEvent&)> preneur_;
};

}  // namespace talvix::qt
