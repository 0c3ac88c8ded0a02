/*
 * Combines two certainties by the chosen method, either as conditions that must both hold or as
 * separate evidence for one value.
 */
#include "consult/certitude.h"

#include <algorithm>

namespace talvix {
namespace {

/// To the nearest unit, a half going upward.
Certitude arrondit_centiemes(int centiemes) {
    // C++ division truncates toward zero, so a negative remainder takes off one more: -151 gives
    // -101, then -1 - 1 = -2, while -150 gives -1.
    const int decale = centiemes + 50;
    return en_entier(decale / 100 - int{decale % 100 < 0});
}

}  // namespace

std::optional<Certitude> combine_cnf(Combinaison operation, Methode methode, Certitude a, Certitude b) {
    const bool ou = operation == Combinaison::ou;
    switch (methode) {
        case Methode::prob: {
            // Worked in hundredths: 60 and 50 give 3000, so 30 for et, and 11000 - 3000 = 8000, so
            // 80 for ou.
            const int produit = en_entier(std::int64_t{a} * b);
            return arrondit_centiemes(ou ? 100 * en_entier(a + b) - produit : produit);
        }
        case Methode::max_min: return ou ? std::max(a, b) : std::min(a, b);
        case Methode::somme: {
            const Certitude somme = en_entier(a + b);
            // Kept within bounds: 70 and 50 give 100 for ou and 20 for et.
            return ou ? std::min(somme, certain) : std::max(en_entier(somme - certain), Certitude{0});
        }
    }
    return std::nullopt;
}

}  // namespace talvix
