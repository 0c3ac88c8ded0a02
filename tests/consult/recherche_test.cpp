/*
 * Plays whole consultations and compares the facts left, and where given the lines shown, with
 * exact text. Some tests hand joue a source and its expected outcome. The others drive a Seance
 * themselves, because they load one session twice, resume it after an error or put facts straight
 * into its table.
 */
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

// r2 answers with 60 and ends the search for a single-valued z. With PLURAL, r4 adds its 50 to the
// same value: 60 + 50 - 60 * 50 / 100 = 80. The domain activated last answers first, and a
// conclusion of UNKNOWN stops the search like any other value.
TEST(Recherche, Regles) {
    const std::string regles = R"(RULE r1 IF a = 2 THEN z = un ; RULE r2 IF a = 1 THEN z = deux 60 ;
                                  RULE r3 IF a = 1 THEN z = trois ; RULE r4 IF a = 1 THEN z = deux 50 ;
                                  RULE r5 DOMAIN "d" IF a = 1 THEN z = cinq ; ACTIONS a = 1 ;)";
    joue({
        {regles + "ACTIONS FIND z ;", "z=deux/60 a=1/100"},
        {regles + "PLURAL : z ; ACTIONS FIND z ;", "z=deux/80 z=trois/100 a=1/100"},
        {regles + "ACTIONS ACTIVE \"d\" FIND z ;", "z=cinq/100 a=1/100"},
        {regles + "ACTIONS ACTIVE \"d\" ACTIVE \"base\" FIND z ;", "z=deux/60 a=1/100"},
        {regles + "ACTIONS DESACTIVE \"base\" FIND z ;", "z=UNKNOWN/100 a=1/100"},
        {"RULE r0 IF a = 1 THEN z = UNKNOWN ;" + regles + "ACTIONS FIND z ;", "z=UNKNOWN/100 a=1/100"},
        // A namesake that concludes on another variable does not fire in the rule's place.
        {"RULE r2 IF a = 1 THEN autre = 1 ;" + regles + "ACTIONS FIND z ;", "z=deux/60 a=1/100"},
    });
}

TEST(Recherche, Heritage) {
    const std::string base =
        "IS_A chat : animal ; PLURAL : animal ; ACTIONS animal = y 20 animal = x 70 FIND chat ;";
    joue({
        {base, "animal=x/70 animal=y/20 chat=x/70"},
        {base + "PLURAL : chat ;", "animal=x/70 animal=y/20 chat=x/70 chat=y/20"},
        {"IS_A chat : animal ; ACTIONS FIND chat ;", "animal=UNKNOWN/100 chat=UNKNOWN/100"},
    });
}

// Both rules are selected before a premise is tested. Filtering r1 asks for a, and the answer
// serves r2 without a second question; its 90 becomes the certainty of z.
TEST(Recherche, Trace) {
    joue(
        {{R"(RULE r1 IF a = 2 THEN z = 1 ; RULE r2 IF a = 1 THEN SCREEN z = 2 ; DEMON INSERT a : WAIT ; ACTIONS FIND z FIND z ;)",
          "z=2/90 a=1/90",
          {"Recherche de z", "Règle r1 sélectionnée", "Règle r2 sélectionnée", "!! Filtrage de r1",
           "Recherche de a", "Je n'arrive pas à trouver la valeur de a pouvez-vous l'entrer?",
           "? Valeur de a ? (UNKNOWN)", "!! Filtrage de r2", "Prémisse de r2 vérifiée", "Clause sautée !",
           "screen", "La clause est sautée !", "screen", "La conclusion tirée", "Recherche de z"},
          {"1 90"}}},
        avec_trace);
}

