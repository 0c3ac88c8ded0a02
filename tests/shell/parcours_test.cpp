// The ways through the program that its users take.
#include <optional>
#include <thread>

#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>

#include "platform/formate.h"
#include "tests/shell/programme.h"

namespace talvix::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The start of a box's text is enough for repond, so this also serves where the box goes on to
// name the file, as in OptionsDeLExpert.
const std::string modifications = "[Attention] Les dernières modifications ne sont pas sauvées";
const std::string a_recompiler = "[Attention] Ne plus sauver la base sans la recompiler !";

// One long session in which each step uses what the last one left: the source is written, saved,
// compiled, corrected, saved as a base, consulted, and its facts are saved and loaded again. The
// steps cannot be reordered. Widgets are reached through agit, or through lit when a value must
// come back.
TEST_F(Programme, EcrireCompilerConsulterSauverEtRecharger) {
    utilise([&] {
        EXPECT_EQ(titre(), "TALVIX3");
        EXPECT_FALSE(lit([] { return article("Projet/Sauver")->isEnabled(); }));
        // The tool bar's first button must ask the same question as the menu's new editor command.
        agit([] { cadre()->findChild<QToolBar*>()->actions().at(0)->trigger(); });
        repond("[Type de fichier] Quel type d'éditeur voulez-vous ouvrir?", "source");
        // The source is typed with one mistake, no comma between the two choices on its last line.
        // The markup in BECAUSE and the ampersand in "R&D" are there to check that dialogs show
        // such text as it is written.
        tape(
            "ACTIONS FIND z DISPLAY z ; ASK t : \"Météo ?\" ;\nRULE r IF t = pluie THEN z = abri 90 BECAUSE "
            "\"<b>eau</b>\" ;\n"
            "CHOICES t : \"R&D\" pluie ;");
        menu_fichier("Projet/Sauver sous..", "Météo Ж");
        EXPECT_EQ(titre(), "Météo Ж.kbs");
        EXPECT_EQ(documents(), Lignes{"Météo Ж.src"});

        menu("Traduction/Compilation");
        // The failed compilation must leave the cursor between the two choices with nothing
        // selected: the single comma typed next has to mend the source, and both choices are used
        // further down.
        repond("[Error] ; attendu");
        tape(",");
        menu("Traduction/Compilation");
        menu_fichier("Projet/Sauver base", "Météo Ж.kbs");
        menu("Traduction/Initialisation");
        repond(a_recompiler);
        menu("Expertise/Go");
        EXPECT_EQ(messages(), "\nMétéo ?");
        touche(Qt::Key_F3);
        // The label must be read while the box is open, before repond closes it. As rich text it
        // would show a bold eau and lose the tags that the next check expects.
        EXPECT_EQ(lit([] { return dialogue()->findChildren<QLabel*>().last()->textFormat(); }),
                  Qt::PlainText);
        repond("[Pourquoi?] <b>eau</b>");
        menu("Information/Comment");
        repond("[Comment?] Fait recherché: z Règle: r");
        repond("[t] Météo ?", "pluie");
        // The rule gives abri a certainty of 90 and the answer pluie counts 100, so the conclusion
        // keeps the rule's 90.
        EXPECT_THAT(messages(), EndsWith("\nabri (90) "));
        repond(note_de_fin);

        menu_fichier("Projet/Sauver base de faits", "cas");
        menu_fichier("Projet/Consulter", "Météo Ж.kbs");
        menu("Expertise/Go");
        // The rule needs pluie, so this answer leaves z without a value. It also makes the facts
        // of this run differ from those saved in cas.fct: the list read at the end can show pluie
        // and abri only if the file was really loaded.
        presse("R&D");
        repond(note_de_fin);
        menu("Expertise/Effacer la base de faits");
        menu_fichier("Projet/Charger base de faits", "cas.fct");
        menu("Expertise/Visualiser la base de faits");
        EXPECT_EQ(texte_editeur(), "z = abri CNF 90\nt = pluie CNF 100\n");
        // The list of facts opens as a document of its own, under a generated name.
        EXPECT_EQ(documents().back(), "rultran1.txt");
    });
    EXPECT_TRUE(existe_fichier("Météo Ж.sbl"));
}

TEST_F(Programme, InductionEtControles) {
    // The columns before the slash are conditions and the one after it the conclusion; a dash
    // accepts any value. The first row already covers a = 1 with every b, so the second, a = 1 and
    // b = 2, adds nothing: this is why the checks below call r2 inert because of r1.
    ecrit_octets("t.tbl", "a b / z\n1 - x\n1 2 y\n");
    utilise([&] {
        menu("Options/Compilateur");
        presse("Contrôle");
        presse("OK");
        // The second round finds t.tbl and t.src already open. It must warn that the old text is
        // lost and reuse both windows, which is why two documents are expected afterwards and not
        // four.
        for (int fois = 0; fois < 2; ++fois) {
            menu_fichier("Projet/Ouvrir", "t.tbl");
            menu("Traduction/Induction");
        }
        repond("[ha ha!] Ancien texte détruit !");
        EXPECT_EQ(documents(), (Lignes{"t.tbl", "t.src"}));
        // No compilation has been asked for yet, so it is the induction that left this report,
        // with the check switched on in the compiler's options.
        EXPECT_THAT(lit_octets("t.msg"), HasSubstr("inerte"));

        menu("Traduction/Compilation");
        menu("Traduction/Contrôle/Règles");
        // The base has just been compiled and not saved, so the check first asks about the changes
        // and then warns about recompiling. The next check has no changes left to ask about and
        // goes straight to the warning.
        repond(modifications, "Oui");
        repond(a_recompiler);
        EXPECT_EQ(texte_editeur(), "r2 inerte (r1)");
        menu("Traduction/Contrôle/Architecture");
        repond(a_recompiler);
        // The goal is proposed from the base, so Return alone is enough to start the check.
        EXPECT_EQ(lit([] { return dialogue()->findChild<QLineEdit*>()->text(); }), "z");
        touche(Qt::Key_Return);
        repond("[Architecture] Pas de problème");
    });
}

