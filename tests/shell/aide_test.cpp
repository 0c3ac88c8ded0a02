#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "tests/outils/seance.h"
#include "tests/shell/programme.h"

namespace talvix::test {
namespace {

TEST_F(Programme, LAideSOuvreALaBonnePage) {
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
    for (const QString& lien : extraits(html, "href=\"(.*?)\""))
        EXPECT_TRUE(dossier.exists(lien)) << lien.toStdString();

    QStringList sources = extraits(html, "<pre class=\"source\">(.*?)</pre>");
    for (const QString& actions : extraits(html, "<code class=\"action\">(.*?)</code>"))
        sources << "ACTIONS " + actions + " ;";
    EXPECT_GT(sources.size(), 40);
    for (const QString& source : sources)
        EXPECT_THAT(compile(source.toStdString()), testing::EndsWith(")\n")) << source.toStdString();
}

}  // namespace
}  // namespace talvix::test
