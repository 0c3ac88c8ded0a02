#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "kb/declarations.h"
#include "translate/erreur_source.h"
#include "translate/jetons.h"

namespace talvix {

using ListeDeclarations = std::vector<Declaration>;

/// The recursive-descent parser of the rule language: one function for each production.
///
/// A production reads its parts into its arguments or gives its term, and gives false or nothing when it
/// fails. Only the two sequences go on after a failure, and they step back themselves. Failures record
/// errors on the way, of which the one farthest into the text is reported.
class Analyseur {
public:
    explicit Analyseur(std::span<const Lexeme> jetons) : reste_(jetons) {}

    /// The declarations, if they use up every token.
    std::variant<ListeDeclarations, ErreurSource> analyse() &&;

private:
    using Position = std::span<const Lexeme>;

    // analyseur.cpp: tokens and errors.
    Jeton prochain(std::size_t plus_loin = 0) const;
    const Lexeme& prend();
    bool accepte(Jeton genre);
    /// As `accepte`, but another token is recorded as an error.
    bool attend_jeton(Jeton genre);
    bool attend_identificateur(Symbole& nom);
    bool attend_chaine(Texte& texte);
    bool attend_entier(Entier& entier);
    /// Takes all the integers or none.
    bool attend_entiers(std::initializer_list<Entier*> entiers);
    bool nom_ou_chaine(Texte& texte);

    /// Replaces the recorded error, if that one lies before the position.
    void enregistre_erreur(Entier position, std::string_view message, std::string_view suite = "");
    std::nullopt_t signale_echec(Position debut, std::string_view production);

    // grammaire_expressions.cpp
    bool conjonction(ListeConditions& premisses);
    std::optional<Condition> disjonction();
    std::optional<Condition> comparaison();
    std::optional<Comparateur> signe_comparaison();
    std::optional<Expression> expression_composee();
    std::optional<Expression> produit();
    std::optional<Expression> expression_de_base();
    std::optional<Expression> entre_parentheses();
    std::optional<Expression> nombre_negatif();
    bool liste_noms(ListeVariables& noms);
    bool liste_valeurs(ListeChaines& valeurs);
    std::optional<Texte> element_liste();
    std::optional<Forme> coordonnee();

    // grammaire_actions.cpp
    bool suite_instructions(ListeInstructions& actions);
    std::optional<Instruction> clause();
    std::optional<Instruction> action_simple();
    template <class UneAction>
    std::optional<Instruction> avec_operandes();
    std::optional<Instruction> affichage();
    std::optional<Instruction> attribution(NomVariable variable);
    std::optional<Instruction> valeur_attribuee(NomVariable variable);
    std::optional<Instruction> boucle();
    std::optional<Instruction> image_visu();
    std::optional<Instruction> cible_ferme();

    // grammaire_declarations.cpp
    ListeDeclarations suite_declarations();
    std::optional<Declaration> enonce();
    /// Gives the declaration if ";" follows.
    std::optional<Declaration> termine(Declaration declaration);
    std::optional<Declaration> question();
    std::optional<Declaration> information();
    std::optional<Declaration> image();
    std::optional<Declaration> association();
    std::optional<Declaration> choix();
    std::optional<Declaration> pluriel();
    std::optional<Declaration> liste_actions();
    std::optional<Declaration> demon();
    std::optional<Declaration> regle();
    bool corps_de_regle(Rule& lue);
    std::optional<Declaration> heritage();

    /// The message is in two pieces so that recording, which is frequent, allocates nothing.
    struct ErreurEnregistree {
        std::string_view message;
        std::string_view suite;
        Entier position;
    };

    Position reste_;
    /// At first, none: any position lies beyond it.
    ErreurEnregistree erreur_{"", "", -1};
};

}  // namespace talvix
