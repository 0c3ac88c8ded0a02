/*
 * Plays a scenario against the real Qt widgets from a second thread, while the thread that calls
 * utilise runs the program. Commands go through agit, which posts them to the program's thread and
 * lets its event loop turn a few rounds; readings go through lit, which waits for the result. The
 * helpers that look up widgets must therefore run inside an action handed to one of the two. When
 * the scenario is over, modal dialogs left open are rejected and the program is closed by its
 * menu.
 */
#include "tests/shell/programme.h"

#include <atomic>
#include <future>
#include <ranges>
#include <thread>

#include <QAbstractButton>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include "platform/qt/interface_qt.h"
#include "shell/application.h"
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

// Cuts what follows a tab, where Qt menus carry the shortcut, then drops the & and keeps the
// character after it: "&Ouvrir\tCtrl+O" gives "Ouvrir", and "&&" gives "&".
std::string sans_mnemonique(const QString& libelle) {
    return libelle.section('\t', 0, 0).replace(QRegularExpression("&(.)"), "\\1").toStdString();
}

template <class Widget>
Widget* exige(Widget* widget, const std::string& quoi) {
    if (widget) return widget;
    // There is no way out of the dialogs that a scenario gone astray may have left open.
    ADD_FAILURE() << "not on the screen: " << quoi;
    // _Exit runs no destructors, so the process ends without joining the scenario's thread, which
    // may be waiting for this one.
    std::_Exit(1);
}

}  // namespace

Programme::Programme() {
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + (racine / "tests/donnees/ecran.json").native()).c_str());
    // Qt's file dialog remembers its state there.
    qputenv("XDG_CONFIG_HOME", "/nonexistent");
    // QApplication needs argc and argv for its whole life: they are members declared before
    // interface_, and so outlive it.
    interface_ = cree_interface_qt(argc_, argv_.data());
}

void Programme::utilise(const std::function<void()>& scenario) {
    std::atomic<bool> utilisateur_parti = false;
    std::jthread utilisateur([&] {
        agit([] {});
        scenario();
        quitte();
        utilisateur_parti = true;
    });
    // When lance_application returns, the user's thread may still be in agit, waiting for its last
    // rounds. The loop serves them until the flag is set; without it the jthread's destructor
    // would join a thread that waits for this one.
    Application(*interface_).lance_application();
    while (!utilisateur_parti) QCoreApplication::processEvents();
}

void Programme::quitte() {
    while (lit([] { return QApplication::activeModalWidget() != nullptr; })) {
        ADD_FAILURE() << "left open: " << boite();
        agit([] { dialogue()->reject(); });
    }
    if (lit([] { return cadre()->isVisible(); })) menu("Projet/Arrêt");
}

// Blocks until the action has run on the program's thread, so calling it from that thread would
// deadlock. An action that opens a blocking dialog would hold up the scenario until the dialog
// closes; agit is for those.
void Programme::attend(const std::function<void()>& action) {
    QMetaObject::invokeMethod(qApp, action, Qt::BlockingQueuedConnection);
}

// Posts the action without waiting for its end. If it blocks in a dialog, the dialog's own event
// loop serves the rounds below, and the scenario goes on while the action is unfinished. Callers
// therefore capture their arguments by value.
void Programme::agit(const std::function<void()>& action) {
    QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
    // Each round lets through what the one before has posted: the command, its window, its painting.
    for (int tour = 0; tour < 6; ++tour) {
        std::promise<void> passe;
        const auto attente = passe.get_future();
        // The future is taken before the promise moves into the timer's function. Owned there, the
        // promise cannot be destroyed by this thread while set_value is still finishing.
        attend([&] { QTimer::singleShot(0, [passe = std::move(passe)]() mutable { passe.set_value(); }); });
        attente.wait();
    }
}

QMainWindow* Programme::cadre() {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) return principale;
    return nullptr;
}

