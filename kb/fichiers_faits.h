// Saving the fact base, and loading facts into the working state.
#pragma once

#include "kb/bases.h"
#include "platform/fichiers.h"
#include "platform/gui/boites.h"
#include "platform/gui/messages.h"

namespace talvix {

/// Asks before it replaces a file. A file that cannot be written raises its error.
void sauve_base_faits(const BaseTravail& travail, const Chemin& fichier, Fichiers& fichiers, Boites& boites);

/// Appends the facts of a file, and tells in a message line, under the name given, whether all of
/// them were read.
void charge_faits(BaseTravail& travail, const Chemin& fichier, std::string_view nom,
                  FenetreMessages& messages);

}  // namespace talvix
