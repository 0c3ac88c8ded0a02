// What the engine knows of a variable, and the texts that it makes of values.
#pragma once

#include <string_view>

#include "kb/bases.h"

namespace talvix {

/// The value of a variable that was sought or asked without result.
inline constexpr std::string_view texte_inconnu = "UNKNOWN";
inline const Valeur inconnu = Str{Symbole(texte_inconnu)};

/// The pseudo-variable that is known while an input file is open.
inline const NomVariable read_ok("read_ok");

/// How a variable is asked, and whether a new value replaces the others.
enum class GenreVariable { simple, plurielle, sur_image };

GenreVariable type_variable(const BaseConnaissances& base, const BaseTravail& travail, NomVariable variable);

/// Whether the variable has a value other than "UNKNOWN".
bool est_connue(const BaseTravail& travail, NomVariable variable);

/// The value of an expression that is a constant.
inline std::optional<Valeur> en_constante(const Expression& expression) {
    if (const auto* str = std::get_if<Str>(&expression)) return *str;
    if (const auto* n = std::get_if<N>(&expression)) return *n;
    return std::nullopt;
}

Texte texte_de_valeur(const Valeur& valeur);

/// A number if the text, but for spaces around it, reads as one; otherwise the text unchanged.
Valeur valeur_de_texte(std::string_view texte);

/// Fills each "%" with all the values of the next variable and their certainties. A variable without
/// facts stops the filling.
Texte remplit_texte(const BaseTravail& travail, std::string_view modele, const ListeVariables& variables);

}  // namespace talvix
