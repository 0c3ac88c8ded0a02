#pragma once

#include <functional>
#include <optional>

#include "kb/bases.h"
#include "platform/gui/boites.h"

namespace talvix {

/// The current base as a file: its name, whether it is saved, and the commands that load and save it.
/// It starts saved and unnamed.
class BaseFichier {
public:
    /// `titre_base` is given the name to show whenever the base is named.
    BaseFichier(BaseConnaissances& base, BaseTravail& travail, Boites& boites,
                std::function<void(const Chemin&)> titre_base)
        : base_(base), travail_(travail), boites_(boites), titre_base_(std::move(titre_base)) {}

    /// Asks for a compiled base, loads it and prepares it. False, after a note, if nothing was loaded.
    bool charge_base();

    /// Asks for a name and saves the base under it, or shows a note. Another file of that name is
    /// replaced only if the user agrees to it.
    void sauve_base_sous();

    /// True if the base is saved, or if the user gives its changes up.
    bool confirme_perte_modifs();

    /// Warns that a prepared base lacks some of its declarations.
    void avertit_recompiler();

    void marque_modifiee() { est_sauvee_ = false; }
    void marque_sauvee() { est_sauvee_ = true; }

    /// A source or a table names the base after itself; any other file changes nothing.
    void fixe_nom_depuis_source(const Chemin& fichier);

    /// The base's name with another ending, if it has a name that ends in ".kbs".
    std::optional<Chemin> nom_derive(std::string_view terminaison) const;

private:
    /// The file that was read, if any.
    std::optional<Chemin> lit_base_choisie();
    /// True if the file is new or holds this base, or if the user lets another base be destroyed.
    bool accepte_de_remplacer(const Chemin& fichier);
    /// Whether the base was read from that file or saved to it.
    bool est_a_la_base(const Chemin& fichier) const;
    void fixe_nom_base(const Chemin& nom);

    BaseConnaissances& base_;
    BaseTravail& travail_;
    Boites& boites_;
    std::function<void(const Chemin&)> titre_base_;
    /// It follows the editors, so it need not be the file that the base came from.
    std::optional<Chemin> nom_base_;
    bool est_sauvee_ = true;
};

}  // namespace talvix
