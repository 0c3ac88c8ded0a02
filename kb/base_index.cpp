/*
 * Builds two relations in one pass over the accepted rules: the variables that plain premises
 * seek, and those that conclusions settle. Collecte drops the repeats while the links are gathered
 * in rule order. Only when all are there is the first relation grouped by rule and the second by
 * variable, since grouping sizes its storage from the complete list.
 */
#include "kb/base_index.h"

#include <set>

namespace talvix {
namespace {

using Lien = BaseIndex::Lien;

// A lazy view into the rule's own premises: the rule must outlive it, and repeated variables are
// still in it.
auto variables_cherchees(const Rule& regle) {
    return regle.premisses | std::views::filter([](const Condition& premisse) {
               return std::holds_alternative<Cond>(premisse);
           }) |
           std::views::transform([](const Condition& premisse) { return std::get<Cond>(premisse).variable; });
}

/// Collects links without repeats. Only rules with a namesake need the slow test.
class Collecte {
public:
    explicit Collecte(std::vector<Lien>& liens) : liens_(liens) {}

    void ajoute(Symbole regle, Symbole domaine, bool a_un_homonyme, auto&& variables) {
        // A set emptied for each rule is enough when its name is unique. Namesakes may lie far
        // apart in the table, so des_homonymes_ is kept across rules.
        de_cette_regle_.vide();
        for (const NomVariable variable : variables) {
            const Lien lien{regle, domaine, variable};
            if (a_un_homonyme ? des_homonymes_.insert(lien).second : de_cette_regle_.ajoute(variable))
                liens_.push_back(lien);
        }
    }

private:
    std::vector<Lien>& liens_;
    EnsembleSymboles de_cette_regle_;
    std::set<Lien> des_homonymes_;
};

// The domain is not compared. A namesake in another domain merely brings the slower test, because
// its links differ by domain anyway.
bool a_un_homonyme(const BaseConnaissances& base, const Rule& regle) {
    return base.rule.trouve(regle.nom_regle, [&](const Rule& autre) { return &autre != &regle; }) != nullptr;
}

}  // namespace

BaseIndex::BaseIndex(const BaseConnaissances& base, const std::function<bool(const Texte&)>& accepte) {
    Collecte premisses(premisses_.liens);
    Collecte conclusions(conclusions_.liens);
    for (const Rule& regle : base.rule.parcourt()) {
        if (!accepte(regle.domaine)) continue;
        const Symbole domaine(regle.domaine);
        const bool homonyme = a_un_homonyme(base, regle);
        premisses.ajoute(regle.nom_regle, domaine, homonyme, variables_cherchees(regle));
        conclusions.ajoute(regle.nom_regle, domaine, homonyme, variables_conclues(regle));
    }
    premisses_.groupe_par(&Lien::regle);
    conclusions_.groupe_par(&Lien::variable);
}

// A counting sort, which keeps the order within each group.
void BaseIndex::Relation::groupe_par(Symbole Lien::* cle) {
    // For the keys a, b, a the sizes are 2 and 1: a gets the places from 0, b the place 2, and the
    // result is a, a, b.
    ParSymbole<std::uint32_t> tailles;
    for (const Lien& lien : liens) ++tailles[lien.*cle];
    groupes_.resize(liens.size());
    std::uint32_t libre = 0;
    for (const Lien& lien : liens) {
        Tranche& tranche = tranches_[lien.*cle];
        // An end of 0 marks a key not met yet, for the first link placed raises it to at least 1.
        if (tranche.fin == 0) {
            tranche = {libre, libre};
            libre += tailles.lit(lien.*cle);
        }
        groupes_[tranche.fin++] = lien;
    }
}

}  // namespace talvix