TEST(Recherche, Stricte) {
    const std::string regles =
        R"(RULE r1 IF b > 0 THEN a = 1 ; RULE r2 IF b > 0 THEN a = 2 ; RULE r3 IF b > 0 THEN a = 1 + 2 ;
                                  ACTIONS b = 1 FIND z ;)";
    // The search for a carries the value that the premise wants, so a = 2 goes to r2 and r1 does
    // not fire. Asking for 3 first leaves a at UNKNOWN, and a = 2 then fails as well.
    joue({{regles + "RULE z IF a = 2 THEN z = oui ;", "z=oui/100 a=2/100 b=1/100"},
          {regles + "RULE z IF a = 3 OR a = 2 THEN z = oui ;", "z=UNKNOWN/100 a=UNKNOWN/100 b=1/100"}},
         en_stricte);
    // Nothing concludes 2.5, yet that failure leaves a open, so the second alternative can still
    // reach r2.
    joue({{regles + "RULE z IF a = 2.5 OR a = 2 THEN z = oui ;",
           "z=oui/100 a=2/100 b=1/100",
           {"Recherche de z", "Règle z sélectionnée", "!! Filtrage de z", "Recherche de a avec valeur",
            "Je n'arrive pas à trouver une règle convergeant sur la variable a ayant 2.5 pour valeur !",
            "Recherche de a avec valeur", "Règle r2 sélectionnée (stricte)", "!! Filtrage de r2",
            "Prémisse de r2 vérifiée", "La conclusion tirée", "Prémisse de z vérifiée",
            "La conclusion tirée"}}},
         en_stricte + avec_trace);
}

/// The order in which the rules r0, r1 ... of a variable are tried, when their premises cost so much.
std::string ordre_minimal(const std::vector<std::vector<int>>& couts) {
    Texte source = "PLURAL : z ; ACTIONS ";
    Texte regles;
    for (std::size_t regle = 0; regle < couts.size(); ++regle) {
        ListeChaines premisses;
        for (const int cout : couts[regle]) {
            const Texte variable = formate("p%_%", regle, premisses.size());
            // With its premises already set to 1, each rule fires without a question, and PLURAL
            // makes the search go through them all.
            source += formate("% = 1 ", variable);
            premisses.push_back(variable + " = 1");
            // A cost of 3 becomes three rules on the premise's variable, each needing a variable
            // of its own that can be asked for.
            for (int question = 0; question < cout; ++question) {
                const Texte demandee = formate("%_%", variable, question);
                regles += compile(formate("RULE % IF % = 1 THEN % = 1 ; ASK % : \"\" ;", demandee, demandee,
                                          variable, demandee));
            }
        }
        regles += compile(formate("RULE r% IF % THEN z = 1 DISPLAY \"%\" ;", regle,
                                  joint_liste(" AND ", premisses), regle));
    }
    Seance seance;
    seance.charge(source + "FIND z ;", en_minimale + regles);
    return seance.go().at(0);
}

// The order is not a plain ascending sort: costs 5, 3, 4, 1 run rules 3, 1, 0, 2, with the 5 ahead
// of the 4, and of two equal costs the last rule goes first.
TEST(Recherche, Minimale) {
    EXPECT_EQ(ordre_minimal({{5}, {3}, {4}, {1}}), "3102");
    EXPECT_EQ(ordre_minimal({{2}, {2}}), "10");
    EXPECT_EQ(ordre_minimal({{2}, {2, 50}, {1, 50}}), "102");
    EXPECT_EQ(ordre_minimal({{299, 5}, {299, 2}}), "01");
}

