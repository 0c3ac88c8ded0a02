/*
 * Converts whole texts between cp1252 and UTF-8, one character at a time.
 */
#include "platform/texte.h"

namespace talvix {

// vers_unicode indexes this table by byte minus 0x80, so it needs exactly 32 entries.
static_assert(cp1252_de_80_a_9f.size() == 32);

std::string vers_utf8(std::string_view texte) {
    std::string utf8;
    const auto ajoute = [&](char32_t octet) { utf8 += static_cast<char>(octet); };
    for (const char octet : texte) {
        const char32_t caractere = vers_unicode(octet);
        if (caractere < 0x80) {
            ajoute(caractere);
            continue;
        }
        // Two bytes are enough for é (0xE9 gives C3 A9), but € (0x20AC) takes three: E2 82 AC. No
        // cp1252 character needs four.
        if (caractere < 0x800) {
            ajoute(0xC0 | caractere >> 6);
        } else {
            ajoute(0xE0 | caractere >> 12);
            ajoute(0x80 | (caractere >> 6 & 0x3F));
        }
        ajoute(0x80 | (caractere & 0x3F));
    }
    return utf8;
}

// Each step removes at least one byte, so malformed input also comes to an end.
Texte depuis_utf8(std::string_view utf8) {
    Texte texte;
    while (!utf8.empty()) texte += vers_cp1252(prend_caractere_utf8(utf8)).value_or(remplacement);
    return texte;
}

}  // namespace talvix
