#pragma once

#include <optional>
#include <string_view>

#include "kb/bases.h"
#include "translate/base_listes.h"
#include "translate/erreur_source.h"

namespace talvix {

/// Appends the declarations of a source to the base; if the source is faulty it stores nothing, and
/// gives the error.
std::optional<ErreurSource> traduit_source(std::string_view source, BaseConnaissances& base,
                                           BaseListes& listes);

}  // namespace talvix
