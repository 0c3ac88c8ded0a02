#pragma once

#include "consult/vues.h"
#include "platform/fichiers.h"
#include "platform/gui/boites.h"
#include "platform/gui/dialogues.h"
#include "platform/gui/messages.h"

namespace talvix {

/// Everything through which a consultation reaches the user and the files.
struct Services {
    Boites& boites;
    FenetreMessages& messages;
    Dialogues& dialogues;
    Fichiers& fichiers;
    VuesTextes& textes;
    VuesImages& images;
};

}  // namespace talvix
