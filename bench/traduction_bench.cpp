/*
 * Times the translator and three checkers on generated input. Sources, tables and rule bases are
 * built before the timer starts, and their sizes are fixed so that runs can be compared.
 */
#include "bench/arbre.h"
#include "bench/mesure.h"
#include "translate/coherence_tableau.h"
#include "translate/controle_architecture.h"
#include "translate/controle_regles.h"
#include "translate/traduction.h"

namespace talvix::bench {
namespace {

double traduction() {
    Texte source;
    // A rule takes about 63 characters with three-digit numbers. The loop stops at 32,650 or just
    // above, so the resize to 32,767 only adds spaces and cuts no rule.
    for (int i = 0; source.size() < 32'650; ++i)
        source += formate("RULE r% IF a% = oui AND b > (c) + % THEN z% = non 80 ;\n", i, i, i, i);
    source.resize(32'767, ' ');
    BaseConnaissances base;
    BaseListes listes;
    return chronometre([&] {
        if (traduit_source(source, base, listes)) std::abort();
    });
}

double controle_des_regles() {
    BaseConnaissances base;
    charge_arbre(base, 5'000);
    return chronometre([&] { examine_regles(base); });
}

/// Each line spells its own number in base 3.
double comparaison_des_lignes() {
    Texte texte = "a b c d e f g h / z\n";
    for (int ligne = 0; ligne < 5'000; ++ligne) {
        for (int poids = 2187; poids > 0; poids /= 3) texte += formate("v% ", ligne / poids % 3);
        texte += formate("z%\n", ligne % 7);
    }
    Rapport messages;
    // Reading the table is timed together with the comparison.
    return chronometre([&] { compare_lignes(verifie_tableau(texte, messages).tableau, messages); });
}

double controle_d_architecture() {
    BaseConnaissances base;
    charge_arbre(base, 100'000);
    return chronometre([&] { examine_architecture(base, Symbole("v1"), {"base"}); });
}

}  // namespace

void mesures_de_la_traduction() {
    mesure("translate 32767 characters", traduction);
    mesure("rules check of 5000 rules", controle_des_regles);
    mesure("comparison of 5000 table lines", comparaison_des_lignes);
    mesure("architecture check of 100000 rules", controle_d_architecture);
}

}  // namespace talvix::bench
