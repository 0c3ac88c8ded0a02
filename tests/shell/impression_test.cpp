/*
 * Checks how text is laid out on printed pages, first against a recording printer, then in real
 * PDF output. imprime_texte asks an Imprimante for an Impression, then opens pages and draws text
 * through it; Temoin writes those calls down as strings, so a whole layout can be compared at
 * once. The Qt tests print to sortie.pdf and read it back with the external tool pdftotext, which
 * must be installed. The last two tests cover a cancelled print and a machine without a printer.
 */
#include "shell/impression.h"

#include <algorithm>

#include <QDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>

#include "platform/formate.h"
#include "platform/qt/imprimante_qt.h"
#include "tests/shell/programme.h"

namespace talvix::test {
namespace {

/// A printer of 192 dots an inch, which notes what it is told.
struct Temoin final : Imprimante {
    struct Travail final : Impression {
        explicit Travail(Temoin& imprimante) : temoin(imprimante) {}

        // The margins expected below are half of the first two figures: 200 / 2 = 100 across and
        // 192 / 2 = 96 down.
        MesuresPage mesures() const override { return {200, 192, temoin.hauteur, 96}; }
        bool debut_page(Police police) override {
            temoin.recu.push_back(formate("% %", police.famille, police.points));
            return true;
        }
        void dessine_texte(int x, int y, std::string_view texte) override {
            temoin.recu.push_back(formate("%,% %", x, y, texte));
        }
        void fin_impression() override { temoin.recu.emplace_back("fin"); }

        Temoin& temoin;
    };

    std::unique_ptr<Impression> debut_impression(std::string_view) override {
        return std::make_unique<Travail>(*this);
    }

    /// Room for three lines under the header.
    int hauteur = 192 + 5 * 30 + 29;
    Lignes recu;
};

TEST(MiseEnPage, CoupeLesLignesEtLesPages) {
    // The page height is 192 for both margins, five steps of 30 for header, gap and three lines,
    // and 29, one dot short of a sixth step.
    Temoin temoin;
    // Tabs advance to multiples of 6. The blank line draws nothing but takes its step, and the 77
    // y's with their ==> fill all 80 columns, so a bare ==> follows.
    imprime_texte(temoin, "a.src", "a\tb\t\n\n" + repete("x", 80) + repete("y", 77) + "\n\tc\n", 6);
    EXPECT_EQ(temoin.recu,
              (Lignes{"Arial 20", "100,96 a.src  Page -1-", "100,156 a     b     ",
                      "100,216 " + repete("x", 80), "Arial 20", "100,96 a.src  Page -2-",
                      "100,156 ==>" + repete("y", 77), "100,186 ==>", "100,216       c", "fin"}));
}

TEST(MiseEnPage, TexteVideEtPageTropPetite) {
    Temoin temoin;
    imprime_texte(temoin, "a", "", 6);
    // Header, gap and one line need 192 + 90 = 282 dots, so 281 must fail before anything is
    // recorded.
    temoin.hauteur = 192 + 3 * 30 - 1;
    EXPECT_EQ(numero_erreur([&] { imprime_texte(temoin, "a", "x", 6); }), 6103);
    EXPECT_EQ(temoin.recu, Lignes{"fin"});
}

std::unique_ptr<QPrinter> vers_pdf() {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The .pdf suffix makes QPrinter write a PDF instead of using a printer.
    imprimante->setOutputFileName("sortie.pdf");
    imprimante->setPageSize(QPageSize(QPageSize::A4));
    return imprimante;
}

TEST_F(Programme, ImprimeDeVraiesPages) {
    qt::ImprimanteQt imprimante(*cadre(), vers_pdf);
    imprime_texte(imprimante, "a.src", repete("règle\n"_t, 99).append("dernière"_t), 6);
    QProcess extraction;
    extraction.start("pdftotext", {"-layout", "sortie.pdf", "-"});
    ASSERT_TRUE(extraction.waitForFinished());
    const QString texte = extraction.readAllStandardOutput();
    EXPECT_EQ(texte.count("règle"), 99);
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(texte.count('\f'), 2);
    EXPECT_THAT(texte.section('\f', 1).toStdString(),
                testing::AllOf(testing::HasSubstr("Page -2-"), testing::HasSubstr("dernière")));
}

struct Mot {
    std::string texte;
    double gauche;
    double haut;
};

/// The words of a PDF's first page, with their box's left and top edges in points from the page's corner;
/// a box's top stands its font's ascent above the baseline.
std::vector<Mot> mots_de_la_page(const QString& pdf) {
    QProcess extraction;
    extraction.start("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
    // Not ASSERT, which returns without a value and so cannot be used here.
    EXPECT_TRUE(extraction.waitForFinished());
    const QRegularExpression motif(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<Mot> mots;
    // The words come HTML-escaped, so the > of ==>y must be decoded before it can be found.
    for (const auto& trouve : motif.globalMatch(QString::fromUtf8(extraction.readAllStandardOutput())))
        mots.push_back({QTextDocumentFragment::fromHtml(trouve.captured(3)).toPlainText().toStdString(),
                        trouve.captured(1).toDouble(), trouve.captured(2).toDouble()});
    return mots;
}

TEST_F(Programme, LeHautDuTexteEstAuPointDonne) {
    qt::ImprimanteQt imprimante(*cadre(), vers_pdf);
    imprime_texte(imprimante, "a.src", Texte("premier\n\ntroisième\n"_t) + repete("x", 80) + "y", 6);
    // Qt's high-resolution PDF output has 1200 dots an inch, counted from the printable area's corner.
    const QRectF zone = vers_pdf()->pageLayout().paintRect(QPageLayout::Point);
    constexpr double point = 72.0 / 1200;
    struct Cas {
        std::string texte;
        int y;
    };
    // The header at the top margin, the body two line heights below it, a line step apart.
    const std::vector<Cas> cas = {
        {"a.src", 600}, {"premier", 975}, {"troisième", 975 + 2 * 187}, {"==>y", 975 + 4 * 187}};
    const std::vector<Mot> mots = mots_de_la_page("sortie.pdf");
    for (const auto& [texte, y] : cas) {
        const auto mot = std::ranges::find(mots, texte, &Mot::texte);
        ASSERT_NE(mot, mots.end()) << texte;
        EXPECT_NEAR(mot->gauche, zone.left() + 600 * point, 0.5) << texte;
        // Half a point is about 8 dots; a line step of 187 is 11.2 points, so a slip of one line
        // fails.
        EXPECT_NEAR(mot->haut, zone.top() + y * point, 0.5) << texte;
    }
}

TEST_F(Programme, AnnulerAbandonneLImpression) {
    qt::ImprimanteQt imprimante(*cadre(), vers_pdf);
    // Queued before the call, this runs once the printing lets the event loop turn, with its
    // dialog open.
    QTimer::singleShot(0, [] { dialogue()->reject(); });
    imprime_texte(imprimante, "a.src", repete("ligne\n", 500), 6);
    EXPECT_FALSE(existe_fichier("sortie.pdf"));
}

TEST_F(Programme, SansImprimanteLeDit) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    ecrit_octets("a.src", "texte");
    utilise([&] {
        menu_fichier("Projet/Ouvrir", "a.src");
        menu("Projet/Imprimer");
        repond("[Error] Erreur 6101 Il n'y a pas d'imprimante par défaut.");
    });
}

}  // namespace
}  // namespace talvix::test
