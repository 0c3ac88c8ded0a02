#pragma once

#include <string_view>
#include <vector>

#include "kb/termes.h"
#include "translate/rapport.h"

namespace talvix {

/// The value of a variable that takes no part in a line's rule.
inline const Symbole indifferent("-");

/// An induction table: a header of variables, and one rule on each further line.
struct Tableau {
    /// One value for each variable of the header. Lines are numbered from 1.
    struct Ligne {
        std::vector<Symbole> premisses;
        std::vector<Symbole> conclusions;
    };

    ListeVariables premisses;
    ListeVariables conclusions;
    std::vector<Ligne> lignes;
};

struct TableauLu {
    /// What stands before the first fault.
    Tableau tableau;
    bool est_correct = false;
};

/// Reads a table up to its first fault, which is added to the messages.
TableauLu verifie_tableau(std::string_view texte, Rapport& messages);

}  // namespace talvix
