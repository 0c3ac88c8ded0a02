// The statements of a rule source, which are also the facts of the knowledge base.
#pragma once

#include <string_view>
#include <variant>

#include "kb/instructions.h"

namespace talvix {

/// The domain of a rule that names none; preparing a base makes it active.
inline constexpr std::string_view domaine_de_base = "base";

struct Rule {
    static constexpr std::string_view nom = "rule";
    Symbole nom_regle;
    Texte domaine;
    ListeConditions premisses;
    ListeInstructions conclusions;
    Texte justification;
};

struct Question {
    static constexpr std::string_view nom = "question";
    NomVariable variable;
    Texte texte;
};

/// A question in which each "%" takes the values of the next variable.
struct Question2 {
    static constexpr std::string_view nom = "question2";
    NomVariable variable;
    Texte format;
    ListeVariables variables;
};

struct Choicess {
    static constexpr std::string_view nom = "choicess";
    ListeVariables variables;
    ListeChaines valeurs;
};

/// Variables whose choices are the constants that the premises compare them with.
struct Choicess2 {
    static constexpr std::string_view nom = "choicess2";
    ListeVariables variables;
};

struct Info {
    static constexpr std::string_view nom = "info";
    NomVariable variable;
    Texte fichier;
};

/// The information file of a function key.
struct Info2 {
    static constexpr std::string_view nom = "info2";
    Entier touche;
    Texte fichier;
};

struct Actions {
    static constexpr std::string_view nom = "actions";
    ListeInstructions instructions;
};

/// Variables that may have several values.
struct Plurals {
    static constexpr std::string_view nom = "plurals";
    ListeVariables variables;
};

/// With 1, the consultation starts as soon as the base is loaded.
struct Go {
    static constexpr std::string_view nom = "go";
    Entier valeur;
};

/// When a demon runs. A file may hold any other character, which never runs.
enum class GenreDemon : char { recherche = 'f', insertion = 'i', attribution = 'a', nettoyage = 'r' };

struct Demon {
    static constexpr std::string_view nom = "demon";
    GenreDemon genre;
    ListeVariables variables;
    ListeInstructions actions;
};

/// Variables that inherit their parent's values when nothing else settles them.
struct Estun {
    static constexpr std::string_view nom = "estun";
    ListeVariables variables;
    NomVariable parent;
};

/// Another compiled base, read when this one is prepared.
struct Require {
    static constexpr std::string_view nom = "require";
    Texte fichier;
};

struct Rct {
    static constexpr std::string_view nom = "rct";
    Entier gauche, haut, droite, bas;
};

struct Circ {
    static constexpr std::string_view nom = "circ";
    Entier x, y, rayon;
};

/// A zone of a picture, in its pixels.
using Forme = std::variant<Rct, Circ>;

/// A click in the zone answers the variable with the value.
struct LinkImg {
    static constexpr std::string_view nom = "link_img";
    NomVariable variable;
    Texte valeur;
    NomImage image;
    Forme zone;
};

struct FileImg {
    static constexpr std::string_view nom = "file_img";
    Texte fichier;
    NomImage image;
};

using Declaration = std::variant<Question, Question2, Choicess, Choicess2, Actions, Go, Rule, Plurals, Info,
                                 Info2, Demon, Estun, Require, LinkImg, FileImg>;

}  // namespace talvix
