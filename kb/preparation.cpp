/*
 * Turns a loaded base into one that can be consulted, and clears it again. Preparation follows
 * REQUIRE facts until none is pending, since the files read may bring rules, PLURAL and CHOICES of
 * their own, and then drains those declarations into the working state. CHOICES without values
 * come last, because their values are collected from the premises of the rules present by then.
 * Draining empties the base's own tables, so `incomplete` is set when a declaration leaves that
 * way.
 */
#include "kb/preparation.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "kb/lecture_termes.h"
#include "kb/textes.h"

namespace talvix {
namespace {

// Gives one file one identity, whichever relative path or link names it. On failure the result is
// an empty path, not an exception.
Chemin identite(const Chemin& fichier) {
    std::error_code ignoree;
    return std::filesystem::canonical(fichier, ignoree);
}

/// A file that is its own ancestor is passed over; one reached by separate routes is read each time.
void lit_bases_requises(BaseConnaissances& base) {
    using Lignee = std::vector<Chemin>;
    // For each pending REQUIRE, in their order, the files that led to it.
    std::deque<Lignee> lignees;
    // Keeps `lignees` parallel to `base.require`. New facts are appended, so the entries that the
    // resize adds at the end are theirs. With two requirements of A pending, taking one that reads
    // B, which requires C, leaves [A] and [A, B].
    const auto note_nouvelles_exigences = [&](const Lignee& lignee) {
        lignees.resize(static_cast<std::size_t>(std::ranges::distance(base.require.parcourt())), lignee);
    };

    note_nouvelles_exigences({identite(base.origine)});
    while (const auto exigence = base.require.retire_premier()) {
        base.incomplete = true;
        Lignee lignee = std::move(lignees.front());
        lignees.pop_front();
        const Chemin fichier = chemin_a_lire(exigence->fichier);
        // A missing file has to reach the read below, which raises the error. Without the
        // existence test, its empty identity could match that of an origin that cannot be
        // resolved.
        if (existe_fichier(fichier) && std::ranges::count(lignee, identite(fichier)) > 0) continue;
        lit_fichier_faits(base, fichier);
        lignee.push_back(identite(fichier));
        note_nouvelles_exigences(lignee);
    }
}

// The comparator plays no part: `<>` contributes its constant just as `=` does. An expression that
// is not a plain constant contributes nothing.
void note_constantes(const Condition& condition, const EnsembleSymboles& voulues,
                     ParSymbole<ListeChaines>& constantes) {
    if (const auto* ou = std::get_if<CondOu>(&condition)) {
        verifie_pile();
        note_constantes(*ou->gauche, voulues, constantes);
        note_constantes(*ou->droite, voulues, constantes);
        return;
    }
    const auto& [variable, comparateur, expression] = std::get<Cond>(condition);
    if (!voulues.contient(variable)) return;
    if (const auto* str = std::get_if<Str>(&expression)) constantes[variable].push_back(str->symbole.texte());
    if (const auto* n = std::get_if<N>(&expression)) constantes[variable].push_back(texte_reel(n->reel));
}

/// Gives the variables of CHOICES without values the constants that the premises compare them with.
void deduit_choix(BaseConnaissances& base, BaseTravail& travail) {
    if (base.choicess2.est_vide()) return;
    EnsembleSymboles voulues;
    for (const Choicess2& declaration : base.choicess2.parcourt())
        for (const NomVariable variable : declaration.variables) voulues.ajoute(variable);

    ParSymbole<ListeChaines> constantes;
    for (const Rule& regle : base.rule.parcourt())
        for (const Condition& premisse : regle.premisses) note_constantes(premisse, voulues, constantes);

    while (const auto declaration = base.choicess2.retire_premier())
        for (const NomVariable variable : declaration->variables)
            travail.choices.ajoute_en_fin({variable, sans_doublons(constantes.lit(variable))});
}

}  // namespace

void prepare_base(BaseConnaissances& base, BaseTravail& travail) {
    // What earlier bases left would come before this one's declarations, and win.
    if (std::exchange(base.fraichement_traduite, false)) {
        travail.plural.vide_genre();
        travail.choices.vide_genre();
    }
    lit_bases_requises(base);

    // Tested before the moves below, which empty these tables.
    if (!base.plurals.est_vide() || !base.choicess.est_vide() || !base.choicess2.est_vide())
        base.incomplete = true;
    while (const auto declaration = base.plurals.retire_premier())
        for (const NomVariable variable : declaration->variables) travail.plural.ajoute_en_fin({variable});
    while (const auto declaration = base.choicess.retire_premier())
        for (const NomVariable variable : declaration->variables)
            travail.choices.ajoute_en_fin({variable, declaration->valeurs});
    // Runs after the explicit lists, so a variable declared both ways has its written values
    // first.
    deduit_choix(base, travail);

    travail.fixe_actif(domaine_de_base, true);
}

void decharge_base(BaseConnaissances& base, BaseTravail& travail) {
    // Has to precede the clearing of `base.plurals`, after which the test could not succeed.
    if (!base.plurals.est_vide()) base.incomplete = true;
    base.fraichement_traduite = false;  // Whatever plurals and choices come next are not stale.
    base.rule.vide_genre();
    base.actions.vide_genre();
    base.plurals.vide_genre();
    base.info.vide_genre();
    base.info2.vide_genre();
    base.question.vide_genre();
    travail.selectionnee.vide_genre();
    travail.plural.vide_genre();
    travail.choices.vide_genre();
}

}  // namespace talvix