// A modal widget has precedence, and gives null if it is not a QDialog. Otherwise the last visible
// dialog below the frame is taken, in the order of findChildren.
QDialog* Programme::dialogue() {
    if (QWidget* modale = QApplication::activeModalWidget()) return qobject_cast<QDialog*>(modale);
    QDialog* dernier = nullptr;
    for (QDialog* ouvert : cadre()->findChildren<QDialog*>())
        if (ouvert->isVisible()) dernier = ouvert;
    return dernier;
}

QMdiSubWindow* Programme::document() {
    return exige(cadre()->findChild<QMdiArea*>()->currentSubWindow(), "a document");
}

QPlainTextEdit* Programme::editeur() {
    return exige(qobject_cast<QPlainTextEdit*>(document()->widget()), "an editor");
}

QAction* Programme::article(const std::string& chemin) {
    QWidget* menu = cadre()->menuBar();
    QAction* trouve = nullptr;
    for (const std::string_view nom : coupe_texte('/', chemin)) {
        trouve = nullptr;
        for (QAction* action : menu->actions())
            if (sans_mnemonique(action->text()) == nom) trouve = action;
        // Goes down one menu per part: for "Projet/Consulter" the menu bar gives "Projet", whose
        // menu is then searched for "Consulter". A last item without a submenu leaves null here,
        // which is not used again.
        menu = exige(trouve, chemin)->menu();
    }
    return trouve;
}

QWidget* Programme::fenetre_aide() {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->findChild<QTextBrowser*>()) return fenetre;
    return nullptr;
}

void Programme::menu(const std::string& chemin) {
    agit([chemin] { article(chemin)->trigger(); });
}

void Programme::choisit_au_clavier(const std::string& chemin) {
    using Touches = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Touches touches = lit([chemin] {
        const QAction* menu = article(std::string(coupe_texte('/', chemin).front()));
        Touches vers_l_article{{Qt::Key(QKeySequence::mnemonic(menu->text())[0].key()), Qt::AltModifier}};
        for (const std::string_view nom : coupe_texte('/', chemin) | std::views::drop(1)) {
            // The first item that can be chosen is lit when the menu opens.
            for (const QAction* element : menu->menu()->actions()) {
                // Separators and disabled items take no Down key: in a menu of A, a separator, a
                // disabled B and C, reaching C takes one.
                if (element->isSeparator() || !element->isEnabled()) continue;
                if (sans_mnemonique(element->text()) == nom) {
                    menu = element;
                    break;
                }
                vers_l_article.emplace_back(Qt::Key_Down, Qt::NoModifier);
            }
            vers_l_article.emplace_back(menu->menu() ? Qt::Key_Right : Qt::Key_Return, Qt::NoModifier);
        }
        return vers_l_article;
    });
    for (const auto& [une, modificateurs] : touches) touche(une, modificateurs);
}

void Programme::tape(const std::string& texte) {
    agit([texte] {
        // Without a dialog the text goes to the current editor. It is sent by code point, so a
        // character of two UTF-16 units arrives in one event.
        QWidget* cible = dialogue() ? static_cast<QWidget*>(dialogue()->findChild<QLineEdit*>()) : editeur();
        for (const char32_t caractere : QString::fromStdString(texte).toUcs4())
            QTest::sendKeyEvent(QTest::Click, cible, caractere == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                                QString::fromUcs4(&caractere, 1), Qt::NoModifier);
    });
}

void Programme::touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
    const auto fenetre = [] { return dialogue() ? static_cast<QWidget*>(dialogue()) : cadre(); };
    // An open menu has the keyboard to itself, and turning to a window would close it.
    if (menu_ouvert().empty()) agit([=] { fenetre()->activateWindow(); });
    // A separate action, so that the activation has been handled before the key looks for its
    // target: the open popup, else the widget in focus, else the window itself.
    agit([=] {
        QWidget* cible = QApplication::activePopupWidget();
        if (!cible) cible = fenetre()->focusWidget() ? fenetre()->focusWidget() : fenetre();
        QTest::keyClick(cible, touche, modificateurs);
    });
}

