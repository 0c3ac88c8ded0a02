// Reading text files. Every CR is dropped.
#pragma once

#include <optional>
#include <string_view>

#include "platform/descripteur.h"
#include "platform/erreur.h"
#include "platform/texte.h"

namespace talvix {

inline constexpr std::size_t longueur_maximale_ligne = 65'279;
inline constexpr std::size_t taille_maximale_texte = 65'280;

/// Reads a file of any size one line at a time.
class LecteurDeLignes {
public:
    explicit LecteurDeLignes(const Chemin& fichier);

    /// The next line without its end, good until the next call; nothing at the end of the file.
    std::optional<std::string_view> lit_ligne();

    bool est_a_la_fin();

    /// The error, placed at the line last read.
    Erreur situe(const Erreur& erreur) const { return erreur.dans(descripteur_.fichier(), numero_ligne_); }

private:
    /// Adds to the buffer; false at the end of the file.
    bool remplit();

    Descripteur descripteur_;
    Texte tampon_;
    std::size_t debut_ = 0;
    std::size_t numero_ligne_ = 0;
};

/// A whole file; one that is too long or holds a NUL is an error.
Texte lit_fichier_texte(const Chemin& fichier);

}  // namespace talvix