TEST_F(Programme, CompilerReprendLeNomDeLaSource) {
    ecrit_octets("a.src", "EXECUTE ;");
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.src");
        consulte("");
        repond(note_de_fin);
        touche(Qt::Key_Escape);
        // The consultation has given the title its own base's name while a.src is still the open
        // source. Compiling must take the name from the source again, not keep this one.
        EXPECT_EQ(titre(), "base.kbs");
        menu("Traduction/Compilation");
        EXPECT_EQ(titre(), "a.kbs");
        // The translated base asks to be run, but a load that did not happen starts nothing.
        menu("Projet/Consulter");
        // Refusing here abandons the load. If the EXECUTE of the translated base were obeyed all
        // the same, a consultation would start after the error box.
        repond(modifications, "Arrêt");
        repond("[Erreur] Problème de fichier ou arrêt");
    });
}

// The name that "Sauver base" offers follows the source last used, so it may be another base's file.
TEST_F(Programme, SauverBaseNeDetruitPasUneAutreBaseSansLeDemander) {
    ecrit_octets("caisse.kbs", "info2(5,\"f\")\r\n");
    ecrit_octets("sortie.src", "");
    ecrit_octets("sortie.kbs", "autre base");
    // The question names the full path, so the expected text is built from the current directory
    // when the test runs.
    const std::string detruire = "[Création d'un fichier] Le fichier " +
                                 (repertoire_courant() / "sortie.kbs").string() +
                                 " existe déjà, voulez-vous le détruire ?";
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "sortie.src");
        menu_fichier("Projet/Consulter", "caisse.kbs");
        // The click makes sortie.src the source last used, after caisse.kbs has been loaded. The
        // name offered then no longer belongs to the base in memory, which is the case this test
        // is about.
        agit([] { QTest::mouseClick(editeur()->viewport(), Qt::LeftButton); });
        menu("Projet/Sauver base");
        EXPECT_EQ(lit([] { return dialogue()->findChild<QLineEdit*>("fileNameEdit")->text().toStdString(); }),
                  "sortie.kbs");
        // The dialog is accepted with the name it offers, untouched, as a user would who only
        // presses Enter.
        agit([] { dialogue()->accept(); });
        repond(detruire, "Non");
        EXPECT_THAT(boite(), StartsWith("[Attention] Problème au sauvetage de "));
        touche(Qt::Key_Escape);
        EXPECT_EQ(lit_octets("sortie.kbs"), "autre base");
        // A refused save still leaves the new name in the title. The title therefore says nothing
        // about which file the base came from, and the saves below must not rely on it.
        EXPECT_EQ(titre(), "sortie.kbs");

        // Saving over the file that the base was loaded from asks nothing. Saving to sortie.kbs
        // must ask again, even though the title already shows that name.
        menu_fichier("Projet/Sauver base", "caisse.kbs");
        EXPECT_EQ(boite(), "");
        menu_fichier("Projet/Sauver base", "sortie.kbs");
        repond(detruire, "Oui");
        EXPECT_EQ(boite(), "");
    });
    // The other base is replaced byte for byte by the one loaded from caisse.kbs, line ending
    // included.
    EXPECT_EQ(lit_octets("sortie.kbs"), "info2(5,\"f\")\r\n");
}

TEST_F(Programme, OptionsDeLExpert) {
    ecrit_octets("o.kbs", "ancienne base");
    utilise([&] {
        // Sets the threshold and presses OK. When the value is refused the dialog stays open, so
        // the next call can correct it in place; this is how 40000 is followed by -5 without
        // reopening the dialog.
        const auto fixe_seuil = [&](const QString& seuil) {
            agit([seuil] { dialogue()->findChild<QLineEdit*>()->setText(seuil); });
            presse("OK");
        };
        menu("Options/Expert");
        presse("Max/min");
        // An empty threshold is accepted. Initialisation then goes straight to its recompile
        // warning, without asking about unsaved changes as it does after the second round below.
        fixe_seuil("");
        menu("Traduction/Initialisation");
        repond(a_recompiler);

        menu("Options/Expert");
        for (const char* option : {"Minimale", "Trace"}) presse(option);
        // 40000 is a whole number but more than the 32767 that a signed 16-bit integer holds, and
        // it is refused with the same message as text that is no number. The leading space of the
        // next value is allowed, and -5 is what reaches the file.
        fixe_seuil("40000");
        repond("[Error] Seuil de vérité must be an integer");
        fixe_seuil(" -5");
        menu("Options/Expert");
        presse("Somme");
        // Escape drops the choice of Somme, so the file read at the end must hold what OK last
        // accepted.
        touche(Qt::Key_Escape);
        menu("Traduction/Initialisation");
        // Stopping here cancels the initialisation. Without that, the options would be gone before
        // the save that the last check reads.
        repond(modifications + " (fichier new.kbs)", "Arrêt");
        menu_fichier("Projet/Sauver base", "o.kbs");
        repond("[Création d'un fichier] Le fichier " + (repertoire_courant() / "o.kbs").string() +
                   " existe déjà, voulez-vous le détruire ?",
               "Oui");
        EXPECT_EQ(boite(), "") << "only the command asks";
    });
    EXPECT_EQ(
        lit_octets("o.kbs"),
        "bd_option(4,b(1))\r\nbd_option(1,dg(10013))\r\nbd_option(2,dg(10018))\r\nbd_option(3,i(-5))\r\n");
}

