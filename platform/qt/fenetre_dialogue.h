#pragma once

#include <QDialog>

#include "platform/gui/dialogues.h"

namespace talvix::qt {

/// The window of a dialog made from a description. It reports what the user does to the handler, and
/// leaves closing to it.
class FenetreDialogue final : public QDialog {
public:
    FenetreDialogue(QWidget& cadre, Dialogue& dialogue, std::string_view titre);

    void fixe_gestionnaire(GestionnaireDialogue gestionnaire) { gestionnaire_ = std::move(gestionnaire); }

    /// The control's widget, with that label, as a child of this window.
    QWidget* cree_controle(const Controle& controle, const QString& libelle);

    /// Moves the window there, or as near as keeps it on the screen.
    void centre_sur(QPoint centre);

private:
    void signale(EvenementDialogue::Genre genre, int numero = 0);
    void keyPressEvent(QKeyEvent* touche) override;
    void reject() override;

    QWidget& cadre_;
    Dialogue& dialogue_;
    GestionnaireDialogue gestionnaire_;
};

}  // namespace talvix::qt
