#pragma once

#include <memory>
#include <utility>

#include "platform/pile.h"

namespace talvix {

/// Drops a term without recursion, however deep the terms that it alone holds.
void libere_terme(std::shared_ptr<const void> terme) noexcept;

/// A term inside a term of its own kind. It is immutable, so copies share it, and it compares by value.
template <class Terme>
class Boite {
public:
    /// Holds nothing, and may only be assigned to.
    Boite() = default;
    Boite(Terme terme) : terme_(std::make_shared<const Terme>(std::move(terme))) {}

    Boite(const Boite&) = default;
    Boite(Boite&&) noexcept = default;
    Boite& operator=(const Boite&) = default;
    Boite& operator=(Boite&&) noexcept = default;
    ~Boite() {
        if (terme_) libere_terme(std::move(terme_));
    }

    const Terme& operator*() const { return *terme_; }

    bool operator==(const Boite& autre) const {
        verifie_pile();
        return *terme_ == *autre.terme_;
    }

private:
    std::shared_ptr<const Terme> terme_;
};

}  // namespace talvix
