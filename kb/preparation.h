#pragma once

#include "kb/bases.h"

namespace talvix {

/// Makes a base ready for a consultation: reads the bases that it requires, moves its PLURAL and
/// CHOICES declarations into the working state, and activates the domain "base". The first time after a
/// translation, it drops the plurals and choices of earlier bases. A required base that cannot be read
/// raises its error.
void prepare_base(BaseConnaissances& base, BaseTravail& travail);

/// Removes the rules, action lists, plain questions, information files, plurals and choices.
void decharge_base(BaseConnaissances& base, BaseTravail& travail);

}  // namespace talvix
