#pragma once

#include <optional>

#include "kb/options.h"
#include "kb/termes.h"

namespace talvix {

enum class Combinaison {
    et,         ///< Two certainties that must hold together.
    ou,         ///< Two pieces of evidence for one value.
    mpgf = et,  ///< A conclusion and the premises that it rests on.
};

/// Nothing if the method is none of the three. Certainties far outside 0..100 can overflow.
std::optional<Certitude> combine_cnf(Combinaison operation, Methode methode, Certitude a, Certitude b);

}  // namespace talvix
