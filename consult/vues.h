#pragma once

#include <optional>
#include <string_view>

#include "kb/termes.h"
#include "platform/chemins.h"
#include "platform/gui/geometrie.h"

namespace talvix {

/// What a consultation needs of the editor windows.
class VuesTextes {
public:
    virtual ~VuesTextes() = default;

    /// Shows a text in a new editor, under a default name.
    virtual void montre_texte_editeur(std::string_view texte) = 0;

    /// Shows a file in a new editor, or says why it cannot.
    virtual void montre_fichier_editeur(const Chemin& fichier) = 0;

    /// Closes the editor of a file, if there is one, asking whether to save it. False if saving failed.
    virtual bool ferme_editeur_fichier(const Chemin& fichier) = 0;

    /// Closes every editor without asking.
    virtual void ferme_editeurs() = 0;
};

struct PlacementImage {
    int x = 50;
    int y = 50;
    /// The picture's own size if none is given.
    std::optional<Taille> taille = {};
};

/// What a consultation needs of the picture windows, which store their clicks in the working state.
class VuesImages {
public:
    virtual ~VuesImages() = default;

    /// Opens the window of a picture, or only brings it forward if it is open. False if it is not
    /// open and the file does not exist.
    virtual bool montre_image(const Chemin& fichier, NomImage nom, const PlacementImage& placement) = 0;

    virtual bool image_ouverte(NomImage nom) const = 0;
    virtual void ferme_image(NomImage nom) = 0;
    virtual void ferme_images() = 0;
};

}  // namespace talvix
