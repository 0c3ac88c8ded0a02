#include "translate/controle_architecture.h"

#include <algorithm>
#include <vector>

#include "kb/base_index.h"
#include "platform/formate.h"

namespace talvix {
namespace {

using Lien = BaseIndex::Lien;
using Liens = std::span<const Lien>;

void signale_insolubles(const BaseConnaissances& base, const BaseIndex& index, Rapport& rapport) {
    for (const Lien& premisse : index.parcourt_variable_cherchee()) {
        if (base.question.trouve(premisse.variable) || base.question2.trouve(premisse.variable)) continue;
        const auto resout = [&](const Lien& conclusion) {
            return conclusion.domaine == premisse.domaine && conclusion.regle != premisse.regle;
        };
        if (std::ranges::any_of(index.cherche_regle_sur_var(premisse.variable), resout)) continue;
        rapport.ajoute(formate("Il n'y a pas de possibilité de résoudre % (%) dans le domaine %"_t,
                               premisse.variable, premisse.regle, premisse.domaine));
    }
}

/// Follows every path from the sought variable, through the rules that conclude on a variable to
/// the variables of their premises. The path is a stack of its own, since it may hold every rule.
///
/// Whether anything is reported below a rule does not depend on the path to it: it is, exactly when
/// the rule leads to the sought variable or to a cycle. So a variable that once gave nothing is not
/// entered again, and a base without loops takes linear time.
class RechercheDeBoucles {
public:
    RechercheDeBoucles(const BaseIndex& index, NomVariable cherchee, Rapport& rapport)
        : index_(index), cherchee_(cherchee), rapport_(rapport) {}

    void explore() && {
        entre_dans(cherchee_);
        for (; !chemin_.empty() && !est_interrompue(); ++pas_) {
            Etape& etape = chemin_.back();
            if (!etape.premisses.empty())
                suit_premisse(prend(etape.premisses));
            else
                passe_a_la_regle_suivante(etape);
        }
        if (est_interrompue()) rapport_.ajoute("Recherche de bouclage interrompue : trop de chemins");
    }

private:
    static constexpr int remarques_au_plus = 10'000;
    /// Each finding may lie at the end of a path through the whole base.
    static constexpr std::int64_t pas_au_plus = 100'000'000;

    /// A variable on the path, and how far its rules have been explored.
    struct Etape {
        NomVariable variable;
        int remarques_avant;
        Liens regles;
        /// The rule being explored, and its premises not yet followed.
        std::optional<Symbole> regle = {};
        Liens premisses = {};
    };

    static const Lien& prend(Liens& liens) { return std::exchange(liens, liens.subspan(1)).front(); }

    bool est_interrompue() const {
        return remarques_ > remarques_au_plus || (remarques_ > 0 && pas_ > pas_au_plus);
    }

    void entre_dans(NomVariable variable) {
        chemin_.push_back({variable, remarques_, index_.cherche_regle_sur_var(variable)});
    }

    void suit_premisse(const Lien& premisse) {
        if (premisse.variable == cherchee_)
            signale(premisse);
        else if (!steriles_.contient(premisse.variable))
            entre_dans(premisse.variable);
    }

    void passe_a_la_regle_suivante(Etape& etape) {
        if (etape.regle) sur_le_chemin_.retire(*etape.regle);
        etape.regle.reset();
        if (etape.regles.empty()) {
            if (remarques_ == etape.remarques_avant) steriles_.ajoute(etape.variable);
            chemin_.pop_back();
            return;
        }
        const Symbole regle = prend(etape.regles).regle;
        if (sur_le_chemin_.ajoute(regle)) {
            etape.regle = regle;
            etape.premisses = index_.cherche_variable_cherchee(regle);
        } else {
            for (const Lien& premisse : index_.cherche_variable_cherchee(regle)) signale(premisse);
        }
    }

    void signale(const Lien& premisse) {
        ++remarques_;
        if (est_interrompue()) return;
        Texte remarque =
            formate("Attention, il y a peut-être un risque de bouclage, voir la règle %"_t, premisse.regle);
        if (premisse.variable != cherchee_) remarque += formate(" et variable %", premisse.variable);
        rapport_.ajoute(remarque);
    }

    const BaseIndex& index_;
    NomVariable cherchee_;
    Rapport& rapport_;
    std::vector<Etape> chemin_;
    EnsembleSymboles sur_le_chemin_;
    EnsembleSymboles steriles_;
    int remarques_ = 0;
    std::int64_t pas_ = 0;
};

}  // namespace

Rapport examine_architecture(const BaseConnaissances& base, NomVariable cherchee,
                             const ListeChaines& domaines) {
    const BaseIndex index(base,
                          [&](const Texte& domaine) { return std::ranges::count(domaines, domaine) > 0; });
    Rapport rapport;
    signale_insolubles(base, index, rapport);
    RechercheDeBoucles(index, cherchee, rapport).explore();
    return rapport;
}

}  // namespace talvix
