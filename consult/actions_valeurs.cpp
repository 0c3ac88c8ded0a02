// The actions that seek, set and remove values.
#include "consult/moteur.h"

namespace talvix {

// The action succeeds whatever the search comes to; a rule that needs the value has to test it.
bool Moteur::execute(const Find& action, bool trace) {
    cherche(action.variable, trace);
    return true;
}

bool Moteur::execute(const FindFait& action, bool trace) {
    cherche_valeur(action.variable, action.valeur, trace);
    return true;
}

bool Moteur::execute(const Attribue& action, bool trace) {
    return attribue({action.variable, action.expression}, action.certitude, std::nullopt, trace);
}

// The same as Attribue, with the certainty fixed at its full value.
bool Moteur::execute(const Attribue100& action, bool trace) {
    return attribue({action.variable, action.expression}, certain, std::nullopt, trace);
}

bool Moteur::execute(const NettoieFait& action, bool trace) {
    // The demons run before the removal, so they can still see the value that is about to go.
    declenche_demons(GenreDemon::nettoyage, action.variable, trace);
    if (trace) msg_ligne("\n** Nettoyage de %", action.variable);
    travail_.fait.retire(action.variable);
    return true;
}

bool Moteur::execute(const Nettoietout&, bool) {
    // read_ok stays because it stands for the open input file, not for a conclusion. Without it,
    // Fichier would refuse to go back to reading.
    travail_.fait.retire([](const Fait& fait) { return fait.variable != read_ok; });
    return true;
}

bool Moteur::execute(const Sort& action, bool trace) {
    if (trace) msg_ligne("Tri en cours ....");
    travail_.trie_faits_variable(action.variable);
    return true;
}

// Moves the first fact of the source, value and certainty together, to the target. Having no fact
// to move is not a failure, and is mentioned only when tracing.
bool Moteur::execute(const Pop& action, bool trace) {
    const auto fait = travail_.fait.retire_premier(action.source);
    if (!fait) {
        if (trace) note_erreur("Variable % inexistante !", action.source);
        return true;
    }
    const auto methode = base_.methode();
    if (!methode) return false;
    enregistre_fait(action.cible, type_variable(base_, travail_, action.cible), fait->couple, *methode);
    return true;
}

}  // namespace talvix
