// The settings, as they are stored.
#pragma once

#include <string_view>
#include <variant>

#include "platform/nombres.h"
#include "platform/symbole.h"

namespace talvix {

/// The first four travel with the knowledge base; the translator's lasts for the run.
enum class CleOption : Entier { methode = 1, navigation = 2, seuil = 3, trace = 4, controle_induction = 11 };

// Both are stored as the identifiers of their buttons in the options dialog.
enum class Methode : Entier { prob = 10013, max_min = 10014, somme = 10015 };
enum class Navigation : Entier { stricte = 10016, a_vue = 10017, minimale = 10018 };

struct Dg {
    static constexpr std::string_view nom = "dg";
    Entier bouton;
    bool operator==(const Dg&) const = default;
};

struct I {
    static constexpr std::string_view nom = "i";
    Entier entier;
    bool operator==(const I&) const = default;
};

/// Never written by the program, but accepted in a file.
struct S {
    static constexpr std::string_view nom = "s";
    Symbole symbole;
    bool operator==(const S&) const = default;
};

/// On when it is 1.
struct B {
    static constexpr std::string_view nom = "b";
    Entier booleen;
    bool operator==(const B&) const = default;
};

using ValeurOption = std::variant<Dg, I, S, B>;

/// One of the engine's settings.
struct BdOption {
    static constexpr std::string_view nom = "bd_option";
    CleOption cle;
    ValeurOption valeur;
};

/// The translator's setting.
struct OpRultran {
    static constexpr std::string_view nom = "op_rultran";
    CleOption cle;
    ValeurOption valeur;
};

}  // namespace talvix
