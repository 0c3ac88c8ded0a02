/*
 * Puts questions to the user and turns what comes back into answers. A variable on a picture is
 * asked by a click, the others by their lists of choices, and typed input is the fallback. Other
 * commands can run during a wait, even a further question, so scope guards put back the active
 * variable and the stack of waiting pictures. The help keys read the same situation object, which
 * is why it must name the question that is open.
 */
#include "consult/questions.h"

#include <algorithm>

#include "consult/dialogue_choix.h"
#include "kb/textes.h"
#include "platform/formate.h"
#include "platform/outils.h"

namespace talvix {
namespace {

// Gives the caller a value to record even when the user declines.
Reponse sans_reponse() { return {Texte(texte_inconnu)}; }

/// A rectangle includes its edges, a circle does not.
bool contient_point(const Forme& zone, std::int64_t x, std::int64_t y) {
    // For a radius of 5, a click 3 across and 4 down is outside, since 9 + 16 is not below 25.
    const auto carre = [](std::int64_t cote) { return cote * cote; };
    return std::visit(
        Selon{
            [&](const Rct& r) { return r.gauche <= x && x <= r.droite && r.haut <= y && y <= r.bas; },
            [&](const Circ& c) { return carre(x - c.x) + carre(y - c.y) < carre(c.rayon); },
        },
        zone);
}

/// Two tokens, the second an integer. They must stand apart: "-5" and ".5" are numbers.
std::optional<Reponse> valeur_et_certitude(const std::vector<std::string_view>& mots) {
    // Comparing the addresses works only because both tokens are views into the same line. "rouge
    // 80" gives rouge with certainty 80; in "-5" the tokens touch, so the line is left whole.
    if (mots.size() != 2 || mots[0].data() + mots[0].size() == mots[1].data()) return std::nullopt;
    const auto certitude = en_naturel(mots[1]);
    // The range is checked before the cast, so a number too large is not cut down to a false
    // certainty.
    if (!certitude || !std::in_range<Certitude>(*certitude)) return std::nullopt;
    return Reponse{Texte(mots[0]), static_cast<Certitude>(*certitude)};
}

}  // namespace

// A question may open while another waits, which then gets its own variable back.
auto Questions::active_variable(NomVariable variable) {
    // The guard must be kept in a named local for as long as the question is open; dropped at
    // once, it would restore the old variable immediately.
    return ALaSortie([this, precedente = std::exchange(situation_.variable_active, variable)] {
        situation_.variable_active = precedente;
    });
}

std::vector<Reponse> Questions::pose_question(NomVariable variable, GenreVariable genre,
                                              std::string_view texte) {
    if (genre == GenreVariable::sur_image) {
        // The first link whose picture has a declared file settles the matter. If there is none,
        // the value is typed.
        for (const LinkImg& lien : base_.link_img.cherche(variable))
            if (const FileImg* image = base_.file_img.trouve(lien.image))
                return demande_sur_image(variable, lien.image, chemin_a_lire(image->fichier));
    } else if (auto reponses = choisit(variable, genre, texte); !reponses.empty()) {
        return reponses;
    }
    return {demande_saisie(variable, "")};
}

std::vector<Reponse> Questions::choisit(NomVariable variable, GenreVariable genre, std::string_view texte) {
    const auto active = active_variable(variable);
    std::vector<Reponse> reponses;
    // Leaving one list without an answer leads to the next. Each needs its own dialogue, because
    // asking uses the dialogue up.
    for (const Choices& choix : travail_.choices.cherche(variable)) {
        DialogueChoix dialogue(services_.dialogues, explications_, situation_, variable.texte(), texte);
        if (genre == GenreVariable::plurielle) {
            for (const std::size_t position : std::move(dialogue).demande_choix_multiple(choix.valeurs))
                reponses.push_back({choix.valeurs[position]});
        } else if (const auto position = std::move(dialogue).demande_choix(choix.valeurs)) {
            reponses.push_back({choix.valeurs[*position]});
        }
        if (!reponses.empty()) break;
    }
    return reponses;
}

std::vector<Reponse> Questions::demande_sur_image(NomVariable variable, NomImage image,
                                                  const Chemin& fichier) {
    const auto active = active_variable(variable);
    // An empty result means that no question was put, which differs from an unknown answer.
    if (!services_.images.montre_image(fichier, image, {})) return {};
    images_en_attente_.push_back(image);
    const ALaSortie termine([&] {
        // A question that is still waiting must neither take this one's click nor lose its picture.
        images_en_attente_.pop_back();
        if (!images_en_attente_.empty()) travail_.sel_zone.vide_genre();
        if (std::ranges::count(images_en_attente_, image) == 0) services_.images.ferme_image(image);
    });
    attend_clic(image);
    // The click is read before the guard runs, which may clear the clicks.
    return {lit_clic_image(variable, image)};
}

void Questions::attend_clic(NomImage image) {
    // A click left from before would end the wait at once.
    travail_.sel_zone.vide_genre();
    services_.dialogues.attente_evenements(
        [&] { return !travail_.sel_zone.est_vide() || !services_.images.image_ouverte(image); });
}

Reponse Questions::lit_clic_image(NomVariable variable, NomImage image) const {
    // Where zones overlap, the first link found wins. A click outside them, or a picture closed
    // without a click, gives unknown.
    for (const SelZone& clic : travail_.sel_zone.parcourt()) {
        if (clic.image != image) continue;
        for (const LinkImg& lien : base_.link_img.cherche(variable))
            if (lien.image == image && contient_point(lien.zone, clic.x, clic.y)) return {lien.valeur};
    }
    return sans_reponse();
}

Reponse Questions::demande_saisie(NomVariable variable, std::string_view defaut) {
    // A variable with a list of choices is never typed in, so leaving its lists unanswered ends as
    // unknown.
    if (travail_.choices.trouve(variable)) return sans_reponse();
    // The lambda limits the active variable to the time the box is open; it is restored before the
    // line is read, which may ask again.
    const auto ligne = [&] {
        const auto active = active_variable(variable);
        return services_.boites.saisie_texte(variable.texte(), formate("Valeur de % ?", variable), defaut);
    }();
    return ligne ? lit_reponse(variable, defaut, *ligne) : sans_reponse();
}

Reponse Questions::lit_reponse(NomVariable variable, std::string_view defaut, std::string_view ligne) {
    const auto mots = texte_en_mots(ligne);
    // A blank line asks again with the same default, until there is text or the user cancels.
    if (mots.empty()) {
        services_.messages.msg_ligne("Une valeur est attendue (ou ESC) !");
        return demande_saisie(variable, defaut);
    }
    if (const auto reponse = valeur_et_certitude(mots)) return *reponse;
    services_.boites.boite_note("Expert", formate("Le fait: % = % 100 a été enregistré"_t, variable, ligne));
    // Anything but a value with its certainty is kept whole, so "bleu clair" is one value.
    return {Texte(ligne)};
}

std::optional<std::size_t> Questions::choisit_par_question(std::string_view titre, std::string_view question,
                                                           std::span<const Texte> choix) {
    // The active variable is left as it is, because this question is not about one.
    return DialogueChoix(services_.dialogues, explications_, situation_, titre, question)
        .demande_choix(choix);
}

}  // namespace talvix
