#pragma once

#include <optional>

#include "kb/base_fichier.h"
#include "platform/fichiers.h"
#include "platform/gui/boites.h"
#include "platform/gui/fenetres.h"
#include "platform/gui/messages.h"
#include "translate/base_listes.h"
#include "translate/editeurs_source.h"
#include "translate/erreur_source.h"

namespace talvix {

/// The two commands that work on the current editor's selection, or else on its whole text.
class Traducteur {
public:
    struct Services {
        Boites& boites;
        FenetreMessages& messages;
        PressePapiers& presse_papiers;
        Fichiers& fichiers;
        EditeursSource& editeurs;
    };

    Traducteur(BaseConnaissances& base, const BaseTravail& travail, BaseFichier& base_fichier,
               const Services& services)
        : base_(base), travail_(travail), base_fichier_(base_fichier), services_(services) {}

    /// Translates rule source into the base, which the caller has emptied, and writes the ".sbl"
    /// listing; or shows the error and puts the caret on it.
    void traduire_base();

    /// Turns a table into rule source in an editor named after the base, and writes the ".msg" listing.
    void induire_tableau();

private:
    struct Extrait {
        Texte texte;
        /// Where it starts in the editor.
        int debut;
    };

    /// Nothing, after a note, when there is no text.
    std::optional<Extrait> texte_a_traduire();
    void montre_erreur(const ErreurSource& erreur, int debut);
    bool induit();

    BaseConnaissances& base_;
    const BaseTravail& travail_;
    BaseFichier& base_fichier_;
    Services services_;
    BaseListes listes_;
};

}  // namespace talvix
