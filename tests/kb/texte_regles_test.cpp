/*
 * Checks the source text that texte_declaration rebuilds from a declaration: its exact layout, the
 * forms that come back unchanged, and those for which it gives nothing.
 */
#include "kb/texte_regles.h"

#include "tests/outils/seance.h"
#include "translate/analyseur.h"
#include "translate/scanner.h"

namespace talvix::test {
namespace {

// A source that does not scan or parse throws from std::get, and one without a declaration from
// at(0), so an empty result can only come from texte_declaration.
std::optional<Texte> recrite(std::string_view source) {
    BaseListes listes;
    const auto jetons = std::get<ListeJetons>(decoupe_jetons(source, listes));
    return texte_declaration(std::get<ListeDeclarations>(Analyseur(jetons).analyse()).at(0));
}

// The source is on one line and names no domain; the text gains DOMAINE base, and AND and OR come
// back as ET and OU.
TEST(TexteRegles, UneRegle) {
    EXPECT_EQ(
        recrite(
            R"(RULE r1 IF a = 1 AND b > (c) OR d # "x*" THEN z = 2.5 + (a) 90 FIND w BECAUSE "parce que" ;)"),
        "REGLE r1\n DOMAINE base\n\n  IF\n\n   a = 1 ET\n     b > (c) OU\n  d # \"x*\"\n  THEN\n\n"
        "z = 2.5 + (a) 90\nFIND w\n\n\n BECAUSE\n\"parce que\"\n;");
}

TEST(TexteRegles, FormesQuiSeRelisent) {
    for (
        const char* source :
        {"ASK a: \"t\"\n;", "ASK a: \"%\" : (b, c)\n;", "CHOICES a, b: x, y_2\n;", "CHOICES a\n;",
         "EXECUTE ;", "PLURAL : a\n;", "INFO a: \"f\"\n;", "INFO 5: \"f\"\n;", "IS_A a, b: c\n;",
         "REQUIRE \"f\"\n;", "DEMON ATTRIB x, y:\nFIND z\n;", "DEMON INSERT x:\nCLS\n;",
         "DEMON FIND x:\nWAIT\n;", "DEMON RESET x:\nCLOSE\n;",
         "ACTIONS\n\nDISPLAY a\nDISPLAY \"t\"\nDISPLAY \"%\": (a)\na = @1 - 2 * 3 / \"x\"\nRESET "
         "a\nRESETALL\n"
         "WHILEKNOWN x\n\nPOP a b\nEND\nSAVEFACTS \"f\"\nLOADFACTS \"f\"\nCHAIN \"f\"\nSORT a\nTRUTHTRESH 4\n"
         "SHIP \"f\" a\nRECEIVE \"f\" a\nOPENAPPEND \"f\"\nOPENREAD \"f\"\nHARAKIRI\nFILE_R\nFILE_A\nREAD a\n"
         "CREATE \"f\"\nCALL \"c\"\nVISUALIZE \"f\"\n;"})
        EXPECT_EQ(recrite(source), source);
    // Does not come back unchanged like those above: the quotes around d are lost.
    EXPECT_EQ(recrite("ACTIONS ACTIVE \"d\" DESACTIVE \"d\" ;"), "ACTIONS\n\nACTIVE d\nDESACTIVE d\n;");
}

TEST(TexteRegles, SansForme) {
    for (const char* source :
         {"PICTURE \"f\" p ;", "CHOICES a : \"rouge vif\" ;", "ACTIONS WHILEKNOWN a SCREEN END ;",
          "RULE r IF a = 1 THEN VISUALIZE PICTURE p ;"})
        EXPECT_FALSE(recrite(source)) << source;
    // These skip the scanner and the parser, and hand values straight to the writer.
    EXPECT_FALSE(texte_declaration(Rule{}));
    EXPECT_FALSE(texte_declaration(Go{2}));
    EXPECT_FALSE(texte_declaration(Demon{GenreDemon{'x'}, {}, {}}));
}

}  // namespace
}  // namespace talvix::test
