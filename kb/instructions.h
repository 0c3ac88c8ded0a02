// The actions of the rule language.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "kb/termes.h"

namespace talvix {

struct Instruction;
using ListeInstructions = std::vector<Instruction>;

/// Establishes a value for a variable.
struct Find {
    static constexpr std::string_view nom = "find";
    NomVariable variable;
};

/// Writes a variable's values as a message line.
struct Disp {
    static constexpr std::string_view nom = "disp";
    NomVariable variable;
};

/// Seeks one particular value; only the "Stricte" navigation makes this action.
struct FindFait {
    static constexpr std::string_view nom = "find_fait";
    NomVariable variable;
    Valeur valeur;
};

/// Gives a variable the value of an expression, with a certainty.
struct Attribue {
    static constexpr std::string_view nom = "attribue";
    NomVariable variable;
    Expression expression;
    Certitude certitude;
};

/// Continues the last message line.
struct DispTexte {
    static constexpr std::string_view nom = "disp_";
    Texte texte;
};

/// An assignment written without a certainty.
struct Attribue100 {
    static constexpr std::string_view nom = "attribue_100";
    NomVariable variable;
    Expression expression;
};

/// Removes a variable's facts.
struct NettoieFait {
    static constexpr std::string_view nom = "nettoie_fait";
    NomVariable variable;
};

/// Runs the body, and again as long as the variable is known.
struct Whileknown {
    static constexpr std::string_view nom = "whileknown";
    NomVariable variable;
    Boite<ListeInstructions> corps;
};

/// Saves the fact base.
struct Savefacts {
    static constexpr std::string_view nom = "savefacts";
    Texte fichier;
};

/// Adds the facts of a file to the working state.
struct Loadfacts {
    static constexpr std::string_view nom = "loadfacts";
    Texte fichier;
};

/// Unloads the rules and goes on from a fact file.
struct Chain {
    static constexpr std::string_view nom = "chain";
    Texte fichier;
};

/// Orders a plural variable's facts by certainty.
struct Sort {
    static constexpr std::string_view nom = "sort";
    NomVariable variable;
};

/// Sets the truth threshold.
struct Truthtresh {
    static constexpr std::string_view nom = "truthtresh";
    Entier seuil;
};

/// Appends a variable's facts to a file.
struct Ship {
    static constexpr std::string_view nom = "ship";
    Texte fichier;
    NomVariable variable;
};

/// Clears the messages and closes every editor and picture.
struct Cls {
    static constexpr std::string_view nom = "cls";
};

/// Moves a variable's newest value to another.
struct Pop {
    static constexpr std::string_view nom = "pop";
    NomVariable source;
    NomVariable cible;
};

/// Opens the output file.
struct OpenA {
    static constexpr std::string_view nom = "open_a";
    Texte fichier;
};

/// Opens the input file.
struct OpenR {
    static constexpr std::string_view nom = "open_r";
    Texte fichier;
};

/// Closes both.
struct Close {
    static constexpr std::string_view nom = "close";
};

/// Closes a picture window.
struct CloseImg {
    static constexpr std::string_view nom = "close_img";
    NomImage image;
};

/// Drops the agenda and every candidate rule.
struct Harakiri {
    static constexpr std::string_view nom = "harakiri";
};

/// Closes the editor of a file.
struct CloseEdit {
    static constexpr std::string_view nom = "close_edit";
    Texte fichier;
};

/// Makes the input file or the output file current again.
struct Fichier {
    static constexpr std::string_view nom = "fichier";
    static constexpr std::string_view lecture = "lect";
    static constexpr std::string_view ecriture = "ecri";
    Texte mode;
};

/// Has no effect.
struct Screen {
    static constexpr std::string_view nom = "screen";
};

/// Has no effect.
struct Keyboard {
    static constexpr std::string_view nom = "keyboard";
};

/// Gives a variable the value on the next line of the current input.
struct Read {
    static constexpr std::string_view nom = "read";
    NomVariable variable;
};

/// Creates an empty file.
struct Cree {
    static constexpr std::string_view nom = "cree";
    Texte fichier;
};

/// Writes a message line in which each "%" takes the values of the next variable.
struct Disp2 {
    static constexpr std::string_view nom = "disp2";
    Texte format;
    ListeVariables variables;
};

/// Takes the first line of a fact file, if it is a fact of the variable.
struct Receive {
    static constexpr std::string_view nom = "receive";
    Texte fichier;
    NomVariable variable;
};

/// Waits for the user.
struct Wait {
    static constexpr std::string_view nom = "wait";
};

/// Starts a program.
struct Call {
    static constexpr std::string_view nom = "call";
    Texte commande;
};

/// Shows a picture in a rectangle.
struct VisualiseImg2 {
    static constexpr std::string_view nom = "visualise_img2";
    Texte image;
    Entier x, y, largeur, hauteur;
};

/// Shows a picture at a position.
struct VisualiseImg1 {
    static constexpr std::string_view nom = "visualise_img1";
    Texte image;
    Entier x, y;
};

/// Shows a picture at the default position.
struct VisualiseImg {
    static constexpr std::string_view nom = "visualise_img";
    Texte image;
};

/// Has no effect.
struct Visualise2 {
    static constexpr std::string_view nom = "visualise2";
    Texte fichier;
    Entier x, y, largeur, hauteur;
};

/// Has no effect.
struct Visualise1 {
    static constexpr std::string_view nom = "visualise1";
    Texte fichier;
    Entier x, y;
};

/// Shows a text file in a new editor.
struct Visualise {
    static constexpr std::string_view nom = "visualise";
    Texte fichier;
};

/// Puts a domain first among the active ones.
struct Active {
    static constexpr std::string_view nom = "active";
    Texte domaine;
};

/// Takes a domain out of the active ones.
struct Desactive {
    static constexpr std::string_view nom = "desactive";
    Texte domaine;
};

/// Removes the facts of every variable.
struct Nettoietout {
    static constexpr std::string_view nom = "nettoietout";
};

struct Instruction
    : std::variant<Find, Disp, FindFait, Attribue, DispTexte, Attribue100, NettoieFait, Whileknown, Savefacts,
                   Loadfacts, Chain, Sort, Truthtresh, Ship, Cls, Pop, OpenA, OpenR, Close, CloseImg,
                   Harakiri, CloseEdit, Fichier, Screen, Keyboard, Read, Cree, Disp2, Receive, Wait, Call,
                   VisualiseImg2, VisualiseImg1, VisualiseImg, Visualise2, Visualise1, Visualise, Active,
                   Desactive, Nettoietout> {
    using variant::variant;
};

/// What the two forms of assignment have in common.
struct Attribution {
    NomVariable variable;
    const Expression& expression;
};

/// Nothing for any other action.
inline std::optional<Attribution> en_attribution(const Instruction& action) {
    if (const auto* a = std::get_if<Attribue100>(&action)) return Attribution{a->variable, a->expression};
    if (const auto* a = std::get_if<Attribue>(&action)) return Attribution{a->variable, a->expression};
    return std::nullopt;
}

}  // namespace talvix
