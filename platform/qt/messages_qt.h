#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "platform/gui/messages.h"
#include "platform/texte.h"

namespace talvix::qt {

/// Lines gather in a buffer, and reach the widget when the event loop next runs: which is before any
/// box or question can be seen, and costs nothing for the lines that scroll away unseen.
class MessagesQt final : public QDockWidget, public FenetreMessages {
public:
    explicit MessagesQt(QWidget* parent);

    void garde_lignes(int nombre) { lignes_gardees_ = nombre; }

    void ajoute_message(std::string_view texte) override;
    void efface_messages() override;

private:
    void oublie_anciennes_lignes();
    void rafraichit();

    QPlainTextEdit* vue_;
    QTimer rafraichissement_;
    Texte texte_;
    int lignes_gardees_ = 1;
    /// The size at which it is next worth looking for lines to forget.
    std::size_t taille_a_reduire_ = 0;
};

}  // namespace talvix::qt
