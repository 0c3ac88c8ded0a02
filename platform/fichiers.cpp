/*
 * Each symbolic file has a slot that is closed, open for reading or open for writing, and the
 * current input and output are remembered by name. A file must be opened before it is chosen, and
 * closing it also drops the choice. Reads and writes rely on this: a chosen name always designates
 * a slot of the right kind. The working-file functions use one slot's name without leaving it
 * open.
 */
#include "platform/fichiers.h"

#include <fcntl.h>

#include "platform/ecriture.h"
#include "platform/outils.h"

namespace talvix {

void Fichiers::exige_ferme(FichierSymbolique nom) {
    if (!std::holds_alternative<Ferme>(emplacement(nom))) throw Erreur(CodeErreur::fichier_deja_ouvert);
}

template <class Ouvert, class... Arguments>
void Fichiers::ouvre(FichierSymbolique nom, const Arguments&... arguments) {
    // Checked before `emplace`, which would destroy, and so close, the file already in the slot.
    exige_ferme(nom);
    try {
        emplacement(nom).emplace<Ouvert>(arguments...);
    } catch (...) {
        ferme_fichier(nom);  // A variant whose construction failed holds nothing, not even Ferme.
        throw;
    }
}

void Fichiers::ouvre_lecture(FichierSymbolique nom, const Chemin& fichier) {
    ouvre<LecteurDeLignes>(nom, fichier);
}

void Fichiers::ouvre_ecriture(FichierSymbolique nom, const Chemin& fichier) {
    // `O_TRUNC` empties the file at opening, but not when the slot is taken, since `ouvre` refuses
    // before reaching the system.
    ouvre<Descripteur>(nom, fichier, O_WRONLY | O_CREAT | O_TRUNC);
}

void Fichiers::ouvre_ajout(FichierSymbolique nom, const Chemin& fichier) {
    ouvre<Descripteur>(nom, fichier, O_WRONLY | O_CREAT | O_APPEND);
}

void Fichiers::ferme_fichier(FichierSymbolique nom) noexcept {
    // Replacing the content destroys the reader or descriptor, which closes the file. The choices
    // must go too, or the next read or write would look for a type the slot no longer holds.
    // Clean-up code calls this, hence `noexcept`.
    emplacement(nom) = Ferme{};
    if (entree_ == nom) entree_.reset();
    if (sortie_ == nom) sortie_.reset();
}

void Fichiers::choisit_entree(FichierSymbolique nom) {
    // A refused choice leaves the previous input in force.
    if (!std::holds_alternative<LecteurDeLignes>(emplacement(nom)))
        throw Erreur(CodeErreur::fichier_non_ouvert);
    entree_ = nom;
}

void Fichiers::choisit_sortie(FichierSymbolique nom) {
    if (!std::holds_alternative<Descripteur>(emplacement(nom))) throw Erreur(CodeErreur::fichier_non_ouvert);
    sortie_ = nom;
}

std::optional<Texte> Fichiers::lit_ligne() {
    if (!entree_) throw Erreur(CodeErreur::lecture_du_clavier);
    auto& lecteur = std::get<LecteurDeLignes>(emplacement(*entree_));
    const auto ligne = lecteur.lit_ligne();
    if (!ligne) return std::nullopt;
    // The refused line has already been read, so a further call goes on after it.
    if (ligne->find('\0') != std::string_view::npos) throw lecteur.situe(Erreur(CodeErreur::octet_nul));
    return Texte(*ligne);
}

bool Fichiers::fin_de_fichier(FichierSymbolique nom) {
    // Looks at the named file, which need not be the chosen input.
    auto* lecteur = std::get_if<LecteurDeLignes>(&emplacement(nom));
    if (!lecteur) throw Erreur(CodeErreur::fin_de_fichier_ferme);
    return lecteur->est_a_la_fin();
}

void Fichiers::ecrit(std::string_view texte) {
    if (sortie_)
        ajoute_au_fichier(std::get<Descripteur>(emplacement(*sortie_)), texte);
    else
        ecran_.ajoute_message(texte);
}

void Fichiers::prend_fichier_de_travail() {
    // The output choice is dropped even if the check below fails. The guard is set before that
    // check, so a slot found open raises the error but is closed on the way out, and the next
    // attempt can succeed.
    sortie_.reset();
    const ALaSortie ferme([this] { ferme_fichier(FichierSymbolique::fichier); });
    exige_ferme(FichierSymbolique::fichier);
}

void Fichiers::ecrit_fichier_de_travail(const Chemin& fichier, std::string_view texte) {
    prend_fichier_de_travail();
    remplace_fichier(fichier, texte);
}

void Fichiers::complete_fichier_de_travail(const Chemin& fichier, std::string_view texte) {
    prend_fichier_de_travail();
    // The temporary descriptor lives until the end of the statement, so the file is closed as soon
    // as the text is appended or the append fails.
    ajoute_au_fichier(Descripteur(fichier, O_WRONLY | O_CREAT | O_APPEND), texte);
}

}  // namespace talvix
