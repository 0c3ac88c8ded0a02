// The two fact databases that every layer shares.
#pragma once

#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

#include "kb/declarations.h"
#include "kb/faits.h"
#include "kb/options.h"
#include "kb/table.h"
#include "platform/chemins.h"

namespace talvix {

/// The variables that a rule concludes on: those of the assignments at the top level of its conclusions.
inline auto variables_conclues(const Rule& regle) {
    return regle.conclusions |
           std::views::filter([](const Instruction& action) { return en_attribution(action).has_value(); }) |
           std::views::transform([](const Instruction& action) { return en_attribution(action)->variable; });
}

/// The compiled declarations and the engine's settings.
struct BaseConnaissances {
    Table<BdOption> bd_option;
    Table<Rule, &Rule::nom_regle, &variables_conclues> rule;
    Table<Question, &Question::variable> question;
    Table<Question2, &Question2::variable> question2;
    Table<Choicess> choicess;
    Table<Choicess2> choicess2;
    Table<Info, &Info::variable> info;
    Table<Info2> info2;
    Table<Actions> actions;
    Table<Plurals> plurals;
    Table<Go> go;
    Table<Demon, &Demon::variables> demon;
    Table<Estun, &Estun::variables> estun;
    Table<Require> require;
    Table<LinkImg, &LinkImg::variable> link_img;
    Table<FileImg, &FileImg::image> file_img;

    /// The file that the base was read from; empty for a translated base.
    Chemin origine;
    /// The files that the base was read from or saved to, which a save may replace without asking.
    std::vector<Chemin> fichiers;
    /// It has lost a PLURAL, CHOICES, REQUIRE or EXECUTE declaration, which a save would leave out.
    bool incomplete = false;
    /// It was translated and has not been prepared since.
    bool fraichement_traduite = false;

    /// The tables, in the order of a compiled base file.
    static auto genres(auto& base) {
        return std::tie(base.bd_option, base.rule, base.question, base.question2, base.choicess,
                        base.choicess2, base.info, base.info2, base.actions, base.plurals, base.go,
                        base.demon, base.estun, base.require, base.link_img, base.file_img);
    }

    void vide_base();

    auto cherche_rule_par_nom(Symbole nom) const { return rule.cherche(nom, 0); }
    auto cherche_rule_par_conclusion(NomVariable variable) const { return rule.cherche(variable, 1); }

    void fixe_option(CleOption cle, ValeurOption valeur);

    // Each gives the first stored value of its setting, or else the default; nothing when a hand-made
    // file stored a value of the wrong kind.
    std::optional<Methode> methode() const;
    std::optional<Navigation> navigation() const;
    std::optional<Entier> seuil() const;
    std::optional<bool> trace() const;
};

/// What consultations build, and keep from one to the next.
struct BaseTravail {
    Table<Plural, &Plural::variable> plural;
    Table<Choices, &Choices::variable> choices;
    /// The agenda.
    Table<Action> action;
    /// The fact base. The engine records at the front, so a variable's newest value comes first.
    Table<Fait, &Fait::variable> fait;
    Table<Selectionnee, &Selectionnee::variable> selectionnee;
    Table<Actif> actif;
    Table<OpRultran> op_rultran;
    Table<SelZone> sel_zone;

    static auto genres(auto& base) {
        return std::tie(base.plural, base.choices, base.action, base.fait, base.selectionnee, base.actif,
                        base.op_rultran, base.sel_zone);
    }

    /// Empties all but the translator's setting and the clicks.
    void efface_base_travail();

    bool est_plurielle(NomVariable variable) const { return plural.trouve(variable) != nullptr; }

    /// Makes a domain the first active one, and active once only; or not active at all.
    void fixe_actif(std::string_view domaine, bool est_actif);

    /// Puts a plural variable's facts after all others, the most certain first.
    void trie_faits_variable(NomVariable variable);

    void fixe_option_traduction(CleOption cle, ValeurOption valeur);

    /// Whether induction compares the lines of a table; nothing for a value of the wrong kind.
    std::optional<bool> controle_induction() const;
};

/// Calls the function on each table of a database, in order.
template <class Base>
void pour_chaque_genre(Base& base, const auto& fonction) {
    std::apply([&](auto&... tables) { (fonction(tables), ...); }, Base::genres(base));
}

/// Appends a fact to the table of its kind.
template <class Base, class UnFait>
void ajoute_en_fin(Base& base, UnFait fait) {
    pour_chaque_genre(base, [&]<class UneTable>(UneTable& table) {
        if constexpr (std::same_as<typename UneTable::Fait, UnFait>) table.ajoute_en_fin(std::move(fait));
    });
}

}  // namespace talvix
