#pragma once

#include <string_view>

#include "platform/chemins.h"
#include "platform/gui/imprimante.h"

namespace talvix {

/// Prints a text in numbered pages headed by its name. Tabs are expanded, and lines are cut at 80
/// characters and continued after "==>".
void imprime_texte(Imprimante& imprimante, const Chemin& nom, std::string_view texte, std::size_t tabulation);

}  // namespace talvix
