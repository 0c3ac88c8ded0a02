#pragma once

#include <optional>

#include "translate/tableau.h"

namespace talvix {

/// The rule source of a table: a search for its first conclusion, a question with choices for each
/// premise variable, and a rule for each line. Nothing if the table has no conclusion, or a premise
/// variable without any value.
std::optional<Texte> construit_source(const Tableau& tableau);

}  // namespace talvix
