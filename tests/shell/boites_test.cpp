// The program's boxes and file dialogs, as a window manager and the user see them.
#include <filesystem>
#include <functional>

#include <QCollator>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

#include "platform/formate.h"
#include "tests/outils/seance.h"
#include "tests/shell/programme.h"

namespace talvix::test {
namespace {

using testing::StartsWith;

/// What a title bar needs to write the whole title: the title in the bar's font, in bold as many window
/// managers write it, beside an icon and three buttons, each as wide as the bar is high.
int largeur_pour_titre(const QWidget& boite, const QString& titre) {
    // Qt gives the font registered for this class name, or the application's own font when there
    // is none.
    QFont police = QApplication::font("QMdiSubWindowTitleBar");
    police.setBold(true);
    // The bar is taken to be at least as high as its text, whatever height the style reports.
    const int barre = std::max(boite.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &boite),
                               QFontMetrics(police).height());
    // With a title 200 pixels wide and a bar 24 high, the box needs 200 + 4 * 24 = 296 pixels.
    return QFontMetrics(police).horizontalAdvance(titre) + 4 * barre;
}

TEST_F(Programme, LesDialoguesTiennentLeurTitreDansUnCadreDeDialogue) {
    // A name this long makes a title that may need more than the width of the screen.
    const std::string variable = repete("v", 150);
    // The base is compiled and written before the session starts, so that its case below only has
    // to open the file. The name fills both fields, since the question and the FIND must agree.
    ecrit_octets("base.kbs", depuis_utf8(compile(formate("EXECUTE ; ASK % : \"Encore ?\" ; ACTIONS FIND % ;",
                                                         variable, variable))));
    struct Cas {
        std::function<void()> ouvre;
        // How the text given by boite() must begin: the box's title in brackets, then its message.
        std::string boite;
        /// What the window manager is given to write, which may differ from the box's own title.
        std::string barre;
        // The button that closes the box once it has been checked.
        std::string bouton = "OK";
    };
    // The cases run in this order in a single session, and each relies on the boxes that the one
    // before has left. The Expert case opens nothing itself: its box comes from the Annuler
    // pressed at the end of the case before it.
    const Cas cas[] = {
        {[&] { menu("Traduction/Compilation"); }, "[Chaîne vide] ", "Chaîne vide"},
        {[&] {
             // Induction first shows the box for the empty string, which has to be answered before
             // the one to be checked appears.
             menu("Traduction/Induction");
             repond("[Chaîne vide] ");
         },
         "[Induire] ", "Induire"},
        {[&] { menu_fichier("Projet/Ouvrir", "absent.src"); }, "[] Le fichier n'existe pas.", "TALVIX3",
         "Non"},
        {[&] { menu_fichier("Projet/Consulter", "base.kbs"); }, "[" + variable + "] Valeur de", variable,
         "Annuler"},
        // Declining the question ends the consultation.
        {[] {}, "[Expert] ", "Expert"},
        {[&] {
             // The first button of the tool bar asks for a type of file. The source editor it
             // opens receives a lone EXECUTE, whose compilation brings up the error box.
             agit([] { cadre()->findChild<QToolBar*>()->actions().at(0)->trigger(); });
             repond("[Type de fichier] ", "source");
             tape("EXECUTE");
             menu("Traduction/Compilation");
         },
         "[Error] ", "Error"},
    };
    utilise([&] {
        for (const auto& [ouvre, attendue, barre, bouton] : cas) {
            ouvre();
            EXPECT_THAT(boite(), StartsWith(attendue));
            // The title is converted in the capture, because the checks inside compare it with
            // Qt's strings.
            agit([barre = QString::fromStdString(barre)] {
                const QDialog& boite = *dialogue();
                const QWindow& fenetre = *boite.windowHandle();
                EXPECT_EQ(fenetre.title(), barre);
                // A dialog's frame: its title and a close button, and no minimize or maximize.
                constexpr auto boutons = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
                EXPECT_EQ(fenetre.flags() & Qt::WindowType_Mask, Qt::Dialog) << barre.toStdString();
                // Qt::WindowMinMaxButtonsHint holds the minimize and the maximize bits together,
                // so this comparison fails if either of them is set.
                EXPECT_EQ(fenetre.flags() & boutons,
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                    << barre.toStdString();
                const QRect ecran = boite.screen()->availableGeometry();
                EXPECT_TRUE(ecran.contains(boite.frameGeometry())) << barre.toStdString();
                // A title too long for the screen cannot be shown whole, so the demand stops at
                // nine tenths of the available width. On 1000 available pixels, a title that needs
                // 1400 asks for 900, and one that needs 300 asks for 300.
                EXPECT_GE(boite.frameGeometry().width(),
                          std::min(largeur_pour_titre(boite, barre), ecran.width() * 9 / 10))
                    << barre.toStdString();
            });
            // Leaves the way clear for the next case, except where this press is what brings up
            // that case's box.
            presse(bouton);
        }
        // Qt would add a display name to the end of every title, the main window's too.
        EXPECT_EQ(lit([] { return QGuiApplication::applicationDisplayName(); }),
                  lit([] { return QCoreApplication::applicationName(); }));
        EXPECT_EQ(lit([] { return cadre()->windowHandle()->title().toStdString(); }), titre());
    });
}

// The questions' and the options' dialogs, which fit their contents, are as wide as their titles need too.
TEST_F(Programme, LesDialoguesTiennentLeurTitre) {
    // Long enough for the title, rather than the short answers, to decide the width of the
    // question's dialog.
    const std::string variable = "temperature_du_liquide_de_refroidissement_du_moteur_principal";
    const auto question = [&](const std::string& declarations) {
        // The function returned here runs only later, in the loop over the cases. It therefore
        // copies the declarations, since the temporary string passed for them is gone by then.
        return [=, this] {
            consulte(formate("ASK % : \"Quelle ?\" ; % ACTIONS FIND % ;", variable, declarations, variable));
        };
    };
    // The questions come in three forms: one choice, several choices with PLURAL, and free entry.
    // Without CHOICES, the box starts with "Valeur de" and not with the question's own text.
    const std::pair<std::function<void()>, std::string> cas[] = {
        {question(formate("CHOICES % : froide, chaude ;", variable)), "[" + variable + "] Quelle ?"},
        {question(formate("PLURAL : % ; CHOICES % : froide, chaude ;", variable, variable)),
         "[" + variable + "] Quelle ?"},
        {question(""), "[" + variable + "] Valeur de"},
        {[&] { menu("Options/Expert"); }, "[Options de l'expert]"},
        {[&] { menu("Options/Compilateur"); }, "[Compilation]"},
        {[&] {
             // The command warns first; the warning is answered so that the box that follows is
             // the one measured.
             menu("Traduction/Contrôle/Architecture");
             repond("[Attention] Ne plus sauver la base sans la recompiler !");
         },
         "[Contrôle]"},
    };
    utilise([&] {
        for (const auto& [ouvre, attendue] : cas) {
            SCOPED_TRACE(attendue);
            ouvre();
            EXPECT_THAT(boite(), StartsWith(attendue));
            agit([] {
                const QDialog& boite = *dialogue();
                const QRect ecran = boite.screen()->availableGeometry();
                EXPECT_TRUE(ecran.contains(boite.frameGeometry()));
                EXPECT_GE(boite.frameGeometry().width(),
                          std::min(largeur_pour_titre(boite, boite.windowTitle()), ecran.width() * 9 / 10));
            });
            // Escape closes the options as well as the questions. Leaving a question also ends its
            // consultation, which brings up the closing note, so the note is dismissed only when
            // it is there.
            touche(Qt::Key_Escape);
            if (boite() == note_de_fin) presse("OK");
            // No box may remain, or the next case would measure that one instead of its own.
            EXPECT_EQ(boite(), "");
        }
    });
}

TEST_F(Programme, LesDialoguesTiennentLesGenresDeFichiersDuProgramme) {
    struct Cas {
        const char* nom;
        // The number of bytes to write, from which the dialog works out the size it shows.
        std::size_t taille;
        /// Nothing for a file that keeps the type that the desktop gives it.
        const char* genre;
        const char* taille_lue;
    };
    // The sizes cover the singular, used for 0 as for 1, and the change of unit: 1536 / 1024 =
    // 1.5, written with a French comma. BAK and KBS in capitals show that the case of an extension
    // does not change its type.
    const Cas cas[] = {
        {"règles.src", 0, "Source de règles", "0 octet"},
        {"t.tbl", 1, "Table d'induction", "1 octet"},
        {"base.kbs", 2, "Base compilée", "2 octets"},
        {"cas.fct", 1536, "Base de faits", "1,5 ko"},
        {"base.sbl", 2, "Liste des symboles", "2 octets"},
        {"t.msg", 811, "Messages d'induction", "811 octets"},
        {"base.BAK", 1, "Sauvegarde", "1 octet"},
        {"vieux.bak", 0, "Sauvegarde", "0 octet"},
        {"AUTRE.KBS", 2, "Base compilée", "2 octets"},
        {"notes.txt", 1, nullptr, "1 octet"},
        {"image.bmp", 2, nullptr, "2 octets"},
    };
    // Gives a file a known modification time, so that its date column can be written down in
    // advance. The time is local, as the dialog shows it, and the seconds are not displayed. The
    // conversion through from_sys is needed because the file clock may count from another epoch
    // than the system clock.
    const auto date_fixe = [](const Chemin& chemin) {
        const QDateTime moment(QDate(2025, 3, 4), QTime(5, 6, 7));
        std::filesystem::last_write_time(chemin, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                                     std::chrono::seconds(moment.toSecsSinceEpoch()))));
    };
    Lignes attendues;
    for (const auto& [nom, taille, genre, taille_lue] : cas) {
        ecrit_octets(nom, std::string(taille, 'x'));
        // The date is set after the content is written, since writing changes it.
        date_fixe(nom);
        // A type that the program does not name depends on the desktop, so the expected text is
        // asked of Qt on the machine that runs the test.
        const QString bureau = QFileIconProvider().type(QFileInfo(QString::fromUtf8(nom)));
        attendues.push_back(
            formate("% | % | % | 04/03/2025 05:06", nom, taille_lue, genre ? genre : bureau.toStdString()));
    }
    // A folder is a folder, whatever its name.
    std::filesystem::create_directory("modèles.src");
    date_fixe("modèles.src");
    // A folder has no size, which leaves its second column empty between the separators.
    attendues.push_back("modèles.src |  | Dossier | 04/03/2025 05:06");
    // The rows are expected in byte order: unlike the sorting test, this one does not ask for
    // Ordre::montre.
    std::ranges::sort(attendues);

