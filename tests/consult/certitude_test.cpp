/*
 * Checks the three ways of combining certainties, first on combine_cnf alone, then through a rule
 * base whose option line picks the method.
 */
#include "consult/certitude.h"

#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

TEST(Certitude, LesTroisMethodes) {
    struct Cas {
        Certitude a, b;
        std::array<int, 6> et_puis_ou;
    };
    // Results come in pairs, et then ou, for prob, max_min and somme. For 50 and 5, prob rounds
    // 2.5 to 3 and 52.5 to 53; -2.5 becomes -2. somme is held to at least 0 for et and at most 100
    // for ou.
    const Cas cas[] = {
        {100, 0, {0, 100, 0, 100, 0, 100}},
        {80, 50, {40, 90, 50, 80, 30, 100}},
        {50, 5, {3, 53, 5, 50, 0, 55}},
        {33, 33, {11, 55, 33, 33, 0, 66}},
        {150, 100, {150, 100, 100, 150, 150, 100}},
        {-50, 5, {-2, -42, -50, 5, 0, -45}},
        {-20, 13, {-3, -4, -20, 13, 0, -7}},
    };
    for (const auto& [a, b, attendus] : cas)
        for (std::size_t rang = 0; const Methode methode : {Methode::prob, Methode::max_min, Methode::somme})
            for (const Combinaison operation : {Combinaison::et, Combinaison::ou})
                EXPECT_EQ(combine_cnf(operation, methode, a, b), attendus[rang++]) << a << ' ' << b;
    EXPECT_EQ(numero_erreur([] { combine_cnf(Combinaison::et, Methode::prob, 200, 200); }), 1031);
}

TEST(Certitude, SuitLaMethodeDeLaBase) {
    const std::string source = "RULE r IF a = x THEN b = y 70 ; ACTIONS a = x 80 FIND b ;";
    // 80 and 70 give 56 as a product, 70 as a minimum and 50 as 80 + 70 - 100.
    joue({{source, "b=y/56 a=x/80"}});
    joue({{source, "b=y/70 a=x/80"}}, "bd_option(1,dg(10014))\n");
    joue({{source, "b=y/50 a=x/80"}}, "bd_option(1,dg(10015))\n");
    joue({{"ACTIONS a = x 80 ;", "a=x/100", {"[Calcul] Erreur dans le calcul du coefficient de certitude"}}},
         "bd_option(1,dg(7))\n");
    joue({{source, "b=UNKNOWN/100"}}, "bd_option(1,i(10013))\n");
}

}  // namespace
}  // namespace talvix::test
