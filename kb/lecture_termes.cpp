/*
 * Parses fact lines by recursive descent, driven by the types to be filled. For each line a
 * Lecteur matches the leading name to a table, then fills a new fact member by member through the
 * overloads of lit, which consume the line from the front. Any mismatch throws an Erreur, so no
 * overload has to report failure to its caller. For a file, lit_lignes repeats this line by line
 * and lets its line reader situate the error before it goes on.
 */
#include "kb/lecture_termes.h"

#include <algorithm>
#include <cmath>

#include "kb/champs.h"
#include "platform/lecture.h"

namespace talvix {
namespace {

using enum CodeErreur;

/// Out of line, to keep the frames of the recursive functions small.
[[noreturn, gnu::noinline]] void echoue(CodeErreur code) { throw Erreur(code); }

/// Reads one line. The type of what is to be filled says what must come next.
class Lecteur {
public:
    /// No text may hold a NUL, so the line ends at one.
    explicit Lecteur(std::string_view ligne) : reste_(ligne.substr(0, ligne.find('\0'))) {}

    // Reads no further than the end of the fact, so the "." that ends a line of a fact file is
    // simply left over.
    template <class Base>
    void lit_fait(Base& base) {
        const std::string_view nom = lit_nom();
        const auto ajoute_si_nomme = [&]<class UneTable>(UneTable& table) {
            if (nom != UneTable::Fait::nom) return false;
            typename UneTable::Fait fait{};
            lit_arguments(fait);
            // Comes after the arguments have been read, so a faulty line leaves the table as it
            // was.
            table.ajoute_en_fin(std::move(fait));
            return true;
        };
        if (!std::apply([&](auto&... tables) { return (ajoute_si_nomme(tables) || ...); },
                        Base::genres(base)))
            echoue(nom_inconnu);
    }

private:
    void saute_espaces() {
        while (reste_.starts_with(' ')) reste_.remove_prefix(1);
    }

    /// Takes the character if it comes right now.
    bool prend(char attendu) {
        if (!reste_.starts_with(attendu)) return false;
        reste_.remove_prefix(1);
        return true;
    }

    // Spaces stay skipped even when the character is not there.
    bool accepte(char attendu) {
        saute_espaces();
        return prend(attendu);
    }

    void exige(char attendu, CodeErreur sinon) {
        if (!accepte(attendu)) echoue(sinon);
    }

    /// Takes the characters before the first that ends the run.
    std::string_view prend_jusqua(const auto& termine) {
        const std::string_view debut(reste_.begin(), std::ranges::find_if(reste_, termine));
        reste_.remove_prefix(debut.size());
        return debut;
    }

    std::string_view lit_nom() {
        saute_espaces();
        // A space does not end a name: "find (" gives "find " with its space, which matches
        // nothing.
        return prend_jusqua([](char c) { return c == '(' || c == ')' || c == ',' || c == ']'; });
    }

    template <Terme T>
    void lit_arguments(T& terme) {
        if constexpr (std::is_empty_v<T>) {
            // Both cls and cls() are read; the writer makes the first form.
            if (accepte('(')) exige(')', separateur_attendu);
        } else {
            // The tuple holds references, so reading fills the struct itself. The order of its
            // members is thus the order in the file: moving one changes the format.
            std::apply([&](auto&... champ) { lit_entre_parentheses(champ...); }, champs(terme));
        }
    }

    void lit_entre_parentheses(auto& premier, auto&... autres) {
        exige('(', parenthese_attendue);
        lit(premier);
        ((exige(',', separateur_attendu), lit(autres)), ...);
        exige(')', separateur_attendu);
    }

    template <Terme T>
    void lit(T& terme) {
        if (lit_nom() != T::nom) echoue(nom_inconnu);
        lit_arguments(terme);
    }

    template <class... Alternatives>
    void lit(std::variant<Alternatives...>& terme) {
        const std::string_view nom = lit_nom();
        // Tries the names in turn. On a match the alternative is created in the variant and filled
        // there; the "true" then stops the search, as lit_arguments returns nothing.
        if (!((nom == Alternatives::nom && (lit_arguments(terme.template emplace<Alternatives>()), true)) ||
              ...))
            echoue(nom_inconnu);
    }

    template <class T>
    void lit(Boite<T>& boite) {
        // The nesting in the line sets the depth of the recursion, so the stack is checked at each
        // boxed term.
        verifie_pile();
        // A box's content cannot be changed, so the term is completed first and boxed afterwards.
        T terme;
        lit(terme);
        boite = std::move(terme);
    }

