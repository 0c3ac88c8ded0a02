#pragma once

#include <optional>

#include "kb/declarations.h"

namespace talvix {

/// A declaration as rule text, laid out for reading; it does not always translate back. Nothing if
/// the declaration, or any action in it, has no written form.
std::optional<Texte> texte_declaration(const Declaration& declaration);

}  // namespace talvix