// Tab reaches a group of radio buttons at its chosen one, and the arrows move the choice within it.
TEST_F(Programme, LesGroupesDeBoutonsRadioAuClavier) {
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        std::string focus_et_choix;
    };
    // Describes the dialog as the label of the widget with the focus, a colon, then the checked
    // radio buttons in the order of the dialog. A widget that is not a button gives its class
    // name, so the threshold field reads "QLineEdit: Prob A vue".
    const auto etat = [&] {
        return lit([] {
            QString texte = dialogue()->focusWidget()->metaObject()->className();
            if (const auto* bouton = qobject_cast<QAbstractButton*>(dialogue()->focusWidget()))
                texte = bouton->text();
            texte += ':';
            for (const QRadioButton* bouton : dialogue()->findChildren<QRadioButton*>())
                if (bouton->isChecked()) texte += ' ' + bouton->text();
            return texte.toStdString();
        });
    };
    // One continuous walk, each row starting where the previous one ended. The first Tab goes from
    // Prob to A vue, past Max/min and Somme, because a group is a single stop. The second Right on
    // Minimale changes nothing: the arrows neither wrap round nor leave the group. Space on a
    // chosen button does not release it.
    const Cas premiere_fois[] = {
        {Qt::Key_Tab, {}, "A vue: Prob A vue"},
        {Qt::Key_Space, {}, "A vue: Prob A vue"},
        {Qt::Key_Down, {}, "Minimale: Prob Minimale"},
        {Qt::Key_Up, {}, "A vue: Prob A vue"},
        {Qt::Key_Right, {}, "Minimale: Prob Minimale"},
        {Qt::Key_Right, {}, "Minimale: Prob Minimale"},
        {Qt::Key_Left, {}, "A vue: Prob A vue"},
        {Qt::Key_Tab, {}, "QLineEdit: Prob A vue"},
        {Qt::Key_Tab, Qt::ShiftModifier, "A vue: Prob A vue"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Prob: Prob A vue"},
        {Qt::Key_Right, {}, "Max/min: Max/min A vue"},
        {Qt::Key_Right, {}, "Somme: Somme A vue"},
        {Qt::Key_Left, {}, "Max/min: Max/min A vue"},
        {Qt::Key_Up, {}, "Prob: Prob A vue"},
        {Qt::Key_Down, {}, "Max/min: Max/min A vue"},
    };
    // With Max/min chosen, Shift+Tab must come back to it and not to Prob, the first button of the
    // group.
    const Cas apres_ok[] = {
        {Qt::Key_Tab, {}, "A vue: Max/min A vue"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Max/min: Max/min A vue"},
    };
    utilise([&] {
        menu("Options/Expert");
        EXPECT_EQ(etat(), "Prob: Prob A vue");
        for (const auto& [une, modificateurs, attendu] : premiere_fois) {
            touche(une, modificateurs);
            EXPECT_EQ(etat(), attendu) << attendu;
        }
        presse("OK");
        menu("Options/Expert");
        EXPECT_EQ(etat(), "Max/min: Max/min A vue");
        for (const auto& [une, modificateurs, attendu] : apres_ok) {
            touche(une, modificateurs);
            EXPECT_EQ(etat(), attendu) << attendu;
        }
        touche(Qt::Key_Escape);
    });
}

TEST_F(Programme, QuestionsTapeesEtMultiples) {
    utilise([&] {
        consulte(
            "ASK a : \"\" ; ASK b : \"\" ; ASK c : \"\" ; CHOICES b, c : x, y, z ; PLURAL : b ;"
            "ACTIONS FIND a FIND b FIND c DISPLAY \"%%%\" : (a, b, c) ;");
        // The question on a has no choices, so its answer is typed. The é is kept, while Ж becomes
        // a question mark in the recorded fact.
        tape("é Ж\n");
        repond("[Expert] Le fait: a = é ? 100 a été enregistré");
        // The first four keys tick x, move on two and tick z; Return ends that question. Escape
        // then leaves the question on c without an answer, hence UNKNOWN. The values of b come out
        // with the last one ticked first, z before x.
        for (const Qt::Key une :
             {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            touche(une);
        EXPECT_THAT(messages(), EndsWith("é ? (100) z (100) x (100) UNKNOWN (100) "));
        repond(note_de_fin);
    });
}

TEST_F(Programme, QuestionSurImage) {
    std::filesystem::copy(racine / "examples/plant.bmp", "p.bmp");
    ecrit_octets("a.txt", "");
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.txt");
        // With a maximized document in front, the picture's window must still open at its own size
        // and place, not take over the maximized state.
        agit([] { document()->showMaximized(); });
        // The rectangle is a single point, the last pixel of a picture of 300 by 330, so the click
        // at 299, 329 shows that the far edges count as inside. RESETALL forgets the answer of the
        // first run, so that the second run asks again.
        consulte(
            "PICTURE \"p.bmp\" p ; ASK a : \"\" ; ASSOC a coin p RECT 299 329 299 329 ;"
            "ACTIONS RESETALL FIND a DISPLAY a ;");
        EXPECT_EQ(lit([] { return document()->contentsRect().size(); }), QSize(300, 330));
        EXPECT_EQ(lit([] { return document()->pos(); }), QPoint(50, 50));
        touche(Qt::Key_F2);
        repond("[Aide] Il n'y a pas d'information concernant a");
        agit([] { QTest::mouseClick(document()->widget(), Qt::RightButton, {}, {299, 329}); });
        // The answer has closed the picture's window and only the text document is left.
        EXPECT_EQ(documents(), Lignes{"a.txt"});
        repond(note_de_fin);
        menu("Expertise/Go");
        // Closing the picture is the same as giving no answer: the consultation goes on to its end
        // and a is UNKNOWN.
        ferme_document();
        repond(note_de_fin);
        EXPECT_EQ(messages(), "\n\ncoin (100) \n\nUNKNOWN (100) ");
    });
}

// A rectangle given by the base is the whole window's; a window sized from its picture shows it whole.
TEST_F(Programme, ImagesALaPlaceDonnee) {
    std::filesystem::copy(racine / "examples/plant.bmp", "p.bmp");
    std::filesystem::copy(racine / "tests/donnees/palette.bmp", "petite.bmp");
    // An optional left empty means that this size is not checked for the row. The row of 8 by 6
    // has both empty: no window can be that small, so only its corner and the minimum size are
    // tested.
    struct Cas {
        std::string operandes;
        QPoint coin;
        /// Of the whole window, if the base gives it.
        std::optional<QSize> cadre;
        /// Of the picture's area, if it is not all the window shows.
        std::optional<QSize> toile;
    };
    const Cas cas[] = {
        {"\"p\" 30 40 220 170", {30, 40}, QSize(220, 170), {}},
        {"\"p\" 0 0 400 500", {0, 0}, QSize(400, 500), {}},
        {"\"p\" 30 40 8 6", {30, 40}, {}, {}},
        {"\"p\" 70 80", {70, 80}, {}, QSize(300, 330)},
        {"\"p\"", {50, 50}, {}, QSize(300, 330)},
        {"\"petite\" 70 80", {70, 80}, {}, QSize(20, 20)},
    };
    utilise([&] {
        for (const auto& [operandes, coin, cadre, toile] : cas) {
            SCOPED_TRACE(operandes);
            consulte("PICTURE \"p.bmp\" p ; PICTURE \"petite.bmp\" petite ; ACTIONS CLS VISUALIZE PICTURE " +
                     operandes + " ;");
            repond(note_de_fin);
            agit([&] {
                const QMdiSubWindow& fenetre = *document();
                EXPECT_EQ(fenetre.frameGeometry().topLeft(), coin);
                // An empty size is replaced by the window's own, which makes the comparison hold
                // by itself.
                EXPECT_EQ(fenetre.frameGeometry().size(), cadre.value_or(fenetre.size()));
                // Equal to itself after expandedTo means at least the minimum in both directions.
                // A plain comparison of sizes would not say this.
                EXPECT_EQ(fenetre.size(), fenetre.size().expandedTo(fenetre.minimumSizeHint()));
                const QRect montree = fenetre.widget()->geometry();
                EXPECT_EQ(montree.topLeft(), fenetre.contentsRect().topLeft());
                // The small picture keeps its 20 by 20 at the top left even if its window has to
                // be larger. Without a given size the picture's area must fill the window.
                EXPECT_EQ(montree.size(), toile.value_or(fenetre.contentsRect().size()));
                EXPECT_TRUE(fenetre.contentsRect().contains(montree));
            });
        }
    });
}

TEST_F(Programme, FormatsDImage) {
    // Four encodings of a picture of the same size; reading the size must work for each of them,
    // the icon included.
    for (const char* nom : {"palette.bmp", "rle.bmp", "couleurs.bmp", "icone.ico"}) {
        const Taille taille = interface().cadre().taille_bitmap(racine / "tests/donnees" / nom);
        EXPECT_EQ(std::pair(taille.largeur, taille.hauteur), std::pair(20, 20)) << nom;
    }
    // The file starts with the two letters of a bitmap, so a test of the signature alone would
    // accept it.
    ecrit_octets("faux.bmp", "BM, mais pas une image");
    utilise([&] {
        consulte("ACTIONS VISUALIZE PICTURE \"faux.bmp\" ;");
        repond("[Error] Erreur 6001");
        // The right edge would be at 32767 + 1 = 32768, one more than a signed 16-bit number
        // holds. The error is 1031 here and not 6001, so the place is refused before the bad
        // picture is reported.
        consulte("ACTIONS VISUALIZE PICTURE \"faux.bmp\" 32767 0 1 1 ;");
        repond("[Error] Erreur 1031");
        // With a rectangle the window can be made without the picture. The error is reported and
        // the run still reaches its end, unlike the first case, where no size is known.
        consulte("ACTIONS VISUALIZE PICTURE \"faux.bmp\" 0 0 90 90 ;");
        repond("[Error] Erreur 6001");
        repond(note_de_fin);
        // The window of the bad picture is still there. Painting it again must not report the same
        // error a second time.
        agit([] { document()->widget()->repaint(); });
        EXPECT_EQ(boite(), "");
    });
}

// Each window a title bar below and right of the one under it, all as large as the last one may be.
TEST_F(Programme, FenetresEnCascade) {
    std::filesystem::copy(racine / "tests/donnees/palette.bmp", "p.bmp");
    for (const char* nom : {"a.txt", "b.txt", "c.txt", "d.txt"}) ecrit_octets(nom, nom);
    // The documents that are not icons, from the bottom one up.
    const auto empilees = [] {
        QList<QMdiSubWindow*> fenetres;
        for (QMdiSubWindow* fenetre : cadre()->findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder))
            if (!fenetre->isMinimized()) fenetres << fenetre;
        return fenetres;
    };
    const auto salle = [] { return cadre()->findChild<QMdiArea*>()->viewport()->rect(); };
    utilise([&] {
        consulte("PICTURE \"p.bmp\" p ; ACTIONS VISUALIZE PICTURE \"p\" 600 100 ;");
        repond(note_de_fin);
        for (const char* nom : {"a.txt", "b.txt", "c.txt", "d.txt"}) menu_fichier("Projet/Ouvrir", nom);
        QMdiSubWindow* icone = nullptr;
        QMdiSubWindow* devant = nullptr;
        agit([&] {
            // In order of creation the list holds the picture, then a.txt to d.txt. So a.txt
            // becomes the icon, b.txt is maximized, c.txt will be brought to the front and d.txt
            // is left as it is.
            const QList<QMdiSubWindow*> fenetres = cadre()->findChild<QMdiArea*>()->subWindowList();
            (icone = fenetres.at(1))->showMinimized();
            fenetres.at(2)->showMaximized();
            devant = fenetres.at(3);
        });
        agit([&] { cadre()->findChild<QMdiArea*>()->setActiveSubWindow(devant); });
        // The picture was opened first and is at the bottom of the stack. Its size is kept because
        // the cascade may move it but not resize it.
        const QSize image = lit([&] { return empilees().front()->size(); });
        menu("Window/Cascade");
        agit([&] {
            const QList<QMdiSubWindow*> fenetres = empilees();
            // Four windows: the five opened less the icon. A failed ASSERT leaves this lambda
            // only, not the whole test.
            ASSERT_EQ(fenetres.size(), 4);
            EXPECT_EQ(fenetres.back(), devant);
            EXPECT_TRUE(icone->isMinimized());
            // The top of the contents is the height of the title bar with its border, which is the
            // step of the cascade. With a step of 25, the windows would be at 0, 25, 50 and 75 in
            // both directions.
            const int pas = fenetres.front()->contentsRect().top();
            for (int rang = 0; const QMdiSubWindow* fenetre : fenetres) {
                EXPECT_EQ(fenetre->pos(), QPoint(pas, pas) * rang++);
                EXPECT_FALSE(fenetre->isMaximized());
                EXPECT_FALSE(fenetre->geometry().intersects(icone->geometry()));
            }
            for (const QMdiSubWindow* editeur : fenetres.mid(1)) EXPECT_EQ(editeur->size(), devant->size());
            EXPECT_EQ(fenetres.front()->size(), image);
            // The front window ends at the right edge of the room and one pixel above the icon,
            // since the corner of a QRect is its last pixel inside. The editors behind it are
            // given the same size, so this fixes theirs too.
            EXPECT_EQ(devant->geometry().bottomRight(), QPoint(salle().right(), icone->y() - 1));
        });

        // Many windows start again at the top left, before they grow too small.
        for (int fois = 0; fois < 16; ++fois) {
            menu("Projet/Nouvel éditeur");
            presse("source");
        }
        menu("Window/Cascade");
        agit([&] {
            // Starts as the corner of the picture, which is first and is skipped by mid(1). Each
            // editor must then either be back at the top left or one step beyond the window before
            // it.
            QPoint coin(0, 0);
            int retours = 0;
            for (const QMdiSubWindow* fenetre : empilees().mid(1)) {
                if (fenetre->pos() == QPoint(0, 0))
                    ++retours;
                else
                    EXPECT_EQ(fenetre->pos() - coin, QPoint(1, 1) * fenetre->contentsRect().top());
                coin = fenetre->pos();
                EXPECT_TRUE(salle().contains(fenetre->geometry()));
                EXPECT_GE(2 * fenetre->width(), salle().width());
                // The row of icons is taken off the height before halving, since no window of the
                // cascade may cover it.
                EXPECT_GE(2 * fenetre->height(), salle().height() - icone->height());
            }
            // Without at least one return to the corner, the loop above would also accept a single
            // long diagonal.
            EXPECT_GT(retours, 0);
        });
    });
}

