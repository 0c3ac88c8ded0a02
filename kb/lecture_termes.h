// Reads the fact-line syntax. Malformed text raises a numbered error.
#pragma once

#include <string_view>

#include "kb/bases.h"

namespace talvix {

/// Appends the fact that a line begins with to its kind; the rest of the line is ignored.
void lit_terme_ligne(BaseConnaissances& base, std::string_view ligne);
void lit_terme_ligne(BaseTravail& base, std::string_view ligne);

/// The same for every line of a file. After an error, the facts of the lines before it stay.
void lit_fichier_faits(BaseConnaissances& base, const Chemin& fichier);
void lit_fichier_faits(BaseTravail& base, const Chemin& fichier);

}  // namespace talvix
