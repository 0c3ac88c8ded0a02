/*
 * Checks how premises are judged, how expressions are computed and how a conclusion is recorded.
 * Most bases state facts, then FIND a variable that a rule concludes, so the certainty of that
 * variable shows what the premises gave. Failures take two forms: an expression that cannot be
 * evaluated shows a message and the run goes on, while an arithmetic error abandons it with a
 * number.
 */
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

constexpr auto erreur = "Erreur dans l'expression à évaluer";

TEST(Premisses, CertitudeDUneCondition) {
    struct Cas {
        const char* faits;
        const char* premisses;
        int seuil;
        std::optional<int> certitude;
    };
    // An empty certainty means that the rule did not conclude. The threshold must be exceeded: 60
    // passes 59 but not 60. A negated test on a value held at 30 gives 100 - 30 = 70. A computed
    // operand brings its own certainty: 90 and 80 give 72.
    const Cas cas[] = {
        {"v = a 60", "v = a", 59, 60},
        {"v = a 60", "v = a", 60, {}},
        {"v = 1", "v = \"1\"", 0, {}},
        {"v = 0.1 + 0.2", "v = 0.3", 0, {}},
        // The first fact that fits decides alone.
        {"v = 12 90 v = 5 30", "v > 3", 50, {}},
        {"v = 12 90 v = 5 30", "v > 8", 50, 90},
        {"v = 5 v = x", "v <= 5 AND v >= 5 AND v < 6", 0, 100},
        {"v = 5", "v < 5 OR v > 5 OR v > x", 0, {}},
        {"v = a 10", "v <> b", 50, 100},
        {"v = a 30", "v <> a", 50, 70},
        {"v = a 50", "v <> a", 50, {}},
        {"w = 0", "v <> a", 0, {}},
        {"w = 0", "v = UNKNOWN", 0, 100},
        {"w = 0", "v <> UNKNOWN", 0, {}},
        {"v = 1 10", "v <> UNKNOWN", 50, 100},
        {"v = abc 70", "v # \"a*\"", 0, 70},
        {"v = 1", "v # \"*\"", 0, {}},
        {"v = abc 70", "v ~# \"b*\"", 0, 100},
        {"v = abc 30", "v ~# \"a*\"", 50, 70},
        {"v = abc 70", "v ~# \"a*\"", 50, {}},
        {"v = abc", "v ~# 1", 0, {}},
        {"w = 0", "v ~# \"a*\"", 0, {}},
        {"v = a 30 w = b 90", "v = a OR w = b", 0, 30},
        {"v = 6 90 w = 4 80", "v > (w) + 1", 0, 72},
        // The threshold is not tested after the last premise.
        {"v = a 60", "v = a AND v = a", 50, 36},
        {"v = a 60", "v = a AND v = a AND v <> b", 50, {}},
    };
    for (const auto& [faits, premisses, seuil, certitude] : cas) {
        Seance seance;
        seance.charge(formate("PLURAL : v ; RULE r IF % THEN z = oui ; ACTIONS TRUTHTRESH % % FIND z ;",
                              premisses, seuil, faits));
        seance.go();
        EXPECT_EQ(seance.faits("z"), certitude ? formate("z=oui/%", *certitude) : "z=UNKNOWN/100")
            << faits << ": " << premisses;
    }
}

TEST(Premisses, NeCherchentQueSansFaitDecisif) {
    // The fact v = a decides the first premise even though 20 is under the threshold, so v is not
    // sought; it also satisfies v <> b. Only v = b finds no matching fact and starts a search.
    for (const auto& [premisse, recherches] : {std::pair{"v = a", 0}, {"v = b", 1}, {"v <> b", 0}}) {
        Seance seance;
        seance.charge(
            formate("CHOICES z : x ; RULE r IF % THEN z = 1 ; ACTIONS TRUTHTRESH 40 v = a 20 FIND z ;",
                    premisse),
            avec_trace);
        EXPECT_THAT(seance.go(), testing::Contains("Recherche de v").Times(recherches)) << premisse;
    }
}

TEST(Expressions, ValeursEtErreurs) {
    // The first case computes 6 / 4 * 2 + 0 = 3, with 60 and 50 combined to 30. In the third, the
    // product fails first and then the sum that contains it, hence two errors.
    joue({
        {"ACTIONS a = 7 60 b = ((a) - 1) / 4 * 2 + 0 / 5 50 ;", "b=3/30 a=7/60"},
        {"ACTIONS a = (b) ;", "a=UNKNOWN/100 b=UNKNOWN/100"},
        {"ACTIONS a = x * 2 + (b) ;",
         "",
         {erreur, "   fois(str(\"x\"),n(2))", erreur, "   somme(fois(str(\"x\"),n(2)),evalid(\"b\"))"}},
        {"ACTIONS a = @1 ;", "", {erreur, "   eval(n(1))"}},
    });
    // The product of two tiny numbers is refused like an overflow, not taken as zero.
    for (const char* calcul : {"1 / 0", "0 / 0", "1e300 * 1e300", "1e-300 * 1e-300", "1e308 + 1e308"}) {
        Seance seance;
        seance.charge(formate("ACTIONS a = % ;", calcul));
        EXPECT_EQ(seance.erreur_de_go(), 1030) << calcul;
    }
}

TEST(Conclusions, QuandUneExpressionEchoue) {
    const std::string suite = "DISPLAY \"!\" ; RULE r2 IF a = 1 THEN z = second ; ACTIONS a = 1 FIND z ;";
    // With a certainty, the failed conclusion fails the whole rule: no "!" appears and r2 is
    // tried. Without one, the rule goes on to its DISPLAY, r2 is not used and z ends UNKNOWN.
    joue({
        {"RULE r1 IF a = 1 THEN z = @1 90 " + suite, "z=second/100 a=1/100", {erreur, "   eval(n(1))"}},
        {"RULE r1 IF a = 1 THEN z = @1 " + suite,
         "z=UNKNOWN/100 a=1/100",
         {erreur, "   eval(n(1))", erreur, "   eval(n(1))!"}},
    });
}

TEST(Enregistrement, SelonLeGenreDeLaVariable) {
    // A new value replaces the old one in a simple variable, while the same value is reinforced:
    // 60 and 50 give 80. A plural variable drops UNKNOWN once it has a value and ignores it
    // afterwards; a variable with an ASSOC zone keeps all three entries.
    joue({
        {"ACTIONS v = a 60 v = b 50 ;", "v=b/50"},
        {"ACTIONS v = a 60 v = a 50 ;", "v=a/80"},
        {"ACTIONS v = a v = UNKNOWN ;", "v=UNKNOWN/100"},
        {"PLURAL : v ; ACTIONS v = UNKNOWN v = a 60 v = b 40 v = a 50 v = UNKNOWN ;", "v=a/80 v=b/40"},
        {"ASSOC v a p RECT 0 0 1 1 ; ACTIONS v = a v = b v = UNKNOWN ;", "v=UNKNOWN/100 v=b/100 v=a/100"},
    });
}

}  // namespace
}  // namespace talvix::test
