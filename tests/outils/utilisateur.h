#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "consult/vues.h"
#include "kb/bases.h"
#include "platform/gui/boites.h"
#include "platform/gui/dialogues.h"
#include "platform/gui/messages.h"

namespace talvix::test {

using Lignes = std::vector<std::string>;

/// A scripted user in front of all the windows. Scripts and records are in UTF-8.
class Utilisateur final : public Boites,
                          public FenetreMessages,
                          public Dialogues,
                          public VuesTextes,
                          public VuesImages {
public:
    /// What to type, or the label to press; `echap` closes the window, "F3" is that key, and "10,20"
    /// clicks in the newest picture. A function runs as a command would while a question waits.
    using Geste = std::variant<std::string, std::function<void()>>;
    static constexpr const char* echap = "<échap>";

    explicit Utilisateur(BaseTravail& travail) : travail_(travail) {}
    ~Utilisateur() override;

    std::deque<Geste> gestes;
    DescriptionDialogue dernier_dialogue;

    /// Everything shown since the last call, in order: "[title] text" for a note, "? ..." for a question,
    /// "<...>" for a window; anything else is a line of the message window.
    Lignes vu();

    void boite_note(std::string_view titre, std::string_view texte) override;
    void alerte_erreur(std::string_view texte) override { boite_note("Error", texte); }
    std::optional<std::size_t> question_boutons(std::string_view titre, std::string_view question,
                                                const std::vector<std::string_view>& boutons) override;
    std::optional<Texte> saisie_texte(std::string_view titre, std::string_view invite,
                                      std::string_view defaut) override;
    std::optional<std::size_t> choix_liste(std::string_view titre, std::span<const Texte> elements) override;
    std::optional<Chemin> choix_fichier(std::span<const FiltreFichiers>, std::string_view) override;
    std::optional<Chemin> choix_fichier_sauve(const Chemin& defaut, std::span<const FiltreFichiers>,
                                              std::string_view) override;
    void bip() override { note("<bip>"); }

    void ajoute_message(std::string_view texte) override;
    void efface_messages() override { note("<efface messages>"); }

    std::unique_ptr<Dialogue> cree_dialogue(const DescriptionDialogue&, GestionnaireDialogue) override;
    void attente_evenements(const std::function<bool()>& condition) override;
    Taille unites_dialogue() const override { return {8, 16}; }
    Taille taille_ecran() const override { return {800, 600}; }
    int taille_texte(std::string_view ligne) const override { return 7 * static_cast<int>(ligne.size()); }

    void montre_texte_editeur(std::string_view texte) override;
    void montre_fichier_editeur(const Chemin& fichier) override;
    bool ferme_editeur_fichier(const Chemin& fichier) override;
    void ferme_editeurs() override { note("<ferme editeurs>"); }

    bool montre_image(const Chemin& fichier, NomImage nom, const PlacementImage& placement) override;
    bool image_ouverte(NomImage nom) const override;
    void ferme_image(NomImage nom) override;
    void ferme_images() override;

    void note(std::string_view evenement);

private:
    class DialogueOuvert;

    Geste prochain_geste();
    std::optional<std::string> prochaine_saisie();
    std::optional<std::size_t> choisit(const auto& libelles);
    void agit_sur_image(const std::string& geste);

    BaseTravail& travail_;
    Lignes vu_;
    bool ligne_ouverte_ = false;
    std::vector<DialogueOuvert*> dialogues_;
    std::vector<NomImage> images_;
};

}  // namespace talvix::test
