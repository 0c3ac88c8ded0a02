// The facts of the working state.
#pragma once

#include <string_view>

#include "kb/instructions.h"

namespace talvix {

struct Plural {
    static constexpr std::string_view nom = "plural";
    NomVariable variable;
};

/// The answers offered when the variable is asked.
struct Choices {
    static constexpr std::string_view nom = "choices";
    NomVariable variable;
    ListeChaines valeurs;
};

/// An entry of the agenda.
struct Action {
    static constexpr std::string_view nom = "action";
    Instruction instruction;
};

/// One established value of a variable.
struct Fait {
    static constexpr std::string_view nom = "fait";
    NomVariable variable;
    Couple couple;
};

/// A rule still to be tried for a variable that is being sought.
struct Selectionnee {
    static constexpr std::string_view nom = "selectionnee";
    NomVariable variable;
    Texte domaine;
    Symbole nom_regle;
};

struct Actif {
    static constexpr std::string_view nom = "actif";
    Texte domaine;
};

/// A click in a picture window.
struct SelZone {
    static constexpr std::string_view nom = "sel_zone";
    NomImage image;
    Entier x, y;
    bool operator==(const SelZone&) const = default;
};

}  // namespace talvix
