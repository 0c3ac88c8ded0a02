#pragma once

#include <optional>
#include <string_view>

#include "consult/moteur.h"
#include "translate/rapport.h"

namespace talvix {

/// The two commands that check a base. Findings open in a new editor; without any, a note says so.
class Controles {
public:
    /// The two fields of the architecture check's dialog.
    struct Parametres {
        Texte variable;
        /// Separated by commas.
        Texte domaines;
    };

    Controles(const BaseConnaissances& base, BaseTravail& travail, Moteur& moteur, Boites& boites,
              VuesTextes& textes)
        : base_(base), travail_(travail), moteur_(moteur), boites_(boites), textes_(textes) {}

    void controle_regles();

    /// Runs the check, and remembers its parameters for the next one.
    void controle_architecture(const Parametres& parametres);

    /// The remembered parameters, or else the first variable that the base seeks and the domain
    /// "base"; working those out empties the agenda.
    Parametres lit_controle_defaut();
    void efface_controle_defaut() { defaut_.reset(); }

private:
    void montre(const Rapport& rapport, std::string_view titre, std::string_view rien_a_signaler);
    Texte premier_but();

    const BaseConnaissances& base_;
    BaseTravail& travail_;
    Moteur& moteur_;
    Boites& boites_;
    VuesTextes& textes_;
    std::optional<Parametres> defaut_;
};

}  // namespace talvix
