/*
 * Plays a script against the program's windows and records what they show. Questions take their
 * gestures from the front of gestes, and vu_ collects notes and message lines in order. Open
 * dialogs register themselves in dialogues_, where attente_evenements looks for one that accepts
 * the gesture before it tries the pictures. A label that was not offered, or a question after the
 * script has run out, throws, so a test stops there and does not hang.
 */
#include "tests/outils/utilisateur.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "kb/textes.h"

namespace talvix::test {

// Stays in the user's list from construction until it is closed. The list holds bare pointers and
// the caller of cree_dialogue owns the object, which must not outlive the user, since it refers to
// that list.
class Utilisateur::DialogueOuvert final : public Dialogue {
public:
    DialogueOuvert(std::vector<DialogueOuvert*>& ouverts, std::vector<Controle> controles,
                   GestionnaireDialogue gestionnaire)
        : ouverts_(ouverts), controles_(std::move(controles)), gestionnaire_(std::move(gestionnaire)) {
        ouverts_.push_back(this);
    }
    ~DialogueOuvert() override { ferme(); }

    void ferme() override { std::erase(ouverts_, this); }

    /// False if the gesture is not meant for this dialog.
    bool recoit(const std::string& geste) {
        using enum EvenementDialogue::Genre;
        // Labels come before keys, so a control with the text F3 would win over the function key.
        // Otherwise F3 is sent as 3, from geste[1] - '0'.
        const auto controle = std::ranges::find(controles_, depuis_utf8(geste), &Controle::texte);
        if (controle != controles_.end())
            gestionnaire_(*this, {controle->genre == GenreControle::bouton ? bouton : case_a_cocher,
                                  controle->identifiant});
        else if (geste == echap)
            gestionnaire_(*this, {fermeture});
        else if (geste.size() == 2 && geste[0] == 'F')
            gestionnaire_(*this, {touche_de_fonction, geste[1] - '0'});
        else
            return false;
        return true;
    }

private:
    std::vector<DialogueOuvert*>& ouverts_;
    std::vector<Controle> controles_;
    GestionnaireDialogue gestionnaire_;
};

Utilisateur::~Utilisateur() {
    EXPECT_TRUE(gestes.empty()) << "the script was not used up";
    EXPECT_TRUE(dialogues_.empty()) << "a question was left open";
}

Lignes Utilisateur::vu() {
    // The emptied list has no last line to add to, so the next message must open one.
    ligne_ouverte_ = false;
    return std::exchange(vu_, {});
}

void Utilisateur::note(std::string_view evenement) {
    vu_.push_back(vers_utf8(evenement));
    ligne_ouverte_ = false;
}

Utilisateur::Geste Utilisateur::prochain_geste() {
    if (gestes.empty()) throw std::runtime_error("unexpected question: " + testing::PrintToString(vu_));
    Geste geste = std::move(gestes.front());
    gestes.pop_front();
    return geste;
}

std::optional<std::string> Utilisateur::prochaine_saisie() {
    const Geste geste = prochain_geste();
    // std::get throws on a function, which can therefore be scripted only where attente_evenements
    // reads the gesture.
    if (std::get<std::string>(geste) == echap) return std::nullopt;
    return std::get<std::string>(geste);
}

std::optional<std::size_t> Utilisateur::choisit(const auto& libelles) {
    const auto libelle = prochaine_saisie();
    if (!libelle) return std::nullopt;
    const auto choix = std::ranges::find(libelles, depuis_utf8(*libelle));
    if (choix == libelles.end()) throw std::runtime_error("not offered: " + *libelle);
    return choix - libelles.begin();
}

void Utilisateur::boite_note(std::string_view titre, std::string_view texte) {
    note(formate("[%] %", titre, texte));
}

std::optional<std::size_t> Utilisateur::question_boutons(std::string_view titre, std::string_view question,
                                                         const std::vector<std::string_view>& boutons) {
    // Noted before the answer is fetched, so that the exception of an exhausted script shows this
    // question too.
    note(formate("? %: %", titre, question));
    return choisit(boutons);
}

std::optional<Texte> Utilisateur::saisie_texte(std::string_view, std::string_view invite,
                                               std::string_view defaut) {
    // The default is only shown: an empty answer stays empty and does not stand for it.
    note(defaut.empty() ? formate("? %", invite) : formate("? % (%)", invite, defaut));
    const auto saisie = prochaine_saisie();
    return saisie ? std::optional(depuis_utf8(*saisie)) : std::nullopt;
}

std::optional<std::size_t> Utilisateur::choix_liste(std::string_view titre, std::span<const Texte> elements) {
    note(formate("? %: %", titre, joint_liste("|", elements)));
    return choisit(elements);
}

std::optional<Chemin> Utilisateur::choix_fichier(std::span<const FiltreFichiers>, std::string_view) {
    const auto nom = prochaine_saisie();
    return nom ? std::optional(repertoire_courant() / *nom) : std::nullopt;
}

std::optional<Chemin> Utilisateur::choix_fichier_sauve(const Chemin& defaut,
                                                       std::span<const FiltreFichiers> filtres,
                                                       std::string_view titre) {
    note(formate("? % (%)", titre, defaut));
    return choix_fichier(filtres, titre);
}

void Utilisateur::ajoute_message(std::string_view texte) {
    for (const char c : vers_utf8(texte)) {
        // The flag must be set whatever the character, so the exchange comes first. "a\nb" gives
        // two lines, and "a\n" leaves an empty second one that the next message fills.
        if (!std::exchange(ligne_ouverte_, true) || c == '\n') vu_.emplace_back();
        if (c != '\n') vu_.back() += c;
    }
}

std::unique_ptr<Dialogue> Utilisateur::cree_dialogue(const DescriptionDialogue& description,
                                                     GestionnaireDialogue gestionnaire) {
    dernier_dialogue = description;
    std::vector<Controle> actifs = description.controles;
    // Plain text cannot be pressed; it stays visible to tests in dernier_dialogue.
    std::erase_if(actifs, [](const Controle& controle) { return controle.genre == GenreControle::texte; });
    note(formate("? %: %", description.titre,
                 joint_liste("|", actifs | std::views::transform(&Controle::texte))));
    return std::make_unique<DialogueOuvert>(dialogues_, actifs, std::move(gestionnaire));
}

// The condition is tested before each gesture, so none is used up if it already holds, and again
// after a command.
void Utilisateur::attente_evenements(const std::function<bool()>& condition) {
    while (!condition()) {
        const Geste geste = prochain_geste();
        if (const auto* commande = std::get_if<std::function<void()>>(&geste)) {
            (*commande)();
            continue;
        }
        // The newest dialog that has such a control takes it.
        const auto& libelle = std::get<std::string>(geste);
        // A handler may open or close dialogs and so change dialogues_; the copy keeps the
        // iteration valid. It stops at the first dialog that accepts.
        const auto ouverts = dialogues_;
        if (std::none_of(ouverts.rbegin(), ouverts.rend(),
                         [&](auto* ouvert) { return ouvert->recoit(libelle); }))
            agit_sur_image(libelle);
    }
}

void Utilisateur::agit_sur_image(const std::string& geste) {
    if (images_.empty()) throw std::runtime_error("not offered: " + geste);
    if (geste == echap) return images_.pop_back();
    // std::stoi stops at the comma, so "10,20" gives 10, then 20 from the rest.
    travail_.sel_zone.insere_en_tete({images_.back(), en_entier(std::stoi(geste)),
                                      en_entier(std::stoi(geste.substr(geste.find(',') + 1)))});
}

void Utilisateur::montre_texte_editeur(std::string_view texte) { note(formate("<editeur> %", texte)); }

void Utilisateur::montre_fichier_editeur(const Chemin& fichier) { note(formate("<editeur %>", fichier)); }

bool Utilisateur::ferme_editeur_fichier(const Chemin& fichier) {
    note(formate("<ferme editeur %>", fichier));
    return true;
}

bool Utilisateur::montre_image(const Chemin& fichier, NomImage nom, const PlacementImage& placement) {
    // A picture already open counts as shown, with no second note and no look at the file.
    if (image_ouverte(nom)) return true;
    if (!existe_fichier(fichier)) return false;
    const auto& [x, y, taille] = placement;
    note(formate("<image % % %,%%>", nom, fichier, x, y,
                 taille ? formate(" %x%", taille->largeur, taille->hauteur) : ""));
    images_.push_back(nom);
    return true;
}

bool Utilisateur::image_ouverte(NomImage nom) const { return std::ranges::count(images_, nom) > 0; }

void Utilisateur::ferme_image(NomImage nom) {
    if (std::erase(images_, nom) > 0) note(formate("<ferme image %>", nom));
}

// Each call removes at least the front name, so the loop ends, with one note per picture from the
// oldest on.
void Utilisateur::ferme_images() {
    while (!images_.empty()) ferme_image(images_.front());
}

}  // namespace talvix::test
