// Premises, expressions, lists and picture zones.
#include "translate/analyseur.h"

namespace talvix {

using std::nullopt;

// disjonction {AND disjonction}
bool Analyseur::conjonction(ListeConditions& premisses) {
    // OR binds more tightly than AND: "a = 1 OR b = 2 AND c = 3" gives two premises, the first a
    // CondOu of a and b, the second the comparison of c.
    do {
        auto premisse = disjonction();
        if (!premisse) return false;
        premisses.push_back(std::move(*premisse));
    } while (accepte(Jeton::and_));
    return true;
}

// comparaison {OR comparaison}
std::optional<Condition> Analyseur::disjonction() {
    auto gauche = comparaison();
    while (gauche && accepte(Jeton::ou_)) {
        auto droite = comparaison();
        if (!droite) return nullopt;
        // Grouping is to the left: three comparisons give CondOu{CondOu{first, second}, third}.
        // The new node is complete before it is assigned, so moving out of gauche on the way is
        // sound.
        gauche = CondOu{std::move(*gauche), std::move(*droite)};
    }
    return gauche;
}

// identifier signe_comparaison expression_composee
std::optional<Condition> Analyseur::comparaison() {
    NomVariable variable;
    // Only an identifier can stand on the left: "x > 3" is a condition, "3 < x" is not.
    if (!attend_identificateur(variable)) return signale_echec(reste_, "condition");
    const auto comparateur = signe_comparaison();
    if (!comparateur) return nullopt;
    auto expression = expression_composee();
    if (!expression) return nullopt;
    return Cond{variable, *comparateur, std::move(*expression)};
}

std::optional<Comparateur> Analyseur::signe_comparaison() {
    // The order of the entries does not matter, even with "<" before "<=": the scanner has already
    // joined such pairs into a single token.
    constexpr std::pair<Jeton, Comparateur> signes[] = {
        {Jeton::equal, Comparateur::equal},       {Jeton::lessthan, Comparateur::lessthan},
        {Jeton::notequal, Comparateur::notequal}, {Jeton::greathan, Comparateur::greathan},
        {Jeton::lessequa, Comparateur::lessequa}, {Jeton::greatequ, Comparateur::greatequ},
        {Jeton::parse, Comparateur::parse},       {Jeton::notparse, Comparateur::notparse},
    };
    for (const auto& [jeton, comparateur] : signes)
        if (accepte(jeton)) return comparateur;
    return signale_echec(reste_, "comparateur");
}

// produit {("+" | "-") produit}
std::optional<Expression> Analyseur::expression_composee() {
    // The message really holds the byte 0x82 where an "é" would be expected.
    constexpr std::string_view echec =
        "expression compos\x82"
        "e";
    // Expressions nest through "@" and parentheses, as deep as the source makes them, and each
    // level passes here.
    verifie_pile();
    // Kept so that a failure is signalled for the expression as a whole, from its start, and not
    // only at the token where reading stopped.
    const Position debut = reste_;
    auto gauche = produit();
    if (!gauche) return signale_echec(debut, echec);
    while (prochain() == Jeton::somme || prochain() == Jeton::minus) {
        const Jeton signe = prend().genre;
        auto droite = produit();
        if (!droite) return signale_echec(debut, echec);
        // The left side grows with each sign, so "10 - 4 - 3" is (10 - 4) - 3 = 3, not 10 - (4 -
        // 3) = 9.
        if (signe == Jeton::somme)
            gauche = Somme{std::move(*gauche), std::move(*droite)};
        else
            gauche = Diff{std::move(*gauche), std::move(*droite)};
    }
    return gauche;
}

// expression_de_base {("*" | "/") expression_de_base}
std::optional<Expression> Analyseur::produit() {
    auto gauche = expression_de_base();
    // Called for each term of a sum, which is what makes "*" and "/" bind more tightly. Grouping
    // is to the left again: "12 / 4 * 3" is (12 / 4) * 3 = 9. A failure is passed on as it is, and
    // expression_composee() signals it.
    while (gauche && (prochain() == Jeton::fois || prochain() == Jeton::quot)) {
        const Jeton signe = prend().genre;
        auto droite = expression_de_base();
        if (!droite) return nullopt;
        if (signe == Jeton::fois)
            gauche = Fois{std::move(*gauche), std::move(*droite)};
        else
            gauche = Quot{std::move(*gauche), std::move(*droite)};
    }
    return gauche;
}

// "@" expression_composee | "(" ... ")" | ["-"] number | identifier | string
std::optional<Expression> Analyseur::expression_de_base() {
    if (accepte(Jeton::arolab)) {
        // The operand is a whole sum, so "@" reaches as far right as it can: "@x + 1" is Eval of x
        // + 1, not Eval of x with 1 added.
        auto operande = expression_composee();
        if (!operande) return nullopt;
        return Eval{std::move(*operande)};
    }
    if (accepte(Jeton::lpar)) return entre_parentheses();
    if (accepte(Jeton::minus)) return nombre_negatif();
    if (prochain() == Jeton::int_ || prochain() == Jeton::real) return N{prend().nombre};
    // A bare identifier and a quoted string give the same node. Only the form in parentheses,
    // "(x)", produces an Evalid.
    if (prochain() == Jeton::id || prochain() == Jeton::str) return Str{prend().texte};
    return signale_echec(reste_, "expression de base");
}

// After "(": identifier ")" | expression_composee ")". So "(x + 1)" is an error; "((x) + 1)" is meant.
std::optional<Expression> Analyseur::entre_parentheses() {
    NomVariable variable;
    std::optional<Expression> interieur =
        attend_identificateur(variable) ? Evalid{variable} : expression_composee();
    if (!interieur || !attend_jeton(Jeton::rpar)) return nullopt;
    return interieur;
}

// After "-": number
std::optional<Expression> Analyseur::nombre_negatif() {
    // The sign applies to a number only: "-3" is accepted, "-(x)" is not and has to be written "0
    // - (x)".
    if (prochain() != Jeton::int_ && prochain() != Jeton::real) return nullopt;
    // Subtracting from 0 turns "-0" into plain zero, where a unary minus would give a negative
    // zero.
    return N{0 - prend().nombre};
}

bool Analyseur::liste_noms(ListeVariables& noms) {
    // Names are read as values, so strings and numbers are accepted too. Going through a separate
    // list leaves noms untouched when reading fails.
    ListeChaines textes;
    if (!liste_valeurs(textes)) return false;
    for (const Texte& texte : textes) noms.emplace_back(texte);
    return true;
}

// element_liste {"," element_liste}
bool Analyseur::liste_valeurs(ListeChaines& valeurs) {
    // At least one element is needed, and another after each comma, so "a, b," fails.
    do {
        auto element = element_liste();
        if (!element) return false;
        valeurs.push_back(std::move(*element));
    } while (accepte(Jeton::coma));
    return true;
}

// identifier | string | number
std::optional<Texte> Analyseur::element_liste() {
    if (Texte texte; nom_ou_chaine(texte)) return texte;
    // The text is made from the value and not from the spelling, so 3 and 3.0 give the same
    // element. A minus sign is a token of its own and is not accepted here.
    if (prochain() == Jeton::int_ || prochain() == Jeton::real) return texte_reel(prend().nombre);
    return nullopt;
}

// RECT integer integer integer integer | CIRCLE integer integer integer
std::optional<Forme> Analyseur::coordonnee() {
    if (Rct r{}; accepte(Jeton::rect)) {
        // The integers fill the fields in the order listed: "RECT 10 20 110 70" gives gauche 10,
        // haut 20, droite 110 and bas 70.
        if (!attend_entiers({&r.gauche, &r.haut, &r.droite, &r.bas})) return nullopt;
        return r;
    }
    if (Circ c{}; accepte(Jeton::circ)) {
        if (!attend_entiers({&c.x, &c.y, &c.rayon})) return nullopt;
        return c;
    }
    return signale_echec(reste_, "coordonnée"_t);
}

}  // namespace talvix
