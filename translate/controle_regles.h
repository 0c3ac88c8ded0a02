#pragma once

#include "kb/bases.h"
#include "translate/rapport.h"

namespace talvix {

/// Compares each rule with every later one, of whatever domain: repeated names, rules that can never
/// fire first, and rules that conclude differently from overlapping premises.
Rapport examine_regles(const BaseConnaissances& base);

}  // namespace talvix
