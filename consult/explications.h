#pragma once

#include <optional>

#include "consult/services.h"
#include "kb/bases.h"

namespace talvix {

/// The information keys. Any other number stands for the file of an INFO declaration.
enum class Touche : Entier { quoi = 2, pourquoi = 3, comment = 4, f5 = 5, f6 = 6 };

/// Where the consultation stands, as far as the user can ask about it.
struct Situation {
    /// The variable whose question is open.
    std::optional<NomVariable> variable_active;
    /// The rule being tried, if any, and the variable that it is tried for.
    Partage<Rule> regle;
    NomVariable variable_cherchee;
};

/// Answers the information keys. The texts are only built when they are asked for.
class Explications {
public:
    Explications(const BaseConnaissances& base, const Services& services)
        : base_(base), services_(services) {}

    /// Whether a question deserves a help button for the key.
    bool information_disponible(Touche touche, const Situation& situation) const;

    void info_touche(Touche touche, const Situation& situation) const;

private:
    void info_variable(std::optional<NomVariable> variable) const;
    void info_regle(std::string_view titre, std::string_view texte) const;
    void info_numerotee(Entier numero) const;

    const BaseConnaissances& base_;
    Services services_;
};

}  // namespace talvix
