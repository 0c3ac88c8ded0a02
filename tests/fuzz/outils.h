#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kb/ecriture_termes.h"
#include "kb/lecture_termes.h"
#include "kb/textes.h"

namespace talvix::fuzz {

/// Each fuzzer defines it. A numbered error is a proper outcome; anything else that escapes is a finding.
void essaie(std::string_view octets);

inline void exige(bool condition) {
    if (!condition) std::abort();
}

/// What was written must read back, and then be written the same.
template <class Base>
void verifie_relecture(const Base& base, Texte (*ecrit)(const Base&)) {
    const Texte ecrite = ecrit(base);
    try {
        Base relue;
        for (const std::string_view ligne : coupe_texte('\n', ecrite))
            if (!ligne.empty()) lit_terme_ligne(relue, ligne);
        exige(ecrit(relue) == ecrite);
    } catch (const Erreur&) {
        std::abort();
    }
}

}  // namespace talvix::fuzz
