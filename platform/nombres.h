// 16-bit integers, and numbers to and from text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/erreur.h"
#include "platform/texte.h"

namespace talvix {

/// The integer of the rule language and of the files.
using Entier = std::int16_t;

/// Narrows a result computed in a wider type; raises the integer-overflow error if it does not fit.
constexpr Entier en_entier(std::int64_t valeur) {
    if (!std::in_range<Entier>(valeur)) throw Erreur(CodeErreur::depassement_entier);
    return static_cast<Entier>(valeur);
}

constexpr bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

/// A number found at the front of a text, and how many characters it takes.
template <class T>
struct NombreLu {
    T valeur;
    std::size_t longueur;
};

/// Decimal digits, or "0x" and hexadecimal digits, or "0o" and octal digits. A value beyond 64 bits
/// reads as the largest one.
std::optional<NombreLu<std::uint64_t>> lit_naturel(std::string_view texte);

/// The same, if it makes up the whole text.
std::optional<std::uint64_t> en_naturel(std::string_view texte);

/// An optional "-", digits with at most one ".", an optional exponent. A value too large for a
/// double reads as infinity, one too small as zero.
std::optional<NombreLu<double>> lit_reel(std::string_view texte);

/// The form of values and files: 11 significant digits, with an exponent from 1e9 up and below 1e-10.
Texte texte_reel(double valeur);

/// The form of a bare "%": never an exponent, and at most 10 decimals for ordinary magnitudes.
Texte texte_reel_fixe(double valeur);

}  // namespace talvix
