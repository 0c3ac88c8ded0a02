#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "consult/certitude.h"
#include "consult/explications.h"
#include "consult/ordre_minimal.h"
#include "consult/questions.h"
#include "consult/services.h"
#include "consult/valeurs.h"
#include "kb/bases.h"
#include "platform/formate.h"

namespace talvix {

/// The inference engine: one recursive machine, whose source is split by subject.
///
/// While a question waits, any command may run, even one that replaces the base or starts another
/// consultation. So across anything that can ask, the engine holds stored terms only through an open
/// lookup or a `Partage`.
class Moteur {
public:
    Moteur(BaseConnaissances& base, BaseTravail& travail, const Services& services);
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    /// Queues every action list of the base, runs the agenda to its end, and says so in a note.
    void lance_expertise();

    /// Runs a consultation if the base asks for one (EXECUTE), using that request up.
    bool relance_si_go();

    /// Appends to the agenda.
    void empile_actions(const ListeInstructions& actions);

    /// Asks the user for a variable and records the answers. False if no question could be put.
    bool demande_valeur(NomVariable variable, std::string_view texte);

    /// Shows what the key asks about the open question or the rule being tried.
    void info_touche(Touche touche) const { explications_.info_touche(touche, situation_); }

    Questions& questions() { return questions_; }

private:
    /// A variable that the agenda seeks.
    struct Final {
        NomVariable variable;
    };

    /// The settings under which the rules of one search are tried.
    struct Reglages {
        Entier seuil;
        Methode methode;
    };

    /// How a condition stands against the facts there are.
    struct Verdict {
        /// With which it holds, if it does.
        std::optional<Certitude> certitude;
        /// False when no fact bears on it, so that a search might change the outcome.
        bool tranche = true;
    };

    // moteur.cpp: the agenda and the dispatch of actions. An action gives false when it fails.
    void execute_agenda(bool trace);
    bool execute_action(const Instruction& action, bool trace);
    bool execute_actions(const ListeInstructions& actions, bool trace);
    void signale_saut(std::string_view ligne, const Instruction& action);
    bool trace_en_vigueur() const { return base_.trace().value_or(false); }

    // recherche.cpp: giving a variable a value.
    void cherche(NomVariable variable, bool trace);
    void cherche_valeur(NomVariable variable, const Valeur& voulue, bool trace);
    bool etablit(NomVariable variable, const Valeur* voulue, bool trace);
    bool questions_etablissent(NomVariable variable);
    bool parents_etablissent(NomVariable variable, bool trace);
    bool herite_valeurs(NomVariable parent, NomVariable enfant);
    void fait_saisir(NomVariable variable);

    // selection.cpp: choosing the candidate rules and trying them.
    bool regles_etablissent(NomVariable variable, const Valeur* voulue, bool trace);
    void enumere_candidats(NomVariable variable, const Valeur* voulue, bool trace, const auto& recoit);
    bool selectionne_regles(NomVariable variable, const Valeur* voulue, bool trace);
    void essaie_regle(NomVariable variable, Reglages reglages, bool trace);
    bool essaie_candidat(const Selectionnee& candidat, Reglages reglages, bool trace);

    // premisses.cpp: the two halves of a rule.
    std::optional<Certitude> evalue_premisses(const ListeConditions& premisses, Reglages reglages);
    std::optional<Certitude> evalue_premisse(const Condition& premisse, Entier seuil);
    std::optional<Certitude> compare(const Cond& condition, const Valeur& constante, Entier seuil);
    Verdict teste_condition(const Cond& condition, const Valeur& constante, Entier seuil);
    bool tire_conclusions(const ListeInstructions& conclusions, Certitude premisses, bool trace);
    bool tire_conclusion(const Instruction& conclusion, Certitude premisses, bool trace);

    // expressions.cpp
    std::optional<Couple> evalue_expression(const Expression& expression);
    std::optional<Couple> evalue_variable(NomVariable variable);
    template <class Operation>
    std::optional<Couple> evalue_operation(const Operation& operation);
    void signale_expression(const Expression& expression);

    // enregistrement.cpp: recording facts, and demons.
    bool attribue(Attribution attribution, Certitude ecrite, std::optional<Certitude> premisses, bool trace);
    void combine_fait(NomVariable variable, GenreVariable genre, const std::vector<Reponse>& reponses,
                      Methode methode);
    void enregistre_fait(NomVariable variable, GenreVariable genre, Couple couple, Methode methode);
    void stocke_fait(const Fait& fait);
    void declenche_demons(GenreDemon genre, NomVariable variable, bool trace);
    Certitude combine(Combinaison operation, Methode methode, Certitude a, Certitude b);

    // actions_valeurs.cpp
    bool execute(const Find& action, bool trace);
    bool execute(const FindFait& action, bool trace);
    bool execute(const Attribue& action, bool trace);
    bool execute(const Attribue100& action, bool trace);
    bool execute(const NettoieFait& action, bool trace);
    bool execute(const Nettoietout& action, bool trace);
    bool execute(const Sort& action, bool trace);
    bool execute(const Pop& action, bool trace);

    // actions_controle.cpp
    bool execute(const Whileknown& action, bool trace);
    bool execute(const Truthtresh& action, bool trace);
    bool execute(const Harakiri& action, bool trace);
    bool execute(const Active& action, bool trace);
    bool execute(const Desactive& action, bool trace);
    bool execute(const Wait& action, bool trace);
    bool execute(const Call& action, bool trace);

    // actions_fichiers.cpp
    bool execute(const Savefacts& action, bool trace);
    bool execute(const Loadfacts& action, bool trace);
    bool execute(const Chain& action, bool trace);
    bool execute(const Ship& action, bool trace);
    bool execute(const Receive& action, bool trace);
    bool execute(const OpenA& action, bool trace);
    bool execute(const OpenR& action, bool trace);
    bool execute(const Close& action, bool trace);
    bool execute(const Fichier& action, bool trace);
    bool execute(const Cree& action, bool trace);
    bool execute(const Read& action, bool trace);
    bool lit_valeur(NomVariable variable);
    void ferme_entree();

    // actions_fenetres.cpp
    bool execute(const Disp& action, bool trace);
    bool execute(const DispTexte& action, bool trace);
    bool execute(const Disp2& action, bool trace);
    bool execute(const Cls& action, bool trace);
    bool execute(const Visualise& action, bool trace);
    bool execute(const VisualiseImg& action, bool trace);
    bool execute(const VisualiseImg1& action, bool trace);
    bool execute(const VisualiseImg2& action, bool trace);
    bool execute(const CloseImg& action, bool trace);
    bool execute(const CloseEdit& action, bool trace);
    bool visualise_image(const Texte& nom, const PlacementImage& placement);

    /// Fills a template into a message line, or into a note titled "Erreur". Out of line, so that the
    /// texts take no room in the frames of the recursion.
    [[gnu::noinline]] void msg_ligne(std::string_view modele, const auto&... arguments) {
        services_.messages.msg_ligne(formate(modele, arguments...));
    }
    [[gnu::noinline]] void note_erreur(std::string_view modele, const auto&... arguments) {
        services_.boites.boite_note("Erreur", formate(modele, arguments...));
    }

    BaseConnaissances& base_;
    BaseTravail& travail_;
    Services services_;
    Situation situation_;
    Explications explications_;
    Questions questions_;
    OrdreMinimal ordre_minimal_;
    Table<Final, &Final::variable> buts_;
    int essais_en_cours_ = 0;
};

}  // namespace talvix
