/*
 * Finds suspect pairs of rules in an induction table. The premises of two lines are compared
 * column by column and reduced to one Relation, which selects the message, with the conclusions
 * consulted where they matter. The work grows with the square of the number of lines.
 */
#include "translate/coherence_tableau.h"

#include "platform/formate.h"

namespace talvix {
namespace {

/// How one list of values stands to another.
enum class Relation {
    egalite,
    sans,       ///< The first difference is between two real values.
    contient,   ///< The first is the more specific.
    est_inclu,  ///< The first is the more general.
    aucune,
};

Relation compare_valeurs(const std::vector<Symbole>& a, const std::vector<Symbole>& b) {
    using enum Relation;
    Relation relation = egalite;
    // Both lists must have the same length, as only the first is measured.
    for (std::size_t colonne = 0; colonne < a.size(); ++colonne) {
        if (a[colonne] == b[colonne]) continue;
        Relation ici = sans;
        if (a[colonne] == indifferent) ici = est_inclu;
        if (b[colonne] == indifferent) ici = contient;
        // All differing columns must agree: "a - c" against "a b d" gives est_inclu, then sans,
        // hence aucune.
        if (relation != egalite && ici != relation) return aucune;
        if (ici == sans) return sans;
        relation = ici;
    }
    return relation;
}

void compare_paire(const Tableau& tableau, std::size_t n1, std::size_t n2, Rapport& messages) {
    const Tableau::Ligne& premiere = tableau.lignes[n1 - 1];
    const Tableau::Ligne& seconde = tableau.lignes[n2 - 1];
    const auto conclusions = [&] { return compare_valeurs(premiere.conclusions, seconde.conclusions); };
    switch (compare_valeurs(premiere.premisses, seconde.premisses)) {
        case Relation::egalite:
            // Conclusions x and "-" differ without being two real values, so they count as
            // redundant, not antagonistic.
            messages.ajoute(formate(conclusions() == Relation::sans
                                        ? "les règles % et % semblent antagonistes !"_t
                                        : "les règles % et % paraissent redondantes; à vérifier !"_t,
                                    n1, n2));
            break;
        case Relation::contient:
            if (conclusions() == Relation::egalite)
                messages.ajoute(formate("la règle % ne peut-elle pas être remplacée par % ?"_t, n1, n2));
            break;
        case Relation::est_inclu:
            // The numbers are swapped because the later, more specific line is the one covered.
            messages.ajoute(formate("la règle % paraît inerte, à voir avec %"_t, n2, n1));
            break;
        default: break;
    }
}

}  // namespace

void compare_lignes(const Tableau& tableau, Rapport& messages) {
    for (std::size_t n1 = 1; n1 <= tableau.lignes.size(); ++n1)
        for (std::size_t n2 = n1 + 1; n2 <= tableau.lignes.size(); ++n2)
            compare_paire(tableau, n1, n2, messages);
}

}  // namespace talvix
