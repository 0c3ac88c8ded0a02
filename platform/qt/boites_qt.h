/*
 * Shows notes, questions and file choices as Qt dialogs over one window; a cancelled entry, list
 * or file choice yields an empty result.
 */
#pragma once

#include <QWidget>

#include "platform/gui/boites.h"

namespace talvix::qt {

class BoitesQt final : public Boites {
public:
    explicit BoitesQt(QWidget& cadre) : cadre_(cadre) {}

    void boite_note(std::string_view titre, std::string_view texte) override;
    void alerte_erreur(std::string_view texte) override;
    std::optional<std::size_t> question_boutons(std::string_view titre, std::string_view question,
                                                const std::vector<std::string_view>& boutons) override;
    std::optional<Texte> saisie_texte(std::string_view titre, std::string_view invite,
                                      std::string_view defaut) override;
    // The result is a position in elements, counted from 0. A double click counts as OK, and an
    // empty list gives no result.
    std::optional<std::size_t> choix_liste(std::string_view titre, std::span<const Texte> elements) override;
    std::optional<Chemin> choix_fichier(std::span<const FiltreFichiers> filtres,
                                        std::string_view titre) override;
    // There must be at least one filter, as the first one's mask is the fallback for the default
    // extension. Replacing an existing file is not confirmed here.
    std::optional<Chemin> choix_fichier_sauve(const Chemin& defaut, std::span<const FiltreFichiers> filtres,
                                              std::string_view titre) override;
    void bip() override;

private:
    QWidget& cadre_;
};

}  // namespace talvix::qt
