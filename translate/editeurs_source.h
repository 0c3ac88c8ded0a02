#pragma once

#include <string_view>

#include "platform/gui/fenetres.h"

namespace talvix {

/// What translation and induction need of the editor windows.
class EditeursSource {
public:
    virtual ~EditeursSource() = default;

    /// Null when the current document is not an editor.
    virtual FenetreEditeur* editeur_courant() = 0;

    /// Shows a text in a new editor under a file's name, in place of any editor of that name.
    virtual void remplace_texte_editeur(const Chemin& fichier, std::string_view texte) = 0;
};

}  // namespace talvix
