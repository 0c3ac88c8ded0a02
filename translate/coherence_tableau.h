#pragma once

#include "translate/rapport.h"
#include "translate/tableau.h"

namespace talvix {

/// Compares each line with every later one, and reports those that repeat, contradict or shadow
/// one another.
void compare_lignes(const Tableau& tableau, Rapport& messages);

}  // namespace talvix