TEST_F(Programme, UneErreurInterneLaisseLeProgrammeEnMarche) {
    utilise([&] {
        // To find a, the rule needs a, so the search calls itself until the stack is used up. The
        // run ends there without the closing note, and the next base must work as if nothing had
        // happened.
        consulte("RULE r IF a = 1 THEN a = 1 ; ACTIONS FIND a ;");
        repond("[Error] Erreur 1010 La pile est épuisée");
        consulte("ACTIONS DISPLAY \"encore là\" ;");
        EXPECT_EQ(messages(), "encore là");
        repond(note_de_fin);
    });
}

TEST_F(Programme, LesMessagesGardentCentLignesMemeFermes) {
    utilise([&] {
        // The window of messages is closed before the run, so the lines must be kept without being
        // shown.
        agit([] { cadre()->findChild<QDockWidget*>()->close(); });
        // Each turn shows i and looks for encore again, which the rule grants only below 20000.
        // The loop therefore ends after showing 20000, and the last hundred lines are 19901 to
        // 20000.
        consulte(
            "RULE r IF i < 20000 THEN encore = oui ;"
            "ACTIONS i = 0 WHILEKNOWN encore i = (i) + 1 DISPLAY i RESET encore FIND encore END ;");
        repond(note_de_fin);
        menu("Options/Ouvrir une fenêtre de message");
        EXPECT_TRUE(lit([] { return cadre()->findChild<QDockWidget*>()->isVisible(); }));
        EXPECT_THAT(messages(),
                    testing::AllOf(testing::StartsWith("19901 (100) \n"), EndsWith("\n20000 (100) ")));
    });
}

