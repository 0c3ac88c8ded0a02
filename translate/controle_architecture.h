#pragma once

#include "kb/bases.h"
#include "translate/rapport.h"

namespace talvix {

/// Reports, among the rules of some domains, the premise variables that nothing can resolve, and
/// the ways in which the search for a variable may loop.
Rapport examine_architecture(const BaseConnaissances& base, NomVariable cherchee,
                             const ListeChaines& domaines);

}  // namespace talvix
