/*
 * Hosts a document widget in an MDI sub-window whose close request only calls a handler. The
 * window goes away when its owner calls detruit, which drops both handlers first so that taking it
 * down reports nothing.
 */
#include "platform/qt/document_qt.h"

#include <QCloseEvent>

#include "platform/qt/widgets.h"

namespace talvix::qt {

SousFenetre::SousFenetre(QMdiArea& zone, QWidget* contenu, Qt::WindowFlags boutons) : zone_(zone) {
    setWidget(contenu);
    setWindowIcon(zone.window()->windowIcon());
    zone.addSubWindow(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | boutons);
}

void SousFenetre::ouvre(std::function<void()> sur_fermeture, std::function<void()> sur_focus) {
    show();
    active();
    // Stored only once the window is shown and active, so a focus signalled during those two steps
    // calls nothing.
    sur_fermeture_ = std::move(sur_fermeture);
    sur_focus_ = std::move(sur_focus);
}

void SousFenetre::active() {
    if (isMinimized()) showNormal();
    zone_.setActiveSubWindow(this);
    widget()->setFocus();
}

void SousFenetre::detruit() {
    sur_fermeture_ = nullptr;
    sur_focus_ = nullptr;
    if (isMaximized()) showNormal();  // Gives the frame its own title and menu bar back.
    zone_.removeSubWindow(this);
    // removeSubWindow leaves the window without a parent. The main window owns it, hidden, until
    // the deferred deletion takes place.
    setParent(zone_.window());
    deleteLater();
}

void SousFenetre::closeEvent(QCloseEvent* evenement) {
    evenement->ignore();
    appelle(sur_fermeture_);
}

void SousFenetre::appelle(const std::function<void()>& gestionnaire) const {
    // A copy, because the handler may destroy the window and so clear itself.
    if (const auto copie = gestionnaire) traite_evenement(*zone_.window(), copie);
}

}  // namespace talvix::qt
