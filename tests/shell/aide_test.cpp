/*
 * Drives the program through its keys and menus to check the help window: the page it opens on,
 * its place beside the documents and a waiting question, and its return to where the user left it.
 * The script given to utilise plays the user, and looks at widgets inside functions handed to
 * agit, or to lit when a value must come back. The last test needs no session: it reads the help
 * pages from the resources, follows their links and compiles their examples.
 */
#include <QDir>
#include <QDockWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "tests/outils/seance.h"
#include "tests/shell/programme.h"

// GoogleTest finds this printer through the namespace of its argument, so it has to stay in the
// global one, beside QRect. Moved into talvix::test, it would no longer be found.
void PrintTo(const QRect& rectangle, std::ostream* flux) {
    *flux << rectangle.width() << " x " << rectangle.height() << " at " << rectangle.x() << ", "
          << rectangle.y();
}

namespace talvix::test {
namespace {

TEST_F(Programme, LAideSOuvreALaBonnePage) {
    // Gives the first line of the visible text browser, which serves as the page's title, or an
    // empty string when no window shows one.
    const auto page = [&] {
        return lit([] {
            for (const QWidget* fenetre : QApplication::topLevelWidgets())
                if (const auto* lecteur = fenetre->findChild<QTextBrowser*>();
                    lecteur && lecteur->isVisible())
                    return lecteur->toPlainText().trimmed().section('\n', 0, 0).toStdString();
            return std::string();
        });
    };
    utilise([&] {
        touche(Qt::Key_F1);
        EXPECT_EQ(page(), "Les menus et les touches");
        touche(Qt::Key_F1, Qt::ControlModifier);
        EXPECT_EQ(page(), "Aide de TALVIX3");
        // Each dialog's help button must lead to that dialog's own page. The dialog stays open
        // behind the help, so OK has to close it before the next menu command.
        for (const auto& [commande, titre] : {std::pair{"Options/Expert", "Options de l'expert"},
                                              {"Options/Compilateur", "Tableaux d'induction"},
                                              {"Aide/A propos", "À propos de TALVIX3"}}) {
            menu(commande);
            presse("Aide");
            EXPECT_EQ(page(), titre);
            presse("OK");
        }
    });
}

// Maps the widget's corner to screen coordinates, so that the result can be compared with the
// frameGeometry of a top-level window.
QRect place_a_l_ecran(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

TEST_F(Programme, LAideSOuvreADroiteDesDocuments) {
    utilise([&] {
        touche(Qt::Key_F1, Qt::ControlModifier);
        agit([] {
            const QRect zone = place_a_l_ecran(*cadre()->centralWidget());
            const QRect aide = fenetre_aide()->frameGeometry();
            EXPECT_EQ(aide.top(), zone.top());
            EXPECT_EQ(aide.right(), zone.right());
            EXPECT_EQ(aide.bottom(), zone.bottom());
            // The help stays within the right half, leaving the left of the documents in view.
            EXPECT_GT(aide.left(), zone.center().x());
            // No page has to be scrolled sideways to be read.
            auto* lecteur = fenetre_aide()->findChild<QTextBrowser*>();
            for (const QString& page : QDir(":/talvix3.hlp").entryList({"*.html"})) {
                lecteur->setSource(QUrl("qrc:/talvix3.hlp/" + page));
                EXPECT_LE(lecteur->document()->size().width(), lecteur->viewport()->width())
                    << page.toStdString();
            }
        });
    });
}

TEST_F(Programme, LAideLaisseVoirLaQuestionQuiAttend) {
    utilise([&] {
        // The question is left unanswered while the help opens, so that its dialog is on the
        // screen to be avoided.
        consulte(
            "ASK demarreur : \"Que fait le démarreur quand vous tournez la clé ?\" ;"
            "CHOICES demarreur : \"ne tourne pas\", \"tourne lentement\", \"tourne bien\" ;"
            "ACTIONS FIND demarreur ;");
        menu("Aide/Local");
        agit([] {
            const QRect zone = place_a_l_ecran(*cadre()->centralWidget());
            const QRect aide = fenetre_aide()->frameGeometry();
            EXPECT_EQ(aide.top(), zone.top());
            EXPECT_EQ(aide.right(), zone.right());
            EXPECT_FALSE(aide.intersects(dialogue()->frameGeometry()));
            EXPECT_FALSE(aide.intersects(place_a_l_ecran(*cadre()->findChild<QDockWidget*>())));
            // A floor on the width, so that the help cannot keep clear of the question by
            // shrinking until it is unreadable.
            EXPECT_GE(aide.width(), 45 * fenetre_aide()->fontMetrics().averageCharWidth());
        });
        presse("ne tourne pas");
        repond(note_de_fin);
    });
}

TEST_F(Programme, LAideRevientOuLUtilisateurLaLaissee) {
    const QRect donnee(60, 90, 430, 380);
    const auto place = [&] { return lit([] { return fenetre_aide()->geometry(); }); };
    utilise([&] {
        touche(Qt::Key_F1, Qt::ControlModifier);
        agit([&] { fenetre_aide()->setGeometry(donnee); });
        // With the window already open, a change of page must not move it.
        touche(Qt::Key_F1);
        EXPECT_EQ(place(), donnee);
        agit([] { QTest::keyClick(fenetre_aide()->findChild<QTextBrowser*>(), Qt::Key_Escape); });
        EXPECT_FALSE(lit([] { return fenetre_aide()->isVisible(); }));
        // The first round reopens the window after Escape, the second after close(). The close()
        // that ends the second round leaves the dialog's help button a closed window to reopen.
        for (const char* commande : {"Aide/Contenu", "Aide/Local"}) {
            menu(commande);
            EXPECT_TRUE(lit([] { return fenetre_aide()->isVisible(); })) << commande;
            EXPECT_EQ(place(), donnee) << commande;
            agit([] { fenetre_aide()->close(); });
        }
        menu("Options/Expert");
        presse("Aide");
        EXPECT_EQ(place(), donnee);
        presse("OK");
    });
}

// Collects the first captured group of each match, so the pattern must have one. Dots match line
// breaks too, which lets a block of several lines be found whole, and the passage through HTML
// turns entities such as &lt; back into characters before the text is compiled or looked up.
QStringList extraits(const QString& html, const char* motif) {
    QStringList textes;
    for (const auto& trouve :
         QRegularExpression(motif, QRegularExpression::DotMatchesEverythingOption).globalMatch(html))
        textes << QTextDocumentFragment::fromHtml(trouve.captured(1)).toPlainText();
    return textes;
}

TEST_F(Programme, LesLiensEtLesExemplesDeLAideSontJustes) {
    const QDir dossier(":/talvix3.hlp");
    QString html;
    for (const QString& nom : dossier.entryList({"*.html"})) {
        QFile page(dossier.filePath(nom));
        ASSERT_TRUE(page.open(QFile::ReadOnly));
        html += page.readAll();
    }
    // A link must name a file of the help folder itself, so an address outside it fails here.
    for (const QString& lien : extraits(html, "href=\"(.*?)\""))
        EXPECT_TRUE(dossier.exists(lien)) << lien.toStdString();

    QStringList sources = extraits(html, "<pre class=\"source\">(.*?)</pre>");
    // These examples are bare actions, which need the ACTIONS keyword and the final semicolon
    // around them to compile as a base.
    for (const QString& actions : extraits(html, "<code class=\"action\">(.*?)</code>"))
        sources << "ACTIONS " + actions + " ;";
    // If a pattern stopped matching the pages, the loop below would pass with nothing to compile;
    // this count prevents that.
    EXPECT_GT(sources.size(), 40);
    for (const QString& source : sources)
        EXPECT_THAT(compile(source.toStdString()), testing::EndsWith(")\n")) << source.toStdString();
}

}  // namespace
}  // namespace talvix::test
