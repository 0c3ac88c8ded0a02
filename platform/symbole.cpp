#include "platform/symbole.h"

#include <deque>
#include <functional>

namespace talvix {
namespace {

/// An open-addressing hash table: loading a large base is mostly looking symbols up.
class TableDesSymboles {
public:
    std::uint32_t interne(std::string_view texte) {
        if (texte.empty()) return 0;
        if (4 * textes_.size() > 3 * cases_.size()) agrandit();
        const auto empreinte = static_cast<std::uint32_t>(std::hash<std::string_view>{}(texte));
        Case& place = cherche(empreinte, [&](const Case& occupee) {
            return occupee.empreinte == empreinte && textes_[occupee.numero] == texte;
        });
        if (place.numero == 0) {
            textes_.emplace_back(texte);
            place = {empreinte, static_cast<std::uint32_t>(textes_.size() - 1)};
        }
        return place.numero;
    }

    const Texte& texte(std::uint32_t numero) const { return textes_[numero]; }

private:
    /// Number 0, the empty text, is never hashed and so marks a free slot.
    struct Case {
        std::uint32_t empreinte = 0;
        std::uint32_t numero = 0;
    };

    /// The first slot on the probe sequence that is free or accepted.
    Case& cherche(std::uint32_t empreinte, const auto& convient) {
        for (std::size_t rang = empreinte;; ++rang) {
            Case& place = cases_[rang & (cases_.size() - 1)];
            if (place.numero == 0 || convient(place)) return place;
        }
    }

    void agrandit() {
        std::vector<Case> anciennes(2 * cases_.size());
        anciennes.swap(cases_);
        for (const Case& ancienne : anciennes)
            if (ancienne.numero != 0)
                cherche(ancienne.empreinte, [](const Case&) { return false; }) = ancienne;
    }

    std::deque<Texte> textes_{Texte{}};
    std::vector<Case> cases_ = std::vector<Case>(1024);
};

TableDesSymboles& table() {
    static TableDesSymboles unique;
    return unique;
}

}  // namespace

Symbole::Symbole(std::string_view texte) : numero_(table().interne(texte)) {}

const Texte& Symbole::texte() const { return table().texte(numero_); }

}  // namespace talvix
