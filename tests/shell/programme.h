#pragma once

#include <functional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gui/interface.h"
#include "tests/outils/dossier.h"
#include "tests/outils/utilisateur.h"

namespace talvix::test {

inline const std::string note_de_fin = "[Expert] Séquence d'actions terminée !";

/// The whole program on its real widgets, in a temporary folder. Texts are in UTF-8.
///
/// The user is a second thread, so that a scenario reads from top to bottom although commands block in
/// their dialogs. It touches widgets only through `lit` and `agit`, which run on the program's thread.
class Programme : public testing::Test {
protected:
    Programme();

    /// Starts the program, plays the scenario, and returns when the program has ended.
    void utilise(const std::function<void()>& scenario);

    /// Gives the function's result.
    template <class Fonction>
    auto lit(const Fonction& fonction) {
        decltype(fonction()) resultat{};
        attend([&] { resultat = fonction(); });
        return resultat;
    }

    /// Returns once the action is over or waits for the user.
    void agit(const std::function<void()>& action);

    /// Such as "Traduction/Contrôle/Règles".
    void menu(const std::string& chemin);
    /// The same from the keyboard: the menu's letter with Alt, then the arrow keys and Return.
    void choisit_au_clavier(const std::string& chemin);
    void tape(const std::string& texte);
    void touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {});

    /// The foremost dialog as "[title] its texts", or "" if there is none.
    std::string boite();
    /// The title of the menu open, or "" if there is none.
    std::string menu_ouvert();
    void presse(const std::string& libelle);
    void repond(const std::string& boite_attendue, const std::string& libelle = "OK");

    /// Runs a command and names a file in its dialog.
    void menu_fichier(const std::string& chemin, const std::string& nom);

    /// Writes a compiled base, and consults it.
    void consulte(const std::string& source, const std::string& lignes = "");

    std::string titre();
    /// The title of the window that has the keyboard, or "" if none has.
    std::string fenetre_active();
    std::string messages();
    std::string texte_editeur();
    Lignes documents();
    void ferme_document();
    enum class Ordre { trie, montre };
    /// The rows of the open file dialog, sorted or in the order shown, each as its columns joined by
    /// " | ". The dialog reads the folder and the files' details in the background: this waits a while
    /// for the rows expected, which are sorted.
    Lignes fichiers_du_dialogue(const std::vector<int>& colonnes, const Lignes& attendues,
                                Ordre ordre = Ordre::trie);

    // For the program's thread.
    static QMainWindow* cadre();
    static QDialog* dialogue();
    static QMdiSubWindow* document();
    static QPlainTextEdit* editeur();
    static QAction* article(const std::string& chemin);
    /// The help window, shown or hidden, if it has been made.
    static QWidget* fenetre_aide();

    Interface& interface() { return *interface_; }

private:
    void attend(const std::function<void()>& action);
    void quitte();

    DossierTemporaire dossier_;
    std::string nom_ = "talvix3";
    int argc_ = 1;
    std::array<char*, 2> argv_{nom_.data()};
    std::unique_ptr<Interface> interface_;
};

}  // namespace talvix::test
