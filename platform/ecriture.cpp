#include "platform/ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <tuple>

#include "platform/erreur.h"
#include "platform/outils.h"

namespace talvix {
namespace {

using Etat = struct stat;

void ecrit_lignes(const Descripteur& fichier, std::string_view texte) {
    constexpr std::size_t taille_bloc = 1 << 17;
    std::string bloc;
    while (!texte.empty()) {
        const std::size_t fin = texte.find('\n');
        bloc += texte.substr(0, fin);
        if (fin == std::string_view::npos) break;
        bloc += "\r\n";
        texte.remove_prefix(fin + 1);
        if (bloc.size() < taille_bloc) continue;
        fichier.ecrit(bloc);
        bloc.clear();
    }
    fichier.ecrit(bloc);
}

/// The file that a chain of symbolic links ends at, whether it exists or not.
Chemin suit_les_liens(const Chemin& fichier) {
    constexpr int liens_au_plus = 40;
    Chemin cible = fichier;
    for (int liens = 0; liens < liens_au_plus; ++liens) {
        std::error_code pas_un_lien;
        const Chemin suite = std::filesystem::read_symlink(cible, pas_un_lien);
        if (pas_un_lien) return cible;
        cible = cible.parent_path() / suite;
    }
    throw Erreur::de_fichier(ELOOP, fichier);
}

/// Nothing if the file does not exist; an error if it may not be replaced.
std::optional<Etat> etat_de_la_cible(const Chemin& cible) {
    Etat etat{};
    if (::stat(cible.c_str(), &etat) != 0) {
        if (errno == ENOENT && cible.has_filename()) return std::nullopt;
        throw Erreur::de_fichier(errno, cible);
    }
    // The mode is looked at too, because access(2) lets the administrator write anything.
    if ((etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw Erreur::de_fichier(EACCES, cible);
    if (::access(cible.c_str(), W_OK) != 0) throw Erreur::de_fichier(errno, cible);
    return etat;
}

Chemin nom_de_sauvegarde(const Chemin& fichier) {
    constexpr std::size_t longueur_maximale = 255;
    std::string nom = fichier.filename();
    const std::size_t point = nom.rfind('.');
    if (point != std::string::npos && (point == 0 || nom[point - 1] != '.')) nom.erase(point);
    nom += ".BAK";
    if (nom.size() > longueur_maximale) throw Erreur(CodeErreur::nom_de_sauvegarde_trop_long).dans(fichier);
    return fichier.parent_path() / nom;
}

/// The whole content of an open file, from its start. Network and FUSE file systems may give fewer bytes
/// at a time than asked.
std::string lit_tout(const Descripteur& fichier) {
    Etat etat{};
    fichier.verifie(::fstat(fichier.numero(), &etat));
    std::string octets(static_cast<std::size_t>(etat.st_size), '\0');
    std::size_t lus = 0;
    while (lus < octets.size()) {
        const std::size_t suite = fichier.lit(std::span(octets).subspan(lus));
        if (suite == 0) break;
        lus += suite;
    }
    octets.resize(lus);
    return octets;
}

/// Puts the old bytes back over a file written in place, down to the flush to the disk; false if any step
/// fails.
bool remet(Descripteur& fichier, std::string_view ancien) {
    try {
        fichier.verifie(::lseek(fichier.numero(), 0, SEEK_SET));
        fichier.ecrit(ancien);
        fichier.verifie(::ftruncate(fichier.numero(), static_cast<off_t>(ancien.size())));
        fichier.ferme();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Raises again the failure being handled, telling that the file it left may be damaged.
[[noreturn]] void signale_fichier_abime(const Chemin& cible) {
    try {
        throw;
    } catch (const std::exception& cause) {
        throw en_erreur(cause)
            .avec_avertissement(
                "L'ancien contenu n'a pas pu être rétabli : le fichier est peut-être abîmé."_t)
            .dans(cible);
    }
}

/// Overwrites a file without emptying it first, and puts its bytes back if anything fails, down to the
/// flush to the disk.
void ecrit_sur_place(const Chemin& cible, std::string_view texte) {
    Descripteur fichier(cible, O_RDWR);
    const std::string ancien = lit_tout(fichier);
    // The undo keeps a descriptor of its own: a close that fails has already released the writer's.
    const int copie = ::dup(fichier.numero());
    fichier.verifie(copie);
    Descripteur secours(copie, cible);
    try {
        fichier.verifie(::lseek(fichier.numero(), 0, SEEK_SET));
        ecrit_lignes(fichier, texte);
        fichier.verifie(::ftruncate(fichier.numero(), ::lseek(fichier.numero(), 0, SEEK_CUR)));
        fichier.ferme();
    } catch (...) {
        // Not only the program's own errors: memory may run out part-way too.
        if (!remet(secours, ancien)) signale_fichier_abime(cible);
        throw;
    }
}

/// Creates a new file beside the target and gives its name in `provisoire`; as open(2) otherwise.
int cree_a_cote(const Chemin& cible, Chemin& provisoire) {
    for (int essai = 0;; ++essai) {
        provisoire =
            cible.parent_path() / (".talvix3-" + std::to_string(::getpid()) + '-' + std::to_string(essai));
        const int numero = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (numero >= 0 || errno != EEXIST) return numero;
    }
}

/// Whether an error of rename(2) or open(2) means that this user may not move or create that file.
bool est_refuse(int numero_systeme) { return numero_systeme == EACCES || numero_systeme == EPERM; }

/// Moves the file to its backup name, replacing an older backup; false where the file may not be moved,
/// or the older backup may not be deleted. In a folder with the sticky bit only its owner may move a file
/// that others may write, or delete or replace another user's backup: the file is then saved without a
/// backup, and such an older backup is left as it is. Any other failure is an error.
bool deplace_en_sauvegarde(const Chemin& cible, const Chemin& sauvegarde) {
    if (std::rename(cible.c_str(), sauvegarde.c_str()) == 0) return true;
    if (!est_refuse(errno)) throw Erreur::de_fichier(errno, sauvegarde);
    if (::unlink(sauvegarde.c_str()) != 0 && errno != ENOENT) {
        if (est_refuse(errno)) return false;
        throw Erreur::de_fichier(errno, sauvegarde);
    }
    if (std::rename(cible.c_str(), sauvegarde.c_str()) == 0) return true;
    if (!est_refuse(errno)) throw Erreur::de_fichier(errno, sauvegarde);
    return false;
}

/// Puts the complete new file in the target's place, or writes the text over the target where this user
/// may not replace it.
void met_en_place(const Chemin& provisoire, const Chemin& cible, const std::optional<Etat>& etat,
                  std::optional<Chemin> sauvegarde, std::string_view texte) {
    if (sauvegarde && !deplace_en_sauvegarde(cible, *sauvegarde)) sauvegarde.reset();
    if (std::rename(provisoire.c_str(), cible.c_str()) == 0) return;
    const int cause = errno;
    if (sauvegarde) std::ignore = std::rename(sauvegarde->c_str(), cible.c_str());
    if (etat && !sauvegarde && est_refuse(cause)) {
        // The copy goes first, so that the disk need not hold the new text twice.
        ::unlink(provisoire.c_str());
        return ecrit_sur_place(cible, texte);
    }
    throw Erreur::de_fichier(cause, cible);
}

enum class AncienFichier { oublie, garde };

void remplace(const Chemin& fichier, std::string_view texte, AncienFichier ancien) {
    const Chemin cible = suit_les_liens(fichier);
    const std::optional<Etat> etat = etat_de_la_cible(cible);
    if (etat && !S_ISREG(etat->st_mode)) {
        ecrit_lignes(Descripteur(cible, O_WRONLY), texte);
        return;
    }
    std::optional<Chemin> sauvegarde;
    if (etat && ancien == AncienFichier::garde) sauvegarde = nom_de_sauvegarde(cible);

    Chemin provisoire;
    const int numero = cree_a_cote(cible, provisoire);
    if (numero < 0) {
        if (!etat || (!est_refuse(errno) && errno != EROFS)) throw Erreur::de_fichier(errno, cible);
        ecrit_sur_place(cible, texte);
        return;
    }
    const ALaSortie nettoie([&] { ::unlink(provisoire.c_str()); });
    Descripteur nouveau(numero, cible);
    if (etat) {
        // Not every user may give a file away, and not every file system has permissions.
        if (::fchown(numero, etat->st_uid, etat->st_gid) != 0)
            std::ignore = ::fchown(numero, static_cast<uid_t>(-1), etat->st_gid);
        std::ignore = ::fchmod(numero, etat->st_mode & ALLPERMS);
    }
    ecrit_lignes(nouveau, texte);
    nouveau.ferme();
    met_en_place(provisoire, cible, etat, sauvegarde, texte);
}

}  // namespace

void remplace_fichier(const Chemin& fichier, std::string_view texte) {
    remplace(fichier, texte, AncienFichier::oublie);
}

void ecrit_fichier_texte(const Chemin& fichier, std::string_view texte) {
    remplace(fichier, texte, AncienFichier::garde);
}

void ajoute_au_fichier(const Descripteur& fichier, std::string_view texte) {
    const off_t taille = ::lseek(fichier.numero(), 0, SEEK_END);
    try {
        ecrit_lignes(fichier, texte);
    } catch (...) {
        std::ignore = ::ftruncate(fichier.numero(), taille);
        throw;
    }
}

}  // namespace talvix
