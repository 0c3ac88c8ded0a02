#pragma once

#include <optional>
#include <vector>

#include "kb/base_index.h"
#include "kb/bases.h"

namespace talvix {

/// The "Minimale" navigation: the candidate rules that need the fewest questions are tried first.
class OrdreMinimal {
public:
    OrdreMinimal(const BaseConnaissances& base, BaseTravail& travail) : base_(base), travail_(travail) {}

    /// Measures the variable's candidates in turn, and moves each that is no dearer than the best so
    /// far to the front.
    void ordonne_candidats(NomVariable variable);

private:
    using Lien = BaseIndex::Lien;

    const BaseIndex& index_a_jour();
    void met_en_tete(NomVariable variable, const std::vector<Lien>& regles);

    /// The questions that a rule may lead to, counted no further than the bound.
    Entier cout_premisses(const BaseIndex& index, Symbole regle, Entier borne);
    Entier cout_variable(const BaseIndex& index, NomVariable variable, Entier borne);

    const BaseConnaissances& base_;
    BaseTravail& travail_;

    /// Of all domains, so that it lasts until the rules change.
    std::optional<BaseIndex> index_;
    std::uint64_t version_indexee_ = 0;
    EnsembleSymboles domaines_actifs_;
    /// Each variable counts once for a candidate, which also ends cycles.
    EnsembleSymboles variables_vues_;
};

}  // namespace talvix
