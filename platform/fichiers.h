#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/descripteur.h"
#include "platform/gui/messages.h"
#include "platform/lecture.h"

namespace talvix {

enum class FichierSymbolique {
    fichier,   ///< The work file, open within one action only.
    fichier1,  ///< The output file of the file actions.
    fichier2,  ///< Their input file.
};

/// The files that stay open between actions, and which of them are the current input and output.
/// While no file is current, input is the keyboard, which cannot be read, and output is the screen,
/// that is, the message window.
class Fichiers {
public:
    explicit Fichiers(FenetreMessages& ecran) : ecran_(ecran) {}

    /// Opening a symbolic file that is already open is an error.
    void ouvre_lecture(FichierSymbolique nom, const Chemin& fichier);
    void ouvre_ecriture(FichierSymbolique nom, const Chemin& fichier);
    void ouvre_ajout(FichierSymbolique nom, const Chemin& fichier);

    /// Does nothing if it is closed. If it was current, the keyboard or the screen takes over.
    void ferme_fichier(FichierSymbolique nom) noexcept;

    void choisit_entree(FichierSymbolique nom);
    void choisit_sortie(FichierSymbolique nom);

    /// The next line of the current input; nothing at its end.
    std::optional<Texte> lit_ligne();
    bool fin_de_fichier(FichierSymbolique nom);

    /// Writes to the current output.
    void ecrit(std::string_view texte);

    /// Replace a whole file, or append to one, by way of the work file. Whether they succeed or not,
    /// they leave the work file closed and the screen current.
    void ecrit_fichier_de_travail(const Chemin& fichier, std::string_view texte);
    void complete_fichier_de_travail(const Chemin& fichier, std::string_view texte);

private:
    using Ferme = std::monostate;
    using Emplacement = std::variant<Ferme, LecteurDeLignes, Descripteur>;

    Emplacement& emplacement(FichierSymbolique nom) { return emplacements_[static_cast<std::size_t>(nom)]; }

    void exige_ferme(FichierSymbolique nom);
    void prend_fichier_de_travail();

    template <class Ouvert, class... Arguments>
    void ouvre(FichierSymbolique nom, const Arguments&... arguments);

    FenetreMessages& ecran_;
    std::array<Emplacement, 3> emplacements_;
    std::optional<FichierSymbolique> entree_;
    std::optional<FichierSymbolique> sortie_;
};

}  // namespace talvix