    template <class T>
    void lit(std::vector<T>& liste) {
        exige('[', liste_attendue);
        if (accepte(']')) return;
        // After a comma another element must follow, so a list such as ["a",] is an error.
        do lit(liste.emplace_back());
        while (accepte(','));
        exige(']', fin_de_liste_attendue);
    }

    void lit(Comparateur& comparateur) {
        const auto* nom = std::ranges::find(noms_des_comparateurs, lit_nom());
        if (nom == noms_des_comparateurs.end()) echoue(nom_inconnu);
        comparateur = static_cast<Comparateur>(nom - noms_des_comparateurs.begin());
        if (accepte('(')) exige(')', separateur_attendu);
    }

    /// The result is good until the next text is read.
    std::string_view lit_texte() {
        const auto est_special = [](char c) { return c == '"' || c == '\\'; };
        exige('"', texte_attendu);
        const std::string_view debut = prend_jusqua(est_special);
        // Without escapes the result is a view of the line itself, and nothing is copied.
        if (prend('"')) return debut;
        decode_ = debut;
        // Each turn takes one escape and the plain run after it. For a\"b the buffer holds a, then
        // a", then a"b. The loop ends at a closing quote or at the end of the line, which is an
        // error.
        while (prend('\\')) {
            decode_ += lit_echappement();
            decode_ += prend_jusqua(est_special);
        }
        if (!prend('"')) echoue(texte_attendu);
        return decode_;
    }

    /// A backslash that starts no escape stands for itself.
    char lit_echappement() {
        if (prend('n')) return '\n';
        if (prend('r')) return '\r';
        if (prend('"')) return '"';
        // Takes the second backslash of a pair if there is one. Either way one backslash results,
        // so both C:\\t and C:\t give C:\t.
        prend('\\');
        return '\\';
    }

    void lit(Texte& texte) { texte = lit_texte(); }
    void lit(Symbole& symbole) { symbole = Symbole(lit_texte()); }

    void lit(GenreDemon& genre) {
        exige('\'', caractere_attendu);
        if (reste_.empty()) echoue(caractere_attendu);
        char c = reste_.front();
        reste_.remove_prefix(1);
        // A backslash followed at once by the closing quote stays a backslash, while one before
        // any character other than n, r or 0 fails at the check for that quote.
        if (c == '\\') {
            if (prend('n'))
                c = '\n';
            else if (prend('r'))
                c = '\r';
            else if (prend('0'))
                c = '\0';
        }
        if (!prend('\'')) echoue(caractere_attendu);
        genre = GenreDemon{c};
    }

    void lit(Entier& entier) {
        const bool negatif = accepte('-');
        const auto lu = lit_naturel(reste_);
        if (!lu) echoue(entier_attendu);
        // Limits the magnitude to 2147483647 before the sign is applied, so the negation cannot
        // overflow; -2147483648 is therefore refused.
        if (!std::in_range<std::int32_t>(lu->valeur)) echoue(depassement_entier);
        const auto magnitude = static_cast<std::int32_t>(lu->valeur);
        entier = en_entier(negatif ? -magnitude : magnitude);
        reste_.remove_prefix(lu->longueur);
    }

    void lit(CleOption& cle) {
        Entier entier = 0;
        lit(entier);
        cle = CleOption{entier};
    }

    void lit(double& reel) {
        saute_espaces();
        const auto lu = lit_reel(reste_);
        if (!lu) echoue(reel_attendu);
        // An infinity is an error here and is never stored.
        if (std::isinf(lu->valeur)) echoue(arithmetique_reelle);
        reel = lu->valeur;
        reste_.remove_prefix(lu->longueur);
    }

    std::string_view reste_;
    Texte decode_;
};

// Facts go into the base as their lines are read, and nothing is undone on an error: if the third
// line fails, the facts of the first two stay. A caller that needs all or nothing must read into a
// separate base.
void lit_lignes(auto& base, const Chemin& fichier) {
    LecteurDeLignes lignes(fichier);
    while (const auto ligne = lignes.lit_ligne()) {
        try {
            lit_terme_ligne(base, *ligne);
        } catch (const Erreur& erreur) {
            throw lignes.situe(erreur);
        }
    }
}

}  // namespace

void lit_terme_ligne(BaseConnaissances& base, std::string_view ligne) { Lecteur(ligne).lit_fait(base); }
void lit_terme_ligne(BaseTravail& base, std::string_view ligne) { Lecteur(ligne).lit_fait(base); }

void lit_fichier_faits(BaseConnaissances& base, const Chemin& fichier) { lit_lignes(base, fichier); }
void lit_fichier_faits(BaseTravail& base, const Chemin& fichier) { lit_lignes(base, fichier); }

}  // namespace talvix
