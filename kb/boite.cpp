#include "kb/boite.h"

#include <vector>

namespace talvix {

void libere_terme(std::shared_ptr<const void> terme) noexcept {
    // The outermost call owns a list; the calls that a destructor makes meanwhile only add to it.
    using Liste = std::vector<std::shared_ptr<const void>>;
    thread_local Liste* en_attente = nullptr;
    if (en_attente) {
        en_attente->push_back(std::move(terme));
        return;
    }
    Liste liste;
    en_attente = &liste;
    terme.reset();
    while (!liste.empty()) {
        terme = std::move(liste.back());
        liste.pop_back();
        terme.reset();
    }
    en_attente = nullptr;
}

}  // namespace talvix
