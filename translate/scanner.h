#pragma once

#include <string_view>
#include <variant>

#include "translate/base_listes.h"
#include "translate/erreur_source.h"
#include "translate/jetons.h"

namespace talvix {

/// Cuts a source into tokens, noting its identifiers and strings for the listing. A number or a text
/// too large for the language raises a numbered error.
std::variant<ListeJetons, ErreurSource> decoupe_jetons(std::string_view source, BaseListes& listes);

}  // namespace talvix
