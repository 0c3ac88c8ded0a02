#pragma once

#include <concepts>
#include <string_view>

#include "platform/chemins.h"
#include "platform/nombres.h"
#include "platform/symbole.h"
#include "platform/texte.h"

namespace talvix {

/// Appends a text, a symbol, a path, an integer or a real.
template <class T>
void ajoute_en_texte(Texte& sortie, const T& argument) {
    if constexpr (std::same_as<T, Symbole>)
        sortie += argument.texte();
    else if constexpr (std::same_as<T, Chemin>)
        sortie += depuis_utf8(argument.native());
    else if constexpr (std::floating_point<T>)
        sortie += texte_reel_fixe(argument);
    else if constexpr (std::integral<T>)
        sortie += std::to_string(argument);
    else
        sortie += argument;
}

namespace detail {

/// Copies the template up to its next field, and takes that field off.
inline void avance_au_champ(Texte& sortie, std::string_view& modele) {
    const std::size_t champ = std::min(modele.find('%'), modele.size());
    sortie += modele.substr(0, champ);
    modele.remove_prefix(std::min(champ + 1, modele.size()));
    if (modele.starts_with('s') || modele.starts_with('d') || modele.starts_with('u'))
        modele.remove_prefix(1);
}

}  // namespace detail

/// Fills each field of the template ("%", "%s", "%d" or "%u") with the next argument.
template <class... Arguments>
Texte formate(std::string_view modele, const Arguments&... arguments) {
    Texte sortie;
    sortie.reserve(modele.size() + 12 * sizeof...(arguments));
    ((detail::avance_au_champ(sortie, modele), ajoute_en_texte(sortie, arguments)), ...);
    sortie += modele;
    return sortie;
}

}  // namespace talvix