TEST_F(Programme, LesDialoguesTiennentSurLEcranEtMontrentTout) {
    // Checks the dialog in front, then closes it with Escape. Each label, button and field must
    // have at least its minimum size, lie inside its parent and overlap none of its siblings.
    const auto verifie = [&] {
        agit([] {
            EXPECT_TRUE(dialogue()->screen()->availableGeometry().contains(dialogue()->frameGeometry()));
            QWidgetList controles;
            for (QWidget* widget : dialogue()->findChildren<QWidget*>())
                if (widget->inherits("QLabel") || widget->inherits("QAbstractButton") ||
                    widget->inherits("QLineEdit"))
                    controles << widget;
            for (const QWidget* un : controles) {
                EXPECT_EQ(un->size(), un->size().expandedTo(un->minimumSizeHint()));
                // Qt gives this name to the viewport of a scroll area. What is directly in one may
                // be larger than it, since the user can scroll to the rest.
                const bool defile = un->parent()->objectName() == "qt_scrollarea_viewport";
                EXPECT_TRUE(defile || un->parentWidget()->rect().contains(un->geometry()));
                // Only controls with the same parent are compared, because geometry() is relative
                // to the parent.
                for (const QWidget* autre : controles)
                    EXPECT_FALSE(un != autre && un->parent() == autre->parent() &&
                                 un->geometry().intersects(autre->geometry()));
            }
        });
        touche(Qt::Key_Escape);
    };
    utilise([&] {
        for (const char* commande : {"Options/Expert", "Options/Compilateur", "Aide/A propos"}) {
            menu(commande);
            verifie();
        }
        menu("Traduction/Contrôle/Architecture");
        repond(a_recompiler);
        verifie();
        ecrit_octets("long.txt", repete("une longue note ", 4000));
        // A question of 540 characters, 39 short choices and one of 200 letters that cannot be
        // broken at a space, with a note of 64000 characters behind F5: more than a screen holds,
        // unless the dialogs scroll.
        consulte(formate("INFO 5 : \"long.txt\" ; ASK a : \"%\" ; CHOICES a : %\"%\" ; ACTIONS FIND a ;",
                         repete("question ", 60), repete("choix, ", 39), repete("m", 200)));
        menu("Information/F5");
        // The first call checks and closes the note, the second the question underneath. Escape
        // there leaves a unanswered, which lets the consultation end.
        verifie();
        verifie();
        repond(note_de_fin);
    });
}

