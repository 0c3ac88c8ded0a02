// The declarations. The production of each starts after its keyword.
#include "translate/analyseur.h"

namespace talvix {

using std::nullopt;

// {enonce}
ListeDeclarations Analyseur::suite_declarations() {
    // This cannot fail: it returns the declarations read before the first one that does not parse,
    // possibly none. reste_ is then at the start of that one, which is how to tell whether the
    // text was read to its end.
    ListeDeclarations declarations;
    for (;;) {
        const Position debut = reste_;
        auto declaration = enonce();
        if (!declaration) {
            reste_ = debut;
            return declarations;
        }
        declarations.push_back(std::move(*declaration));
    }
}

// Each keyword is taken here and its production reads the rest, up to and including the semicolon.
// A production that fails may leave reste_ anywhere; suite_declarations() puts it back.
std::optional<Declaration> Analyseur::enonce() {
    if (accepte(Jeton::rule)) return regle();
    if (accepte(Jeton::ask)) return question();
    if (accepte(Jeton::info)) return information();
    if (accepte(Jeton::image)) return image();
    if (accepte(Jeton::link_img)) return association();
    if (accepte(Jeton::choices)) return choix();
    if (accepte(Jeton::plurals)) return pluriel();
    if (accepte(Jeton::actions)) return liste_actions();
    if (accepte(Jeton::execute)) return termine(Go{1});
    if (accepte(Jeton::demon)) return demon();
    if (accepte(Jeton::estun)) return heritage();
    // REQUIRE string ";"
    if (prochain(1) == Jeton::str && accepte(Jeton::require)) return termine(Require{prend().texte.texte()});
    return signale_echec(reste_, "déclaration"_t);
}

// Closes a declaration that is otherwise complete. If the semicolon is missing, the whole
// declaration is dropped, not just its end.
std::optional<Declaration> Analyseur::termine(Declaration declaration) {
    if (!attend_jeton(Jeton::semicolon)) return nullopt;
    return declaration;
}

// ASK identifier ":" string [":" "(" liste_noms ")"] ";"
std::optional<Declaration> Analyseur::question() {
    // The long form serves as the workspace for both, since they begin alike. What follows the
    // string decides: ";" gives Question, which has then taken its semicolon and does not go
    // through termine(), while ":" requires the variables of Question2.
    Question2 lue;
    if (!attend_identificateur(lue.variable) || !attend_jeton(Jeton::colon) || !attend_chaine(lue.format))
        return nullopt;
    if (attend_jeton(Jeton::semicolon)) return Question{lue.variable, std::move(lue.format)};
    if (!attend_jeton(Jeton::colon) || !attend_jeton(Jeton::lpar) || !liste_noms(lue.variables) ||
        !attend_jeton(Jeton::rpar))
        return nullopt;
    return termine(std::move(lue));
}

// INFO (identifier | integer from 5 to 8) ":" string ";"
std::optional<Declaration> Analyseur::information() {
    if (Info lue; attend_identificateur(lue.variable))
        return attend_jeton(Jeton::colon) && attend_chaine(lue.fichier) ? termine(std::move(lue)) : nullopt;
    Info2 lue{};
    // A number out of range is refused after it has been taken; going back is left to
    // suite_declarations().
    if (!attend_entier(lue.touche) || lue.touche < 5 || lue.touche > 8) return nullopt;
    return attend_jeton(Jeton::colon) && attend_chaine(lue.fichier) ? termine(std::move(lue)) : nullopt;
}

// PICTURE string identifier ";"
std::optional<Declaration> Analyseur::image() {
    FileImg lue;
    return attend_chaine(lue.fichier) && attend_identificateur(lue.image) ? termine(std::move(lue)) : nullopt;
}

// ASSOC identifier nom_ou_chaine identifier coordonnee ";"
std::optional<Declaration> Analyseur::association() {
    NomVariable variable;
    Texte valeur;
    NomImage nom_image;
    // The value is an identifier or a string. Unlike in CHOICES, a number has to be quoted here.
    if (!attend_identificateur(variable) || !nom_ou_chaine(valeur) || !attend_identificateur(nom_image))
        return nullopt;
    const auto zone = coordonnee();
    return zone ? termine(LinkImg{variable, std::move(valeur), nom_image, *zone}) : nullopt;
}

// CHOICES liste_noms [":" liste_valeurs] ";"
std::optional<Declaration> Analyseur::choix() {
    Choicess lus;
    if (!liste_noms(lus.variables)) return nullopt;
    // "CHOICES x, y ;" gives Choicess2 with two variables. "CHOICES x : a, 3 ;" gives Choicess,
    // whose values are all texts, the 3 included.
    if (!attend_jeton(Jeton::colon)) return termine(Choicess2{std::move(lus.variables)});
    return liste_valeurs(lus.valeurs) ? termine(std::move(lus)) : nullopt;
}

// PLURAL ":" liste_noms ";"
std::optional<Declaration> Analyseur::pluriel() {
    Plurals lu;
    return attend_jeton(Jeton::colon) && liste_noms(lu.variables) ? termine(std::move(lu)) : nullopt;
}

// ACTIONS suite_instructions ";"
std::optional<Declaration> Analyseur::liste_actions() {
    Actions lue;
    // At least one clause is needed, so "ACTIONS ;" is refused.
    return suite_instructions(lue.instructions) ? termine(std::move(lue)) : nullopt;
}

// DEMON ("=" | INSERT | FIND | RESET) liste_noms ":" suite_instructions ";"
std::optional<Declaration> Analyseur::demon() {
    constexpr std::pair<Jeton, GenreDemon> genres[] = {{Jeton::equal, GenreDemon::attribution},
                                                       {Jeton::insert, GenreDemon::insertion},
                                                       {Jeton::find, GenreDemon::recherche},
                                                       {Jeton::reset, GenreDemon::nettoyage}};
    // The token after DEMON selects the kind: "DEMON FIND x : CLS ;" is a recherche. Once it is
    // taken no other kind can fit, so a later failure leaves the loop instead of trying the next
    // entry.
    for (const auto& [jeton, genre] : genres) {
        if (!attend_jeton(jeton)) continue;
        Demon lu{genre, {}, {}};
        if (!liste_noms(lu.variables) || !attend_jeton(Jeton::colon) || !suite_instructions(lu.actions))
            break;
        return termine(std::move(lu));
    }
    return nullopt;
}

// RULE identifier [DOMAIN string] IF corps_de_regle [BECAUSE string] ";"
std::optional<Declaration> Analyseur::regle() {
    // The domain starts out as the base one, and attend_chaine() replaces it only when DOMAIN is
    // present.
    Rule lue{{}, Texte(domaine_de_base), {}, {}, {}};
    if (!attend_identificateur(lue.nom_regle)) return nullopt;
    // IF directly after the name is tried first; failing that, DOMAIN, its string and then IF must
    // all be there.
    if (!attend_jeton(Jeton::if_) &&
        !(attend_jeton(Jeton::paquet) && attend_chaine(lue.domaine) && attend_jeton(Jeton::if_)))
        return nullopt;

    const Position corps = reste_;
    if (!corps_de_regle(lue)) return nullopt;
    if (attend_jeton(Jeton::because))
        return attend_chaine(lue.justification) ? termine(std::move(lue)) : nullopt;
    if (accepte(Jeton::semicolon)) return lue;

    // The rule is faulty, and the error is that of its last form, the one without BECAUSE. It differs
    // from the one recorded so far when the body runs into the end of the text.
    reste_ = corps;
    // A fresh rule, because corps_de_regle() appends to lists that are already filled in lue. The
    // same tokens lead to the same place, where ";" was just found missing, so termine() fails
    // again and this nameless rule is not returned.
    Rule relue;
    return corps_de_regle(relue) ? termine(std::move(relue)) : nullopt;
}

// conjonction THEN suite_instructions
bool Analyseur::corps_de_regle(Rule& lue) {
    // The conclusions end at the first token that starts no clause, normally BECAUSE or ";", which
    // regle() then looks at. Both lists are filled as reading goes on, so after a failure they may
    // hold part of the rule.
    return conjonction(lue.premisses) && attend_jeton(Jeton::then) && suite_instructions(lue.conclusions);
}

// IS_A liste_noms ":" identifier ";"
std::optional<Declaration> Analyseur::heritage() {
    Estun lu;
    // The names before the colon share the one parent after it: "IS_A x, y : p ;" puts both x and
    // y under p.
    if (!liste_noms(lu.variables) || !attend_jeton(Jeton::colon) || !attend_identificateur(lu.parent))
        return nullopt;
    return termine(std::move(lu));
}

}  // namespace talvix
