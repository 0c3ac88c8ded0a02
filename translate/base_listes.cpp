/*
 * Builds the listing texts as symbols arrive; the set and the lines must be emptied together, or a
 * symbol already seen would be missing from the next listing.
 */
#include "translate/base_listes.h"

#include "platform/formate.h"

namespace talvix {

void BaseListes::Inventaire::note(Symbole symbole) {
    if (vus.ajoute(symbole)) lignes.append(symbole.texte()).push_back('\n');
}

void BaseListes::Inventaire::vide() {
    vus.vide();
    lignes.clear();
}

Texte BaseListes::liste_symboles() const {
    return formate("symboles utilisés: \n%\nchaînes utilisées: \n%"_t, symboles_.lignes, chaines_.lignes);
}

void BaseListes::vide_symboles() {
    symboles_.vide();
    chaines_.vide();
}

}  // namespace talvix
