/*
 * Tests the coherence check of rules and the search for architecture problems. The fixture loads a
 * source or builds rules directly in the base, runs a check, and gives back the text reported.
 * Loop detection is also compared with a plain exhaustive search on random bases, then tried on
 * bases whose paths are so many or so long that the search gives up.
 */
#include "translate/controles.h"

#include <random>

#include "kb/base_index.h"
#include "tests/outils/seance.h"
#include "translate/controle_architecture.h"

namespace talvix::test {
namespace {

const std::string bouclage = "Attention, il y a peut-être un risque de bouclage, voir la règle ";

struct Controle : testing::Test, Seance {
    std::string regles(std::string_view source) {
        charge(source);
        controles.controle_regles();
        return utilisateur.vu().at(0);
    }

    std::string architecture(std::string_view source, const Texte& domaines = "base") {
        charge(source);
        controles.controle_architecture({"v", domaines});
        return utilisateur.vu().at(0);
    }

    void ajoute_regle(const Texte& nom, const ListeChaines& premisses, const Texte& conclusion) {
        Rule regle{Symbole(nom), "base", {}, {Attribue100{Symbole(conclusion), N{1}}}, ""};
        for (const Texte& premisse : premisses) {
            regle.premisses.push_back(Cond{Symbole(premisse), Comparateur::equal, N{1}});
            // A question for each premise lets the search resolve variables that no rule
            // concludes, so the reports of boucles hold loops alone.
            base.question.ajoute_en_fin({Symbole(premisse), ""});
        }
        base.rule.ajoute_en_fin(regle);
    }

    std::string boucles() { return vers_utf8(examine_architecture(base, Symbole("v0"), {"base"}).lignes()); }

