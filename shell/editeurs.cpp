/*
 * Keeps a registry of the open editors, each with its window, its full path and the text last
 * known to be on disk; an editor has unsaved changes when its window's text differs from that one.
 * Opening, saving and closing go through the registry, whose entries are moved by splicing so that
 * the iterators held by the window callbacks stay valid. New texts get default names from the
 * counter `prochain_numero_`. Disk errors are caught and shown in `lit` and `ecrit`, so callers
 * only learn whether it worked. The name of the base follows the editor that is opened, focused or
 * saved under another name.
 */
#include "shell/editeurs.h"

#include <algorithm>

#include "platform/ecriture.h"
#include "platform/formate.h"
#include "platform/lecture.h"
#include "resources/cadre.h"
#include "resources/commandes.h"

namespace talvix {
namespace {

// Numbers run from 0 to 9999; a counter equal to this value means that they are used up.
constexpr int nombre_de_noms = 10'000;

// These are the entries that `barre_de_menus` creates disabled. One greyed there and absent here
// would stay grey after an editor opens.
constexpr Commande commandes_d_editeur[] = {Commande::sauver,  Commande::sauver_sous, Commande::couper,
                                            Commande::copier,  Commande::coller,      Commande::effacer,
                                            Commande::annuler, Commande::refaire};

/// The file dialogs give full paths and a knowledge base relative ones; the registry holds the former.
Chemin chemin_complet(const Chemin& fichier) { return (repertoire_courant() / fichier).lexically_normal(); }

// A client area of 800 by 600 gives an editor of 700 by 470 at (50, 50). One of 300 by 200 would
// give 200 by 70, so the minimum applies and the result is 240 by 120. The minimum also covers
// areas so small that the subtraction goes below zero.
Rectangle place_d_un_editeur(Taille client) {
    constexpr Taille minimum{240, 120};
    return {50, 50, std::max(client.largeur - 100, minimum.largeur),
            std::max(client.hauteur - 130, minimum.hauteur)};
}

}  // namespace

// A question that holds the keyboard is the focused window, even with an editor behind it.
Editeurs::Editeur Editeurs::courant() {
    if (cadre_.clavier_dans_un_dialogue()) return registre_.end();
    // Gives `end()` when no editor is active, so callers must test before using the result.
    return std::ranges::find_if(registre_,
                                [](const EditWindow& editeur) { return editeur.fenetre->est_active(); });
}

// The name is completed first, so a relative and a full path to one file find the same editor. The
// comparison is on text: "a/../b.src" matches "b.src", but symbolic links are not followed. With
// several matches the first is returned.
Editeurs::Editeur Editeurs::cherche_editeur_fichier(const Chemin& fichier) {
    return std::ranges::find(registre_, chemin_complet(fichier), &EditWindow::fichier);
}

// The registry keeps ownership; the pointer is valid only until that editor is destroyed.
FenetreEditeur* Editeurs::editeur_courant() {
    const auto editeur = courant();
    return editeur == registre_.end() ? nullptr : editeur->fenetre.get();
}

std::optional<Chemin> Editeurs::fichier_courant() {
    const auto editeur = courant();
    if (editeur == registre_.end()) return std::nullopt;
    return editeur->fichier;
}

void Editeurs::cree_fenetre_editeur(const Chemin& fichier, std::string_view texte,
                                    std::string_view texte_sauve) {
    // It joins the registry only once its window exists.
    Registre nouveau;
    // The entry must exist before its window, because the two callbacks capture its iterator. If
    // creating the window throws, the local list takes the entry away with it and the registry is
    // unchanged.
    const auto editeur =
        nouveau.insert(nouveau.end(), {chemin_complet(fichier), Texte(texte_sauve), nullptr});
    editeur->fenetre = cadre_.cree_editeur({
        .titre = nom_relatif(editeur->fichier),
        .rectangle = place_d_un_editeur(cadre_.taille_client()),
        .police = {"Courier New", 9},
        .curseur = curseur_editeur(),
        .texte = texte,
        .sur_focus = [this, editeur] { base_fichier_.fixe_nom_depuis_source(editeur->fichier); },
        .sur_fermeture = [this, editeur] { ferme_editeur(editeur); },
    });
    // Splicing moves the node itself, so the iterator captured above now points into the registry.
    registre_.splice(registre_.end(), nouveau);
    // Repeated for each new editor. Destroying an editor does not disable the entries again, which
    // is why the commands themselves test for an active one.
    for (const Commande commande : commandes_d_editeur) cadre_.active_menu(identifiant(commande));
}

void Editeurs::ouvre_editeur(const Chemin& fichier, SiAbsent si_absent) {
    if (const auto ouvert = cherche_editeur_fichier(fichier); ouvert != registre_.end()) {
        // An open file is brought to the front and not read again, so its unsaved changes are
        // kept.
        ouvert->fenetre->active_fenetre();
    } else if (existe_fichier(fichier)) {
        const auto texte = lit(fichier, "Impossible d'utiliser le fichier %");
        if (!texte) return;
        cree_fenetre_editeur(fichier, *texte, *texte);
    } else {
        if (si_absent == SiAbsent::demander &&
            !boites_.oui_ou_non("", "Le fichier n'existe pas. Faut-il le créer?"_t))
            return;
        // No file is created at this point. The saved text is empty, so closing the editor without
        // typing anything asks no question.
        cree_fenetre_editeur(fichier, "", "");
    }
    // Reached in the three cases where an editor is shown. A failed read or a refusal has already
    // returned, and the base keeps its name.
    base_fichier_.fixe_nom_depuis_source(fichier);
}

// Does not look for an editor already open on the file, so a second call shows a second window
// under the same path.
void Editeurs::montre_fichier_editeur(const Chemin& fichier) {
    if (!existe_fichier(fichier))
        return boites_.boite_note("Problème"_t, formate("Le fichier % n'existe pas!", fichier));
    if (const auto texte = lit(fichier, "Problème avec le nom %"_t))
        cree_fenetre_editeur(fichier, *texte, *texte);
}

// "Nouvel éditeur" keeps its counter at the end. Only a text shown under a default name, which finds the
// counter there, and closing all the editors at once start the numbers again.
bool Editeurs::reste_des_noms() {
    if (prochain_numero_ < nombre_de_noms) return true;
    boites_.boite_note(
        "Problème"_t,
        "« Nouvel éditeur » a donné tous ses noms, jusqu'à rultran9999, et n'en donne plus avant que les "
        "numéros repartent de 0 : ils repartent quand un texte doit être montré sous un nom par défaut (la "
        "base de faits, une règle, un rapport de contrôle, VISUALIZE) et quand l'action CLS d'une base "
        "ferme tous les éditeurs. D'ici là, pour un nouveau texte, choisissez « Ouvrir » et tapez le nom "
        "d'un fichier qui n'existe pas : il vous sera proposé de le créer."_t);
    return false;
}

std::optional<Chemin> Editeurs::nom_par_defaut(std::string_view extension) {
    while (prochain_numero_ < nombre_de_noms) {
        Chemin nom = chemin_complet(formate("rultran%u.%s", prochain_numero_++, extension));
        // Once the numbers have started again from 0, an open editor may hold a name with no file yet.
        if (!existe_fichier(nom) && cherche_editeur_fichier(nom) == registre_.end()) return nom;
    }
    return std::nullopt;
}

void Editeurs::nouvel_editeur(std::string_view extension) {
    if (const auto nom = nom_par_defaut(extension))
        ouvre_editeur(*nom, SiAbsent::ouvrir_vide);
    else
        reste_des_noms();
}

// The numbers start again from 0, so that a second try finds the names below those just tried. When
// "Nouvel éditeur" has left the counter at its end, no name was tried at all.
void Editeurs::montre_texte_editeur(std::string_view texte) {
    // Kept because `nom_par_defaut` moves the counter; it decides which of the three notes is
    // true.
    const int premier = prochain_numero_;
    // The saved text is empty, so a generated text counts as unsaved and closing its editor offers
    // to save it.
    if (const auto nom = nom_par_defaut("txt")) return cree_fenetre_editeur(*nom, texte, "");
    prochain_numero_ = 0;
    // Holds when the search began part of the way: starting at 40, the names 0 to 39 were not
    // tried, and a second attempt can find one.
    std::string_view note =
        "Aucun nom d'éditeur n'est libre jusqu'à rultran9999.txt : le texte n'est pas "
        "montré. Les noms repartent de rultran0.txt : recommencez."_t;
    // The whole range was tried, so starting again helps only once some names have been freed.
    if (premier == 0)
        note =
            "Aucun nom d'éditeur n'est libre, de rultran0.txt à rultran9999.txt : le texte n'est pas "
            "montré. Déplacez des fichiers rultran ou fermez des éditeurs rultran jamais sauvés, puis "
            "recommencez."_t;
    else if (premier >= nombre_de_noms)
        note =
            "Les numéros des noms d'éditeur étaient arrivés au bout, à rultran9999 : le texte n'est pas "
            "montré. Ils repartent de rultran0.txt : recommencez."_t;
    boites_.boite_note("Problème"_t, note);
}

void Editeurs::remplace_texte_editeur(const Chemin& fichier, std::string_view texte) {
    // Several editors may hold the same file, hence the loop, and the search is redone each time
    // because `detruit` invalidates the iterator. Unsaved changes in the old windows are dropped
    // without a question.
    for (Editeur ancien; (ancien = cherche_editeur_fichier(fichier)) != registre_.end();) {
        detruit(ancien);
        boites_.boite_note("ha ha!", "Ancien texte détruit !"_t);
    }
    cree_fenetre_editeur(fichier, texte, "");
}

void Editeurs::sauve_editeur() {
    const auto editeur = courant();
    // Nothing is written when the text has not changed since the last save.
    if (editeur != registre_.end() && editeur->fenetre->texte_editeur() != editeur->texte_sauve)
        ecrit(editeur, editeur->fichier);
}

void Editeurs::sauve_editeur_sous(const Chemin& fichier) {
    const auto editeur = courant();
    if (editeur == registre_.end()) return;
    // Under its own name this is an ordinary save, with no question about replacing. It must
    // precede the next test, which would otherwise find this very editor and refuse.
    if (editeur->fichier == chemin_complet(fichier)) return sauve_editeur();
    if (cherche_editeur_fichier(fichier) != registre_.end())
        return boites_.boite_note("", "Impossible d'écrire (processus actif)"_t);
    if (existe_fichier(fichier) && !boites_.oui_ou_non("", formate("Remplacer %s?", fichier))) return;
    // On success `ecrit` has already given the entry its new path, which the title and the base's
    // name then use. On failure all three keep the old one.
    if (!ecrit(editeur, fichier)) return;
    editeur->fenetre->titre_fenetre(nom_relatif(editeur->fichier));
    base_fichier_.fixe_nom_depuis_source(editeur->fichier);
}

// An editor whose text could not be written stays open.
bool Editeurs::ferme_editeur(Editeur editeur) {
    // The order of the conditions matters: an unchanged text closes without a question, a "no"
    // closes and loses the changes, and only a "yes" tries to write.
    if (editeur->fenetre->texte_editeur() != editeur->texte_sauve &&
        boites_.oui_ou_non("", formate("Sauver %s?", nom_relatif(editeur->fichier))) &&
        !ecrit(editeur, editeur->fichier))
        return false;
    detruit(editeur);
    return true;
}

// Also true when no editor holds the file.
bool Editeurs::ferme_editeur_fichier(const Chemin& fichier) {
    const auto editeur = cherche_editeur_fichier(fichier);
    return editeur == registre_.end() || ferme_editeur(editeur);
}

// Asks nothing, so unsaved texts are lost. Each pass takes the first entry again, since `detruit`
// has erased the previous one.
void Editeurs::ferme_editeurs() {
    while (!registre_.empty()) detruit(registre_.begin());
    prochain_numero_ = 0;
}

// The window goes last, because the editor that takes over is told at once.
void Editeurs::detruit(Editeur editeur) {
    // The entry is erased while the window still exists, and the window is destroyed at the
    // closing brace. A focus callback set off by that destruction finds a registry without the
    // dying editor, and without an entry whose window pointer is null.
    const auto fenetre = std::move(editeur->fenetre);
    registre_.erase(editeur);
}

// An empty result means that the error has already been shown, so callers just stop.
std::optional<Texte> Editeurs::lit(const Chemin& fichier, std::string_view probleme) {
    try {
        return lit_fichier_texte(fichier);
    } catch (const std::exception& cause) {
        boite_erreur(formate(probleme, fichier), cause);
        return std::nullopt;
    }
}

bool Editeurs::ecrit(Editeur editeur, const Chemin& fichier) {
    // The text is taken once, so what is recorded as saved is exactly what was written.
    Texte texte = editeur->fenetre->texte_editeur();
    try {
        ecrit_fichier_texte(fichier, texte);
    } catch (const std::exception& cause) {
        boite_erreur("Problème d'écriture"_t, cause);
        return false;
    }
    // Path and saved text change only after a successful write; a failure leaves the editor with
    // its changes still unsaved.
    editeur->fichier = chemin_complet(fichier);
    editeur->texte_sauve = std::move(texte);
    // Moves the entry to the end of the registry without invalidating iterators, so the caller and
    // the window's callbacks can go on using theirs.
    registre_.splice(registre_.end(), registre_, editeur);
    return true;
}

void Editeurs::boite_erreur(std::string_view texte, const std::exception& cause) {
    // The message is passed as an argument and not as the pattern, so a percent sign in a file
    // name is not taken for a placeholder.
    boites_.alerte_erreur(
        ajoute_avertissement(formate("% - Erreur de code = %", texte, en_erreur(cause).numero()), cause));
}

}  // namespace talvix
