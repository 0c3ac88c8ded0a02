/*
 * Checks the editors as the user meets them: the bytes and names that reach the disk, the boxes
 * that appear and the documents left open. A test puts files in place where it needs them, then
 * runs a session in which commands alternate with answers to the boxes, in the order they come up.
 * The numbers in the rultran names are a state shared by the menus and the actions of a base, so
 * what one command uses up changes what the next can do.
 */
#include <QClipboard>

#include "tests/shell/programme.h"

namespace talvix::test {
namespace {

using Editeurs = Programme;
using Noms = std::set<std::string>;

TEST_F(Editeurs, ChaqueOctetSurvit) {
    std::string octets;
    // Carriage return and line feed are left out because they would end the line, and the quote
    // because it would end the string in the source.
    for (int octet = 1; octet < 256; ++octet)
        if (octet != '\r' && octet != '\n' && octet != '"') octets += static_cast<char>(octet);
    const std::string source = "ASK a : \"" + octets + "\" ;\r\n";
    ecrit_octets("a.src", source);
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.src");
        // The whole text is selected so that Cut takes it all. Pasting it once from the menu and
        // once from the keyboard then doubles it, which is why the saved file holds the source
        // twice.
        agit([] { editeur()->selectAll(); });
        menu("Traduction/Compilation");
        menu("Editeur/Cut");
        menu("Editeur/Paste");
        touche(Qt::Key_V, Qt::ControlModifier);
        menu("Projet/Sauver");
    });
    EXPECT_EQ(lit_octets("a.src"), source + source);
    // Saving keeps the former content under the BAK extension.
    EXPECT_EQ(lit_octets("a.BAK"), source);
    EXPECT_THAT(lit_octets("a.sbl"), testing::HasSubstr(octets));
}

TEST_F(Editeurs, CeQuiEstSauveEstCeQuiEstVu) {
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "neuf.txt");
        repond("[] Le fichier n'existe pas. Faut-il le créer?", "Oui");
        // The Cyrillic letter and the emoji have no one-byte form and turn into question marks as
        // they are typed, so the user sees what will be saved.
        tape("œЖ😀\u00A0");
        // In Qt's editors, Shift with Return puts in a line separator character rather than a new
        // paragraph; the file must still get an ordinary line end.
        touche(Qt::Key_Return, Qt::ShiftModifier);
        agit([] {
            // The clipboard is only filled here and pasted further on, so the text from the input
            // method comes first. The e and its combining accent must join into a single é, and
            // the arrow must become a question mark.
            QApplication::clipboard()->setText("e\u0301→\r\nfin");
            QInputMethodEvent saisie;
            saisie.setCommitString("日ê");
            QApplication::sendEvent(editeur(), &saisie);
        });
        menu("Editeur/Paste");
        // Alt with Backspace undoes the paste, and Shift added to it brings the paste back. Left
        // and Delete then remove the final n, so that fin ends as fi.
        touche(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_THAT(texte_editeur(), testing::Not(testing::HasSubstr("fin")));
        touche(Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
        touche(Qt::Key_Left);
        menu("Editeur/Delete");
        // Read from the editor, the no-break space comes back as a plain space; the saved file has
        // to keep the real one.
        EXPECT_EQ(texte_editeur(), "œ?? \n?êé?\nfi");
        menu("Projet/Sauver");
    });
    EXPECT_EQ(lit_octets("neuf.txt"), "œ??\u00A0\r\n?êé?\r\nfi"_t);
}

TEST_F(Editeurs, RefusentCeQuIlsNePeuventPasLire) {
    // The length is given because the string would otherwise stop at the null byte.
    ecrit_octets("nul.src", std::string("a\0b", 3));
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "nul.src");
        EXPECT_THAT(boite(), testing::EndsWith("nul.src - Erreur de code = 1111"));
        repond("[Error] Impossible d'utiliser le fichier");
        for (const char* commande :
             {"Projet/Ouvrir", "Projet/Sauver base de faits", "Projet/Charger base de faits"}) {
            menu(commande);
            presse("Annuler");
            // The two texts are joined so that one comparison covers both: cancelling must leave
            // neither a box nor a message.
            EXPECT_EQ(boite() + messages(), "");
        }
        EXPECT_EQ(documents(), Lignes{});
    });
}

