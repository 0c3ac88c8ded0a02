// Values, expressions and conditions.
//
// A term is a plain struct: `nom` is its name in the files, and its members are its arguments there,
// in order. The fact-line reader and writer follow from that alone.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "kb/boite.h"
#include "platform/nombres.h"
#include "platform/symbole.h"

namespace talvix {

using NomVariable = Symbole;
using NomImage = Symbole;
using ListeVariables = std::vector<NomVariable>;
using ListeChaines = std::vector<Texte>;

/// From 0 to 100 by convention; nothing enforces that range.
using Certitude = Entier;
inline constexpr Certitude certain = 100;

/// A text constant.
struct Str {
    static constexpr std::string_view nom = "str";
    Symbole symbole;
    bool operator==(const Str&) const = default;
};

/// A number.
struct N {
    static constexpr std::string_view nom = "n";
    double reel;
    bool operator==(const N&) const = default;
};

using Valeur = std::variant<Str, N>;

struct Couple {
    static constexpr std::string_view nom = "couple";
    Valeur valeur;
    Certitude certitude;
    bool operator==(const Couple&) const = default;
};

struct Expression;

/// The value of a variable.
struct Evalid {
    static constexpr std::string_view nom = "evalid";
    NomVariable variable;
    bool operator==(const Evalid&) const = default;
};

struct Somme {
    static constexpr std::string_view nom = "somme";
    Boite<Expression> gauche, droite;
    bool operator==(const Somme&) const = default;
};

struct Diff {
    static constexpr std::string_view nom = "diff";
    Boite<Expression> gauche, droite;
    bool operator==(const Diff&) const = default;
};

struct Fois {
    static constexpr std::string_view nom = "fois";
    Boite<Expression> gauche, droite;
    bool operator==(const Fois&) const = default;
};

struct Quot {
    static constexpr std::string_view nom = "quot";
    Boite<Expression> gauche, droite;
    bool operator==(const Quot&) const = default;
};

/// Written "@": the language accepts it, the engine does not evaluate it.
struct Eval {
    static constexpr std::string_view nom = "eval";
    Boite<Expression> operande;
    bool operator==(const Eval&) const = default;
};

struct Expression : std::variant<Str, N, Evalid, Somme, Diff, Eval, Fois, Quot> {
    using variant::variant;
};

enum class Comparateur : char { equal, lessthan, notequal, greathan, lessequa, greatequ, parse, notparse };

/// The comparators' names in the files, in their order.
inline constexpr std::array<std::string_view, 8> noms_des_comparateurs = {
    "equal", "lessthan", "notequal", "greathan", "lessequa", "greatequ", "parse", "notparse"};

struct Condition;

/// Holds when either side does.
struct CondOu {
    static constexpr std::string_view nom = "cond_ou";
    Boite<Condition> gauche, droite;
    bool operator==(const CondOu&) const = default;
};

struct Cond {
    static constexpr std::string_view nom = "cond";
    NomVariable variable;
    Comparateur comparateur;
    Expression expression;
    bool operator==(const Cond&) const = default;
};

struct Condition : std::variant<CondOu, Cond> {
    using variant::variant;
};

/// Read as a conjunction.
using ListeConditions = std::vector<Condition>;

}  // namespace talvix
