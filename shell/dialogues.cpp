/*
 * Runs the modal dialogs of the menus. A function reads the current values, builds a form from its
 * resource, fills it and passes it to `dialogue_valeurs`, and writes values back or starts a check
 * only if that returns true. The form outlives the dialog loop, which is why its fields can still
 * be read after closing. The small helpers convert between what a form holds (text, ticked boxes,
 * radio buttons) and the values of the options.
 */
#include "shell/dialogues.h"

#include <charconv>

#include "platform/formate.h"
#include "resources/dialogues.h"
#include "shell/aide.h"

namespace talvix {
namespace {

/// Runs a dialog until it is closed; true for "OK", which `est_valide` may refuse.
bool dialogue_valeurs(
    Interface& interface, Formulaire& formulaire, std::optional<ContexteAide> contexte,
    const std::function<bool()>& est_valide = [] { return true; }) {
    // Set from inside the event handler below, which captures it by reference, and read once the
    // loop has ended.
    bool accepte = false;
    formulaire.execute([&](Dialogue& dialogue, EvenementDialogue evenement) {
        const auto est_bouton = [&](int identifiant) {
            return evenement.genre == EvenementDialogue::Genre::bouton && evenement.numero == identifiant;
        };
        // Help leaves the dialog open. Without a context no page is opened.
        if (est_bouton(controle::aide) && contexte) aide_contexte(interface.aide(), *contexte);
        // The check runs while the dialog is still open, so a refused "OK" leaves the user's
        // entries in place to be corrected.
        if (est_bouton(controle::ok)) accepte = est_valide();
        // Closing the window counts as cancelling: the dialog ends with `accepte` still false.
        if (accepte || est_bouton(controle::arret) || evenement.genre == EvenementDialogue::Genre::fermeture)
            dialogue.ferme();
        return evenement.genre != EvenementDialogue::Genre::touche_de_fonction;
    });
    return accepte;
}

/// A field's text without the spaces around it.
Texte texte_nu(const Formulaire& formulaire, int champ) {
    // "  42 " becomes "  42", then "42". With nothing but spaces, `find_last_not_of` returns
    // `npos`, and adding 1 wraps to 0, so the first `erase` empties the text; the second then has
    // nothing to remove. Tabs are kept.
    Texte texte = formulaire.texte(champ);
    texte.erase(texte.find_last_not_of(' ') + 1);
    return texte.erase(0, texte.find_first_not_of(' '));
}

// The whole text must be a number. "42x" is refused because reading stops before the end, an empty
// text because there is no digit, a number too large for `Entier` because of the error code, and
// "+5" because `from_chars` accepts no plus sign.
std::optional<Entier> valeur_entier(const Formulaire& formulaire, int champ) {
    const Texte texte = texte_nu(formulaire, champ);
    const char* fin = texte.data() + texte.size();
    Entier valeur = 0;
    const auto lu = std::from_chars(texte.data(), fin, valeur);
    if (lu.ec != std::errc{} || lu.ptr != fin) return std::nullopt;
    return valeur;
}

/// An empty field passes.
bool verifie_entier(Boites& boites, Formulaire& formulaire, int champ, std::string_view nom) {
    if (texte_nu(formulaire, champ).empty() || valeur_entier(formulaire, champ)) return true;
    boites.alerte_erreur(formate("%s must be an integer (greater -32767 and less 32767)%s", nom, ""));
    // Puts the cursor back in the faulty field, since the dialog stays open after a refusal.
    formulaire.donne_focus(champ);
    return false;
}

/// The radio buttons of one setting. A hand-made base may hold a value that none of them stands for.
template <class Choix>
struct GroupeRadio {
    // Each enumerator is also the identifier of its radio button, so one array serves to tick the
    // buttons and to read them.
    std::array<Choix, 3> boutons;

    // A value outside the three leaves the whole group unticked, rather than naming a control that
    // the dialog does not have.
    void montre(Formulaire& formulaire, Choix actuel) const {
        for (const Choix bouton : boutons)
            if (bouton == actuel) formulaire.coche(static_cast<int>(bouton));
    }