// Under any system locale, and at double scale too.
TEST_F(Programme, LesDialoguesTiennentLesFichiersLisiblesEnFrancais) {
    // Makes a file of a given size with a fixed date, so that the text of the dialog's list is
    // known exactly. The file must be open while its time is set.
    const auto cree = [](const char* nom, std::size_t taille) {
        ecrit_octets(nom, std::string(taille, 'x'));
        QFile fichier(nom);
        ASSERT_TRUE(fichier.open(QFile::ReadWrite));
        fichier.setFileTime(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)), QFile::FileModificationTime);
    };
    cree("diagnostic des pannes de la voiture.src", 811);
    cree("b.src", 1536);
    cree("cas.fct", 5'000'000);
    // Sizes count in steps of 1024: 1536 is 1,5 ko and 5000000 / 1048576 is about 4,8 Mo. Each
    // dialog lists only its own kind of file, so cas.fct is absent from the first and the sources
    // from the second.
    const std::pair<const char*, Lignes> cas[] = {
        {"Projet/Ouvrir",
         {"b.src | 1,5 ko | 04/03/2025 05:06",
          "diagnostic des pannes de la voiture.src | 811 octets | 04/03/2025 05:06"}},
        {"Projet/Sauver base de faits", {"cas.fct | 4,8 Mo | 04/03/2025 05:06"}},
    };
    utilise([&] {
        for (const auto& [commande, attendues] : cas) {
            menu(commande);
            // Columns 0, 1 and 3 are name, size and date. Column 2, the type, is left out of the
            // comparison but is measured below.
            EXPECT_EQ(fichiers_du_dialogue({0, 1, 3}, attendues), attendues) << commande;
            agit([commande] {
                EXPECT_TRUE(dialogue()->screen()->availableGeometry().contains(dialogue()->frameGeometry()));
                const QTreeView* arbre = dialogue()->findChild<QTreeView*>("treeView");
                // QTreeView makes sizeHintForColumn protected, while its base class has it public,
                // hence the second pointer to the same view.
                const QAbstractItemView* vue = arbre;
                const QHeaderView* entete = arbre->header();
                // A long name may need to be cut only where the screen is narrow.
                const bool large = dialogue()->screen()->availableSize().width() >= 1000;
                for (int colonne = large ? 0 : 1; colonne < 4; ++colonne)
                    EXPECT_GE(entete->sectionSize(colonne),
                              std::max(vue->sizeHintForColumn(colonne), entete->sectionSizeHint(colonne)))
                        << commande << ", column " << colonne;
            });
            touche(Qt::Key_Escape);
        }
    });
}

// Lists the commands under a menu as the paths that menu() takes. The shortcut after the tab and
// the ampersands are dropped, so "&Ouvrir" in the menu Projet gives "Projet/Ouvrir". An action
// with a submenu is replaced by that submenu's commands, and separators give nothing.
Lignes commandes_de(const QWidget& menu, const std::string& chemin = "") {
    Lignes commandes;
    for (const QAction* action : menu.actions()) {
        const std::string nom = chemin + action->text().section('\t', 0, 0).remove('&').toStdString();
        const Lignes siennes = action->menu() ? commandes_de(*action->menu(), nom + '/') : Lignes{nom};
        if (!action->isSeparator()) commandes.insert(commandes.end(), siennes.begin(), siennes.end());
    }
    return commandes;
}

