/*
 * Reads text files in blocks stripped of their CRs, either line by line or whole. The line reader
 * keeps its unread text in tampon_ from debut_ on. Both est_a_la_fin and lit_ligne may call
 * remplit, which erases what lies before debut_ and appends a block, so a line's view does not
 * outlive the next call.
 */
#include "platform/lecture.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

namespace talvix {
namespace {

constexpr std::size_t taille_bloc = 65'536;

/// Appends a block of the file without its CRs, and gives the number of bytes read.
std::size_t ajoute_bloc(const Descripteur& descripteur, Texte& texte) {
    Texte bloc(taille_bloc, '\0');
    const std::string_view lu(bloc.data(), descripteur.lit(bloc));
    for (std::size_t debut = 0; debut < lu.size();) {
        const std::size_t fin = std::min(lu.find('\r', debut), lu.size());
        texte += lu.substr(debut, fin - debut);
        debut = fin + 1;
    }
    // Counts the CRs too: a block of nothing but CRs must not pass for the end of the file.
    return lu.size();
}

}  // namespace

LecteurDeLignes::LecteurDeLignes(const Chemin& fichier) : descripteur_(fichier, O_RDONLY) {
    // On Linux a directory opens for reading without an error, so it is refused here.
    if (std::error_code ignoree; std::filesystem::is_directory(fichier, ignoree))
        throw Erreur::de_fichier(EISDIR, fichier);
}

std::optional<std::string_view> LecteurDeLignes::lit_ligne() {
    if (est_a_la_fin()) return std::nullopt;
    ++numero_ligne_;
    std::size_t fin = tampon_.find('\n', debut_);
    while (fin == Texte::npos && tampon_.size() - debut_ <= longueur_maximale_ligne && remplit())
        fin = tampon_.find('\n', debut_);
    // If the last line has no line end, fin is npos and substr stops at the end of the buffer.
    const auto ligne = std::string_view(tampon_).substr(debut_, fin - debut_);
    if (ligne.size() > longueur_maximale_ligne) throw situe(Erreur(CodeErreur::ligne_trop_longue));
    debut_ = std::min(debut_ + ligne.size() + 1, tampon_.size());
    return ligne;
}

bool LecteurDeLignes::est_a_la_fin() {
    while (debut_ == tampon_.size())
        if (!remplit()) return true;
    return false;
}

bool LecteurDeLignes::remplit() {
    tampon_.erase(0, debut_);
    debut_ = 0;
    return ajoute_bloc(descripteur_, tampon_) > 0;
}

Texte lit_fichier_texte(const Chemin& fichier) {
    const Descripteur descripteur(fichier, O_RDONLY);
    Texte texte;
    std::size_t taille = 0;
    while (const std::size_t lus = ajoute_bloc(descripteur, texte)) {
        // Dropped CRs count towards the limit.
        taille += lus;
        if (taille > taille_maximale_texte) throw Erreur(CodeErreur::fichier_trop_long).dans(fichier);
    }
    if (texte.find('\0') != Texte::npos) throw Erreur(CodeErreur::octet_nul).dans(fichier);
    return texte;
}

}  // namespace talvix
