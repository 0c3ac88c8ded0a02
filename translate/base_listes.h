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

    /// The texts of the two listings.
    Texte liste_symboles() const;
    Texte liste_messages() const { return "messages: \n" + messages_.lignes(); }

    void vide_symboles();
    void vide_messages() { messages_ = {}; }

private:
    struct Inventaire {
        void note(Symbole symbole);
        void vide();

        EnsembleSymboles vus;
        Texte lignes;
    };

    Inventaire symboles_;
    Inventaire chaines_;
    Rapport messages_;
};

}  // namespace talvix
