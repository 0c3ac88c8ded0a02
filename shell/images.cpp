/*
 * Opens picture windows and records the clicks made in them. montre_image reuses the window open
 * under that name or builds one, whose callbacks lead to enregistre_clic and ferme_image. These
 * callbacks hold this object's address, so it must outlive the window.
 */
#include "shell/images.h"

namespace talvix {

bool Images::montre_image(const Chemin& fichier, NomImage nom, const PlacementImage& placement) {
    if (const auto ouverte = fenetres_.find(nom); ouverte != fenetres_.end()) {
        ouverte->second->active_fenetre();
        return true;
    }
    if (!existe_fichier(fichier)) return false;

    const Taille taille = placement.taille ? *placement.taille : cadre_.taille_bitmap(fichier);
    const Rectangle rectangle{placement.x, placement.y, taille.largeur, taille.hauteur};
    // The far edges can leave the range of Entier even when position and size fit.
    if (!std::in_range<Entier>(rectangle.droite()) || !std::in_range<Entier>(rectangle.bas()))
        throw Erreur(CodeErreur::depassement_entier);
    auto fenetre = cadre_.cree_fenetre_image({
        .titre = nom.texte(),
        .rectangle = rectangle,
        .taille_interieure = !placement.taille,
        .fichier = fichier,
        .sur_clic = [this, nom](int x, int y) { enregistre_clic({nom, en_entier(x), en_entier(y)}); },
        .sur_fermeture = [this, nom] { ferme_image(nom); },
    });
    fenetres_.emplace(nom, std::move(fenetre));
    return true;
}

void Images::enregistre_clic(const SelZone& clic) {
    // An equal click moves to the head instead of appearing twice.
    travail_.sel_zone.retire([&](const SelZone& ancien) { return ancien == clic; });
    travail_.sel_zone.insere_en_tete(clic);
}

}  // namespace talvix
