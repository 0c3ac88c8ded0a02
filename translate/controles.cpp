/*
 * Runs a check on the base, then hands its Rapport to one shared display routine. The architecture
 * check also stores its parameters, which serve as the dialog's defaults until erased. Without
 * stored ones, defaults are worked out by stacking the base's action lists through the engine and
 * watching the agenda of the shared working base.
 */
#include "translate/controles.h"

#include "kb/textes.h"
#include "translate/controle_architecture.h"
#include "translate/controle_regles.h"

namespace talvix {

void Controles::controle_regles() {
    montre(examine_regles(base_), "Cohérence"_t, "Pas de problème de cohérence détecté"_t);
}

void Controles::controle_architecture(const Parametres& parametres) {
    const auto morceaux = coupe_texte(',', parametres.domaines);
    const ListeChaines domaines(morceaux.begin(), morceaux.end());
    defaut_ = {parametres.variable, joint_liste(",", domaines)};
    montre(examine_architecture(base_, NomVariable(parametres.variable), domaines), "Architecture",
           "Pas de problème de logique d'architecture détecté"_t);
}

Controles::Parametres Controles::lit_controle_defaut() {
    if (defaut_) return *defaut_;
    Parametres parametres{premier_but(), Texte(domaine_de_base)};
    // premier_but() has returned its own Texte by now, so clearing the entries does not touch the
    // result.
    travail_.action.vide_genre();
    return parametres;
}

// It goes by the agenda, so a search that was already waiting there comes first.
Texte Controles::premier_but() {
    const auto est_recherche = [](const Action& entree) {
        return std::holds_alternative<Find>(entree.instruction);
    };
    for (const Actions& liste : base_.actions.parcourt()) {
        moteur_.empile_actions(liste.instructions);
        // Tested after each list, so the lists that follow the first search found are not stacked.
        if (const Action* recherche = travail_.action.trouve(est_recherche))
            return std::get<Find>(recherche->instruction).variable.texte();
    }
    return "";
}

void Controles::montre(const Rapport& rapport, std::string_view titre, std::string_view rien_a_signaler) {
    if (rapport.est_vide()) return boites_.boite_note(titre, rien_a_signaler);
    // Rapport ends each line with a newline, so "a\nb\n" is shown as "a\nb". The return above
    // keeps remove_suffix() from an empty view, where it would be undefined.
    std::string_view sans_derniere_fin = rapport.lignes();
    sans_derniere_fin.remove_suffix(1);
    textes_.montre_texte_editeur(sans_derniere_fin);
}

}  // namespace talvix
