/*
 * Keeps the open picture windows by name, so that a consultation can show, query and close them
 * through VuesImages while clicks go to the working base.
 */
#pragma once

#include <map>
#include <memory>

#include "consult/vues.h"
#include "kb/bases.h"
#include "platform/gui/fenetres.h"

namespace talvix {

/// The picture windows, at most one for each picture name.
class Images final : public VuesImages {
public:
    Images(Cadre& cadre, BaseTravail& travail) : cadre_(cadre), travail_(travail) {}

    bool montre_image(const Chemin& fichier, NomImage nom, const PlacementImage& placement) override;
    bool image_ouverte(NomImage nom) const override { return fenetres_.contains(nom); }
    // Erasing destroys the window; a name without one is ignored.
    void ferme_image(NomImage nom) override { fenetres_.erase(nom); }
    void ferme_images() override { fenetres_.clear(); }

private:
    void enregistre_clic(const SelZone& clic);

    Cadre& cadre_;
    BaseTravail& travail_;
    std::map<NomImage, std::unique_ptr<Fenetre>> fenetres_;
};

}  // namespace talvix
