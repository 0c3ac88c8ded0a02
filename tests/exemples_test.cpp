/*
 * Checks the shipped examples from end to end: each source must translate to exactly the base
 * stored beside it, and scripted answers must lead each consultation to its known last line. A
 * change to a source, or to the translator's output, therefore calls for a matching change in the
 * stored bases.
 */
#include "platform/lecture.h"
#include "tests/outils/seance.h"
#include "translate/controle_architecture.h"
#include "translate/source_induite.h"

namespace talvix::test {
namespace {

struct Exemples : testing::Test, Seance {
    // The tests open files by relative name, so they work on a copy in the current directory. The
    // copy throws if a file of the same name is already there.
    Exemples() { std::filesystem::copy(racine / "examples", "."); }

    Lignes consulte(const std::string& fichier, std::deque<Utilisateur::Geste> gestes) {
        EXPECT_TRUE(charge_fichier(fichier));
        return go(std::move(gestes));
    }
};

TEST_F(Exemples, ChaqueBaseEstCeQueDonneSaSource) {
    for (const std::string nom : {"caisse", "panne", "plant", "sortie", "tarifs"})
        EXPECT_EQ(compile(vers_utf8(lit_fichier_texte(nom + ".src"))),
                  vers_utf8(lit_fichier_texte(nom + ".kbs")))
            << nom;
    Rapport messages;
    EXPECT_EQ(construit_source(verifie_tableau(lit_fichier_texte("sortie.tbl"), messages).tableau),
              lit_fichier_texte("sortie.src"));
}

TEST_F(Exemples, Panne) {
    const Lignes vu =
        consulte("panne.kbs", {"ne démarre pas", "OK", "Quoi?", "ne tourne pas", "éteints", "non", "oui"});
    EXPECT_THAT(vu, testing::Contains("<editeur demarreur.txt>"));
    EXPECT_EQ(vu.back(), "Pannes possibles : batterie déchargée (80) batterie à remplacer (75) ");
    EXPECT_EQ(examine_architecture(base, Symbole("panne"), {"base"}).lignes(), "");
}

TEST_F(Exemples, Plant) {
    EXPECT_EQ(consulte("plant.kbs", {"150,70"}).back(), "Advice: cut off the faded flowers (90) ");
    // The base stays loaded; a second go consults it again with fresh answers.
    EXPECT_EQ(go({"150,280", "dry"}).back(), "Advice: water it more (85) ");
}

TEST_F(Exemples, Caisse) {
    const Lignes vu = consulte("caisse.kbs", {"semaine"});
    // A value is written with its certainty and a space, and the demon's text adds none.
    EXPECT_THAT(vu, testing::IsSupersetOf({"   prix : 9 (100) à ajouter à 0 (100) ",
                                           "   prix : 6.5 (100) à ajouter à 13 (100) "}));
    // The running total goes from 0 + 9 to 13 before the last price, 13 + 6.5 = 19.5, so what
    // comes between adds 4.
    EXPECT_EQ(vu.back(), "Total : 19.5 (100) ");
    EXPECT_EQ(go({"dimanche"}).back(), "Total : 22 (100) ");
    EXPECT_THAT(lit_fichier_texte("caisse.fct"), testing::HasSubstr("fait(\"prix\",couple(n(4),100)).\n"));
}

TEST_F(Exemples, Sortie) {
    EXPECT_EQ(consulte("sortie.kbs", {"soleil", "douce", "fort"}).back(), "voile (100) ");
}

}  // namespace
}  // namespace talvix::test
