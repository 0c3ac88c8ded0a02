// The actions that show texts and pictures, and close windows.
#include "consult/moteur.h"
#include "platform/lecture.h"

namespace talvix {

// A lone variable is shown as a text whose whole format is one placeholder, so both actions share
// the same path.
bool Moteur::execute(const Disp& action, bool trace) { return execute(Disp2{"%", {action.variable}}, trace); }

// The text is passed on as it stands; only Disp2 fills in variables.
bool Moteur::execute(const DispTexte& action, bool) {
    services_.messages.ajoute_message(action.texte);
    return true;
}

bool Moteur::execute(const Disp2& action, bool) {
    services_.messages.msg_ligne(remplit_texte(travail_, action.format, action.variables));
    return true;
}

bool Moteur::execute(const Cls&, bool) {
    services_.messages.efface_messages();
    services_.textes.ferme_editeurs();
    services_.images.ferme_images();
    return true;
}

bool Moteur::execute(const Visualise& action, bool) {
    try {
        services_.textes.montre_texte_editeur(lit_fichier_texte(chemin_a_lire(action.fichier)));
    } catch (const Erreur& erreur) {
        // Only errors that come from the system turn into a note, and the action then still
        // succeeds. Any other error goes on to the caller.
        if (!erreur.vient_du_systeme()) throw;
        note_erreur("Le fichier % n'existe pas", action.fichier);
    }
    return true;
}

// The three picture actions differ only in the placement they give: none, a position, or a
// position with a size.
bool Moteur::execute(const VisualiseImg& action, bool) { return visualise_image(action.image, {}); }

bool Moteur::execute(const VisualiseImg1& action, bool) {
    return visualise_image(action.image, {action.x, action.y});
}

bool Moteur::execute(const VisualiseImg2& action, bool) {
    return visualise_image(action.image, {action.x, action.y, Taille{action.largeur, action.hauteur}});
}

// The declared files are tried in turn, then the name itself as a file.
bool Moteur::visualise_image(const Texte& nom, const PlacementImage& placement) {
    const NomImage image(nom);
    const auto montre = [&](const Texte& fichier) {
        return services_.images.montre_image(chemin_a_lire(fichier), image, placement);
    };
    // The first declared file that can be shown ends the search, so the order of the declarations
    // decides. Without a declaration the loop does nothing and the name is tried directly.
    for (const FileImg& declaration : base_.file_img.cherche(image))
        if (montre(declaration.fichier)) return true;
    // The note appears only when this last attempt fails too, and even then the action returns
    // true.
    if (!montre(nom)) note_erreur("Problème avec l'image %"_t, nom);
    return true;
}

bool Moteur::execute(const CloseImg& action, bool) {
    services_.images.ferme_image(action.image);
    return true;
}

bool Moteur::execute(const CloseEdit& action, bool) {
    // Passes on the result of the closing, whereas CloseImg returns true whatever happens.
    return services_.textes.ferme_editeur_fichier(chemin_a_lire(action.fichier));
}

}  // namespace talvix
