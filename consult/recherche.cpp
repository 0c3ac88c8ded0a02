// The search for a variable: its facts, demons, questions, rules, parents, and at last "UNKNOWN".
#include "consult/moteur.h"

namespace talvix {

// Tries the variable's own means first, then its parents. On failure with the trace, the user
// types a value; without it, "UNKNOWN" is stored, and that fact is enough for etablit to end a
// later search at once.
void Moteur::cherche(NomVariable variable, bool trace) {
    if (trace) msg_ligne("Recherche de %", variable);
    if (etablit(variable, nullptr, trace) || parents_etablissent(variable, trace)) return;
    // Demons may have left values here, and a question may have been answered by "UNKNOWN", so the
    // old facts go before the last one is put in.
    travail_.fait.retire(variable);
    if (trace)
        fait_saisir(variable);
    else
        stocke_fait({variable, {inconnu, certain}});
}

// When it fails without the trace, the variable becomes "UNKNOWN" for every other value as well.
void Moteur::cherche_valeur(NomVariable variable, const Valeur& voulue, bool trace) {
    // The wanted value only narrows the choice of rules: a fact or an answer with another value
    // ends the search too. Parents are not searched.
    if (trace) msg_ligne("Recherche de % avec valeur", variable);
    if (etablit(variable, &voulue, trace)) return;
    travail_.fait.retire(variable);
    if (!trace) return stocke_fait({variable, {inconnu, certain}});

    constexpr auto echec =
        "Je n'arrive pas à trouver une règle convergeant sur la variable % ayant % pour valeur !"_t;
    if (const auto* n = std::get_if<N>(&voulue))
        msg_ligne(echec, variable, n->reel);
    else
        msg_ligne(echec, variable, std::get<Str>(voulue).symbole);
}

bool Moteur::etablit(NomVariable variable, const Valeur* voulue, bool trace) {
    verifie_pile();
    // A fact with "UNKNOWN" counts as well, so a variable that was sought in vain is not sought
    // again.
    if (travail_.fait.trouve(variable)) return true;
    // A value that a demon gives does not end the search, and is dropped if nothing else settles it.
    declenche_demons(GenreDemon::recherche, variable, trace);
    // The order matters: rules are tried only when no question has given a known value.
    return questions_etablissent(variable) || regles_etablissent(variable, voulue, trace);
}

bool Moteur::questions_etablissent(NomVariable variable) {
    const auto repond = [&](std::string_view texte) {
        services_.messages.msg_ligne(texte);
        return demande_valeur(variable, texte) && est_connue(travail_, variable);
    };
    for (const Question& question : base_.question.cherche(variable))
        if (repond(question.texte)) return true;
    // These texts are filled only when their turn comes, from the facts known at that moment.
    for (const Question2& question : base_.question2.cherche(variable))
        if (repond(remplit_texte(travail_, question.format, question.variables))) return true;
    return false;
}

bool Moteur::demande_valeur(NomVariable variable, std::string_view texte) {
    // The result says only that there was a reply, which may be "UNKNOWN"; questions_etablissent
    // therefore checks est_connue too, and goes on to the next question if need be.
    const GenreVariable genre = type_variable(base_, travail_, variable);
    const auto methode = base_.methode();
    // A setting stored with the wrong kind of value stops here, before the user is disturbed. Of
    // the trace only its presence is tested, not whether it is on.
    if (!methode || !base_.trace().has_value()) return false;
    const auto reponses = questions_.pose_question(variable, genre, texte);
    combine_fait(variable, genre, reponses, *methode);
    return !reponses.empty();
}

bool Moteur::parents_etablissent(NomVariable variable, bool trace) {
    for (const Estun& lien : base_.estun.cherche(variable)) {
        // This is a whole search, which may climb to the parent's own parents. The first parent
        // that has a fact to hand down ends the loop.
        cherche(lien.parent, trace);
        if (herite_valeurs(lien.parent, variable)) return true;
    }
    return false;
}

// The couples are gathered before any is added, because parent and child share one table. With the
// facts "rouge" then "bleu" in the parent, a plural child takes both in that order, another child
// only "rouge".
bool Moteur::herite_valeurs(NomVariable parent, NomVariable enfant) {
    std::vector<Couple> heritage;
    for (const Fait& fait : travail_.fait.cherche(parent)) {
        heritage.push_back(fait.couple);
        if (!travail_.est_plurielle(enfant)) break;
    }
    for (const Couple& couple : heritage) travail_.fait.ajoute_en_fin({enfant, couple});
    return !heritage.empty();
}

void Moteur::fait_saisir(NomVariable variable) {
    msg_ligne("Je n'arrive pas à trouver la valeur de % pouvez-vous l'entrer?"_t, variable);
    const auto [valeur, certitude] = questions_.demande_saisie(variable, texte_inconnu);
    // The typed text becomes a number if it reads as one. cherche has just removed the earlier
    // facts.
    travail_.fait.insere_en_tete({variable, {valeur_de_texte(valeur), certitude}});
}

}  // namespace talvix
