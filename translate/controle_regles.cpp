#include "translate/controle_regles.h"

#include <algorithm>
#include <vector>

#include "kb/ecriture_termes.h"
#include "platform/formate.h"

namespace talvix {
namespace {

struct Regle {
    /// The first rule of its name, which stands for all its namesakes.
    const Rule* regle;
    /// One bit for each premise, the same for equal premises: it rules most pairs out at once.
    std::uint64_t empreinte = 0;
};

std::vector<Regle> regles_a_comparer(const BaseConnaissances& base) {
    std::vector<Regle> regles;
    for (const Rule& stockee : base.rule.parcourt()) {
        Regle& nouvelle = regles.emplace_back(Regle{base.rule.trouve(stockee.nom_regle)});
        for (const Condition& premisse : nouvelle.regle->premisses)
            nouvelle.empreinte |= std::uint64_t{1} << std::hash<Texte>{}(ecrit_terme(premisse)) % 64;
    }
    return regles;
}

/// If the premises of `partie` occur in that order among those of `tout`: how many follow the last.
std::optional<std::ptrdiff_t> reste_apres(const Regle& partie, const Regle& tout) {
    if ((partie.empreinte & ~tout.empreinte) != 0) return std::nullopt;
    const ListeConditions& premisses = tout.regle->premisses;
    auto reste = premisses.begin();
    for (const Condition& premisse : partie.regle->premisses) {
        reste = std::find(reste, premisses.end(), premisse);
        if (reste == premisses.end()) return std::nullopt;
        ++reste;
    }
    return premisses.end() - reste;
}

/// Only an assignment without a written certainty is looked for.
const Expression* cherche_attribution(const Rule& regle, NomVariable variable) {
    for (const Instruction& conclusion : regle.conclusions)
        if (const auto* a = std::get_if<Attribue100>(&conclusion); a && a->variable == variable)
            return &a->expression;
    return nullptr;
}

bool conclusions_en_conflit(const Rule& premiere, const Rule& seconde) {
    return std::ranges::any_of(premiere.conclusions, [&](const Instruction& conclusion) {
        const auto attribution = en_attribution(conclusion);
        if (!attribution) return false;
        const Expression* autre = cherche_attribution(seconde, attribution->variable);
        return autre && *autre != attribution->expression;
    });
}

void compare_regles(const Regle& a, const Regle& x, Rapport& rapport) {
    if (reste_apres(a, x))
        return rapport.ajoute(formate("% inerte (%)", x.regle->nom_regle, a.regle->nom_regle));
    const auto reste = reste_apres(x, a);
    if (!reste || !conclusions_en_conflit(*a.regle, *x.regle)) return;
    rapport.ajoute(formate(*reste == 0 ? "% et % contradictoire"_t : "Vérifier la cohérence de % et %"_t,
                           a.regle->nom_regle, x.regle->nom_regle));
}

}  // namespace

Rapport examine_regles(const BaseConnaissances& base) {
    const std::vector<Regle> regles = regles_a_comparer(base);
    ParSymbole<std::size_t> a_venir;
    for (const Regle& une : regles) ++a_venir[une.regle->nom_regle];

    Rapport rapport;
    for (auto a = regles.begin(); a != regles.end(); ++a) {
        const Symbole nom = a->regle->nom_regle;
        if (--a_venir[nom] > 0) rapport.ajoute(formate("Deux règles ont le nom %"_t, nom));
        for (auto x = a + 1; x != regles.end(); ++x) compare_regles(*a, *x, rapport);
    }
    return rapport;
}

}  // namespace talvix
