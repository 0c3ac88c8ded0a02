#include "translate/base_listes.h"

#include <utility>

#include "platform/formate.h"

namespace talvix {

void BaseListes::Inventaire::note(Symbole symbole) {
    if (vus.ajoute(symbole)) lignes.append(symbole.texte()).push_back('\n');
}

Texte BaseListes::Inventaire::vide() {
    vus.vide();
    return std::exchange(lignes, {});
}

Texte BaseListes::vide_symboles() {
    return formate("symboles utilisés: \n%\nchaînes utilisées: \n%"_t, symboles_.vide(), chaines_.vide());
}

Texte BaseListes::vide_messages() { return "messages: \n" + std::exchange(messages_, {}).lignes(); }

}  // namespace talvix
