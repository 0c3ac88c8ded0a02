#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/texte.h"

namespace talvix {

/// An interned text: equal texts give the same symbol, and a symbol lives as long as the program.
class Symbole {
public:
    /// The symbol of the empty text.
    constexpr Symbole() = default;
    explicit Symbole(std::string_view texte);

    const Texte& texte() const;

    /// Symbols are numbered from 0 without gaps, in the order in which they were first met.
    std::uint32_t numero() const { return numero_; }

    /// The order is that of the numbers, not of the alphabet.
    friend auto operator<=>(Symbole, Symbole) = default;

private:
    std::uint32_t numero_ = 0;
};

/// Maps every symbol to a value, at first `T{}`, in constant time and without hashing.
template <class T>
class ParSymbole {
public:
    /// The reference is good until the map is next asked for a new symbol.
    T& operator[](Symbole cle) {
        if (cle.numero() >= valeurs_.size()) valeurs_.resize(cle.numero() + cle.numero() / 2 + 1);
        return valeurs_[cle.numero()];
    }

    const T& lit(Symbole cle) const {
        static const T absente{};
        return cle.numero() < valeurs_.size() ? valeurs_[cle.numero()] : absente;
    }

private:
    std::vector<T> valeurs_;
};

/// A set of symbols that is emptied in constant time.
class EnsembleSymboles {
public:
    bool contient(Symbole symbole) const { return epoques_.lit(symbole) == epoque_; }

    /// False if the symbol was there already.
    bool ajoute(Symbole symbole) {
        if (contient(symbole)) return false;
        epoques_[symbole] = epoque_;
        return true;
    }

    void retire(Symbole symbole) { epoques_[symbole] = 0; }
    void vide() { ++epoque_; }

private:
    ParSymbole<std::uint64_t> epoques_;
    std::uint64_t epoque_ = 1;
};

}  // namespace talvix
