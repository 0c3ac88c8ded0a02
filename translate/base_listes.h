#pragma once

#include "platform/symbole.h"
#include "translate/rapport.h"

namespace talvix {

/// What the listings will show. It gathers until a listing is written, so what a failed command
/// noted comes first in the next one.
class BaseListes {
public:
    /// Each text is kept once, where it was first met.
    void note_symbole(Symbole identificateur) { symboles_.note(identificateur); }
    void note_chaine(Symbole chaine) { chaines_.note(chaine); }

    Rapport& messages() { return messages_; }

    /// The text of a listing; what it lists is forgotten.
    Texte vide_symboles();
    Texte vide_messages();

private:
    struct Inventaire {
        void note(Symbole symbole);
        Texte vide();

        EnsembleSymboles vus;
        Texte lignes;
    };

    Inventaire symboles_;
    Inventaire chaines_;
    Rapport messages_;
};

}  // namespace talvix
