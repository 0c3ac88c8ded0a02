/*
 * Writes a table out as rule source: a goal section, the declarations of the premise variables,
 * then the rules. The columns are first gathered by variable, because one variable may head
 * several of them and yet is declared once. The goal and the declarations can fail and then
 * nothing is given, while the rules add no failure of their own. Each row must be as long as the
 * header, since its values are reached by the header's column index.
 */
#include "translate/source_induite.h"

#include <map>
#include <set>

#include "kb/textes.h"

namespace talvix {
namespace {

/// What the columns of one premise variable say of it.
struct Colonnes {
    std::size_t premiere;
    std::size_t derniere;
    /// In the order in which the lines give them.
    std::vector<Symbole> choix = {};
    std::set<Symbole> deja_vus = {};
};

using ColonnesParVariable = std::map<NomVariable, Colonnes>;

ColonnesParVariable note_choix(const Tableau& tableau) {
    ColonnesParVariable variables;
    // try_emplace leaves an existing entry alone, so the first column stays put while the last
    // moves on at each repeat: for the header A B A, A gets 0 and 2, and B gets 1 and 1.
    for (std::size_t colonne = 0; colonne < tableau.premisses.size(); ++colonne)
        variables.try_emplace(tableau.premisses[colonne], Colonnes{colonne, colonne}).first->second.derniere =
            colonne;
    for (const Tableau::Ligne& ligne : tableau.lignes) {
        for (std::size_t colonne = 0; colonne < tableau.premisses.size(); ++colonne) {
            const Symbole valeur = ligne.premisses[colonne];
            Colonnes& siennes = variables.at(tableau.premisses[colonne]);
            // The set tells whether a value is new and the vector keeps the order: a column
            // holding x, -, y, x gives the choices x, y.
            if (valeur != indifferent && siennes.deja_vus.insert(valeur).second)
                siennes.choix.push_back(valeur);
        }
    }
    return variables;
}

/// The ASK, CHOICES and PLURAL declarations. A variable of several columns is plural, and is
/// declared at the last of them.
std::optional<Texte> texte_variables(const Tableau& tableau) {
    const ColonnesParVariable variables = note_choix(tableau);
    Texte questions;
    Texte choix;
    ListeVariables plurielles;
    for (std::size_t colonne = 0; colonne < tableau.premisses.size(); ++colonne) {
        const NomVariable variable = tableau.premisses[colonne];
        const Colonnes& siennes = variables.at(variable);
        // Also reached when the table has premises but no lines of values, as its variables then
        // have no choices.
        if (siennes.choix.empty()) return std::nullopt;
        if (colonne == siennes.derniere) {
            questions += formate("ASK %: \"Quelle est la valeur de % ?\"\n;\n", variable, variable);
            choix += formate("CHOICES % : %\n;\n", variable, joint_liste(", ", siennes.choix));
        } else if (colonne == siennes.premiere) {
            // Only the first of several columns gets here, so the variable is listed once: with
            // the header A A A, column 0 lists it, column 1 does nothing and column 2 declares it.
            plurielles.push_back(variable);
        }
    }
    const Texte pluriel = plurielles.empty() ? "" : formate("PLURAL : %\n;\n", joint_liste(",", plurielles));
    return formate("%\n%\n%", questions, choix, pluriel);
}

Texte egalite(NomVariable variable, Symbole valeur) { return formate("      % = %", variable, valeur); }

ListeChaines egalites(const ListeVariables& variables, const std::vector<Symbole>& valeurs) {
    ListeChaines lignes;
    for (std::size_t colonne = 0; colonne < variables.size(); ++colonne)
        if (valeurs[colonne] != indifferent) lignes.push_back(egalite(variables[colonne], valeurs[colonne]));
    return lignes;
}

// A line that holds only "-" on one side gives a rule that does not translate, for its author to mend.
Texte texte_regle(const Tableau& tableau, const Tableau::Ligne& ligne, std::size_t numero) {
    ListeChaines premisses = egalites(tableau.premisses, ligne.premisses);
    if (premisses.empty()) premisses.push_back(egalite(tableau.premisses.back(), indifferent));
    Texte conclusions;
    for (const Texte& conclusion : egalites(tableau.conclusions, ligne.conclusions))
        conclusions += '\n' + conclusion;
    return formate("RULE r%\n   IF\n%\n THEN%\n;", numero, joint_liste("  AND\n", premisses), conclusions);
}

Texte texte_regles(const Tableau& tableau) {
    // A table without premises gives no rules, which also keeps texte_regle from calling back() on
    // an empty list.
    if (tableau.premisses.empty()) return "";
    ListeChaines regles;
    for (const Tableau::Ligne& ligne : tableau.lignes)
        regles.push_back(texte_regle(tableau, ligne, regles.size() + 1));
    return joint_liste("\n", regles);
}

}  // namespace

std::optional<Texte> construit_source(const Tableau& tableau) {
    if (tableau.conclusions.empty()) return std::nullopt;
    const auto variables = texte_variables(tableau);
    if (!variables) return std::nullopt;
    const NomVariable but = tableau.conclusions.front();
    return formate("ACTIONS\n  FIND %\n  DISPLAY %\n;\n\n%%", but, but, *variables, texte_regles(tableau));
}

}  // namespace talvix
