#include "consult/moteur.h"

#include <algorithm>

#include "kb/ecriture_termes.h"

namespace talvix {
namespace {

/// The language accepts these actions, but they have no effect and always fail.
template <class A>
concept SansEffet = std::same_as<A, Screen> || std::same_as<A, Keyboard> || std::same_as<A, Visualise1> ||
                    std::same_as<A, Visualise2>;

/// The actions whose failure the trace reports; all others fail silently.
template <class A>
concept EchecTrace = SansEffet<A> || std::same_as<A, Attribue100> || std::same_as<A, Fichier>;

}  // namespace

Moteur::Moteur(BaseConnaissances& base, BaseTravail& travail, const Services& services)
    : base_(base),
      travail_(travail),
      services_(services),
      explications_(base, services),
      questions_(base, travail, services, explications_, situation_),
      ordre_minimal_(base, travail) {}

// The agenda is not emptied first: what an abandoned consultation left runs before the new entries.
void Moteur::lance_expertise() {
    buts_.vide_genre();
    for (const Actions& liste : base_.actions.parcourt()) empile_actions(liste.instructions);
    if (const auto trace = base_.trace()) execute_agenda(*trace);
    services_.boites.boite_note("Expert", "Séquence d'actions terminée !"_t);
}

bool Moteur::relance_si_go() {
    if (!base_.go.retire_premier([](const Go& go) { return go.valeur == 1; })) return false;
    base_.incomplete = true;
    lance_expertise();
    return true;
}

void Moteur::empile_actions(const ListeInstructions& actions) {
    for (const Instruction& action : actions) {
        if (const auto* find = std::get_if<Find>(&action)) buts_.ajoute_en_fin({find->variable});
        travail_.action.ajoute_en_fin({action});
    }
}

void Moteur::execute_agenda(bool trace) {
    while (const auto entree = travail_.action.retire_premier()) {
        // From the agenda, DESACTIVE removes every entry of its domain; in a list, only the first.
        const bool a_repeter = std::holds_alternative<Desactive>(entree->instruction);
        while (execute_action(entree->instruction, trace) && a_repeter) {
        }
    }
}

bool Moteur::execute_action(const Instruction& action, bool trace) {
    verifie_pile();
    return std::visit(
        [&]<class A>([[maybe_unused]] const A& precise) {
            if constexpr (!SansEffet<A>) {
                if (execute(precise, trace)) return true;
            }
            if (EchecTrace<A> && trace) signale_saut("Clause sautée !"_t, action);
            return false;
        },
        action);
}

bool Moteur::execute_actions(const ListeInstructions& actions, bool trace) {
    return std::ranges::all_of(actions,
                               [&](const Instruction& action) { return execute_action(action, trace); });
}

void Moteur::signale_saut(std::string_view ligne, const Instruction& action) {
    services_.messages.msg_ligne(ligne);
    services_.fichiers.ecrit('\n' + ecrit_terme(action));
}

}  // namespace talvix
