// The actions that steer the consultation.
#include "consult/moteur.h"
#include "platform/programmes.h"

namespace talvix {

// The body runs once before the variable is looked at, so it can be what makes the variable known.
// A failure inside the body ends the loop at once and is passed on.
bool Moteur::execute(const Whileknown& action, bool trace) {
    do {
        if (!execute_actions(*action.corps, trace)) return false;
    } while (est_connue(travail_, action.variable));
    return true;
}

bool Moteur::execute(const Truthtresh& action, bool) {
    base_.fixe_option(CleOption::seuil, I{action.seuil});
    return true;
}

// The list that holds it still runs to its end.
bool Moteur::execute(const Harakiri&, bool) {
    travail_.action.vide_genre();
    travail_.selectionnee.vide_genre();
    msg_ligne("Sic transit gloria mundi !");
    return true;
}

bool Moteur::execute(const Active& action, bool) {
    travail_.fixe_actif(action.domaine, true);
    return true;
}

// False if the domain was not active, unlike Active, which returns true in every case.
bool Moteur::execute(const Desactive& action, bool) {
    return travail_.actif.retire_premier(
               [&](const Actif& actif) { return actif.domaine == action.domaine; }) != nullptr;
}

bool Moteur::execute(const Wait&, bool) {
    services_.boites.boite_note("", "OK pour continuer!");
    return true;
}

// A command that fails is only noted: the action still returns true, so a surrounding WHILEKNOWN
// goes on.
bool Moteur::execute(const Call& action, bool) {
    if (!execute_commande(action.commande)) note_erreur("Problème avec la commande %"_t, action.commande);
    return true;
}

}  // namespace talvix
