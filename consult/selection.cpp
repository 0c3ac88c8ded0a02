// Backward chaining: selecting the rules that may settle a variable, and trying them in turn.
#include <algorithm>

#include "consult/moteur.h"
#include "platform/outils.h"

namespace talvix {
namespace {

bool conclut_sur_variable(const Rule& regle, NomVariable variable) {
    return std::ranges::count(variables_conclues(regle), variable) > 0;
}

bool conclut_sur_valeur(const Rule& regle, NomVariable variable, const Valeur& valeur) {
    return std::ranges::any_of(regle.conclusions, [&](const Instruction& conclusion) {
        const auto attribution = en_attribution(conclusion);
        return attribution && attribution->variable == variable &&
               en_constante(attribution->expression) == valeur;
    });
}

}  // namespace

bool Moteur::regles_etablissent(NomVariable variable, const Valeur* voulue, bool trace) {
    // Also after an error: candidates left behind would fire a second time in the next search.
    const ALaSortie efface_selection([&] { travail_.selectionnee.retire(variable); });
    if (!selectionne_regles(variable, voulue, trace)) return false;
    const auto seuil = base_.seuil();
    const auto methode = base_.methode();
    if (!seuil || !methode) return false;
    essaie_regle(variable, {*seuil, *methode}, trace);
    return est_connue(travail_, variable);
}

void Moteur::enumere_candidats(NomVariable variable, const Valeur* voulue, bool trace, const auto& recoit) {
    for (const Actif& actif : travail_.actif.parcourt()) {
        for (const Rule& regle : base_.cherche_rule_par_conclusion(variable)) {
            if (regle.domaine != actif.domaine) continue;
            if (voulue && !conclut_sur_valeur(regle, variable, *voulue)) continue;
            if (trace)
                msg_ligne(voulue ? "Règle % sélectionnée (stricte)"_t : "Règle % sélectionnée"_t,
                          regle.nom_regle);
            recoit(Selectionnee{variable, regle.domaine, regle.nom_regle});
        }
    }
}

bool Moteur::selectionne_regles(NomVariable variable, const Valeur* voulue, bool trace) {
    // With the trace on, only the agenda's own goals are ordered, each of them once.
    if (!voulue && base_.navigation() == Navigation::minimale && (!trace || buts_.retire_premier(variable))) {
        std::vector<Selectionnee> candidats;
        enumere_candidats(variable, voulue, trace,
                          [&](Selectionnee un) { candidats.push_back(std::move(un)); });
        ordre_minimal_.ordonne_candidats(variable, std::move(candidats));
        if (trace) msg_ligne("Règles triées"_t);
        return true;
    }
    enumere_candidats(variable, voulue, trace,
                      [&](Selectionnee un) { travail_.selectionnee.ajoute_en_fin(std::move(un)); });
    return travail_.selectionnee.trouve(variable) != nullptr;
}

void Moteur::essaie_regle(NomVariable variable, Reglages reglages, bool trace) {
    // A trial inside another gives the explanations back to the outer rule.
    ++essais_en_cours_;
    const ALaSortie revient([this, regle = situation_.regle, cherchee = situation_.variable_cherchee] {
        if (--essais_en_cours_ == 0) return;
        situation_.regle = regle;
        situation_.variable_cherchee = cherchee;
    });
    while (const auto candidat = travail_.selectionnee.retire_premier(variable)) {
        if (trace) msg_ligne("!! Filtrage de %", candidat->nom_regle);
        if (essaie_candidat(*candidat, reglages, trace)) return;
    }
}

// True when the trial is over: a rule has fired, and the variable takes a single value.
bool Moteur::essaie_candidat(const Selectionnee& candidat, Reglages reglages, bool trace) {
    auto homonymes = base_.cherche_rule_par_nom(candidat.nom_regle);
    for (const Rule& regle : homonymes) {
        if (regle.domaine != candidat.domaine || !conclut_sur_variable(regle, candidat.variable)) continue;
        situation_.regle = homonymes.partage();
        situation_.variable_cherchee = candidat.variable;

        const auto certitude = evalue_premisses(regle.premisses, reglages);
        if (!certitude) continue;
        if (trace) msg_ligne("Prémisse de % vérifiée"_t, regle.nom_regle);
        if (!tire_conclusions(regle.conclusions, *certitude, trace)) continue;
        if (trace) msg_ligne("La conclusion tirée"_t);

        situation_.regle = nullptr;
        if (!travail_.est_plurielle(candidat.variable)) return true;
    }
    return false;
}

}  // namespace talvix
