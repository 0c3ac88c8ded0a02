#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "consult/explications.h"
#include "consult/valeurs.h"

namespace talvix {

/// A value exactly as it was chosen or typed.
struct Reponse {
    Texte valeur;
    Certitude certitude = certain;

    bool operator==(const Reponse&) const = default;
};

/// The four ways of asking the user for a value. A question left without answer gives "UNKNOWN".
class Questions {
public:
    Questions(const BaseConnaissances& base, BaseTravail& travail, const Services& services,
              const Explications& explications, Situation& situation)
        : base_(base),
          travail_(travail),
          services_(services),
          explications_(explications),
          situation_(situation) {}

    /// Asks in the way that suits the variable: by buttons, check boxes or a picture, or else for a
    /// typed value. No answer at all only if the file of its picture is missing.
    std::vector<Reponse> pose_question(NomVariable variable, GenreVariable genre, std::string_view texte);

    /// Asks for a typed value, unless the variable has choices.
    Reponse demande_saisie(NomVariable variable, std::string_view defaut);

    /// Splits a line into a value and a certainty; a blank line makes it ask the user.
    Reponse lit_reponse(NomVariable variable, std::string_view defaut, std::string_view ligne);

    /// A plain choice among texts, about no variable. The position, from 0, of the one chosen.
    std::optional<std::size_t> choisit_par_question(std::string_view titre, std::string_view question,
                                                    std::span<const Texte> choix);

private:
    /// Makes the variable the active one for as long as the result lives.
    auto active_variable(NomVariable variable);

    std::vector<Reponse> choisit(NomVariable variable, GenreVariable genre, std::string_view texte);
    std::vector<Reponse> demande_sur_image(NomVariable variable, NomImage image, const Chemin& fichier);
    void attend_clic(NomImage image);
    Reponse lit_clic_image(NomVariable variable, NomImage image) const;

    const BaseConnaissances& base_;
    BaseTravail& travail_;
    Services services_;
    const Explications& explications_;
    Situation& situation_;
    /// The pictures of the questions that wait, the innermost last.
    std::vector<NomImage> images_en_attente_;
};

}  // namespace talvix