    // `actuel` is the answer when no button is ticked. An unusual value from a hand-made base
    // therefore survives "OK" unless the user picks one of the three.
    Dg valeur_radio(const Formulaire& formulaire, Choix actuel) const {
        for (const Choix bouton : boutons)
            if (formulaire.est_coche(static_cast<int>(bouton))) actuel = bouton;
        return {static_cast<Entier>(actuel)};
    }
};

// Must name the same buttons as `ressource_options_expert`; one left out here would be neither
// ticked nor read.
constexpr GroupeRadio<Methode> methodes{{Methode::prob, Methode::max_min, Methode::somme}};
constexpr GroupeRadio<Navigation> navigations{{Navigation::stricte, Navigation::a_vue, Navigation::minimale}};

B valeur_case(const Formulaire& formulaire, int identifiant) { return {formulaire.est_coche(identifiant)}; }

}  // namespace

void dialogue_options_expert(Interface& interface, BaseConnaissances& base, BaseFichier& base_fichier) {
    const auto seuil = base.seuil();
    const auto navigation = base.navigation();
    const auto methode = base.methode();
    const auto trace = base.trace();
    // All four settings must be present. If one is missing the dialog does not open, so the
    // dereferences below are valid.
    if (!seuil || !navigation || !methode || !trace) return;

    const auto formulaire = interface.dialogue_ressource(ressource_options_expert());
    formulaire->fixe_texte(controle::seuil, formate("%", *seuil));
    if (*trace) formulaire->coche(controle::trace);
    methodes.montre(*formulaire, *methode);
    navigations.montre(*formulaire, *navigation);
    const auto seuil_valide = [&] {
        return verifie_entier(interface.boites(), *formulaire, controle::seuil, "Seuil de vérité"_t);
    };
    if (!dialogue_valeurs(interface, *formulaire, ContexteAide::options_expert, seuil_valide)) return;

    // An empty field passes `verifie_entier` and lets the dialog close, but gives no number here.
    // The return stands before the first `fixe_option`, so all four options then keep their
    // values.
    const auto nouveau_seuil = valeur_entier(*formulaire, controle::seuil);
    if (!nouveau_seuil) return;
    base.fixe_option(CleOption::seuil, I{*nouveau_seuil});
    base.fixe_option(CleOption::navigation, navigations.valeur_radio(*formulaire, *navigation));
    base.fixe_option(CleOption::methode, methodes.valeur_radio(*formulaire, *methode));
    base.fixe_option(CleOption::trace, valeur_case(*formulaire, controle::trace));
    base_fichier.marque_modifiee();
}

// The option belongs to the working base, so nothing is marked as modified, unlike in the expert
// options.
void dialogue_options_traduction(Interface& interface, BaseTravail& travail) {
    const auto coherence = travail.controle_induction();
    if (!coherence) return;
    const auto formulaire = interface.dialogue_ressource(ressource_options_traduction());
    if (*coherence) formulaire->coche(controle::coherence);
    if (dialogue_valeurs(interface, *formulaire, ContexteAide::options_traduction))
        travail.fixe_option_traduction(CleOption::controle_induction,
                                       valeur_case(*formulaire, controle::coherence));
}

void dialogue_controle(Interface& interface, Controles& controles) {
    // Takes the last values as a starting point for the two fields.
    const auto [variable, domaines] = controles.lit_controle_defaut();
    const auto formulaire = interface.dialogue_ressource(ressource_controle());
    formulaire->fixe_texte(controle::variable, variable);
    formulaire->fixe_texte(controle::domaines, domaines);
    // The check starts only after the dialog has closed. The texts are passed as typed, without
    // going through `texte_nu`.
    if (dialogue_valeurs(interface, *formulaire, std::nullopt))
        controles.controle_architecture(
            {formulaire->texte(controle::variable), formulaire->texte(controle::domaines)});
}

void dialogue_a_propos(Interface& interface) {
    // The result is ignored because there is nothing to write back. The temporary form lives until
    // the end of this statement, and so for the whole dialog.
    dialogue_valeurs(interface, *interface.dialogue_ressource(ressource_a_propos()), ContexteAide::a_propos);
}

}  // namespace talvix
