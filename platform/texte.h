// Texts are cp1252, one byte a character. This is the only place that knows how they map to Unicode.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvix {

/// cp1252 bytes without NUL; LF ends a line.
using Texte = std::string;

/// Stands for a character that cp1252 lacks.
inline constexpr char remplacement = '?';

/// The characters of the bytes 0x80 to 0x9F. The five unassigned bytes keep their own number, so
/// that every byte survives a round trip.
inline constexpr std::u32string_view cp1252_de_80_a_9f = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

constexpr char32_t vers_unicode(char octet) {
    const auto code = static_cast<unsigned char>(octet);
    return code >= 0x80 && code < 0xA0 ? cp1252_de_80_a_9f[code - 0x80] : code;
}

/// The byte of a character, if cp1252 has it.
constexpr std::optional<char> vers_cp1252(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF)) return static_cast<char>(caractere);
    const auto rang = cp1252_de_80_a_9f.find(caractere);
    if (rang == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + rang);
}

/// Takes one character off a non-empty UTF-8 text; a malformed sequence gives U+FFFD.
constexpr char32_t prend_caractere_utf8(std::string_view& utf8) {
    constexpr char32_t malforme = 0xFFFD;
    const auto tete = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (tete < 0x80) return tete;
    if (tete < 0xC2) return malforme;
    int suite = 1 + int{tete >= 0xE0} + int{tete >= 0xF0};
    char32_t caractere = tete & (0x3FU >> suite);
    for (; suite > 0; --suite, utf8.remove_prefix(1)) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return malforme;
        caractere = caractere << 6 | static_cast<char32_t>(utf8.front() & 0x3F);
    }
    return caractere;
}

std::string vers_utf8(std::string_view texte);

/// Characters that cp1252 lacks become `remplacement`.
Texte depuis_utf8(std::string_view utf8);

/// A UTF-8 literal turned into cp1252; one that does not fit cp1252 does not compile.
template <std::size_t N>
struct LitteralCp1252 {
    std::array<char, N> octets{};
    std::size_t taille = 0;

    consteval LitteralCp1252(const char (&utf8)[N]) {
        for (std::string_view reste(utf8, N - 1); !reste.empty();) {
            const auto octet = vers_cp1252(prend_caractere_utf8(reste));
            if (!octet) throw "cp1252 lacks a character of this literal";
            octets[taille++] = *octet;
        }
    }
};

template <LitteralCp1252 litteral>
consteval std::string_view operator""_t() {
    return {litteral.octets.data(), litteral.taille};
}

}  // namespace talvix
