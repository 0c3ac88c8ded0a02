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

    /// Measures the candidates just selected for a variable, in the order of the rules. Each that is no
    /// dearer than the best so far goes to the front of the pending ones, the others to their end.
    void ordonne_candidats(NomVariable variable, std::vector<Selectionnee> candidats);

private:
    using Lien = BaseIndex::Lien;

    const BaseIndex& index_a_jour();
    std::vector<Lien> regles_a_avancer(NomVariable variable);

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
