/*
 * Joins the term writer and reader to the user's windows: saving may put a question first, and
 * loading ends in a message line.
 */
#include "kb/fichiers_faits.h"

#include "kb/ecriture_termes.h"
#include "kb/lecture_termes.h"
#include "platform/formate.h"

namespace talvix {

void sauve_base_faits(const BaseTravail& travail, const Chemin& fichier, Fichiers& fichiers, Boites& boites) {
    // A refusal returns with nothing written and no sign to the caller.
    if (existe_fichier(fichier) &&
        !boites.oui_ou_non("Création d'un fichier"_t,
                           formate("Le fichier % existe déjà, voulez-vous le détruire ?"_t, fichier)))
        return;
    fichiers.ecrit_fichier_de_travail(fichier, ecrit_faits(travail));
}

void charge_faits(BaseTravail& travail, const Chemin& fichier, std::string_view nom,
                  FenetreMessages& messages) {
    try {
        // Facts are added line by line, so those before a faulty line remain after the failure.
        lit_fichier_faits(travail, fichier);
        messages.msg_ligne(formate("** Fichier % consulté"_t, nom));
    } catch (const std::exception&) {
        messages.msg_ligne(formate(">> Problème avec %"_t, nom));
    }
}

}  // namespace talvix