TEST_F(Editeurs, SauverSous) {
    // Each file holds its own name, which makes it plain whose content was written where.
    for (const char* nom : {"a.src", "b.src", "c.src"}) ecrit_octets(nom, nom);
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "b.src");
        menu_fichier("Projet/Ouvrir", "a.src");
        // With nothing changed, saving must not leave a backup.
        menu("Projet/Sauver");
        EXPECT_FALSE(existe_fichier("a.BAK"));
        tape("1");
        // Saving under the document's own name goes through without a question about replacing.
        menu_fichier("Projet/Sauver sous..", "a.src");
        EXPECT_EQ(lit_octets("a.src"), "1a.src");
        // b.src is open in another editor, so it cannot be written over.
        menu_fichier("Projet/Sauver sous..", "b.src");
        repond("[Note] Impossible d'écrire (processus actif)");
        // The check at the top of the loop serves twice: before the first answer, and again to
        // show that Non left the file as it was.
        for (const char* reponse : {"Non", "Oui"}) {
            EXPECT_EQ(lit_octets("c.src"), "c.src");
            menu_fichier("Projet/Sauver sous..", "c.src");
            repond("[] Remplacer /", reponse);
        }
        EXPECT_EQ(lit_octets("c.src"), "1a.src");
        EXPECT_EQ(titre(), "c.kbs");
        ferme_document();
        EXPECT_EQ(documents(), Lignes{"b.src"});
        EXPECT_EQ(titre(), "b.kbs");
    });
}

TEST_F(Editeurs, UnTableauResteUnTableau) {
    utilise([&] {
        menu("Projet/Nouvel éditeur");
        presse("table");
        // The name is typed without an extension, so it takes the one that goes with the type
        // chosen, tbl.
        menu_fichier("Projet/Sauver sous..", "essai");
        EXPECT_EQ(documents(), Lignes{"essai.tbl"});
    });
}

TEST_F(Editeurs, UnTexteQuiNeSEcritPasResteOuvert) {
    ecrit_octets("a.src", "ancien");
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.src");
        tape("nouveau texte, ");
        agit([] { cadre()->close(); });
        {
            // The text to save has 15 + 6 = 21 bytes, more than the 10 allowed. The limit covers
            // just the answer that starts the writing, and is lifted before the error is read.
            const LimiteDeTaille limite(10);
            repond("[] Sauver a.src?", "Oui");
        }
        repond("[Error] Problème d'écriture - Erreur de code = 7027");
        EXPECT_EQ(documents(), Lignes{"a.src"});
        EXPECT_EQ(lit_octets("a.src"), "ancien");
        // The failed attempt may leave neither a backup nor a partly written file behind.
        EXPECT_EQ(fichiers_presents(), Noms{"a.src"});

        // The failure kept the program open, so closing has to be asked for again; this time the
        // writing succeeds.
        agit([] { cadre()->close(); });
        repond("[] Sauver a.src?", "Oui");
        EXPECT_FALSE(lit([] { return cadre()->isVisible(); }));
    });
    EXPECT_EQ(lit_octets("a.src"), "nouveau texte, ancien");
}

// Written in place, a file whose old content cannot be put back either is said to be perhaps damaged.
TEST_F(Editeurs, DisentQuandUnFichierEstPeutEtreAbime) {
    ecrit_octets("a.src", std::string(300, 'a'));
    ::chmod("a.src", 0666);
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.src");
        tape("x");
        {
            const DossierFerme ferme;
            // Neither the new 301 bytes nor the old 300 fit in 100, so putting the old content
            // back fails as well.
            const LimiteDeTaille limite(100);
            menu("Projet/Sauver");
        }
        repond(
            "[Error] Problème d'écriture - Erreur de code = 7027 L'ancien contenu n'a pas pu être rétabli : "
            "le fichier est peut-être abîmé.");
    });
}

TEST_F(Editeurs, SousLesOrdresDUneBase) {
    ecrit_octets("rultran1.txt", "texte");
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "rultran1.txt");
        tape("x");
        // Number 1 is taken by the open file, so the first two VISUALIZE use 0 and 2. CLOSE EDITOR
        // raises the question about saving, and WAIT holds the base while the documents are
        // checked. CLS then closes the editors and starts the numbers again, which gives the last
        // VISUALIZE number 0.
        consulte(R"(ACTIONS VISUALIZE "rultran1.txt" VISUALIZE "rultran1.txt" CLOSE EDITOR "rultran1.txt" WAIT
                    CLS VISUALIZE "rultran1.txt" ;)");
        repond("[] Sauver rultran1.txt?", "Non");
        EXPECT_EQ(documents(), (Lignes{"rultran0.txt", "rultran2.txt"}));
        repond("[Note] OK pour continuer!");
        repond(note_de_fin);
        EXPECT_EQ(documents(), Lignes{"rultran0.txt"});
    });
    // The editors opened by VISUALIZE were never saved, so they leave no file.
    EXPECT_EQ(fichiers_presents(), (Noms{"base.kbs", "rultran1.txt"}));
}

