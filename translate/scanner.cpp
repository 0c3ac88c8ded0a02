/*
 * Cuts a source into tokens and notes its names and strings in the base's lists along the way. The
 * main loop skips blanks, then reads one comment or token, while reste_ shrinks and position_
 * advances with it. A fault in the source ends the scan with an ErreurSource, whereas a number or
 * a text too large throws an Erreur. Either way, what was already noted in the lists stays there.
 */
#include "translate/scanner.h"

#include <algorithm>
#include <cmath>

#include "kb/textes.h"

namespace talvix {
namespace {

constexpr auto absent = std::string_view::npos;

class Scanner {
public:
    // The text ends at its first null character. Without one, find() returns npos and substr()
    // keeps everything.
    Scanner(std::string_view source, BaseListes& listes)
        : reste_(source.substr(0, source.find('\0'))), listes_(listes) {}

    // Callable only on a temporary, since it gives the tokens away.
    std::variant<ListeJetons, ErreurSource> decoupe() && {
        for (saute_blancs(); !reste_.empty(); saute_blancs()) {
            debut_ = position_;
            if (auto erreur = reste_.starts_with('!') ? saute_commentaire() : lit_jeton()) return *erreur;
        }
        return std::move(jetons_);
    }

private:
    using Echec = std::optional<ErreurSource>;

    // Moves the position without touching reste_, for characters already taken off it. The sum is
    // tested before it is narrowed: 10 characters from position 32760 would make 32770, and throw.
    void compte(std::size_t caracteres) {
        if (!std::in_range<Entier>(static_cast<std::size_t>(position_) + caracteres))
            throw Erreur(CodeErreur::depassement_entier,
                         "Le texte dépasse 32767 caractères. Une source plus longue peut être coupée en "
                         "plusieurs bases, réunies par REQUIRE."_t);
        position_ = static_cast<Entier>(position_ + static_cast<Entier>(caracteres));
    }

    void avance(std::size_t caracteres) {
        compte(caracteres);
        reste_.remove_prefix(caracteres);
    }

    std::size_t nombre_de_blancs() const {
        return static_cast<std::size_t>(std::ranges::find_if_not(reste_, est_blanc) - reste_.begin());
    }

    /// From the first unusual blank on, the rest of a run takes no positions.
    void saute_blancs() {
        // After a space, an unusual blank and another space, reste_ is three characters shorter
        // but the position has moved by one. min() handles a text that is blank to its end, where
        // the search returns npos.
        avance(std::min(reste_.find_first_not_of(" \t\n"), reste_.size()));
        reste_.remove_prefix(nombre_de_blancs());
    }

    Echec saute_commentaire() {
        const Texte a_la_fin("commentaire à la fin"_t);
        const std::size_t fin = reste_.find('!', 1);
        if (fin == absent) return ErreurSource{{"Commentaire sans fin", a_la_fin}, debut_, true};
        // A comment may not be the last thing in the text. all_of() is true for an empty rest, so
        // one that closes on the very last character is refused as well.
        if (std::ranges::all_of(reste_.substr(fin + 1), est_blanc))
            return ErreurSource{{a_la_fin}, debut_, true};
        avance(fin + 1);
        return std::nullopt;
    }

    Echec lit_jeton() {
        if (reste_.starts_with('"')) return lit_chaine();
        // coupe_jeton() takes the word off reste_, so below it only remains to be counted, with
        // compte() and not avance().
        const std::string_view mot = coupe_jeton(reste_).value_or("");
        // Tried before the word is classed, or "<=" would come out as "<" and "=". A joined
        // operator has already been counted, hence the return ahead of compte().
        if (const auto operateur = complete_operateur(mot)) {
            jetons_.push_back({*operateur, debut_});
            return std::nullopt;
        }
        const auto lexeme = classe_jeton(mot);
        if (!lexeme) return ErreurSource{{"objet inconnu"}, debut_, true};
        jetons_.push_back(*lexeme);
        compte(mot.size());
        return std::nullopt;
    }

    Echec lit_chaine() {
        const std::size_t fin = reste_.find('"', 1);
        if (fin == absent) return ErreurSource{{Texte("chaîne_non_fermée"_t)}, debut_};
        // fin is counted from the opening quote: for "ab" it is 3, the content has 2 characters
        // and 4 are taken. The next quote always closes the string, and line ends may occur inside
        // it.
        const Symbole contenu(reste_.substr(1, fin - 1));
        listes_.note_chaine(contenu);
        jetons_.push_back({Jeton::str, debut_, contenu});
        avance(fin + 1);
        return std::nullopt;
    }

    /// Takes the second character of an operator such as "<=", even across blanks.
    std::optional<Jeton> complete_operateur(std::string_view premier) {
        if (premier != "=" && premier != "<" && premier != ">" && premier != "~") return std::nullopt;
        const std::string_view second = reste_.substr(nombre_de_blancs(), 1);
        const auto operateur = second.empty() ? std::nullopt : mot_cle(Texte(premier).append(second));
        if (operateur) {
            // Counts the first character, already off reste_, then the blanks, then the second. "<
            // =" at position 10 gives a token at 10 and leaves the position at 13. When the pair
            // is no operator nothing is taken, and lit_jeton() goes on with the first character
            // alone.
            compte(1);
            saute_blancs();
            avance(1);
        }
        return operateur;
    }

    std::optional<Lexeme> classe_jeton(std::string_view mot) {
        // Keywords come before names, so an identifier cannot be spelled like one.
        if (const auto genre = mot_cle(mot)) return Lexeme{*genre, debut_};
        if (est_nom(mot)) {
            const Symbole identificateur(mot);
            listes_.note_symbole(identificateur);
            return Lexeme{Jeton::id, debut_, identificateur};
        }
        // 40000 fits in 32 bits but not in Entier, and throws. A number beyond 32 bits, such as
        // 5000000000, is not stopped here and goes on to be read as a real.
        if (const auto entier = en_naturel(mot); entier && std::in_range<std::uint32_t>(*entier)) {
            if (!std::in_range<Entier>(*entier))
                throw Erreur(CodeErreur::depassement_entier,
                             formate("L'entier % dépasse 32767. Il peut s'écrire comme un réel : %.0"_t, mot,
                                     *entier));
            return Lexeme{Jeton::int_, debut_, {}, static_cast<double>(*entier)};
        }
        const auto reel = lit_reel(mot);
        if (!reel) return std::nullopt;
        // A real too large for a double must not enter the tokens as infinity.
        if (std::isinf(reel->valeur)) throw Erreur(CodeErreur::arithmetique_reelle);
        return Lexeme{Jeton::real, debut_, {}, reel->valeur};
    }

    std::string_view reste_;
    BaseListes& listes_;
    ListeJetons jetons_;
    /// Of the text not yet read, and of the token or comment being read.
    Entier position_ = 0;
    Entier debut_ = 0;
};

}  // namespace

std::variant<ListeJetons, ErreurSource> decoupe_jetons(std::string_view source, BaseListes& listes) {
    return Scanner(source, listes).decoupe();
}

}  // namespace talvix
