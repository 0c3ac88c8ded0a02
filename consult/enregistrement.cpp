// How a value enters the fact base, and the demons that watch it.
#include "consult/moteur.h"

namespace talvix {

// `premisses` is the certainty of the rule's premises when the assignment is a conclusion.
bool Moteur::attribue(Attribution attribution, Certitude ecrite, std::optional<Certitude> premisses,
                      bool trace) {
    // Assignment demons run before the expression is evaluated, so their actions can change the
    // facts it reads, and they have run even if the assignment then fails.
    declenche_demons(GenreDemon::attribution, attribution.variable, trace);
    const GenreVariable genre = type_variable(base_, travail_, attribution.variable);
    const auto calculee = evalue_expression(attribution.expression);
    const auto methode = base_.methode();
    if (!calculee || !methode) return false;
    // The written certainty is first joined with that of the expression; only a conclusion is then
    // weighted by its premises as well.
    Certitude certitude = combine(Combinaison::et, *methode, ecrite, calculee->certitude);
    if (premisses) certitude = combine(Combinaison::mpgf, *methode, certitude, *premisses);
    enregistre_fait(attribution.variable, genre, {calculee->valeur, certitude}, *methode);
    return true;
}

// Answers take the same route as assignments, so a repeated value is combined with itself, and for
// a simple variable a later, different answer replaces the earlier one.
void Moteur::combine_fait(NomVariable variable, GenreVariable genre, const std::vector<Reponse>& reponses,
                          Methode methode) {
    for (const auto& [valeur, certitude] : reponses)
        enregistre_fait(variable, genre, {valeur_de_texte(valeur), certitude}, methode);
}

void Moteur::enregistre_fait(NomVariable variable, GenreVariable genre, Couple couple, Methode methode) {
    const auto vaut = [](const Valeur& valeur) {
        return [&valeur](const Fait& fait) { return fait.couple.valeur == valeur; };
    };
    // Stored unknowns go first, so an unknown never stays beside a newly stored value.
    travail_.fait.retire(variable, vaut(inconnu));
    if (genre == GenreVariable::plurielle && couple.valeur == inconnu && est_connue(travail_, variable))
        return;

    // The old fact is taken out and stored again with the joined certainty, which keeps one fact
    // per value. Without a match, a simple variable loses its other values, while the other kinds
    // keep theirs.
    if (const auto ancien = travail_.fait.retire_premier(variable, vaut(couple.valeur)))
        couple.certitude = combine(Combinaison::ou, methode, couple.certitude, ancien->couple.certitude);
    else if (genre == GenreVariable::simple)
        travail_.fait.retire(variable);
    stocke_fait({variable, couple});
}

// The demons run first, so they do not see the new fact.
void Moteur::stocke_fait(const Fait& fait) {
    declenche_demons(GenreDemon::insertion, fait.variable, trace_en_vigueur());
    // At the head, the newest fact is the first that a lookup meets.
    travail_.fait.insere_en_tete(fait);
}

void Moteur::declenche_demons(GenreDemon genre, NomVariable variable, bool trace) {
    // A list that fails does not stop the demons after it, as its result is dropped.
    for (const Demon& demon : base_.demon.cherche(variable))
        if (demon.genre == genre) execute_actions(demon.actions, trace);
}

Certitude Moteur::combine(Combinaison operation, Methode methode, Certitude a, Certitude b) {
    if (const auto certitude = combine_cnf(operation, methode, a, b)) return *certitude;
    services_.boites.boite_note("Calcul", "Erreur dans le calcul du coefficient de certitude");
    return certain;
}

}  // namespace talvix