TEST_F(Editeurs, NeDonnentJamaisDeuxFoisUnNom) {
    // Leaves rultran0.txt as the one free text name, no free name for a source, and those for
    // tables untouched.
    for (int numero = 0; numero < 10'000; ++numero) {
        const std::string nom = "rultran" + std::to_string(numero);
        if (numero > 0) ecrit_octets(nom + ".txt", "");
        ecrit_octets(nom + ".src", "");
    }
    const std::string jusqu_au_bout =
        "[Problème] Aucun nom d'éditeur n'est libre jusqu'à rultran9999.txt : le texte n'est pas montré. Les "
        "noms repartent de rultran0.txt : recommencez.";
    const std::string tous_pris =
        "[Problème] Aucun nom d'éditeur n'est libre, de rultran0.txt à rultran9999.txt : le texte n'est pas "
        "montré. Déplacez des fichiers rultran ou fermez des éditeurs rultran jamais sauvés, puis "
        "recommencez.";
    const std::string plus_de_nouvel_editeur =
        "[Problème] « Nouvel éditeur » a donné tous ses noms, jusqu'à rultran9999, et n'en donne plus avant "
        "que les numéros repartent de 0 : ils repartent quand un texte doit être montré sous un nom par "
        "défaut (la base de faits, une règle, un rapport de contrôle, VISUALIZE) et quand l'action CLS d'une "
        "base ferme tous les éditeurs. D'ici là, pour un nouveau texte, choisissez « Ouvrir » et tapez le "
        "nom d'un fichier qui n'existe pas : il vous sera proposé de le créer.";
    const std::string au_bout =
        "[Problème] Les numéros des noms d'éditeur étaient arrivés au bout, à rultran9999 : le texte n'est "
        "pas montré. Ils repartent de rultran0.txt : recommencez.";
    // What starts the numbers again once "Nouvel éditeur" has used them up, as its note says.
    struct Remise {
        const char* actions;
        // The boxes expected in order after the actions, then the documents open once a new table
        // editor has been asked for.
        Lignes boites;
        Lignes documents;
    };
    const Remise remises[] = {
        // Not a name was tried: the note says so, and not that all were taken.
        {R"(ACTIONS VISUALIZE "base.kbs" ;)",
         {au_bout, note_de_fin},
         {"rultran0.txt", "neuf.src", "rultran0.tbl"}},
        {"ACTIONS CLS ;", {note_de_fin}, {"rultran0.tbl"}},
    };
    utilise([&] {
        // The first VISUALIZE takes rultran0.txt, the second runs through the remaining numbers to
        // the end, and the third starts again from 0 and finds each name taken.
        consulte(R"(ACTIONS VISUALIZE "base.kbs" VISUALIZE "base.kbs" VISUALIZE "base.kbs" ;)");
        repond(jusqu_au_bout);
        // The numbers start again from 0, whose editor is still open.
        repond(tous_pris);
        repond(note_de_fin);
        EXPECT_EQ(documents(), Lignes{"rultran0.txt"});
        // As the note says, closing that editor gives its name back.
        ferme_document();
        repond("[] Sauver rultran0.txt?", "Non");
        menu("Expertise/Visualiser la base de faits");
        EXPECT_EQ(documents(), Lignes{"rultran0.txt"});

        menu("Projet/Nouvel éditeur");
        // As each source name exists on the disk, this search carries the counter to its end.
        repond("[Type de fichier] Quel type d'éditeur voulez-vous ouvrir?", "source");
        repond(plus_de_nouvel_editeur);
        // Now the counter stays at its end, so that the kind is not asked in vain.
        menu("Projet/Nouvel éditeur");
        repond(plus_de_nouvel_editeur);
        EXPECT_EQ(documents(), Lignes{"rultran0.txt"});
        menu_fichier("Projet/Ouvrir", "neuf.src");
        repond("[] Le fichier n'existe pas. Faut-il le créer?", "Oui");
        EXPECT_EQ(documents(), (Lignes{"rultran0.txt", "neuf.src"}));

        for (const auto& [actions, boites, attendus] : remises) {
            consulte(actions);
            for (const std::string& attendue : boites) repond(attendue);
            // A table can take number 0 at once, which shows that the counter really started
            // again.
            menu("Projet/Nouvel éditeur");
            repond("[Type de fichier] Quel type d'éditeur voulez-vous ouvrir?", "table");
            EXPECT_EQ(documents(), attendus) << actions;
            // And the names run out again, for the next way to start them again.
            menu("Projet/Nouvel éditeur");
            repond("[Type de fichier] Quel type d'éditeur voulez-vous ouvrir?", "source");
            repond(plus_de_nouvel_editeur);
        }
    });
}

}  // namespace
}  // namespace talvix::test
