#include "platform/qt/cadre_qt.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/document_qt.h"
#include "platform/qt/editeur_qt.h"
#include "platform/qt/image_qt.h"
#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

/// With a doubled copy, so that it stays sharp on a scaled screen.
QIcon en_icone(Xpm image) {
    const QPixmap simple(image);
    QIcon icone(simple);
    icone.addPixmap(simple.scaled(2 * simple.size()));
    return icone;
}

void peint_en_gris(QWidget& barre) {
    barre.setPalette(QPalette(QColor(192, 192, 192)));
    barre.setAutoFillBackground(true);
}

/// A window or box that a command shows the user, as opposed to a menu or a tip.
bool est_une_fenetre(const QObject& objet) {
    if (qobject_cast<const QMdiSubWindow*>(&objet) || qobject_cast<const QDockWidget*>(&objet)) return true;
    const auto* widget = qobject_cast<const QWidget*>(&objet);
    return widget && widget->isWindow() && widget->windowType() != Qt::Popup &&
           widget->windowType() != Qt::ToolTip;
}

}  // namespace

CadreQt::CadreQt() : zone_(new QMdiArea(this)), messages_(new MessagesQt(this)) {
    zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Closing a document gives the turn back to the one used before it.
    zone_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Otherwise a picture shown over a maximized editor would be maximized in its place.
    zone_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(zone_);
    addDockWidget(Qt::BottomDockWidgetArea, messages_);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(zone_, &QMdiArea::subWindowActivated, this, &CadreQt::suit_document);
}

void CadreQt::demarre_interface(const DescriptionCadre& description, std::function<void(int)> gestionnaire) {
    gestionnaire_ = std::move(gestionnaire);
    QApplication::setApplicationName(en_qstring(description.application));
    QApplication::setWindowIcon(en_icone(description.icone));
    setWindowTitle(en_qstring(description.titre));
    for (const ElementMenu& menu : description.menu) {
        if (&menu == &description.menu.back()) cree_menu_window();
        remplit_menu(*menuBar()->addMenu(en_qstring(menu.texte)), menu.elements);
    }
    // The item's own signal comes first, and its command runs once the menu has closed.
    connect(menuBar(), &QMenuBar::triggered, this,
            [this] { commande_choisie_ = origine_du_menu_ != nullptr; });
    for (const QAction* menu : menuBar()->actions())
        connect(menu->menu(), &QMenu::aboutToHide, this, &CadreQt::rend_focus, Qt::QueuedConnection);
    // Not queued like the menus: a paste must not be overtaken by the keys typed after it.
    for (const Accelerateur& accelerateur : description.accelerateurs) {
        const QKeySequence touche(en_qstring(accelerateur.touche));
        new QShortcut(touche, this, this, [this, commande = accelerateur.commande] { execute(commande); });
        accelerateurs_.emplace_back(touche, accelerateur.commande);
    }
    cree_barre_outils(description.barre_outils);
    peint_en_gris(*statusBar());
    messages_->garde_lignes(description.lignes_de_messages);

    resize(taille_disponible(*this) * 0.9);
    resizeDocks({messages_}, {height() / 5}, Qt::Vertical);
    showMaximized();
    QApplication::exec();
    // No handler may run once the program has got its turn back.
    disconnect(zone_, nullptr, this, nullptr);
}

void CadreQt::remplit_menu(QMenu& menu, const std::vector<ElementMenu>& elements) {
    for (const ElementMenu& element : elements) {
        if (element.texte.empty()) {
            menu.addSeparator();
        } else if (!element.elements.empty()) {
            remplit_menu(*menu.addMenu(en_qstring(element.texte)), element.elements);
        } else {
            QAction* article = menu.addAction(en_qstring(element.texte));
            article->setEnabled(!element.grise);
            connecte(*article, element.commande);
            articles_[element.commande] = article;
        }
    }
}

void CadreQt::cree_menu_window() {
    QMenu* menu = menuBar()->addMenu("&Window");
    const auto remplit = [this, menu] {
        menu->clear();
        connecte(*menu->addAction("&Tile"), [this] { zone_->tileSubWindows(); });
        connecte(*menu->addAction("&Cascade"), [this] { met_en_cascade(); });
        connecte(*menu->addAction("&Arrange Icons"), [this] { range_icones(); });
        menu->addSeparator();
        for (int numero = 1; QMdiSubWindow * fenetre : zone_->subWindowList()) {
            auto* document = static_cast<SousFenetre*>(fenetre);
            const QString libelle =
                QString("&%1 ").arg(numero++) + document->windowTitle().replace('&', "&&");
            QAction* article = menu->addAction(libelle);
            connecte(*article, [document = QPointer(document)] {
                if (document) document->active();
            });
            article->setCheckable(true);
            article->setChecked(document->est_active());
        }
    };
    remplit();
    connect(menu, &QMenu::aboutToShow, this, remplit);
}

