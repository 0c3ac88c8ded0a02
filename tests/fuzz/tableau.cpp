/*
 * Checks arbitrary octets as a table, compares its lines and translates the source built from it,
 * if any. A translation error is an accepted outcome here.
 */
#include "tests/fuzz/outils.h"
#include "translate/coherence_tableau.h"
#include "translate/source_induite.h"
#include "translate/traduction.h"

namespace talvix::fuzz {

void essaie(std::string_view octets) {
    static BaseConnaissances base;
    static BaseListes listes;
    base.vide_base();
    listes.vide_symboles();
    listes.vide_messages();
    const Tableau tableau = verifie_tableau(octets, listes.messages()).tableau;
    compare_lignes(tableau, listes.messages());
    if (const auto source = construit_source(tableau)) traduit_source(*source, base, listes);
}

}  // namespace talvix::fuzz
