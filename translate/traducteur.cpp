/*
 * Carries out two editor commands, translation and induction. Both start from the same kind of
 * extract, which keeps its offset in the editor so that an error can be shown in place. The
 * listings gather in listes_, which outlives a command, so each is emptied once it is written to
 * its file. Induction ends with rule source in an editor and adds nothing to the base.
 */
#include "translate/traducteur.h"

#include "translate/coherence_tableau.h"
#include "translate/source_induite.h"
#include "translate/tableau.h"
#include "translate/traduction.h"

namespace talvix {

std::optional<Traducteur::Extrait> Traducteur::texte_a_traduire() {
    if (FenetreEditeur* editeur = services_.editeurs.editeur_courant()) {
        // Emptied first so that, when the copy brings nothing, the read below finds no text and
        // the whole editor is used rather than older clipboard content.
        services_.presse_papiers.presse_papiers_ecrit("");
        editeur->edite(Edition::copie);
        if (Texte selection = services_.presse_papiers.presse_papiers_lit(); !selection.empty())
            return Extrait{std::move(selection), editeur->debut_selection()};
        if (Texte tout = editeur->texte_editeur(); !tout.empty()) return Extrait{std::move(tout), 0};
    }
    services_.boites.boite_note("Chaîne vide"_t, "Rien à traiter"_t);
    return std::nullopt;
}

void Traducteur::traduire_base() {
    const auto source = texte_a_traduire();
    if (!source) return services_.boites.bip();
    if (const auto erreur = traduit_source(source->texte, base_, listes_)) {
        // The error itself says whether the beep comes before or after its messages; in both cases
        // the base is not marked as modified.
        if (!erreur->avant_le_bip) services_.boites.bip();
        montre_erreur(*erreur, source->debut);
        if (erreur->avant_le_bip) services_.boites.bip();
        return;
    }
    base_fichier_.marque_modifiee();
    if (const auto liste = base_fichier_.nom_derive(".sbl")) {
        services_.fichiers.ecrit_fichier_de_travail(*liste, listes_.liste_symboles());
        listes_.vide_symboles();
    }
}

void Traducteur::montre_erreur(const ErreurSource& erreur, int debut) {
    for (const Texte& message : erreur.messages) services_.boites.alerte_erreur(message);
    if (FenetreEditeur* editeur = services_.editeurs.editeur_courant()) {
        editeur->active_fenetre();
        // The position counts from the start of the extract: with a selection that starts at 120
        // and an error at 15, the caret goes to 135.
        editeur->place_curseur_editeur(debut + erreur.position);
    }
}

void Traducteur::induire_tableau() {
    if (!induit()) services_.boites.boite_note("Induire", "Problème"_t);
}

// After a faulty line, the lines before it still give their rules.
bool Traducteur::induit() {
    const auto extrait = texte_a_traduire();
    if (!extrait) return false;
    const auto [tableau, est_correct] = verifie_tableau(extrait->texte, listes_.messages());
    services_.messages.msg_ligne(est_correct ? "Le tableau d'induction semble ok"
                                             : "Erreur dans le tableau d'induction ");
    // Has to run before the listing is written below, because the comparison is given the same
    // messages. An unset choice counts as no.
    if (!tableau.conclusions.empty() && travail_.controle_induction().value_or(false)) {
        compare_lignes(tableau, listes_.messages());
        services_.messages.msg_ligne("contrôle de cohérence effectué"_t);
    }
    const auto source = construit_source(tableau);
    if (!source) {
        services_.boites.boite_note("Construction", "erreur dans la construction");
        return false;
    }
    services_.messages.msg_ligne("La construction a pu s'effectuer");

    const auto liste = base_fichier_.nom_derive(".msg");
    const auto nom_source = base_fichier_.nom_derive(".src");
    // Both names are needed before the first write, so when one is lacking neither the listing nor
    // the editor is changed.
    if (!liste || !nom_source) return false;
    services_.fichiers.ecrit_fichier_de_travail(*liste, listes_.liste_messages());
    listes_.vide_messages();
    services_.editeurs.remplace_texte_editeur(*nom_source, *source);
    return true;
}

}  // namespace talvix
