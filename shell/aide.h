#pragma once

#include <string_view>

#include "platform/gui/interface.h"

namespace talvix {

inline constexpr std::string_view fichier_aide = "talvix3.hlp";

/// The pages of the manual that the program opens itself.
enum class ContexteAide { a_propos = 1, options_traduction = 12, options_expert = 13, local = 28 };

inline void aide_contexte(Aide& aide, ContexteAide contexte) {
    aide.ouvre_aide_contexte(fichier_aide, static_cast<int>(contexte));
}

}  // namespace talvix
