/*
 * Gives the grammar functions their cursor over the tokens and their error record. Taking a token
 * only shortens the span reste_, so a production can go back by restoring a saved copy, while the
 * recorded error stays.
 */
#include "translate/analyseur.h"

#include <utility>

namespace talvix {

std::variant<ListeDeclarations, ErreurSource> Analyseur::analyse() && {
    ListeDeclarations declarations = suite_declarations();
    if (reste_.empty()) return declarations;
    // A tie keeps the earlier record, so "syntaxe" shows only if nothing was recorded at or beyond
    // the first token left.
    enregistre_erreur(reste_.front().position, "syntaxe");
    return ErreurSource{{Texte(erreur_.message).append(erreur_.suite)}, erreur_.position};
}

Jeton Analyseur::prochain(std::size_t plus_loin) const {
    return plus_loin < reste_.size() ? reste_[plus_loin].genre : Jeton::nill;
}

// At least one token must remain; callers look with prochain first, which gives nill at the end.
// The reference stays good after the cursor moves, as the span does not own the tokens.
const Lexeme& Analyseur::prend() { return std::exchange(reste_, reste_.subspan(1)).front(); }

bool Analyseur::accepte(Jeton genre) {
    if (prochain() != genre) return false;
    prend();
    return true;
}

bool Analyseur::attend_jeton(Jeton genre) {
    if (accepte(genre)) return true;
    // With no token left there is no position to record; signale_echec deals with the end of the
    // text.
    if (!reste_.empty()) enregistre_erreur(reste_.front().position, texte_jeton(genre), " attendu");
    return false;
}

bool Analyseur::attend_identificateur(Symbole& nom) {
    if (prochain() != Jeton::id) return false;
    nom = prend().texte;
    return true;
}

bool Analyseur::attend_chaine(Texte& texte) { return prochain() == Jeton::str && nom_ou_chaine(texte); }

bool Analyseur::nom_ou_chaine(Texte& texte) {
    if (prochain() != Jeton::id && prochain() != Jeton::str) return false;
    texte = prend().texte.texte();
    return true;
}

bool Analyseur::attend_entier(Entier& entier) { return attend_entiers({&entier}); }

bool Analyseur::attend_entiers(std::initializer_list<Entier*> entiers) {
    // Looks ahead before taking anything, so a failure leaves both the cursor and the arguments
    // untouched.
    for (std::size_t rang = 0; rang < entiers.size(); ++rang)
        if (prochain(rang) != Jeton::int_) return false;
    for (Entier* entier : entiers) *entier = static_cast<Entier>(prend().nombre);
    return true;
}

void Analyseur::enregistre_erreur(Entier position, std::string_view message, std::string_view suite) {
    if (erreur_.position < position) erreur_ = {message, suite, position};
}

// At the end of the text there is no token to point at: the error goes to the start, over any other.
std::nullopt_t Analyseur::signale_echec(Position debut, std::string_view production) {
    if (debut.empty())
        erreur_ = {production, "", 0};
    else
        enregistre_erreur(debut.front().position, production);
    return std::nullopt;
}

}  // namespace talvix
