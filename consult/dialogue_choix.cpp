/*
 * Lays out a question with its answers, shows it as a modeless dialog and waits for the reply. The
 * constructor places the question's lines first, because the answer column starts to the right of
 * the widest one; answers and then help buttons follow in that column. Events reach ask_handler,
 * which tells them apart by position, records the reply and sets termine_ to end the wait. The
 * state is not reset, so one object serves for one question.
 */
#include "consult/dialogue_choix.h"

#include <algorithm>
#include <cmath>

namespace talvix {
namespace {

// In pixels.
constexpr int hauteur_controle = 24;
constexpr int largeur_bouton = 120;
constexpr int marge = 10;

constexpr int identifiant_premiere_ligne = 10;

constexpr std::pair<Touche, std::string_view> boutons_aide[] = {
    {Touche::quoi, "Quoi?"}, {Touche::pourquoi, "Pourquoi?"}, {Touche::comment, "Comment?"}};

/// The top of the next control of a column.
int position_suivante(const std::vector<Controle>& colonne) {
    // With controls 24 high, the tops fall at 8, 38, 68 and so on.
    return colonne.empty() ? 8 : colonne.back().rectangle.bas() + 6;
}

// Halves go upward, for negative values too: 2.5 gives 3 and -2.5 gives -2.
int arrondit(double valeur) { return static_cast<int>(std::floor(valeur + 0.5)); }

}  // namespace

DialogueChoix::DialogueChoix(Dialogues& dialogues, const Explications& explications, Situation situation,
                             std::string_view titre, std::string_view question)
    : dialogues_(dialogues), explications_(explications), situation_(std::move(situation)), titre_(titre) {
    dispose_texte_question(question);
}

std::optional<std::size_t> DialogueChoix::demande_choix(std::span<const Texte> choix) && {
    for (const Texte& texte : choix) dispose_reponse(GenreControle::bouton, texte);
    dispose_boutons_aide();
    // Without answers or available help the column is empty, and rectangle_dialogue needs a last
    // control to measure from. The OK button rules this out for multiple choices.
    if (!colonne_.empty()) attend_reponse();
    return bouton_;
}

std::vector<std::size_t> DialogueChoix::demande_choix_multiple(std::span<const Texte> choix) && {
    for (const Texte& texte : choix) dispose_reponse(GenreControle::case_a_cocher, texte);
    dispose_reponse(GenreControle::bouton, "OK");
    dispose_boutons_aide();
    attend_reponse();
    return std::move(coches_);
}

void DialogueChoix::dispose_texte_question(std::string_view question) {
    const double echelle = dialogues_.unites_dialogue().largeur / 8.0;
    // The <= lets an empty question still produce one empty line, so lignes_ has at least one
    // element for rectangle_dialogue. For "a\nb" the starts are 0 and 2, and 4 ends the loop.
    for (std::size_t debut = 0; debut <= question.size();) {
        const std::string_view ligne = question.substr(debut, question.find('\n', debut) - debut);
        const int largeur = arrondit(dialogues_.taille_texte(ligne) * echelle) + 2;
        const Rectangle place{3, position_suivante(lignes_), largeur, hauteur_controle};
        const int identifiant = identifiant_premiere_ligne + static_cast<int>(lignes_.size());
        lignes_.push_back({identifiant, GenreControle::texte, Texte(ligne), place});
        bord_du_texte_ = std::max(bord_du_texte_, place.droite());
        debut += ligne.size() + 1;
    }
}

void DialogueChoix::dispose_reponse(GenreControle genre, std::string_view texte) {
    const Rectangle place{bord_du_texte_ + 4, position_suivante(colonne_), largeur_bouton, hauteur_controle};
    colonne_.push_back({static_cast<int>(colonne_.size()) + 1, genre, Texte(texte), place});
}

void DialogueChoix::dispose_boutons_aide() {
    for (const auto& [touche, libelle] : boutons_aide) {
        // Help with nothing to say gets no button. aides_ grows in step with the end of colonne_,
        // which is how ask_handler finds the key of a help button.
        if (!explications_.information_disponible(touche, situation_)) continue;
        dispose_reponse(GenreControle::bouton, libelle);
        aides_.push_back(touche);
    }
}

Rectangle DialogueChoix::rectangle_dialogue() const {
    const Rectangle& dernier = colonne_.back().rectangle;
    const Taille unites = dialogues_.unites_dialogue();
    // Controls are placed in pixels but the dialog is sized in dialog units, 4 to a base unit
    // across and 8 down. A right edge at 300 plus the margin, with a base width of 8, gives 155.
    const int largeur = arrondit((dernier.droite() + marge) * 4.0 / unites.largeur);
    const int hauteur =
        arrondit((std::max(dernier.bas(), lignes_.back().rectangle.bas()) + marge) * 8.0 / unites.hauteur);
    // Half the screen's size in pixels stands for its size in dialog units.
    const Taille ecran = dialogues_.taille_ecran();
    return {arrondit((ecran.largeur / 2.0 - largeur) / 2), arrondit((ecran.hauteur / 2.0 - hauteur) / 2),
            largeur, hauteur};
}

// The handler captures this, so the object must stay in place until the wait is over. Other events
// are still handled meanwhile.
void DialogueChoix::attend_reponse() {
    DescriptionDialogue description{titre_, rectangle_dialogue(), colonne_};
    description.controles.insert(description.controles.end(), lignes_.begin(), lignes_.end());
    const auto dialogue = dialogues_.cree_dialogue(
        description,
        [this](Dialogue& ouvert, EvenementDialogue evenement) { return ask_handler(ouvert, evenement); });
    dialogues_.attente_evenements([this] { return termine_; });
}

bool DialogueChoix::ask_handler(Dialogue& dialogue, EvenementDialogue evenement) {
    // Meaningful for buttons and check boxes, whose identifiers start at 1. For a function key the
    // number is the key itself.
    const auto position = static_cast<std::size_t>(evenement.numero - 1);
    const std::size_t premiere_aide = colonne_.size() - aides_.size();
    switch (evenement.genre) {
        using enum EvenementDialogue::Genre;
        case case_a_cocher: bascule_reponse(position); return true;
        case touche_de_fonction:
            // The other keys keep the meaning they have in the main window.
            for (const auto& [touche, libelle] : boutons_aide) {
                if (static_cast<int>(touche) != evenement.numero) continue;
                explications_.info_touche(touche, situation_);
                return true;
            }
            return false;
        case bouton:
            // With 3 answers and 2 help buttons, identifier 5 is position 4, which is aides_[1].
            // Help leaves the dialog open.
            if (position >= premiere_aide) {
                explications_.info_touche(aides_[position - premiere_aide], situation_);
                return true;
            }
            // The OK button of a multiple choice arrives here too; its position is stored but that
            // caller returns only the ticks.
            bouton_ = position;
            break;
        // Closing drops the ticks and leaves bouton_ empty, so the caller sees no answer.
        case fermeture: coches_.clear(); break;
    }
    termine_ = true;
    dialogue.ferme();
    return true;
}

void DialogueChoix::bascule_reponse(std::size_t position) {
    // A position already ticked is removed, otherwise it goes to the end. Ticking 0 and 2, then
    // unticking and ticking 0 again, gives 2, 0.
    if (std::erase(coches_, position) == 0) coches_.push_back(position);
}

}  // namespace talvix
