#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/chemins.h"
#include "platform/texte.h"

namespace talvix {

struct FiltreFichiers {
    std::string_view libelle;
    std::string_view masque;
};

/// The modal boxes and simple dialogs. Those that give an optional give nothing when cancelled.
class Boites {
public:
    virtual ~Boites() = default;

    /// An empty title shows as "Note".
    virtual void boite_note(std::string_view titre, std::string_view texte) = 0;
    virtual void alerte_erreur(std::string_view texte) = 0;

    /// The position, from 0, of the button pressed.
    virtual std::optional<std::size_t> question_boutons(std::string_view titre, std::string_view question,
                                                        const std::vector<std::string_view>& boutons) = 0;

    virtual std::optional<Texte> saisie_texte(std::string_view titre, std::string_view invite,
                                              std::string_view defaut) = 0;

    /// The position of the element chosen; the first is selected at the start.
    virtual std::optional<std::size_t> choix_liste(std::string_view titre,
                                                   std::span<const Texte> elements) = 0;

    /// Both open in the current directory, on the first filter or that of the default name, and give a full
    /// path, which need not exist. The save dialog asks nothing of an existing file: each command asks
    /// its own question, or none.
    virtual std::optional<Chemin> choix_fichier(std::span<const FiltreFichiers> filtres,
                                                std::string_view titre) = 0;
    virtual std::optional<Chemin> choix_fichier_sauve(const Chemin& defaut,
                                                      std::span<const FiltreFichiers> filtres,
                                                      std::string_view titre) = 0;

    virtual void bip() = 0;

    /// Only "Oui" is a yes; closing the box is a no.
    bool oui_ou_non(std::string_view titre, std::string_view question) {
        return question_boutons(titre, question, {"Oui", "Non"}) == 0;
    }
};

}  // namespace talvix
