#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "consult/explications.h"
#include "platform/gui/dialogues.h"

namespace talvix {

/// One question with choices: its text on the left, a column of answers and help buttons on the right.
/// The dialog is modeless, and keeps explaining its own situation whatever runs while it waits.
class DialogueChoix {
public:
    DialogueChoix(Dialogues& dialogues, const Explications& explications, Situation situation,
                  std::string_view titre, std::string_view question);

    /// Offers push buttons. The position, from 0, of the one pressed; nothing if the dialog was
    /// closed, or had no button to show.
    std::optional<std::size_t> demande_choix(std::span<const Texte> choix) &&;

    /// Offers check boxes. The positions of those ticked, in the order of ticking; none if it was closed.
    std::vector<std::size_t> demande_choix_multiple(std::span<const Texte> choix) &&;

private:
    void dispose_texte_question(std::string_view question);
    void dispose_reponse(GenreControle genre, std::string_view texte);
    void dispose_boutons_aide();
    Rectangle rectangle_dialogue() const;

    void attend_reponse();
    bool ask_handler(Dialogue& dialogue, EvenementDialogue evenement);
    void bascule_reponse(std::size_t position);

    Dialogues& dialogues_;
    const Explications& explications_;
    Situation situation_;
    Texte titre_;

    std::vector<Controle> lignes_;
    int bord_du_texte_ = 0;
    /// The answers, then the help buttons; each one's identifier is its position plus 1.
    std::vector<Controle> colonne_;
    std::vector<Touche> aides_;

    bool termine_ = false;
    std::optional<std::size_t> bouton_;
    std::vector<std::size_t> coches_;
};

}  // namespace talvix