std::string Programme::boite() {
    return lit([] {
        if (!dialogue()) return std::string();
        QString texte = '[' + dialogue()->windowTitle() + ']';
        for (const QLabel* etiquette : dialogue()->findChildren<QLabel*>()) texte += ' ' + etiquette->text();
        return texte.simplified().toStdString();
    });
}

std::string Programme::menu_ouvert() {
    return lit([] {
        const auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return ouvert ? sans_mnemonique(ouvert->title()) : std::string();
    });
}

void Programme::presse(const std::string& libelle) {
    agit([libelle] {
        QAbstractButton* trouve = nullptr;
        for (QAbstractButton* bouton : exige(dialogue(), libelle)->findChildren<QAbstractButton*>())
            if (sans_mnemonique(bouton->text()) == libelle) trouve = bouton;
        exige(trouve, libelle)->click();
    });
}

void Programme::repond(const std::string& boite_attendue, const std::string& libelle) {
    // EXPECT and not ASSERT: an unexpected dialog is reported, and the button is still pressed.
    EXPECT_THAT(boite(), testing::StartsWith(boite_attendue));
    presse(libelle);
}

void Programme::menu_fichier(const std::string& chemin, const std::string& nom) {
    menu(chemin);
    agit([nom] {
        // Held as a QDialog because accept is protected in QFileDialog and public in its base.
        QDialog* choix = exige(qobject_cast<QFileDialog*>(dialogue()), "a file dialog");
        choix->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(nom));
        choix->accept();
    });
}

void Programme::consulte(const std::string& source, const std::string& lignes) {
    ecrit_octets("base.kbs", depuis_utf8(lignes + compile("EXECUTE ;" + source)));
    menu_fichier("Projet/Consulter", "base.kbs");
}

std::string Programme::titre() {
    return lit([] { return cadre()->windowTitle().toStdString(); });
}

std::string Programme::fenetre_active() {
    return lit([] {
        const QWidget* active = QApplication::activeWindow();
        return active ? active->windowTitle().toStdString() : std::string();
    });
}

std::string Programme::messages() {
    return lit([] {
        // Searching inside the dock keeps the documents' editors, which are QPlainTextEdit too,
        // out of the answer.
        return cadre()->findChild<QDockWidget*>()->findChild<QPlainTextEdit*>()->toPlainText().toStdString();
    });
}

std::string Programme::texte_editeur() {
    return lit([] { return editeur()->toPlainText().toStdString(); });
}

Lignes Programme::documents() {
    return lit([] {
        Lignes titres;
        for (const QMdiSubWindow* ouvert : cadre()->findChild<QMdiArea*>()->subWindowList())
            titres.push_back(ouvert->windowTitle().toStdString());
        return titres;
    });
}

void Programme::ferme_document() {
    agit([] { document()->close(); });
}

Lignes Programme::fichiers_du_dialogue(const std::vector<int>& colonnes, const Lignes& attendues,
                                       Ordre ordre) {
    const auto montrees = [&] {
        return lit([&] {
            const auto* vue = exige(dialogue(), "a file dialog")->findChild<QTreeView*>("treeView");
            Lignes vues;
            for (int rang = 0; rang < vue->model()->rowCount(vue->rootIndex()); ++rang) {
                QStringList cases;
                for (const int colonne : colonnes)
                    cases << vue->model()->index(rang, colonne, vue->rootIndex()).data().toString();
                vues.push_back(cases.join(" | ").toStdString());
            }
            return vues;
        });
    };
    const auto triees = [&] {
        Lignes vues = montrees();
        std::ranges::sort(vues);
        return vues;
    };
    // Its thread may be slow to start on a busy machine: up to two seconds.
    for (int tour = 0; tour < 200 && triees() != attendues; ++tour) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        agit([] {});
    }
    // If the expected rows have not come in time, those present are returned all the same, so the
    // caller can show the difference.
    return ordre == Ordre::trie ? triees() : montrees();
}

}  // namespace talvix::test
