/*
 * Converts numbers to and from text. Reading relies on std::from_chars, with the base prefixes and
 * out-of-range values handled around it. For writing, small whole numbers are printed as integers;
 * any other magnitude is expanded into a Decimal, cut or rounded to the digits wanted, laid out
 * with or without an exponent, and given its sign last.
 */
#include "platform/nombres.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace talvix {
namespace {

/// A positive number as 0.chiffres × 10^exposant, without trailing zeros.
class Decimal {
public:
    // Zero must not come here; the callers print it as a small integer. 1234.5 is written as
    // 1.2345…e+03 and becomes 0.12345 × 10^4, hence the 1 added to the exponent. Trailing zeros
    // stay until tronque or arrondit.
    explicit Decimal(double positif) {
        // So many digits that the library's own rounding cannot reach those that are kept.
        constexpr int precision = 60;
        std::array<char, precision + 10> tampon{};
        const char* fin =
            std::to_chars(tampon.begin(), tampon.end(), positif, std::chars_format::scientific, precision)
                .ptr;
        // One digit, the point, the decimals and the "e" come before the sign.
        const char* signe_exposant = &tampon[precision + 3];
        chiffres_.append(1, tampon[0]).append(&tampon[2], precision);
        std::from_chars(signe_exposant + 1, fin, exposant_);
        exposant_ = 1 + (*signe_exposant == '-' ? -exposant_ : exposant_);
    }

    int exposant() const { return exposant_; }

    Decimal& tronque(int nombre) {
        chiffres_.resize(static_cast<std::size_t>(nombre));
        chiffres_.erase(chiffres_.find_last_not_of('0') + 1);
        return *this;
    }

    /// Half up.
    Decimal& arrondit(int nombre) {
        // The digit at this position must exist, so round only once, on the full expansion.
        if (chiffres_[static_cast<std::size_t>(nombre)] < '5') return tronque(nombre);
        chiffres_.resize(static_cast<std::size_t>(nombre));
        // A carry turns final 9s into zeros, which are dropped: 12996 rounded to 4 digits becomes
        // 1299, then 12, then 13. If only 9s were kept, the number becomes 1 with the exponent one
        // higher.
        chiffres_.erase(chiffres_.find_last_not_of('9') + 1);
        if (chiffres_.empty()) {
            chiffres_.push_back('0');
            ++exposant_;
        }
        ++chiffres_.back();
        return *this;
    }

    Texte fixe() const {
        const auto places = static_cast<std::size_t>(std::abs(exposant_));
        if (exposant_ <= 0) return "0." + Texte(places, '0') + chiffres_;
        // The digits end before the point: 12 with exponent 4 gives 1200.
        if (places >= chiffres_.size()) return chiffres_ + Texte(places - chiffres_.size(), '0');
        return chiffres_.substr(0, places) + '.' + chiffres_.substr(places);
    }

    Texte scientifique() const {
        const int puissance = std::abs(exposant_ - 1);
        return chiffres_.substr(0, 1) + '.' + (chiffres_.size() > 1 ? chiffres_.substr(1) : "0") +
               (exposant_ > 0 ? "E+" : "E-") + (puissance < 10 ? "0" : "") + std::to_string(puissance);
    }

private:
    Texte chiffres_;
    int exposant_ = 0;
};

// The bound lets the callers cast to int without overflow.
bool est_petit_entier(double valeur) { return std::abs(valeur) < 1e9 && valeur == std::trunc(valeur); }

Texte avec_signe(double valeur, const Texte& magnitude) { return valeur < 0 ? '-' + magnitude : magnitude; }

/// Whether a real text that lies outside the range of doubles is too large rather than too small.
bool est_trop_grand(std::string_view reel) {
    const std::string_view mantisse = reel.substr(0, reel.find_first_of("eE"));
    // The place of the first nonzero digit relative to the point: 3 for "123", -3 for "0.0001". A
    // leading "-" shifts both positions and cancels out.
    const double ordre = static_cast<double>(std::min(mantisse.find('.'), mantisse.size())) -
                         static_cast<double>(mantisse.find_first_of("123456789"));
    // A double, because an exponent of many digits would overflow an integer.
    double exposant = 0;
    for (const char c : reel.substr(mantisse.size()))
        if (est_chiffre(c)) exposant = 10 * exposant + (c - '0');
    return (reel.find('-', 1) == std::string_view::npos ? ordre + exposant : ordre - exposant) > 0;
}

}  // namespace

