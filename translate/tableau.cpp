/*
 * Parses the text of a table into variables and rows of values. The header is read first, because
 * its two counts decide how long a row must be and where it is cut in two. Reading stops at the
 * first bad row and hands back the rows already stored.
 */
#include "translate/tableau.h"

#include <algorithm>
#include <span>

#include "kb/textes.h"

namespace talvix {
namespace {

using Mots = std::span<const std::string_view>;

std::vector<Symbole> en_symboles(Mots mots) { return {mots.begin(), mots.end()}; }

/// Without a "/", the last variable is the only conclusion.
bool decoupe_entete(std::string_view ligne, Tableau& tableau) {
    const auto mots = texte_en_mots(ligne);
    if (mots.empty()) return false;
    // The search leaves out the last word, so limite points at a word even without a "/": A B C
    // gives the premises A B and the conclusion C, A / B C gives A and B C, while A / gives no
    // conclusion.
    const auto limite = std::find(mots.begin(), mots.end() - 1, "/");
    tableau.premisses = en_symboles({mots.begin(), limite});
    tableau.conclusions = en_symboles({*limite == "/" ? limite + 1 : limite, mots.end()});
    return true;
}

bool decoupe_ligne(std::string_view ligne, Tableau& tableau) {
    const auto mots = texte_en_mots(ligne);
    const std::size_t premisses = tableau.premisses.size();
    if (mots.size() != premisses + tableau.conclusions.size()) return false;
    tableau.lignes.push_back(
        {en_symboles(Mots(mots).first(premisses)), en_symboles(Mots(mots).subspan(premisses))});
    if (!std::in_range<Entier>(tableau.lignes.size() + 1))
        throw Erreur(CodeErreur::depassement_entier,
                     "Un tableau ne peut avoir plus de 32766 lignes de valeurs.");
    return true;
}

}  // namespace

TableauLu verifie_tableau(std::string_view texte, Rapport& messages) {
    auto lignes = coupe_texte('\n', texte);
    // Empty lines go before the numbering, so the number in an error message counts only the
    // non-empty lines after the header.
    std::erase(lignes, "");
    Tableau tableau;
    if (lignes.empty() || !decoupe_entete(lignes.front(), tableau)) {
        messages.ajoute("erreur au niveau des variables");
        return {};
    }
    for (std::size_t numero = 1; numero < lignes.size(); ++numero) {
        if (decoupe_ligne(lignes[numero], tableau)) continue;
        messages.ajoute(formate("erreur vraisemblable sur le nombre de valeur de la ligne %", numero));
        return {std::move(tableau), false};
    }
    return {std::move(tableau), true};
}

}  // namespace talvix
