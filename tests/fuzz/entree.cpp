/*
 * Hands libFuzzer's octets to essaie; only Erreur is absorbed, other exceptions escape.
 */
#include "tests/fuzz/outils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    try {
        talvix::fuzz::essaie({reinterpret_cast<const char*>(octets), taille});
    } catch (const talvix::Erreur&) {
    }
    return 0;
}
