/*
 * Checks the source language from text to stored base: compile gives back the written base for an
 * accepted source and "message @position" for a refused one, so both are compared as plain
 * strings. The scanner is also tested alone, on its tokens. The last tests push text length,
 * number size and nesting to their limits, where the error number is what counts.
 */
#include "platform/lecture.h"
#include "tests/outils/seance.h"
#include "translate/scanner.h"

namespace talvix::test {
namespace {

TEST(Langage, ChaqueDeclarationEtChaqueAction) {
    const auto lit = [](const char* nom) {
        return vers_utf8(lit_fichier_texte(racine / "tests/donnees" / nom));
    };
    EXPECT_EQ(compile(lit("tout.src")), lit("tout.kbs"));
}

TEST(Langage, LesMotsFrancaisValentLesAnglais) {
    // The two outputs are compared with each other, whatever the written form is. Both sources
    // keep the same order, so a keyword has to be added at the same place in each.
    EXPECT_EQ(
        compile(
            R"(REQUIERT "f" ; MULTIPLE : a ; EST_UN a : b ; IMAGE "f" p ; ACTIONS MONTRE a NETTOIE a NETTOIETOUT
        TANTQUECONNU a PIQUE a b TRIE b FIN SEUIL 1 APPELLE "c" SAUVEFAITS "f" CHARGEFAITS "f" CHAINE "f" ENVOIE "f" a
        RECOIS "f" a CREE "f" LIS a OUVREECR "f" OUVRELECT "f" ECRAN CLAVIER NET ATTENDS FERME EDITEUR "f" VISUALISE f ;)"),
        compile(R"(REQUIRE "f" ; PLURAL : a ; IS_A a : b ; PICTURE "f" p ; ACTIONS DISPLAY a RESET a RESETALL
        WHILEKNOWN a POP a b SORT b END TRUTHTRESH 1 CALL "c" SAVEFACTS "f" LOADFACTS "f" CHAIN "f" SHIP "f" a
        RECEIVE "f" a CREATE "f" READ a OPENAPPEND "f" OPENREAD "f" SCREEN KEYB CLS WAIT CLOSE EDITOR "f" VISUALIZE f ;)"));
}

TEST(Scanner, JetonsEtPositions) {
    // Tokens are expected as text@offset. A blank may split an operator, so "= <" is one "<=" at
    // the offset of its first sign; "><" and "~=" both become "<>", while "==" stays two tokens. A
    // quote inside a comment opens no string, and "!" inside a string opens no comment. The "e" of
    // "1.5e" is swallowed, and 1e-999 falls to 0.
    const std::pair<const char*, const char*> cas[] = {
        {"x<=y", "x@0 <=@1 y@3"},
        {"a = < b", "a@0 <=@2 b@6"},
        {"a><b~=c==", "a@0 <>@1 b@3 <>@4 c@6 =@7 =@8"},
        {"!a! !\"! If IF", "If@8 IF@11"},
        {"\"a!\nb\" 12abc", "a!\nb@0 12@7 abc@9"},
        {"a \r\n b", "a@0 b@2"},
        {"007 32767 4294967296 1.5e 1e-999", "7@0 32767@4 4294967296@10 1.5@21 0@26"},
    };
    for (const auto& [source, attendus] : cas) {
        BaseListes listes;
        ListeChaines textes;
        // std::get throws if the scanner gave an error instead of tokens, so a refused source
        // fails here.
        const auto jetons = std::get<ListeJetons>(decoupe_jetons(source, listes));
        for (const auto& [genre, position, texte, nombre] : jetons) {
            const bool est_nombre = genre == Jeton::int_ || genre == Jeton::real;
            textes.push_back(est_nombre ? formate("%@%", nombre, position)
                                        : formate("%%@%", texte_jeton(genre), texte, position));
        }
        EXPECT_EQ(joint_liste(" ", textes), attendus);
    }
}

// A "^" marks the position of the error.
TEST(Langage, MessageEtPositionDesErreurs) {
    const std::pair<std::string, const char*> cas[] = {
        {"ACTIONS FIND caf^é ;", "objet inconnu"},
        {"a ^~ b", "objet inconnu"},
        {"ASK a : ^\"b ;", "chaîne_non_fermée"},
        {"EXECUTE ; ^! a", "Commentaire sans fin + commentaire à la fin"},
        {"EXECUTE ; !a! ^!b! \n", "commentaire à la fin"},
        {"ACTIONS FIND a ; ^FIND b ;", "déclaration"},
        {"EXECUTE ; ^REQUIRE ;", "déclaration"},
        {"EXECUTE ; ^ASK ;", "syntaxe"},
        {"EXECUTE ; ^INFO 9 : \"f\" ;", "syntaxe"},
        {"EXECUTE ; ^ACTIONS FIND a", "syntaxe"},
        {"^ACTIONS FIND a", "clause"},
        {"EXECUTE ^1 ;", "; attendu"},
        {"ASK a : \"b\" ^c", "; attendu"},
        {"ASK a : \"b\" : ^c", "( attendu"},
        {"PLURAL ^a ;", ": attendu"},
        {"CHOICES a ^b ;", ": attendu"},
        {"DEMON ^a : FIND b ;", "= attendu"},
        {"ASSOC a b c ^d ;", "coordonnée"},
        {"^ASSOC a b c RECT 1, 2, 3, 4 ;", "syntaxe"},
        {"ACTIONS ^ELSE ;", "clause"},
        {"ACTIONS x ^3 ;", "attribution"},
        {"ACTIONS x = (y ^+ 1) ;", ") attendu"},
        {"ACTIONS x = ^-y ;", "expression compos‚e"},
        {"ACTIONS x = 1 + ^;", "expression de base"},
        {"ACTIONS DISPLAY \"a\" ^5 ;", ": attendu"},
        {"ACTIONS CLS ^DISPLAY 5 ;", "; attendu"},
        {"ACTIONS WHILEKNOWN x ^END ;", "clause"},
        {"ACTIONS WHILEKNOWN x CLS ^FIND ;", "END attendu"},
        {"ACTIONS VISUALIZE IMAGE p 1 2 ^3 ;", "clause"},
        {"ACTIONS CLOSE ^EDITOR 5 ;", "clause"},
        {"RULE r ^DOMAIN d IF a = b THEN c = d ;", "IF attendu"},
        {"RULE r DOMAIN \"d\" ^a = b THEN c = d ;", "IF attendu"},
        {"RULE r IF ^1 = a THEN c = d ;", "condition"},
        {"RULE r IF a ^THEN c = d ;", "comparateur"},
        {"RULE r IF a = b ^c = d ;", "THEN attendu"},
        {"RULE r IF a = b THEN c = d ^RULE", "clause"},
        {"RULE r IF a = b THEN c = d ^FIND ;", "BECAUSE attendu"},
        {"RULE r IF a = b THEN c = d ^e =", "; attendu"},
        {"RULE r IF a = b THEN c = d ^BECAUSE e ;", "clause"},
    };
    // Taken by copy, since the mark is erased before compiling. In "EXECUTE ^1 ;" it stands at 8,
    // which is the offset of the 1 once it is gone. Each row needs a mark, as erase throws on
    // npos.
    for (auto [source, message] : cas) {
        const std::size_t position = source.find('^');
        EXPECT_EQ(compile(source.erase(position, 1)), formate("% @%", message, position)) << source;
    }
}

TEST(Langage, Limites) {
    // The blank sources fix the longest accepted text: 32,767 characters pass, one more gives
    // 1031.
    const std::pair<std::string, int> cas[] = {{"TRUTHTRESH 32768", 1031},
                                               {"4294967295", 1031},
                                               {"1e999", 1030},
                                               {repete(" ", 32'767), 0},
                                               {repete(" ", 32'768), 1031}};
    for (const auto& un : cas) EXPECT_EQ(numero_erreur([&] { compile(un.first); }), un.second);
}

TEST(Langage, ImbricationsExtremes) {
    // The sources stay under the length limit, so that depth alone is tested: the nested loops
    // take 8 + 2,500 * 13 = 32,508 characters.
    for (const std::string& source :
         {"ACTIONS a = " + repete("(", 30'000), "ACTIONS a = " + repete("@", 30'000) + "1 ;",
          "ACTIONS " + repete("WHILEKNOWN a ", 2'500)})
        EXPECT_THAT(numero_erreur([&] { compile(source); }), testing::AnyOf(0, 1010, 1137));

    Seance seance;
    BaseListes listes;
    // One 1 and 14,999 additions make 15,000, in a source of 30,012 characters.
    ASSERT_FALSE(traduit_source("ACTIONS a = 1" + repete("+1", 14'999) + ";", seance.base, listes));
    EXPECT_THAT(numero_erreur([&] { ecrit_base(seance.base); }), testing::AnyOf(1010, 1137));
    const int erreur = seance.erreur_de_go();
    // The facts are read only when the run did not stop with 1010.
    EXPECT_TRUE(erreur == 1010 || seance.faits() == "a=15000/100");
}

}  // namespace
}  // namespace talvix::test
