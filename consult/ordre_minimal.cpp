/*
 * Estimates how many questions each rule for a variable may cost and queues the candidates
 * accordingly. The count goes from a rule to its premise variables, and from those to the rules
 * that conclude on them, within the active domains. Both sets are shared state: the domains must
 * be filled before a measure, and the seen variables emptied before each candidate.
 */
#include "consult/ordre_minimal.h"

#include <set>

namespace talvix {

void OrdreMinimal::ordonne_candidats(NomVariable variable, std::vector<Selectionnee> candidats) {
    const std::vector<Lien> a_avancer = regles_a_avancer(variable);
    // Head insertion reverses the list, whose costs never rise: 5, 3, 3 ends up with the last 3 in
    // front and the 5 behind.
    for (const Lien& lien : a_avancer)
        travail_.selectionnee.insere_en_tete({variable, lien.domaine.texte(), lien.regle});

    // Of namesakes, only the first candidate has moved.
    std::set<Lien> avancees(a_avancer.begin(), a_avancer.end());
    for (Selectionnee& candidat : candidats)
        if (avancees.erase({candidat.nom_regle, Symbole(candidat.domaine), variable}) == 0)
            travail_.selectionnee.ajoute_en_fin(std::move(candidat));
}

std::vector<BaseIndex::Lien> OrdreMinimal::regles_a_avancer(NomVariable variable) {
    constexpr Entier cout_maximal = 300;
    const BaseIndex& index = index_a_jour();
    domaines_actifs_.vide();
    for (const Actif& actif : travail_.actif.parcourt()) domaines_actifs_.ajoute(Symbole(actif.domaine));

    std::vector<Lien> a_avancer;
    Entier meilleur = cout_maximal;
    for (const Lien& candidat : index.cherche_regle_sur_var(variable)) {
        if (!domaines_actifs_.contient(candidat.domaine)) continue;
        variables_vues_.vide();
        const Entier cout = cout_premisses(index, candidat.regle, meilleur);
        // Ties pass: costs 5, 7, 3, 3 keep all but the 7. A rule above the initial limit is never
        // moved forward.
        if (cout > meilleur) continue;
        meilleur = cout;
        a_avancer.push_back(candidat);
    }
    return a_avancer;
}

const BaseIndex& OrdreMinimal::index_a_jour() {
    // Activating a domain does not outdate the index, because the walks test the domains
    // themselves.
    if (index_ && version_indexee_ == base_.rule.version()) return *index_;
    version_indexee_ = base_.rule.version();
    return index_.emplace(base_, [](const Texte&) { return true; });
}

Entier OrdreMinimal::cout_premisses(const BaseIndex& index, Symbole regle, Entier borne) {
    verifie_pile();
    Entier somme = 0;
    for (const Lien& premisse : index.cherche_variable_cherchee(regle)) {
        if (somme >= borne) break;
        if (domaines_actifs_.contient(premisse.domaine))
            somme = en_entier(somme + cout_variable(index, premisse.variable, borne));
    }
    return somme;
}

Entier OrdreMinimal::cout_variable(const BaseIndex& index, NomVariable variable, Entier borne) {
    if (!variables_vues_.ajoute(variable)) return 0;
    // A variable that can be asked counts as one question, and its rules are not explored.
    if (base_.question.trouve(variable) || base_.question2.trouve(variable)) return 1;
    // The costs of all the rules that could give the variable are added, not compared: 2 and 3
    // make 5.
    Entier somme = 0;
    for (const Lien& lien : index.cherche_regle_sur_var(variable))
        if (domaines_actifs_.contient(lien.domaine))
            somme = en_entier(somme + cout_premisses(index, lien.regle, borne));
    return somme;
}

}  // namespace talvix
