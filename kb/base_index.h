#pragma once

#include <functional>
#include <span>
#include <vector>

#include "kb/bases.h"

namespace talvix {

/// Relates rules to their variables, as the base stood when the index was built. Rules that share
/// their name and domain count as one. Every list is in the order of the rules, without repeats.
class BaseIndex {
public:
    struct Lien {
        Symbole regle;
        Symbole domaine;
        NomVariable variable;

        auto operator<=>(const Lien&) const = default;
    };

    /// Indexes the rules whose domain is accepted.
    BaseIndex(const BaseConnaissances& base, const std::function<bool(const Texte& domaine)>& accepte);

    /// The variables of plain premises; an alternative (OR) gives none.
    std::span<const Lien> parcourt_variable_cherchee() const { return premisses_.liens; }
    std::span<const Lien> cherche_variable_cherchee(Symbole regle) const { return premisses_.de(regle); }

    /// The rules that conclude on a variable.
    std::span<const Lien> cherche_regle_sur_var(NomVariable variable) const {
        return conclusions_.de(variable);
    }

private:
    /// Links, and the same links grouped by one of their fields.
    class Relation {
    public:
        std::vector<Lien> liens;

        void groupe_par(Symbole Lien::* cle);
        std::span<const Lien> de(Symbole cle) const {
            const auto [debut, fin] = tranches_.lit(cle);
            return std::span(groupes_).subspan(debut, fin - debut);
        }

    private:
        struct Tranche {
            std::uint32_t debut = 0;
            std::uint32_t fin = 0;
        };
        std::vector<Lien> groupes_;
        ParSymbole<Tranche> tranches_;
    };

    Relation premisses_;
    Relation conclusions_;
};

}  // namespace talvix