void CadreQt::range_icones() {
    QPoint coin(0, zone_->viewport()->height());
    for (QMdiSubWindow* document : zone_->subWindowList()) {
        if (!document->isMinimized()) continue;
        if (coin.x() > 0 && coin.x() + document->width() > zone_->viewport()->width())
            coin = {0, coin.y() - document->height()};
        document->move(coin.x(), coin.y() - document->height());
        coin.rx() += document->width();
    }
}

void CadreQt::met_en_cascade() {
    QList<QMdiSubWindow*> documents;
    bool a_des_icones = false;
    for (QMdiSubWindow* document : zone_->subWindowList(QMdiArea::StackingOrder)) {
        if (document->isMinimized())
            a_des_icones = true;
        else if (document->isVisible())
            documents << document;
    }
    if (documents.isEmpty()) return;
    // Restoring a maximized window brings it forward: the others are put back over it as they were.
    if (std::ranges::any_of(documents, &QWidget::isMaximized)) {
        QMdiSubWindow* actif = zone_->activeSubWindow();
        for (QMdiSubWindow* document : documents) {
            if (document->isMaximized()) document->showNormal();
            document->raise();
        }
        if (documents.contains(actif)) zone_->setActiveSubWindow(actif);
    }

    // The windows cover the room above the row of icons, which stays in sight, and need no scroll bar.
    QSize zone = zone_->maximumViewportSize();
    if (a_des_icones) {
        range_icones();
        for (const QMdiSubWindow* document : zone_->subWindowList())
            if (document->isMinimized()) zone.setHeight(std::min(zone.height(), document->y()));
    }
    // Each window one title bar lower and further right than the one below it, and all of the size
    // that lets the one in front, the last, end at the bottom right corner; a picture keeps its fixed
    // size. After as many as leave each half the room, and no less than the smallest size of each,
    // the next starts again at the top left.
    QSize plus_petite = zone / 2;
    for (const QMdiSubWindow* document : documents)
        if (document->minimumSize() != document->maximumSize())
            plus_petite = plus_petite.expandedTo(document->minimumSize());
    const QSize marge = (zone - plus_petite).expandedTo({0, 0});
    const int pas = std::max(documents.front()->contentsMargins().top(), 1);
    const int par_tour = std::min(marge.width(), marge.height()) / pas + 1;
    const int decalage = (static_cast<int>(std::min<qsizetype>(documents.size(), par_tour)) - 1) * pas;
    const QSize taille = zone - QSize(decalage, decalage);
    for (int rang = 0; QMdiSubWindow * document : documents) {
        const int coin = rang++ % par_tour * pas;
        document->move(coin, coin);
        document->resize(taille);
    }
}

void CadreQt::cree_barre_outils(std::span<const BoutonOutil> boutons) {
    QToolBar* barre = addToolBar("");
    barre->setMovable(false);
    peint_en_gris(*barre);
    for (const BoutonOutil& outil : boutons) {
        if (!outil.releve) {
            barre->addSeparator();
            continue;
        }
        const QString bulle = en_qstring(outil.bulle);
        QAction* action = barre->addAction(en_icone(outil.releve), bulle.section(';', 0, 0));
        action->setStatusTip(bulle.section(';', 1));
        connecte(*action, outil.commande);
        barre->setIconSize(QPixmap(outil.releve).size());

        auto* bouton = static_cast<QToolButton*>(barre->widgetForAction(action));
        connect(bouton, &QToolButton::pressed, this, [=] { action->setIcon(en_icone(outil.enfonce)); });
        connect(bouton, &QToolButton::released, this, [=] { action->setIcon(en_icone(outil.releve)); });
    }
}

void CadreQt::connecte(QAction& action, std::function<void()> choix) {
    const auto fait_le_choix = [this, choix = std::move(choix)] {
        const bool dans_le_menu_d_un_dialogue = std::exchange(commande_choisie_, false);
        choix();
        if (dans_le_menu_d_un_dialogue) apres_la_commande();
    };
    connect(&action, &QAction::triggered, this, fait_le_choix, Qt::QueuedConnection);
}

void CadreQt::connecte(QAction& action, int commande) {
    connecte(action, [this, commande] { execute(commande); });
}

void CadreQt::execute(int commande) {
    if (!est_detruit_) traite_evenement(*this, [&] { gestionnaire_(commande); });
}

// Qt also reports the current document anew each time a dialog has closed; that is no change.
void CadreQt::suit_document(QMdiSubWindow* document) {
    if (!document || document == dernier_document_) return;
    dernier_document_ = document;
    note_fenetre(*document);
    static_cast<SousFenetre*>(document)->signale_focus();
}