// Each command, chosen by a click or in a menu that the question's letter opened, is taken to its end by
// the default buttons, so those that can do so replace the base. From the keyboard, the question has it
// again once the command is over, unless the command left a new document or the help open.
TEST_F(Programme, ChaqueCommandePendantUneQuestion) {
    ecrit_octets("s.src", "RULE autre IF b = 1 THEN z = 2 ;");
    // An existing empty file, whose name is typed into each file dialog.
    ecrit_octets("vide", "");
    utilise([&] {
        const auto est_modale = [&] {
            return lit([] { return QApplication::activeModalWidget() != nullptr; });
        };
        const Lignes commandes = lit([] { return commandes_de(*cadre()->menuBar()); });
        // A fixed count, so that a command added or lost is noticed, and so that the loop below
        // cannot pass by running over an empty list.
        EXPECT_EQ(commandes.size(), 44U);
        const std::string question = "[a] ?";
        // Answers box after box until none is left or the given one is in front. A file dialog
        // gets a name and is accepted; any other box has its first button clicked, after an x is
        // typed if it asks for a name or a value. Given the empty string, it also answers the
        // question on a, whose only choice is 1.
        const auto termine = [&](const std::string& jusqu_a) {
            while (!boite().empty() && boite() != jusqu_a) {
                if (lit([] { return dialogue()->inherits("QFileDialog"); })) tape("vide");
                // The test for a modal box keeps x from being typed into a dialog of a
                // consultation, which is not modal.
                if (est_modale() && (boite().starts_with("[Nom]") || boite().starts_with("[x]"))) tape("x");
                agit([] {
                    if (dialogue()->inherits("QFileDialog")) return dialogue()->accept();
                    dialogue()->findChild<QPushButton*>()->click();
                });
            }
        };
        const auto aide_ouverte = [&] {
            return lit([] { return fenetre_aide() && fenetre_aide()->isVisible(); });
        };
        for (const std::string& commande : commandes) {
            // This command ends the program, so it cannot be one of many here;
            // FinirPendantUneQuestion covers it.
            if (commande == "Projet/Arrêt") continue;
            for (const bool au_clavier : {false, true}) {
                SCOPED_TRACE(commande + (au_clavier ? ", from the keyboard" : ", by a click"));
                consulte(
                    "ASK a : \"?\" ; CHOICES a : 1 ; RULE r IF a = 1 THEN z = 1 DISPLAY z BECAUSE \"b\" ;"
                    "ACTIONS CLS VISUALIZE \"s.src\" FIND z ;");
                // Taken once the question is open, so a larger number later means that the command
                // itself left a new document.
                const Lignes avant = documents();
                if (au_clavier) {
                    choisit_au_clavier(commande);
                    termine(question);
                    // Offscreen, the main window never takes the keyboard from the question: that a new
                    // document keeps it shows on a real X server only.
                    if (boite() == question) {
                        // Tested first, because the help keeps the keyboard whether or not there
                        // is a new document.
                        if (aide_ouverte()) {
                            EXPECT_EQ(fenetre_active(), "Aide");
                        } else if (documents().size() == avant.size()) {
                            EXPECT_EQ(fenetre_active(), "a");
                        }
                    }
                    // Left open, the help would make aide_ouverte true for the commands that
                    // follow.
                    if (aide_ouverte()) agit([] { fenetre_aide()->close(); });
                } else {
                    menu(commande);
                }
                termine("");
                // Whatever the command did in between, the consultation must finish and show z =
                // 1.
                EXPECT_THAT(messages(), EndsWith("1 (100) "));
                menu("Traduction/Initialisation");
                // Only some commands leave a changed base, so this box is answered only if it is
                // there. The initialisation gives the next round the same starting point.
                if (boite().starts_with(modifications)) presse("Oui");
                repond(a_recompiler);
            }
        }
    });
}

