/*
 * Translates arbitrary octets as rule source, then runs the checks on the resulting base and makes
 * sure that it reads back as written. The static base and symbol lists outlive a call, so they are
 * emptied first.
 */
#include "tests/fuzz/outils.h"
#include "translate/controle_architecture.h"
#include "translate/controle_regles.h"
#include "translate/traduction.h"

namespace talvix::fuzz {

void essaie(std::string_view octets) {
    static BaseConnaissances base;
    static BaseListes listes;
    base.vide_base();
    listes.vide_symboles();
    if (const auto erreur = traduit_source(octets, base, listes)) {
        exige(erreur->position >= 0 && std::cmp_less(erreur->position, octets.size()));
        return;
    }
    examine_regles(base);
    if (const Rule* regle = base.rule.trouve())
        for (const NomVariable but : variables_conclues(*regle))
            examine_architecture(base, but, {"base", regle->domaine});
    verifie_relecture(base, ecrit_base);
}

}  // namespace talvix::fuzz
