#pragma once

#include <vector>

#include "platform/nombres.h"
#include "platform/texte.h"

namespace talvix {

/// Why a source does not translate.
struct ErreurSource {
    /// One error box for each.
    std::vector<Texte> messages;
    /// From the start of the translated text.
    Entier position = 0;
    /// Most of the scanner's errors are shown before the beep, all others after it.
    bool avant_le_bip = false;
};

}  // namespace talvix
