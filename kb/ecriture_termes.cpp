/*
 * Turns terms and whole databases into text by recursion over their types. An Ecrivain appends to
 * one string: for a struct it writes the name, then the members that champs lists, each through
 * the overload of ecrit that fits its type. Variants pass on to the alternative they hold, and
 * boxes to their content. The text is moved out only at the end, so an error on the way yields
 * none at all.
 */
#include "kb/ecriture_termes.h"

#include "kb/champs.h"
#include "platform/lecture.h"

namespace talvix {
namespace {

class Ecrivain {
public:
    Texte texte() && { return std::move(sortie_); }

    void ecrit_lignes(auto&& faits, std::string_view ponctuation = "") {
        for (const auto& fait : faits) {
            const std::size_t debut = sortie_.size();
            ecrit(fait);
            sortie_ += ponctuation;
            // Counts the punctuation but not the line end. One fact that is too long stops the
            // whole text, not just its own line.
            if (sortie_.size() - debut > longueur_maximale_ligne) throw Erreur(CodeErreur::ligne_trop_longue);
            sortie_ += '\n';
        }
    }

    template <Terme T>
    void ecrit(const T& terme) {
        sortie_ += T::nom;
        // A term without members is its bare name, as in cls.
        if constexpr (!std::is_empty_v<T>) {
            std::apply([&](const auto&... champ) { ecrit_arguments(champ...); }, champs(terme));
        }
    }

    template <class... Alternatives>
    void ecrit(const std::variant<Alternatives...>& terme) {
        std::visit([&](const auto& alternative) { ecrit(alternative); }, terme);
    }

private:
    void ecrit_arguments(const auto& premier, const auto&... autres) {
        sortie_ += '(';
        ecrit(premier);
        ((sortie_ += ',', ecrit(autres)), ...);
        sortie_ += ')';
    }

    template <class T>
    void ecrit(const Boite<T>& boite) {
        verifie_pile();
        ecrit(*boite);
    }

    template <class T>
    void ecrit(const std::vector<T>& liste) {
        sortie_ += '[';
        for (const T& element : liste) {
            // The loop variable refers to the stored element, so its address tells the first one,
            // which takes no comma.
            if (&element != liste.data()) sortie_ += ',';
            ecrit(element);
        }
        sortie_ += ']';
    }

    void ecrit(const Texte& texte) {
        sortie_ += '"';
        // Line ends become escapes because a fact must stay on one line; a bare quote would end
        // the text early when it is read back.
        for (const char c : texte) {
            switch (c) {
                case '\n': sortie_ += "\\n"; break;
                case '\r': sortie_ += "\\r"; break;
                case '"': sortie_ += "\\\""; break;
                case '\\': sortie_ += "\\\\"; break;
                default: sortie_ += c;
            }
        }
        sortie_ += '"';
    }

    void ecrit(GenreDemon genre) {
        sortie_ += '\'';
        // A quote or a backslash goes out bare, as ''' or '\', since the reader takes the
        // character after the opening quote as it comes.
        switch (const auto c = static_cast<char>(genre)) {
            case '\n': sortie_ += "\\n"; break;
            case '\r': sortie_ += "\\r"; break;
            case '\0': sortie_ += "\\0"; break;
            default: sortie_ += c;
        }
        sortie_ += '\'';
    }

    void ecrit(Symbole symbole) { ecrit(symbole.texte()); }
    void ecrit(Entier entier) { sortie_ += std::to_string(entier); }
    void ecrit(CleOption cle) { ecrit(static_cast<Entier>(cle)); }
    void ecrit(double reel) { sortie_ += texte_reel(reel); }
    void ecrit(Comparateur comparateur) {
        // The enumerator's value is its index in the table. The reader turns the index back into
        // the enumerator, so both orders must agree.
        sortie_ += noms_des_comparateurs[static_cast<std::size_t>(comparateur)];
    }

    Texte sortie_;
};

Texte terme_seul(const auto& terme) {
    Ecrivain ecrivain;
    ecrivain.ecrit(terme);
    return std::move(ecrivain).texte();
}

Texte lignes_de_faits(auto&& faits) {
    Ecrivain ecrivain;
    ecrivain.ecrit_lignes(faits, ".");
    return std::move(ecrivain).texte();
}

}  // namespace

Texte ecrit_terme(const Expression& expression) { return terme_seul(expression); }
Texte ecrit_terme(const Condition& condition) { return terme_seul(condition); }
Texte ecrit_terme(const Instruction& instruction) { return terme_seul(instruction); }

Texte ecrit_base(const BaseConnaissances& base) {
    Ecrivain ecrivain;
    pour_chaque_genre(base, [&](const auto& table) { ecrivain.ecrit_lignes(table.parcourt()); });
    return std::move(ecrivain).texte();
}

Texte ecrit_faits(const BaseTravail& travail) { return lignes_de_faits(travail.fait.parcourt()); }

Texte ecrit_faits_var(const BaseTravail& travail, NomVariable variable) {
    return lignes_de_faits(travail.fait.cherche(variable));
}

}  // namespace talvix
