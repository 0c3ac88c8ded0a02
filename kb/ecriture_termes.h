// Writes terms in the fact-line syntax, such as fait("age",couple(n(37.5),100)).
#pragma once

#include <string_view>

#include "kb/bases.h"

namespace talvix {

/// The term alone, for diagnostics.
Texte ecrit_terme(const Expression& expression);
Texte ecrit_terme(const Condition& condition);
Texte ecrit_terme(const Instruction& instruction);

// A line that would be too long to be read back is an error in all of the following.

/// The text of a compiled base file: one line for each fact, kind after kind.
Texte ecrit_base(const BaseConnaissances& base);

/// The text of a fact file: one line ending in "." for each fact, or for each fact of one variable.
Texte ecrit_faits(const BaseTravail& travail);
Texte ecrit_faits_var(const BaseTravail& travail, NomVariable variable);

}  // namespace talvix