// While "d" is inactive, b leads to no question and r2 goes first: "21". Once it is active, cp and
// cq bring in p and q, so b costs 2 against 1 for a: "12".
TEST(Recherche, MinimaleSuitLesDomainesEtLaBase) {
    Seance seance;
    seance.charge(R"(ASK a : "" ; ASK p : "" ; ASK q : "" ; PLURAL : z ;
                     RULE cp DOMAIN "d" IF p = 1 THEN b = 1 ; RULE cq DOMAIN "d" IF q = 1 THEN b = 1 ;
                     RULE r1 IF a = 1 THEN z = 1 DISPLAY "1" ; RULE r2 IF b = 1 THEN z = 1 DISPLAY "2" ;
                     ACTIONS a = 1 b = 1 FIND z RESET z ACTIVE "d" FIND z ;)",
                  en_minimale);
    EXPECT_EQ(seance.go(), Lignes{"2112"});
    seance.charge(
        "RULE s1 IF a = 1 THEN z = 1 ; RULE s2 IF a = 1 THEN z = 2 ; RULE s3 IF b = 1 THEN a = 1 ;"
        "ACTIONS b = 1 FIND z ;",
        en_minimale + avec_trace);
    EXPECT_THAT(seance.go(), testing::Contains("Règles triées").Times(1));
    EXPECT_EQ(seance.faits("z"), "z=2/100");
}

// The = demon sees the old value of a and the INSERT demon sees none, so the % stays as it is.
// SCREEN cuts its own demon short, but the next demon still runs.
TEST(Recherche, Demons) {
    joue({
        {R"(DEMON = a : DISPLAY "= %" : (a) ; DEMON INSERT a, a : DISPLAY "i %" : (a) ; DEMON RESET a : DISPLAY "r %" : (a) ;
            ACTIONS a = 1 a = 2 RESET a ;)",
         "",
         {"= %", "i %", "= 1 (100) ", "i %", "r 2 (100) "}},
        {R"(DEMON FIND a : a = 1 SCREEN DISPLAY "jamais" ; DEMON FIND a : DISPLAY a ; ACTIONS FIND a FIND a ;)",
         "a=UNKNOWN/100",
         {"1 (100) "}},
    });
}

TEST(Recherche, LesCyclesFinissentEnErreur) {
    for (const char* cycle :
         {"RULE r IF a = 1 THEN a = 1 ;", "IS_A a : b ; IS_A b : a ;", "DEMON FIND a : FIND a ;",
          "DEMON INSERT a : a = 1 ;", "RULE r IF b = (a) + 1 THEN a = 1 ;"}) {
        for (const std::string& reglages : {std::string(), en_minimale}) {
            Seance seance;
            seance.charge(cycle + std::string("ACTIONS FIND a ;"), reglages);
            EXPECT_EQ(seance.erreur_de_go(), 1010) << cycle;
            // Put straight into the table, the fact satisfies the search for a, so the same
            // session can finish.
            seance.travail.fait.insere_en_tete({Symbole("a"), {N{1}, 100}});
            EXPECT_EQ(seance.go(), Lignes{});
        }
    }
}

// The guard that ends cycles must still leave room for 2000 nested searches.
TEST(Recherche, UneLongueChaineAboutit) {
    std::string regles;
    for (int i = 0; i < 2000; ++i)
        regles += compile(formate("RULE r% IF v% = oui THEN v% = oui ;", i, i + 1, i));
    Seance seance;
    seance.charge("ACTIONS v2000 = oui FIND v0 ;", regles);
    seance.go();
    EXPECT_EQ(seance.faits("v0"), "v0=oui/100");
}

TEST(Recherche, UneErreurLaisseLAgendaMaisPasLesCandidats) {
    Seance seance;
    seance.charge(R"(PLURAL : z ; RULE r1 IF a = 1 / (d) THEN z = x ; RULE r2 IF a = 0 THEN z = y 50 ;
                     ACTIONS a = 0 FIND z DISPLAY "suite" ;)");
    seance.travail.fait.insere_en_tete({Symbole("d"), {N{0}, 100}});
    EXPECT_EQ(seance.erreur_de_go(), 1030);
    // The new d goes in front of the 0 and is the one read from then on.
    seance.travail.fait.insere_en_tete({Symbole("d"), {N{1}, 100}});
    EXPECT_EQ(seance.go(), Lignes{"suitesuite"});
    // A candidate left over from the failed search would make r2 fire twice: 50 + 50 - 25 = 75.
    EXPECT_EQ(seance.faits("z"), "z=y/50");
}

}  // namespace
}  // namespace talvix::test
