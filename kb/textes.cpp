/*
 * These functions cut texts into tokens or separated pieces, drop repeated texts and match
 * patterns, mostly by shrinking a view from its front. The character tests decide where a name or
 * number stops; `coupe_jeton` uses them to take one token and `texte_en_mots` repeats it until
 * nothing is left. The cut pieces are views, so the caller must keep the underlying text alive and
 * unchanged while using them.
 */
#include "kb/textes.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "platform/nombres.h"

namespace talvix {
namespace {

constexpr auto absent = std::string_view::npos;

/// The high letters are those of the IBM PC character set; existing sources rely on them.
bool commence_un_nom(char c) {
    // Where `char` is signed, bytes from 0x80 up are negative, so the range test on high letters
    // needs the unsigned value.
    const auto octet = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (octet >= 0x81 && octet <= 0xAA && octet != 0x9C && octet != 0xA8);
}

bool continue_un_nom(char c) { return commence_un_nom(c) || est_chiffre(c); }

// False past the end, so callers may look one or two characters ahead without checking the length.
bool figure_a(std::string_view texte, std::size_t position, std::string_view caracteres) {
    return position < texte.size() && caracteres.find(texte[position]) != absent;
}

/// Where the run of accepted characters that starts at `position` ends.
std::size_t fin_de_suite(std::string_view texte, std::size_t position, bool (*accepte)(char)) {
    while (position < texte.size() && accepte(texte[position])) ++position;
    return position;
}

/// An exponent mark belongs to the number even when no digit follows it.
std::size_t longueur_reel(std::string_view texte) {
    std::size_t fin = fin_de_suite(texte, 0, est_chiffre);
    if (figure_a(texte, fin, ".")) fin = fin_de_suite(texte, fin + 1, est_chiffre);
    if (!figure_a(texte, fin, "eE")) return fin;
    return fin_de_suite(texte, fin + (figure_a(texte, fin + 1, "+-") ? 2 : 1), est_chiffre);
}

// A whole number followed by a point or exponent mark counts as a real only if a digit comes next,
// perhaps after "-". So "12.5" is one token of length 4, but "12." gives 2 and leaves the point as
// the next token. A number that does not fit 32 bits is measured as a real at once.
std::size_t longueur_nombre(std::string_view texte) {
    const auto entier = lit_naturel(texte);
    if (!entier || !std::in_range<std::uint32_t>(entier->valeur)) return longueur_reel(texte);
    const std::size_t fin = entier->longueur;
    const std::size_t apres_marque = fin + (figure_a(texte, fin + 1, "-") ? 2 : 1);
    const bool est_reel = figure_a(texte, fin, ".eE") && figure_a(texte, apres_marque, "0123456789");
    return est_reel ? longueur_reel(texte) : fin;
}

}  // namespace

bool est_nom(std::string_view texte) {
    return !texte.empty() && commence_un_nom(texte.front()) && std::ranges::all_of(texte, continue_un_nom);
}

std::optional<std::string_view> coupe_jeton(std::string_view& texte) {
    texte.remove_prefix(fin_de_suite(texte, 0, est_blanc));
    if (texte.empty()) return std::nullopt;
    // One character is the fallback for signs and punctuation. The two tests below exclude each
    // other, since no digit starts a name: "x1+2" gives "x1", "+" and "2".
    std::size_t longueur = 1;
    if (est_chiffre(texte.front())) longueur = longueur_nombre(texte);
    if (commence_un_nom(texte.front())) longueur = fin_de_suite(texte, 0, continue_un_nom);
    const std::string_view jeton = texte.substr(0, longueur);
    texte.remove_prefix(longueur);
    return jeton;
}

std::vector<std::string_view> texte_en_mots(std::string_view texte) {
    std::vector<std::string_view> mots;
    while (const auto mot = coupe_jeton(texte)) mots.push_back(*mot);
    return mots;
}

std::vector<std::string_view> coupe_texte(char separateur, std::string_view texte) {
    std::vector<std::string_view> morceaux;
    for (;;) {
        // On a text of blanks the search returns `npos`; the minimum turns that into the size,
        // because removing more than the view holds is undefined.
        texte.remove_prefix(std::min(texte.find_first_not_of(" \t\n"), texte.size()));
        const std::size_t fin = texte.find(separateur);
        const std::string_view morceau = texte.substr(0, fin);
        // With nothing but spaces, `npos + 1` wraps to 0 and the piece becomes empty.
        morceaux.push_back(morceau.substr(0, morceau.find_last_not_of(' ') + 1));
        // The test comes after the push, so a final separator still yields an empty piece: "a, b
        // ," gives "a", "b" and "".
        if (fin == absent) return morceaux;
        texte.remove_prefix(fin + 1);
    }
}

std::vector<Texte> sans_doublons(const std::vector<Texte>& textes) {
    std::vector<Texte> distincts;
    // The views refer to the input strings, not to `distincts`, whose strings may move when the
    // vector grows.
    std::unordered_set<std::string_view> vus;
    // Going backwards, the first sighting is the last occurrence; the final reversal restores the
    // order. For a, b, a the walk keeps a, b and the result is b, a.
    for (const Texte& texte : textes | std::views::reverse)
        if (vus.insert(texte).second) distincts.push_back(texte);
    std::ranges::reverse(distincts);
    return distincts;
}

bool correspond_motif(std::string_view motif, std::string_view texte) {
    while (!motif.empty()) {
        // A wildcard that faces its own character is that character, not a wildcard.
        if (!texte.empty() && (motif.front() == texte.front() || motif.front() == '?')) {
            motif.remove_prefix(1);
            texte.remove_prefix(1);
            continue;
        }
        // This also ends the match when the text has run out before an ordinary character or a
        // "?".
        if (motif.front() != '*') return false;
        motif.remove_prefix(1);
        if (motif.empty()) return true;
        if (motif.front() == '?') continue;
        // Between two "*", a "?" is an ordinary character.
        const std::size_t etoile = motif.find('*');
        // The literal stops at the next "*", otherwise at the next "?", otherwise at the end of
        // the pattern. For "a*c" against "abbc", the literal "c" is found at position 2 of "bbc",
        // and both views end up empty.
        const std::string_view litteral = motif.substr(0, etoile != absent ? etoile : motif.find('?'));
        const std::size_t position = texte.find(litteral);
        if (position == absent) return false;
        motif.remove_prefix(litteral.size());
        texte.remove_prefix(position + litteral.size());
    }
    return texte.empty();
}

}  // namespace talvix