// The dialog of a question has the focus while the command waits for it. The keys that the dialog does
// not take work as in the main window; those of a modal box stay in the box.
TEST_F(Programme, LeClavierDuCadrePendantUneQuestion) {
    ecrit_octets("s.src", "RULE");
    ecrit_octets("a.txt", "Tout sur a");
    struct Touche {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs = {};
    };
    const auto tape_touches = [&](const std::vector<Touche>& touches) {
        for (const auto& [une, modificateurs] : touches) touche(une, modificateurs);
    };
    const std::string question = "[a] Lequel ?";
    // Each row is a series of keys and the box that it must open. The first four use the function
    // keys, the others a menu opened by its letter, and F2 and the first entry of Information must
    // lead to the same box.
    const std::pair<std::vector<Touche>, std::string> cas[] = {
        {{{Qt::Key_F2}}, "[Aide] Il n'y a pas d'information concernant a"},
        {{{Qt::Key_F3}}, "[Pourquoi?] parce que"},
        {{{Qt::Key_F4}}, "[Comment?] Fait recherché: z Règle: r"},
        {{{Qt::Key_F5}}, "[a.txt] Tout sur a"},
        {{{Qt::Key_I, Qt::AltModifier}, {Qt::Key_Return}}, "[Aide] Il n'y a pas d'information concernant a"},
        {{{Qt::Key_O, Qt::AltModifier}, {Qt::Key_E}}, "[Options de l'expert]"},
        {{{Qt::Key_A, Qt::AltModifier}, {Qt::Key_A}}, "[About]"},
    };
    // The first line of the page that the visible help window shows, or an empty string if there
    // is none.
    const auto page_d_aide = [&] {
        return lit([] {
            for (const QWidget* fenetre : QApplication::topLevelWidgets())
                if (const auto* lecteur = fenetre->findChild<QTextBrowser*>();
                    lecteur && lecteur->isVisible())
                    return lecteur->toPlainText().section('\n', 0, 0).toStdString();
            return std::string();
        });
    };
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "s.src");
        // The clipboard differs from the document's RULE, so a paste or a copy that got through
        // would change one of the two.
        agit([] { QApplication::clipboard()->setText("ici "); });
        consulte(
            "INFO 5 : \"a.txt\" ; ASK a : \"Lequel ?\" ; CHOICES a : un, deux ;"
            "RULE r IF a = un THEN z = 1 BECAUSE \"parce que\" ; ACTIONS FIND z ;");
        for (const auto& [touches, attendue] : cas) {
            SCOPED_TRACE(attendue);
            tape_touches(touches);
            EXPECT_THAT(boite(), StartsWith(attendue));
            // A modal box keeps every key.
            tape_touches({{Qt::Key_P, Qt::AltModifier}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_F6}});
            EXPECT_EQ(menu_ouvert(), "");
            EXPECT_THAT(boite(), StartsWith(attendue));
            touche(Qt::Key_Escape);
            EXPECT_EQ(boite(), question);
            // A command chosen in a menu gives it back, once its box has closed. (Offscreen, no window
            // has the keyboard after a box; a window manager gives it to the box's own window.)
            if (touches.front().modificateurs == Qt::AltModifier) {
                EXPECT_EQ(fenetre_active(), "a");
            }
        }
        // The editor behind the question has not the keyboard: its commands do nothing.
        agit([] { editeur()->selectAll(); });
        const auto presse_papiers = [&] { return lit([] { return QApplication::clipboard()->text(); }); };
        tape_touches({{Qt::Key_V, Qt::ControlModifier},
                      {Qt::Key_X, Qt::ControlModifier},
                      {Qt::Key_C, Qt::ControlModifier},
                      {Qt::Key_Backspace, Qt::AltModifier},
                      {Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier}});
        EXPECT_EQ(texte_editeur(), "RULE");
        EXPECT_EQ(presse_papiers(), "ici ");
        EXPECT_EQ(boite(), question);
        // Chosen in a menu, a command works as from a click in the main window.
        tape_touches({{Qt::Key_E, Qt::AltModifier}, {Qt::Key_P}});
        EXPECT_EQ(texte_editeur(), "ici ");
        EXPECT_EQ(boite(), question);
        EXPECT_EQ(fenetre_active(), "a");
        // The help that a command opens, or brings forward once open, keeps the keyboard.
        for (const Qt::Key lettre : {Qt::Key_C, Qt::Key_L}) {
            // Two ways to the help, F1 and the menu. The same menu command is then given from the
            // help itself, which must stay in front, and the window is closed so that the next way
            // has to open it again.
            for (const std::vector<Touche>& vers_l_aide :
                 {std::vector<Touche>{{Qt::Key_F1}}, {{Qt::Key_A, Qt::AltModifier}, {lettre}}}) {
                tape_touches(vers_l_aide);
                EXPECT_EQ(fenetre_active(), "Aide");
                tape_touches({{Qt::Key_A, Qt::AltModifier}, {lettre}});
                EXPECT_EQ(fenetre_active(), "Aide");
                agit([] { fenetre_aide()->close(); });
            }
        }
        touche(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(menu_ouvert(), "Projet");
        // This Escape closes the menu only; the question must still be there, since Escape in the
        // dialog itself would have ended it.
        touche(Qt::Key_Escape);
        EXPECT_EQ(menu_ouvert(), "");
        EXPECT_EQ(boite(), question);

        // A letter that the dialog gives one of its buttons stays the dialog's.
        agit([] {
            for (QPushButton* bouton :
                 dialogue() ? dialogue()->findChildren<QPushButton*>() : QList<QPushButton*>())
                if (bouton->text() == "Pourquoi?") bouton->setText("&Pourquoi?");
        });
        touche(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(menu_ouvert(), "");
        // The button stays down a tenth of a second before it is clicked.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // An empty turn, so that the click and the box it opens are dealt with before the box is
        // read.
        agit([] {});
        repond("[Pourquoi?] parce que");
        repond(question, "un");
        repond(note_de_fin);

        menu("Projet/Nouvel éditeur");
        touche(Qt::Key_F1);
        // With no question on a variable in front, F1 opens the general page on menus and keys.
        EXPECT_EQ(page_d_aide(), "Les menus et les touches");
        touche(Qt::Key_F2);
        // The consultation is over, so F2 has no variable to explain, where it spoke of a while
        // the question was open.
        repond("[Variables] Il n'y a pas de variables actives");
        // The question on the type of file is not modal either: menus open from it, and Escape
        // closes the menu without answering it.
        touche(Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(menu_ouvert(), "Editeur");
        touche(Qt::Key_Escape);
        repond("[Type de fichier]", "texte");
        EXPECT_EQ(documents().size(), 2U);
    });
}

TEST_F(Programme, FinirPendantUneQuestion) {
    utilise([&] {
        consulte("ASK a : \"\" ; CHOICES a : 1 ; ACTIONS FIND a CREATE \"suite\" ;");
        // A second dialog is now waiting on top of the question, so leaving must end two
        // unfinished commands at once.
        menu("Projet/Nouvel éditeur");
        menu("Projet/Arrêt");
        EXPECT_EQ(boite(), "");
    });
    // CREATE comes after FIND in the actions. The file would exist if the interrupted question had
    // let the consultation run on while the program was closing.
    EXPECT_FALSE(existe_fichier("suite"));
}

}  // namespace
}  // namespace talvix::test
