// Cutting, joining and matching texts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/formate.h"
#include "platform/symbole.h"

namespace talvix {

/// What separates tokens.
constexpr bool est_blanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; }

/// Whether the text is a letter or "_" followed by letters, digits and "_". The accented letters of
/// cp1252, such as "é", are no letters.
bool est_nom(std::string_view texte);

/// Takes the next token off the text: a number without its sign, a name, or any other single
/// character. Nothing when only blanks are left.
std::optional<std::string_view> coupe_jeton(std::string_view& texte);

/// All the tokens; they point into the text.
std::vector<std::string_view> texte_en_mots(std::string_view texte);

/// The pieces between separators, without their leading blanks and trailing spaces. There is always
/// a last piece, if only an empty one. They point into the text.
std::vector<std::string_view> coupe_texte(char separateur, std::string_view texte);

/// Joins texts or symbols.
Texte joint_liste(std::string_view separateur, const auto& elements) {
    Texte joint;
    for (std::string_view avant; const auto& element : elements) {
        joint += std::exchange(avant, separateur);
        ajoute_en_texte(joint, element);
    }
    return joint;
}

/// Keeps each text at its last occurrence only.
std::vector<Texte> sans_doublons(const std::vector<Texte>& textes);

/// Matches against a pattern in which "?" is any character and "*" any run. It never goes back: a
/// "*" reaches to the first occurrence of what follows it, so "*ab" does not match "abxab".
bool correspond_motif(std::string_view motif, std::string_view texte);

}  // namespace talvix
