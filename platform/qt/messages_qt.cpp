/*
 * Shows the program's messages in a dockable, read-only view that follows the latest line. Adding
 * or clearing text changes only a buffer and starts a zero-delay timer; when that fires,
 * rafraichit trims the buffer and rewrites the whole view from it.
 */
#include "platform/qt/messages_qt.h"

#include <QScrollBar>

#include "platform/qt/textes_qt.h"

namespace talvix::qt {

MessagesQt::MessagesQt(QWidget* parent) : QDockWidget("Messages", parent), vue_(new QPlainTextEdit(this)) {
    setFeatures(DockWidgetClosable);
    setWidget(vue_);
    vue_->setReadOnly(true);
    vue_->setUndoRedoEnabled(false);
    // The keyboard stays with the current document, on which the commands work.
    vue_->setFocusPolicy(Qt::NoFocus);

    QScrollBar* ascenseur = vue_->verticalScrollBar();
    // The range also changes when the text is laid out again, for example after a resize, and the
    // view must still show the end.
    connect(ascenseur, &QScrollBar::rangeChanged, this,
            [ascenseur](int, int fin) { ascenseur->setValue(fin); });
    rafraichissement_.setSingleShot(true);
    connect(&rafraichissement_, &QTimer::timeout, this, &MessagesQt::rafraichit);
}

void MessagesQt::ajoute_message(std::string_view texte) {
    texte_ += texte;
    if (texte_.size() > taille_a_reduire_) oublie_anciennes_lignes();
    if (!rafraichissement_.isActive()) rafraichissement_.start(0);
}

void MessagesQt::efface_messages() {
    texte_.clear();
    rafraichissement_.start(0);
}

// Walks back one LF for each line to keep, then drops everything up to the LF it stopped at. What
// follows the last LF counts as a line, even when empty: keeping 2 lines of "a\nb\nc" leaves
// "b\nc". With fewer lines than that, nothing is dropped.
void MessagesQt::oublie_anciennes_lignes() {
    std::size_t coupure = texte_.size();
    for (int lignes = 0; lignes < lignes_gardees_ && coupure != Texte::npos; ++lignes)
        coupure = std::string_view(texte_).substr(0, coupure).rfind('\n');
    if (coupure != Texte::npos) texte_.erase(0, coupure + 1);
    // The limit grows with what was kept, so that long lines do not cause a search at each
    // message: 10,000 bytes kept put the next one beyond 105,536.
    taille_a_reduire_ = 4 * texte_.size() + 65'536;
}

void MessagesQt::rafraichit() {
    oublie_anciennes_lignes();
    // Qt takes quadratic time to wrap a line without spaces, such as a huge term in a diagnostic.
    constexpr std::size_t trop_long_a_replier = 50'000;
    // Emptied first, so that changing the wrap mode does not lay out the old text again.
    vue_->clear();
    vue_->setLineWrapMode(texte_.size() < trop_long_a_replier ? QPlainTextEdit::WidgetWidth
                                                              : QPlainTextEdit::NoWrap);
    vue_->setPlainText(en_qstring(texte_));
    vue_->verticalScrollBar()->setValue(vue_->verticalScrollBar()->maximum());
}

}  // namespace talvix::qt
