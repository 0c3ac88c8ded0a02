#pragma once

#include <string_view>

#include "platform/erreur.h"
#include "platform/texte.h"

namespace talvix {

/// Findings, one on each line.
class Rapport {
public:
    /// Findings about pairs grow with the square of the input, so there is a limit: beyond it the
    /// report is dropped with the memory-exhausted error, before the system runs out for real.
    void ajoute(std::string_view ligne) {
        constexpr std::size_t taille_maximale = std::size_t{64} << 20;
        if (lignes_.size() > taille_maximale) {
            *this = {};
            throw Erreur(CodeErreur::memoire_epuisee, "Il y a trop de remarques pour en faire un rapport.");
        }
        lignes_.append(ligne).push_back('\n');
    }

    bool est_vide() const { return lignes_.empty(); }

    /// Each line with its end.
    const Texte& lignes() const { return lignes_; }

private:
    Texte lignes_;
};

}  // namespace talvix
