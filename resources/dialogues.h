// The fixed dialogs, and the identifiers of the controls that the program reads.
#pragma once

#include "platform/gui/dialogues.h"

namespace talvix {

namespace controle {
inline constexpr int ok = 1;
inline constexpr int arret = 2;
inline constexpr int aide = 3;
inline constexpr int variable = 10003;
inline constexpr int domaines = 10004;
inline constexpr int coherence = 10006;
inline constexpr int seuil = 10010;
inline constexpr int trace = 10012;
}  // namespace controle

/// Its radio buttons have the values of `Methode` and `Navigation` as identifiers.
DescriptionDialogue ressource_options_expert();
DescriptionDialogue ressource_options_traduction();
DescriptionDialogue ressource_controle();
DescriptionDialogue ressource_a_propos();

}  // namespace talvix