    Controles controles{base, travail, moteur, utilisateur, utilisateur};
};

TEST_F(Controle, PairesDeRegles) {
    // What follows IF in a, what follows it in x, and the remark expected, nullptr for none. In
    // the first row x needs p and q, as a does, and r besides, so it is inert behind a. In the
    // seventh the same premises in another order give no remark.
    const std::tuple<const char*, const char*, const char*> cas[] = {
        {"p = 1 AND q = 2 THEN v = 1", "p = 1 AND r = 3 AND q = 2 THEN w = 1", "x inerte (a)"},
        {"p = 1 OR q = (r) + 0 THEN v = 1", "p = 1.0 OR q = (r) + -0 THEN v = 2", "x inerte (a)"},
        {"p = 1 AND r = 3 AND q = 2 THEN v = 1 80", "p = 1 AND q = 2 THEN v = 2", "a et x contradictoire"},
        {"p = 1 AND q = 2 THEN v = x", "p = 1 THEN v = (x)", "Vérifier la cohérence de a et x"},
        {"p = 1 AND q = 2 THEN v = 1", "p = 1 THEN v = 2 80", nullptr},
        {"p = 1 AND q = 2 THEN v = 1", "p = 1 THEN v = 1.0 v = 2", nullptr},
        {"p = 1 AND q = 2 THEN v = 1", "q = 2 AND p = 1 THEN v = 2", nullptr},
        {"p = 1.000000000001 THEN v = 1", "p = 1 THEN v = 2", nullptr},
    };
    for (const auto& [a, x, remarque] : cas) {
        // Straight into the base: a file would round the last case's number.
        base.vide_base();
        BaseListes listes;
        ASSERT_FALSE(traduit_source(formate("RULE a IF % ; RULE x DOMAIN \"d\" IF % ;", a, x), base, listes));
        controles.controle_regles();
        EXPECT_EQ(utilisateur.vu().at(0), remarque ? formate("<editeur> %", remarque)
                                                   : "[Cohérence] Pas de problème de cohérence détecté")
            << a;
    }
}

TEST_F(Controle, UnNomRepeteDesigneSaPremiereRegle) {
    // The premises differ, yet the later rules are found inert: looked up by name, they lead to
    // the first, which is compared with itself. Three pairs give three such remarks.
    EXPECT_EQ(regles("RULE r IF a = 1 THEN CLS ; RULE r IF b = 1 THEN CLS ; RULE r IF c = 1 THEN CLS ;"),
              "<editeur> Deux règles ont le nom r\nr inerte (r)\nr inerte (r)\nDeux règles ont le nom r\nr "
              "inerte (r)");
}

TEST_F(Controle, Architecture) {
    const std::string rien = "[Architecture] Pas de problème de logique d'architecture détecté";
    const std::string insoluble = "<editeur> Il n'y a pas de possibilité de résoudre ";
    EXPECT_EQ(architecture("RULE r1 IF a = 1 AND x = 1 OR v = 1 THEN v = 1 ; RULE r2 IF b = 1 THEN a = 1 ; "
                           "ASK b : \"\" : (a) ;"),
              rien);
    EXPECT_EQ(architecture("RULE r1 IF v = 1 THEN v = 2 ;"),
              insoluble + "v (r1) dans le domaine base\n" + bouclage + "r1");
    // From v, r1 asks for a, r2 for b and r3 for a again, so r2 comes back on its own path: the
    // remark names it and its premise b.
    EXPECT_EQ(
        architecture(
            "RULE r1 IF a = 1 THEN v = 1 ; RULE r2 IF b = 1 THEN a = 1 ; RULE r3 IF a = 2 THEN b = 1 ;"),
        "<editeur> " + bouclage + "r2 et variable b");
    const char* deux_domaines =
        "RULE r1 DOMAIN \"d\" IF a = 1 THEN v = 1 ; RULE r2 IF b = 1 THEN a = 1 ; ASK b : \"\" ;";
    // Domain names keep their case: "D" leaves r1 out. With "d" it counts, and its premise a has a
    // rule in base but none in d.
    EXPECT_EQ(architecture(deux_domaines, "base, D"), rien);
    EXPECT_EQ(architecture(deux_domaines, "base, d"), insoluble + "a (r1) dans le domaine d");
}

TEST_F(Controle, ValeursParDefaut) {
    const auto defauts = [&] {
        const auto [variable, domaines] = controles.lit_controle_defaut();
        return variable + '|' + domaines;
    };
    EXPECT_EQ(defauts(), "|base");
    charge("ACTIONS CLS ; ACTIONS WAIT FIND x FIND y ;");
    EXPECT_EQ(defauts(), "x|base");
    EXPECT_TRUE(travail.action.est_vide());
    controles.controle_architecture({" y", "base, diag "});
    // The values of the last check become the defaults: the variable as typed, the domains without
    // their spaces. Clearing them brings back the first FIND, x.
    EXPECT_EQ(defauts(), " y|base,diag");
    controles.efface_controle_defaut();
    EXPECT_EQ(defauts(), "x|base");
}

/// The loop search without any shortcut.
std::string tous_les_chemins(const BaseIndex& index, Symbole variable, std::set<Symbole> chemin) {
    std::string remarques;
    for (const auto& conclusion : index.cherche_regle_sur_var(variable)) {
        // A copy per rule, so that branches side by side do not see each other's rules. A rule
        // already on the path has its premises reported and not followed, which ends the
        // recursion.
        std::set<Symbole> suite = chemin;
        const bool revient = !suite.insert(conclusion.regle).second;
        for (const auto& [regle, domaine, premisse] : index.cherche_variable_cherchee(conclusion.regle)) {
            if (premisse == Symbole("v0"))
                remarques += formate("%%\n", bouclage, regle);
            else if (revient)
                remarques += formate("%% et variable %\n", bouclage, regle, premisse);
            else
                remarques += tous_les_chemins(index, premisse, suite);
        }
    }
    return remarques;
}

TEST_F(Controle, LesRaccourcisNeChangentPasLesRemarques) {
    std::mt19937 hasard(1);
    const auto un_parmi = [&](const char* prefixe, unsigned nombre) {
        return formate("%%", prefixe, hasard() % nombre);
    };
    // Conclusions are drawn from six variables and premises from nine, so v6 to v8 have no rule.
    // Seven rules keep the exhaustive search short.
    for (int essai = 0; essai < 2000; ++essai) {
        base.vide_base();
        for (int regle = 0; regle < 7; ++regle)
            ajoute_regle(un_parmi("r", 20), {un_parmi("v", 9), un_parmi("v", 9)}, un_parmi("v", 6));
        const BaseIndex index(base, [](const Texte&) { return true; });
        ASSERT_EQ(boucles(), tous_les_chemins(index, Symbole("v0"), {})) << ecrit_base(base);
    }
}

TEST_F(Controle, BeaucoupDeChemins) {
    // Two rules at each of 60 stages make 2^60 paths from v0 to v60: a search that walked them one
    // by one would not end.
    for (int etage = 0; etage < 60; ++etage)
        for (const char* cote : {"a", "b"})
            ajoute_regle(formate("%%", cote, etage), {formate("v%", etage + 1)}, formate("v%", etage));
    EXPECT_EQ(boucles(), "");
    // Closes the loop, so that each path yields a finding; the search stops after 10,000.
    ajoute_regle("retour", {"v0"}, "v60");
    EXPECT_EQ(boucles(), repete(bouclage + "retour\n", 10'000) +
                             "Recherche de bouclage interrompue : trop de chemins\n");
}

TEST_F(Controle, UneTresLongueChaine) {
    // A ring: r0 needs v1, and so on up to r99999, which needs v0. A search that called itself for
    // each rule would go 100,000 calls deep.
    for (int i = 0; i < 100'000; ++i)
        ajoute_regle(formate("r%", i), {formate("v%", (i + 1) % 100'000)}, formate("v%", i));
    EXPECT_EQ(boucles(), bouclage + "r99999\n");
    // Thousands of paths, each as long as the chain: the search gives up long before 10,000 findings.
    for (int i = 0; i < 14; ++i) ajoute_regle(formate("bis%", i), {formate("v%", i + 1)}, formate("v%", i));
    // Fourteen doubled links make 2^14 = 16,384 paths, more than the 10,000 findings allowed, so a
    // report under 1,000 lines shows that another limit came first.
    const std::string rapport = boucles();
    EXPECT_THAT(rapport, testing::EndsWith("r99999\nRecherche de bouclage interrompue : trop de chemins\n"));
    EXPECT_LT(std::ranges::count(rapport, '\n'), 1000);
}

}  // namespace
}  // namespace talvix::test