    utilise([&] {
        menu("Projet/Ouvrir");
        agit([] {
            auto& choix = *qobject_cast<QFileDialog*>(dialogue());
            // The last filter has to let through files of other types as well, since notes.txt and
            // image.bmp are among the rows expected.
            choix.selectNameFilter(choix.nameFilters().constLast());
        });
        EXPECT_EQ(fichiers_du_dialogue({0, 1, 2, 3}, attendues), attendues);
        agit([] {
            const QTreeView& arbre = *dialogue()->findChild<QTreeView*>("treeView");
            // QTreeView makes sizeHintForColumn protected while its base class leaves it public,
            // so the call goes through a reference to the base.
            const QAbstractItemView& vue = arbre;
            constexpr int genre = 2;
            // The column must be wide enough for its longest type to be read without being cut.
            EXPECT_GE(arbre.header()->sectionSize(genre), vue.sizeHintForColumn(genre));
        });
        touche(Qt::Key_Escape);
    });
}

// The Type column sorts as it reads, folders together, whatever names Qt keeps behind it.
TEST_F(Programme, LesDialoguesTrientLesGenresCommeIlsLesMontrent) {
    // Written in the order expected on the screen: by type, then by name without regard to case,
    // so that AUTRE.KBS comes before base.kbs. The files are created from these same rows.
    const Lignes du_programme = {
        "AUTRE.KBS | Base compilée",    "base.kbs | Base compilée", "cas.fct | Base de faits",
        "exemples | Dossier",           "modèles | Dossier",        "base.sbl | Liste des symboles",
        "t.msg | Messages d'induction", "base.BAK | Sauvegarde",    "règles.src | Source de règles",
        "t.tbl | Table d'induction",
    };
    Lignes attendues = du_programme;
    for (const std::string& ligne : du_programme) {
        // The name is what stands before the separator: "exemples | Dossier" gives exemples, which
        // is made a folder because of how the row ends.
        const std::string nom = ligne.substr(0, ligne.find(" | "));
        if (ligne.ends_with("Dossier"))
            std::filesystem::create_directory(nom);
        else
            ecrit_octets(nom, "x");
    }
    // The desktop names this one, in lower case.
    ecrit_octets("notes.txt", "x");
    const std::string notes = "notes.txt | " + QFileIconProvider().type(QFileInfo("notes.txt")).toStdString();
    attendues.push_back(notes);
    std::ranges::sort(attendues);

    // Clicks the middle of the Type header, as a user would, and returns the order it then shows.
    // A section that starts at 300 and is 100 wide is clicked at 350. Mouse events go to the
    // header's viewport, not to the header itself.
    const auto clique_le_genre = [&] {
        agit([] {
            QHeaderView& entete = *dialogue()->findChild<QTreeView*>("treeView")->header();
            constexpr int genre = 2;
            QTest::mouseClick(
                entete.viewport(), Qt::LeftButton, {},
                {entete.sectionViewportPosition(genre) + entete.sectionSize(genre) / 2, entete.height() / 2});
            EXPECT_EQ(entete.sortIndicatorSection(), genre);
        });
        return lit(
            [] { return dialogue()->findChild<QTreeView*>("treeView")->header()->sortIndicatorOrder(); });
    };
    // Types are compared by French rules and without regard to case, which a comparison of bytes
    // would not do for accents or for a desktop name in lower case.
    QCollator francais(QLocale(QLocale::French, QLocale::France));
    francais.setCaseSensitivity(Qt::CaseInsensitive);
    // Skips the three characters of the separator to reach the type.
    const auto genre_de = [](const std::string& ligne) {
        return QString::fromStdString(ligne.substr(ligne.find(" | ") + 3));
    };
    utilise([&] {
        menu("Projet/Ouvrir");
        agit([] {
            auto& choix = *qobject_cast<QFileDialog*>(dialogue());
            choix.selectNameFilter(choix.nameFilters().constLast());
        });
        EXPECT_EQ(clique_le_genre(), Qt::AscendingOrder);
        // Ordre::montre asks for the rows as they stand on the screen, since their order is what
        // is tested here.
        const Lignes montrees = fichiers_du_dialogue({0, 2}, attendues, Ordre::montre);
        Lignes siennes = montrees;
        // The place of notes.txt depends on the name the desktop gives it, so it is taken out
        // before the exact comparison. The check on the whole list covers it.
        std::erase(siennes, notes);
        EXPECT_EQ(siennes, du_programme);
        // The desktop's name takes its place among the program's, not after them all.
        EXPECT_TRUE(std::ranges::is_sorted(montrees, [&](const std::string& une, const std::string& autre) {
            return francais.compare(genre_de(une), genre_de(autre)) < 0;
        })) << testing::PrintToString(montrees);

        EXPECT_EQ(clique_le_genre(), Qt::DescendingOrder);
        // The second click must give the exact reverse, so rows of the same type also change
        // places.
        EXPECT_EQ(fichiers_du_dialogue({0, 2}, attendues, Ordre::montre),
                  Lignes(montrees.rbegin(), montrees.rend()));
        touche(Qt::Key_Escape);
    });
}

}  // namespace
}  // namespace talvix::test
