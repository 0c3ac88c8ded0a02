/*
 * Loads and saves the base through dialogue boxes, and keeps its name and its saved mark. Loading
 * asks about unsaved changes, empties the base and the working state, reads the file, and only
 * then names and prepares the result. Saving asks for a name, checks what it would overwrite,
 * writes, and then updates name and mark. The list base_.fichiers holds the files known to contain
 * this base, which may be overwritten without a question.
 */
#include "kb/base_fichier.h"

#include <algorithm>

#include "kb/ecriture_termes.h"
#include "kb/lecture_termes.h"
#include "kb/preparation.h"
#include "platform/ecriture.h"
#include "platform/erreur.h"
#include "platform/formate.h"

namespace talvix {
namespace {

constexpr FiltreFichiers filtres[] = {{"kbase", "*.kbs"}};
constexpr std::string_view nom_par_defaut = "new.kbs";

}  // namespace

bool BaseFichier::charge_base() {
    const auto fichier = lit_base_choisie();
    // A refusal, a cancelled choice, a missing file and a failed reading all arrive here alike and
    // share one note.
    if (!fichier) {
        boites_.boite_note("Erreur", "Problème de fichier ou arrêt"_t);
        return false;
    }
    // Origin and file list are set after the reading, since vide_base clears both.
    base_.origine = *fichier;
    base_.fichiers = {*fichier};
    fixe_nom_base(*fichier);
    marque_sauvee();
    prepare_base(base_, travail_);
    return true;
}

std::optional<Chemin> BaseFichier::lit_base_choisie() {
    if (!confirme_perte_modifs()) return std::nullopt;
    auto fichier = boites_.choix_fichier(filtres, "chargement de données"_t);
    if (!fichier || !existe_fichier(*fichier)) return std::nullopt;
    // Nothing is emptied before the user has agreed and the file is known to exist, so a cancelled
    // choice keeps the contents of both bases.
    base_.vide_base();
    travail_.efface_base_travail();
    try {
        lit_fichier_faits(base_, *fichier);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return fichier;
}

void BaseFichier::sauve_base_sous() {
    if (base_.incomplete) avertit_recompiler();
    const auto fichier = boites_.choix_fichier_sauve(nom_relatif(nom_base_.value_or(nom_par_defaut)), filtres,
                                                     "Nom du fichier");
    // Built only when called, and able to do without a name, since the user may have chosen none.
    const auto probleme = [&] {
        return formate("Problème au sauvetage de % ou arrêt"_t, fichier.value_or(""));
    };
    if (!fichier || !accepte_de_remplacer(*fichier)) return boites_.boite_note("Attention", probleme());
    try {
        // The whole text is made before remplace_fichier is called, so an exception from
        // ecrit_base leaves the file untouched.
        remplace_fichier(*fichier, ecrit_base(base_));
    } catch (const std::exception& cause) {
        return boites_.boite_note("Attention", ajoute_avertissement(probleme(), cause));
    }
    // The file exists by now, so it is recognised even under another path and is not listed twice.
    // The early returns above skip this, the name and the mark.
    if (!est_a_la_base(*fichier)) base_.fichiers.push_back(*fichier);
    fixe_nom_base(*fichier);
    marque_sauvee();
}

bool BaseFichier::est_a_la_base(const Chemin& fichier) const {
    return std::ranges::any_of(base_.fichiers, [&](const Chemin& sien) {
        std::error_code sans_fichier;
        // Compares the files on disk rather than the spelling of their paths. With the error code,
        // a missing file gives false instead of an exception.
        return std::filesystem::equivalent(fichier, sien, sans_fichier);
    });
}

// The name offered follows the editors, so it may be another base's file.
bool BaseFichier::accepte_de_remplacer(const Chemin& fichier) {
    if (!existe_fichier(fichier) || est_a_la_base(fichier)) return true;
    return boites_.oui_ou_non("Création d'un fichier"_t,
                              formate("Le fichier % existe déjà, voulez-vous le détruire ?"_t, fichier));
}

bool BaseFichier::confirme_perte_modifs() {
    if (est_sauvee_) return true;
    const Texte question = formate(
        "Les dernières modifications ne sont pas sauvées (fichier %). Elles seront perdues. "
        "Voulez-vous malgré tout continuer l'opération?"_t,
        nom_base_.value_or(nom_par_defaut));
    // The buttons count from 0, so 1 is "Oui"; any other result is taken as a refusal.
    if (boites_.question_boutons("Attention", question, {"Arrêt"_t, "Oui"}) != 1) return false;
    marque_sauvee();
    return true;
}

void BaseFichier::avertit_recompiler() {
    boites_.boite_note("Attention", "Ne plus sauver la base sans la recompiler !");
}

void BaseFichier::fixe_nom_depuis_source(const Chemin& fichier) {
    // "regles.src" and "regles.tbl" both name the base "regles.kbs".
    for (const std::string_view terminaison : {".src", ".tbl"})
        if (const auto nom = change_terminaison(fichier, terminaison, ".kbs")) fixe_nom_base(*nom);
}

std::optional<Chemin> BaseFichier::nom_derive(std::string_view terminaison) const {
    return nom_base_ ? change_terminaison(*nom_base_, ".kbs", terminaison) : std::nullopt;
}

// Every change of name passes through here, which keeps the displayed title in step with
// nom_base_.
void BaseFichier::fixe_nom_base(const Chemin& nom) {
    nom_base_ = nom;
    titre_base_(nom_relatif(nom));
}

}  // namespace talvix
