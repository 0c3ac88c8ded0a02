#include "platform/pile.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

#include "platform/erreur.h"

namespace talvix {
namespace {

constexpr std::size_t mega = std::size_t{1} << 20;
constexpr std::size_t reserve = mega;

/// With an unlimited stack, a cycle must still end soon.
constexpr std::size_t taille_maximale = 32 * mega;

/// The lowest address that a recursion may reach in this thread.
std::uintptr_t calcule_plancher() {
    pthread_attr_t attributs;
    if (pthread_getattr_np(pthread_self(), &attributs) != 0)
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - 4 * mega;
    void* bas = nullptr;
    std::size_t taille = 0;
    pthread_attr_getstack(&attributs, &bas, &taille);
    pthread_attr_destroy(&attributs);
    const std::size_t utilisable = std::min(taille - std::min(reserve, taille / 4), taille_maximale);
    return reinterpret_cast<std::uintptr_t>(bas) + taille - utilisable;
}

}  // namespace

void verifie_pile() {
    thread_local const std::uintptr_t plancher = calcule_plancher();
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < plancher)
        throw Erreur(CodeErreur::pile_epuisee);
}

}  // namespace talvix
