/*
 * Answers the help keys from the state of the consultation that the caller passes in. Key 2 opens
 * a file about the active variable, 3 shows the justification of the current rule, 4 sums up that
 * rule and what it is tried for, and other numbers look up a numbered entry. The check for a help
 * button shares its text builder with key 3, but for key 2 it looks only for an entry, not for its
 * file.
 */
#include "consult/explications.h"

#include "platform/formate.h"
#include "platform/lecture.h"

namespace talvix {
namespace {

// Each leaf ends with a space, so the caller can append premises without a separator: two premises
// on a and b give "a b ". An alternative descends into both sides, hence the stack check.
Texte texte_variables_conditions(const Condition& condition) {
    verifie_pile();
    if (const auto* ou = std::get_if<CondOu>(&condition))
        return formate(" (% ou %) ", texte_variables_conditions(*ou->gauche),
                       texte_variables_conditions(*ou->droite));
    return formate("% ", std::get<Cond>(condition).variable);
}

// An empty text means that there is nothing to say; both the button check and the note rely on it.
Texte helptext(const Situation& situation) { return situation.regle ? situation.regle->justification : ""; }

Texte howtext(const Situation& situation) {
    if (!situation.regle) return "";
    const Rule& regle = *situation.regle;
    Texte variables;
    for (const Condition& premisse : regle.premisses) variables += texte_variables_conditions(premisse);
    return formate("Fait recherché: %\nRègle: %\nDomaine: %\nA partir de: %"_t, situation.variable_cherchee,
                   regle.nom_regle, regle.domaine, variables);
}

}  // namespace

bool Explications::information_disponible(Touche touche, const Situation& situation) const {
    switch (touche) {
        case Touche::quoi: return situation.variable_active && base_.info.trouve(*situation.variable_active);
        case Touche::pourquoi: return !helptext(situation).empty();
        case Touche::comment: return situation.regle != nullptr;
        default: return false;
    }
}

void Explications::info_touche(Touche touche, const Situation& situation) const {
    switch (touche) {
        case Touche::quoi: return info_variable(situation.variable_active);
        case Touche::pourquoi: return info_regle("Pourquoi?", helptext(situation));
        case Touche::comment: return info_regle("Comment?", howtext(situation));
        // The key's own number is the search key: F5 looks for entries numbered 5.
        default: return info_numerotee(static_cast<Entier>(touche));
    }
}

void Explications::info_variable(std::optional<NomVariable> variable) const {
    if (!variable) return services_.boites.boite_note("Variables", "Il n'y a pas de variables actives");
    if (variable->texte() == "$$") return;
    // An entry whose file does not exist is passed over, so the note appears only when no entry
    // leads to a file.
    for (const Info& info : base_.info.cherche(*variable)) {
        const Chemin fichier = chemin_a_lire(info.fichier);
        if (existe_fichier(fichier)) return services_.textes.montre_fichier_editeur(fichier);
    }
    services_.boites.boite_note("Aide", formate("Il n'y a pas d'information concernant %", *variable));
}

void Explications::info_regle(std::string_view titre, std::string_view texte) const {
    services_.boites.boite_note(
        titre, texte.empty() ? "Il n'y a pas d'information concernant la règle en cours"_t : texte);
}

void Explications::info_numerotee(Entier numero) const {
    for (const Info2& info : base_.info2.parcourt()) {
        if (info.touche != numero) continue;
        const Chemin fichier = chemin_a_lire(info.fichier);
        // Unlike the help on a variable, the content goes into a note, titled with the file name
        // as declared.
        if (existe_fichier(fichier))
            return services_.boites.boite_note(info.fichier, lit_fichier_texte(fichier));
    }
    services_.boites.boite_note("Info", formate("Il n'y a pas d'information liée à F%"_t, numero));
}

}  // namespace talvix
