/*
 * Pins the text form of facts: what the reader accepts, the error number for what it refuses, and
 * how the writer puts a term back. Most checks go through relue, which reads one line into an
 * empty base and writes that base out, so they cover both directions at once.
 */
#include <gtest/gtest.h>

#include "kb/ecriture_termes.h"
#include "kb/lecture_termes.h"
#include "platform/lecture.h"
#include "tests/outils/dossier.h"

namespace talvix::test {
namespace {

Texte relue(std::string_view ligne) {
    BaseConnaissances base;
    lit_terme_ligne(base, ligne);
    return ecrit_base(base);
}

TEST(LignesDeFaits, ChaqueGenreSeRecritTelQuel) {
    const Chemin fichier = racine / "tests/donnees/tout.kbs";
    BaseConnaissances base;
    lit_fichier_faits(base, fichier);
    EXPECT_EQ(ecrit_base(base), lit_fichier_texte(fichier));
}

// Numbers are written back in decimal: 0x2721 is 10017 and .5e1 is 5. The pair \t is not an
// escape, so its backslash is kept and written doubled. Text after the closing parenthesis is
// ignored.
TEST(LignesDeFaits, FormesAcceptees) {
    const std::pair<Texte, Texte> cas[] = {
        {" go( 1 ) et la suite", "go(1)"},
        {"bd_option(0o2 , dg(0x2721))", "bd_option(2,dg(10017))"},
        {"bd_option(-32768,s(\"x\"))", "bd_option(-32768,s(\"x\"))"},
        {"plurals([ ])", "plurals([])"},
        {"actions([ cls( ) , find_fait(\"a\",n( .5e1))])", "actions([cls,find_fait(\"a\",n(5))])"},
        {R"(require("a\n\r\"\\\t	"))", R"(require("a\n\r\"\\\\t	"))"},
        {R"(demon('\0',[],[]))", R"(demon('\0',[],[]))"},
        {R"(demon('\',[],[]))", R"(demon('\',[],[]))"},
        {R"(demon(''',[],[]))", R"(demon(''',[],[]))"},
    };
    for (const auto& [ligne, ecrite] : cas) EXPECT_EQ(relue(ligne), ecrite + '\n');
}

TEST(LignesDeFaits, ErreursDeLecture) {
    // Integers stop at 32767, while -32768 is accepted above. The text with a null character gives
    // its length, 12, because it would otherwise end at that character.
    const std::pair<Texte, int> cas[] = {
        {"go()", 1401},
        {"go(\t1)", 1401},
        {"go(- 1)", 1401},
        {"actions([find_fait(\"a\",n(+1))])", 1402},
        {"plurals([\"a\",])", 1403},
        {"require(\"a)", 1403},
        {"require(\"a\\", 1403},
        {Texte("require(\"\0\")", 12), 1403},
        {"demon('ab',[],[])", 1404},
        {"demon('", 1404},
        {"plurals(\"a\")", 1405},
        {"plurals([\"a\" \"b\"])", 1406},
        {"", 1407},
        {"go (1)", 1407},
        {"fait(\"a\")", 1407},
        {"actions([cls ])", 1407},
        {"go", 1408},
        {"go(1.0)", 1409},
        {"go(1,2)", 1409},
        {"actions([cls(1)])", 1409},
        {"actions([find_fait(\"a\",n(1e999))])", 1030},
        {"go(32768)", 1031},
        {"go(99999999999999999999999)", 1031},
    };
    for (const auto& un : cas) EXPECT_EQ(numero_erreur([&] { relue(un.first); }), un.second) << un.first;
}

// A blank line is an error in a file, and reading stops there: go(1) is kept and go(2) is not
// reached.
TEST(LignesDeFaits, LErreurDitOuElleEstEtLaisseLesLignesPrecedentes) {
    const DossierTemporaire dossier;
    ecrit_octets("a.kbs", "go(1)\r\n\r\ngo(2)\r\n");
    BaseConnaissances base;
    try {
        lit_fichier_faits(base, "a.kbs");
        FAIL();
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.message(),
                  "Erreur 1407\nCe nom de fait ou de terme est inconnu.\nFichier a.kbs, ligne 2");
    }
    EXPECT_EQ(ecrit_base(base), "go(1)\n");
}

Texte imbriquee(int profondeur) {
    return "actions([attribue_100(\"a\"," + repete("eval(", profondeur) + "n(1)" + repete(")", profondeur) +
           ")])";
}

TEST(LignesDeFaits, CeQuiSEcritSeRelit) {
    // This is the deepest nesting that passes; one more level gives 1137.
    const Texte la_plus_profonde = imbriquee(10'874);
    EXPECT_EQ(relue(la_plus_profonde), la_plus_profonde + '\n');
    EXPECT_EQ(numero_erreur([] { relue(imbriquee(10'875)); }), 1137);
    EXPECT_EQ(numero_erreur([] { relue(imbriquee(2'000'000)); }), 1010);
}

// Writing the sum hits the depth limit, but destroying it at the end of the test must work at this
// depth, where one nested call per term could exhaust the stack.
TEST(Termes, SeLiberentSansRecursion) {
    Expression somme = N{0};
    for (int terme = 0; terme < 1'000'000; ++terme) somme = Somme{std::move(somme), Expression(N{1})};
    EXPECT_EQ(numero_erreur([&] { ecrit_terme(somme); }), 1010);
}

}  // namespace
}  // namespace talvix::test