bool CadreQt::prend_touche(const QKeyEvent& touche) {
    const QKeySequence sequence(touche.keyCombination());
    for (const auto& [touches, commande] : accelerateurs_) {
        if (touches != sequence) continue;
        const QScopedValueRollback dans_le_dialogue(clavier_dans_un_dialogue_, true);
        execute(commande);
        return true;
    }
    if (touche.modifiers() != Qt::AltModifier) return false;
    for (QAction* menu : menuBar()->actions()) {
        if (!menu->menu() || !menu->isEnabled() || QKeySequence::mnemonic(menu->text()) != sequence) continue;
        ouvre_menu(*menu);
        return true;
    }
    return false;
}

// As a click on the menu bar does, the letter first makes this the active window. Otherwise the focus
// comes back here once the menu has closed, and a box that its command opens gets no key.
void CadreQt::ouvre_menu(QAction& menu) {
    origine_du_menu_ = QApplication::activeWindow();
    commande_choisie_ = false;
    fenetres_montrees_.clear();
    QApplication::instance()->installEventFilter(this);
    activateWindow();
    menuBar()->setActiveAction(&menu);
    // As the letter does in this window, the first item is lit, for the arrow keys and Return.
    for (QAction* article : menu.menu()->actions()) {
        if (article->isSeparator() || !article->isEnabled()) continue;
        menu.menu()->setActiveAction(article);
        return;
    }
}

// Queued after the menu has closed, and so after its command if one was chosen. Moving to the next
// menu closes one too.
void CadreQt::rend_focus() {
    if (!commande_choisie_ && !QApplication::activePopupWidget()) rend_le_clavier();
}

// Run once the command is over, after any box that it showed has closed again. A command that opened a
// window or a document, or brought one forward, such as the help's, leaves the keyboard there while it is
// open; one such as Cascade, Paste or a closed box leaves the question waiting as it was.
void CadreQt::apres_la_commande() {
    const auto est_ouverte = [](const QPointer<QWidget>& fenetre) { return fenetre && fenetre->isVisible(); };
    if (!std::ranges::any_of(fenetres_montrees_, est_ouverte)) return rend_le_clavier();
    QApplication::instance()->removeEventFilter(this);
    origine_du_menu_ = nullptr;
    fenetres_montrees_.clear();
}

void CadreQt::rend_le_clavier() {
    QApplication::instance()->removeEventFilter(this);
    fenetres_montrees_.clear();
    const QPointer<QWidget> origine = std::exchange(origine_du_menu_, nullptr);
    if (origine && origine->isVisible()) origine->activateWindow();
}

// Raising a window that is open already sends it no Show, as when the help's command turns to its open
// window; Qt raises documents within the main window too, which brings no window forward.
bool CadreQt::eventFilter(QObject* objet, QEvent* evenement) {
    const bool montree = evenement->type() == QEvent::Show;
    const bool levee = evenement->type() == QEvent::ZOrderChange && objet->isWidgetType() &&
                       static_cast<QWidget*>(objet)->isWindow();
    if ((montree || levee) && est_une_fenetre(*objet)) note_fenetre(*static_cast<QWidget*>(objet));
    return false;
}

// The main window is where the menu is: it is never the window that a command turned to.
void CadreQt::note_fenetre(QWidget& fenetre) {
    if (origine_du_menu_ && &fenetre != this) fenetres_montrees_.emplace_back(&fenetre);
}

void CadreQt::closeEvent(QCloseEvent* evenement) {
    evenement->ignore();
    while (QMdiSubWindow* document = zone_->subWindowList().value(0)) {
        document->showNormal();
        zone_->setActiveSubWindow(document);
        document->close();
        if (zone_->subWindowList().contains(document)) return;
    }
    detruit_fenetre();
}

void CadreQt::detruit_fenetre() {
    est_detruit_ = true;
    hide();
    QApplication::exit();
}

void CadreQt::titre_fenetre(const Chemin& titre) { setWindowTitle(depuis_chemin(titre)); }

void CadreQt::active_menu(int commande) { articles_.at(commande)->setEnabled(true); }

void CadreQt::fenetre_messages() { messages_->show(); }

Taille CadreQt::taille_client() const { return {zone_->viewport()->width(), zone_->viewport()->height()}; }

std::unique_ptr<FenetreEditeur> CadreQt::cree_editeur(DescriptionEditeur description) {
    return ouvre_editeur(*zone_, std::move(description));
}

std::unique_ptr<Fenetre> CadreQt::cree_fenetre_image(DescriptionImage description) {
    return ouvre_image(*zone_, std::move(description));
}

Taille CadreQt::taille_bitmap(const Chemin& fichier) const {
    const QImage image = charge_bitmap(fichier);
    return {image.width(), image.height()};
}

}  // namespace talvix::qt