std::optional<NombreLu<std::uint64_t>> lit_naturel(std::string_view texte) {
    int base = 10;
    if (texte.starts_with("0x") || texte.starts_with("0X")) base = 16;
    if (texte.starts_with("0o") || texte.starts_with("0O")) base = 8;
    const std::string_view chiffres = texte.substr(base == 10 ? 0 : 2);
    // On overflow from_chars leaves this value as it is and still passes over all the digits.
    auto valeur = std::numeric_limits<std::uint64_t>::max();
    const auto [fin, erreur] = std::from_chars(chiffres.begin(), chiffres.end(), valeur, base);
    if (erreur == std::errc::invalid_argument) return std::nullopt;
    // The length includes the prefix: "0x1F" gives 31 and 4.
    return NombreLu<std::uint64_t>{valeur, static_cast<std::size_t>(fin - texte.begin())};
}

std::optional<std::uint64_t> en_naturel(std::string_view texte) {
    const auto lu = lit_naturel(texte);
    if (!lu || lu->longueur != texte.size()) return std::nullopt;
    return lu->valeur;
}

std::optional<NombreLu<double>> lit_reel(std::string_view texte) {
    // The library would also read "inf" and "nan".
    const std::string_view magnitude = texte.substr(texte.starts_with('-') ? 1 : 0);
    if (magnitude.empty() || (!est_chiffre(magnitude[0]) && magnitude[0] != '.')) return std::nullopt;
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.begin(), texte.end(), valeur);
    if (erreur == std::errc::invalid_argument) return std::nullopt;
    const std::string_view lu(texte.begin(), fin);
    // A number that is too small keeps the 0 set above.
    if (erreur == std::errc::result_out_of_range && est_trop_grand(lu))
        valeur = std::numeric_limits<double>::infinity();
    return NombreLu<double>{valeur, lu.size()};
}

Texte texte_reel(double valeur) {
    if (est_petit_entier(valeur)) return std::to_string(static_cast<int>(valeur));
    // Rounded up, the very largest doubles would give a text that no longer reads as a double.
    constexpr double plus_grand_relisible = 1.7976931348e308;
    Decimal decimal(std::min(std::abs(valeur), plus_grand_relisible));
    decimal.arrondit(11);
    // Tested after rounding, which can raise the exponent: 999999999.999 becomes 1.0E+09.
    return avec_signe(valeur, std::abs(decimal.exposant()) < 10 ? decimal.fixe() : decimal.scientifique());
}

Texte texte_reel_fixe(double valeur) {
    if (est_petit_entier(valeur)) return std::to_string(static_cast<int>(valeur));
    const double magnitude = std::abs(valeur);
    Decimal decimal(magnitude);
    // Cut, not rounded; zeros fill the places up to the point.
    if (magnitude >= 1e7) return avec_signe(valeur, decimal.tronque(19).fixe());
    // The digits before the point plus ten decimals: 14 digits for 1234.5. At 7e-11 the count is
    // 0, and the carry alone gives 0.0000000001.
    if (magnitude >= 5e-11) return avec_signe(valeur, decimal.arrondit(decimal.exposant() + 10).fixe());
    if (magnitude >= 1e-11) return avec_signe(valeur, "0.0000000000");
    // Smaller still, the first nonzero digit is shown however far down: 3.7e-12 gives
    // 0.000000000003.
    return avec_signe(valeur, decimal.tronque(1).fixe());
}

}  // namespace talvix
