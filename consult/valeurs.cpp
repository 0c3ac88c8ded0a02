/*
 * Converts values to text and back, and tells from the facts how a variable stands. The functions
 * keep no state and only read the tables they are given. The search relies on est_connue to decide
 * whether an answer settled anything, and on remplit_texte to put known values into a question.
 */
#include "consult/valeurs.h"

#include <algorithm>
#include <cmath>

#include "platform/formate.h"

namespace talvix {

// Plural wins: a plural variable linked to a picture is still plurielle.
GenreVariable type_variable(const BaseConnaissances& base, const BaseTravail& travail, NomVariable variable) {
    if (travail.est_plurielle(variable)) return GenreVariable::plurielle;
    return base.link_img.trouve(variable) ? GenreVariable::sur_image : GenreVariable::simple;
}

bool est_connue(const BaseTravail& travail, NomVariable variable) {
    return travail.fait.trouve(variable, [](const Fait& fait) { return fait.couple.valeur != inconnu; }) !=
           nullptr;
}

Texte texte_de_valeur(const Valeur& valeur) {
    if (const auto* n = std::get_if<N>(&valeur)) return texte_reel(n->reel);
    return std::get<Str>(valeur).symbole.texte();
}

Valeur valeur_de_texte(std::string_view texte) {
    // For a blank text the search gives npos, which substr would refuse with an exception; the
    // minimum turns it into an empty rest.
    const std::string_view debut = texte.substr(std::min(texte.find_first_not_of(' '), texte.size()));
    const auto lu = lit_reel(debut);
    // " 12 " is a number, but "12 kg" stays text because something other than spaces follows.
    // Infinities and NaN stay text too.
    if (lu && std::isfinite(lu->valeur) &&
        debut.find_first_not_of(' ', lu->longueur) == std::string_view::npos)
        return N{lu->valeur};
    return Str{Symbole(texte)};
}

Texte remplit_texte(const BaseTravail& travail, std::string_view modele, const ListeVariables& variables) {
    Texte rempli;
    for (const NomVariable variable : variables) {
        const std::size_t champ = modele.find('%');
        if (champ == std::string_view::npos || !travail.fait.trouve(variable)) break;
        rempli += modele.substr(0, champ);
        for (const Fait& fait : travail.fait.cherche(variable))
            rempli += formate("% (%) ", texte_de_valeur(fait.couple.valeur), fait.couple.certitude);
        // The search resumes after the field, so a "%" inside an inserted value is never taken for
        // a field.
        modele.remove_prefix(champ + 1);
    }
    return rempli.append(modele);
}

}  // namespace talvix
