/*
 * Times loading, saving, preparing and indexing a generated rule base of 10,000 and 100,000 rules.
 * Each function sets up its input first and puts only its last step inside the timer, so writing
 * the tree file is not counted, and loading it counts only in the load figure.
 */
#include "bench/arbre.h"
#include "bench/mesure.h"
#include "kb/base_index.h"
#include "kb/ecriture_termes.h"
#include "kb/preparation.h"
#include "platform/ecriture.h"

namespace talvix::bench {
namespace {

double chargement(int regles) {
    const Chemin fichier = ecrit_arbre(regles);
    BaseConnaissances base;
    return chronometre([&] { lit_fichier_faits(base, fichier); });
}

double sauvegarde(int regles) {
    BaseConnaissances base;
    charge_arbre(base, regles);
    return chronometre([&] { remplace_fichier("copie.kbs", ecrit_base(base)); });
}

/// Every variable takes its choices from the rules.
double preparation(int regles) {
    BaseConnaissances base;
    BaseTravail travail;
    charge_arbre(base, regles);
    // One declaration for each variable that the tree concludes: 10,000 rules give v1 to v5000.
    for (int i = 1; i <= regles / 2; ++i) base.choicess2.ajoute_en_fin({{Symbole(formate("v%", i))}});
    return chronometre([&] { prepare_base(base, travail); });
}

double indexation(int regles) {
    BaseConnaissances base;
    charge_arbre(base, regles);
    // The index is a temporary, so the time covers destroying it as well as building it.
    return chronometre([&] { BaseIndex(base, [](const Texte&) { return true; }); });
}

}  // namespace

void mesures_de_la_base() {
    for (const auto& [nom, essai] : {std::pair{"load", &chargement},
                                     {"save", &sauvegarde},
                                     {"prepare", &preparation},
                                     {"index", &indexation}})
        for (const int regles : {10'000, 100'000})
            mesure(formate("% % rules", nom, regles), std::bind_front(essai, regles));
}

}  // namespace talvix::bench
