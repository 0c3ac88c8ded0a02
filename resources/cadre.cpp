/*
 * Describes the main window as data: the menu tree, the keyboard shortcuts, the tool bar, the icon
 * and the cursor of the editors. Menu entries, keys and buttons carry a number made by
 * `identifiant`, so three routes to one command look the same to its handler.
 * `Application::lance_application` gives the result of `description_cadre` to the frame and
 * receives those numbers back in its callback. The entries built by `grise` are enabled later by
 * `Editeurs::cree_fenetre_editeur`, which has its own list of them, so the two must be kept in
 * step.
 */
#include "resources/cadre.h"

#include "resources/commandes.h"

namespace talvix {
namespace {

#include "resources/images/aide.xpm"
#include "resources/images/aide_enfonce.xpm"
#include "resources/images/annuler.xpm"
#include "resources/images/annuler_enfonce.xpm"
#include "resources/images/coller.xpm"
#include "resources/images/coller_enfonce.xpm"
#include "resources/images/copier.xpm"
#include "resources/images/copier_enfonce.xpm"
#include "resources/images/couper.xpm"
#include "resources/images/couper_enfonce.xpm"
#include "resources/images/curseur.xpm"
#include "resources/images/icone.xpm"
#include "resources/images/nouveau.xpm"
#include "resources/images/nouveau_enfonce.xpm"
#include "resources/images/ouvrir.xpm"
#include "resources/images/ouvrir_enfonce.xpm"
#include "resources/images/refaire.xpm"
#include "resources/images/refaire_enfonce.xpm"
#include "resources/images/sauver.xpm"
#include "resources/images/sauver_enfonce.xpm"

using enum Commande;

// Leaves the disabled flag and the sub-entries at their defaults; `grise` differs only by setting
// that flag.
ElementMenu article(Commande commande, std::string_view texte) { return {texte, identifiant(commande)}; }

/// Disabled until the first editor opens.
ElementMenu grise(Commande commande, std::string_view texte) { return {texte, identifiant(commande), true}; }

// A heading carries the number 0, which no `Commande` has, because it opens a list and runs
// nothing. The result is itself an `ElementMenu`, so menus nest: "Contrôle" is one of the elements
// of "Traduction".
ElementMenu menu(std::string_view texte, std::vector<ElementMenu> elements) {
    return {texte, 0, false, std::move(elements)};
}

// A key written after the tab in a label is declared a second time in `accelerateurs`, with that
// table's spelling: "Alt+BkSp" here is "Alt+Backspace" there. To change a shortcut, change both.
std::vector<ElementMenu> barre_de_menus() {
    // A default `ElementMenu`, with neither text nor command, is the separator. One object is
    // enough, since each braced list copies it.
    const ElementMenu separateur;
    // clang-format off
    return {
        menu("&Projet", {
            article(consulter, "&Consulter"),
            article(fermer, "&Fermer"),
            article(sauver_base, "&Sauver base"),
            separateur,
            article(sauver_faits, "Sauver base de faits"),
            article(charger_faits, "Charger base de faits"),
            separateur,
            article(nouvel_editeur, "&Nouvel éditeur"_t),
            article(ouvrir, "&Ouvrir"),
            grise(sauver, "Sau&ver"),
            grise(sauver_sous, "Sauver sous.."),
            article(imprimer, "&Imprimer"),
            separateur,
            article(arret, "&Arrêt"_t),
        }),
        menu("&Editeur", {
            grise(annuler, "&Undo\tAlt+BkSp"),
            grise(refaire, "&Redo\tAlt+Shift+BkSp"),
            separateur,
            grise(couper, "Cu&t\tCtrl+X"),
            grise(copier, "&Copy\tCtrl+C"),
            grise(coller, "&Paste\tCtrl+V"),
            grise(effacer, "&Delete"),
        }),
        menu("E&xpertise", {
            article(go, "&Go"),
            article(ajouter_fait, "&Ajouter un fait"),
            article(visualiser_faits, "&Visualiser la base de faits"),
            article(voir_regle, "Voir une &règle"_t),
            article(supprimer_fait, "&Supprimer un fait"),
            article(effacer_faits, "&Effacer la base de faits"),
            article(harakiri, "&Harakiri"),
        }),
        menu("&Information", {
            article(info_variable, "&Variable\tF2"),
            article(info_pourquoi, "&Règles\tF3"_t),
            article(info_comment, "&Comment\tF4"),
            separateur,
            article(f5, "F5"),
            article(f6, "F6"),
            article(f7, "F7"),
        }),
        menu("&Traduction", {
            article(compilation, "&Compilation"),
            article(induction, "&Induction"),
            separateur,
            menu("Con&trôle"_t, {
                article(controle_regles, "&Règles"_t),
                article(controle_architecture, "&Architecture"),
            }),
            article(initialisation, "&Initialisation"),
        }),
        menu("&Options", {
            article(options_expert, "&Expert"),
            article(options_compilateur, "&Compilateur"),
            separateur,
            article(fenetre_messages, "&Ouvrir une fenêtre de message"_t),
        }),
        menu("&Aide", {
            article(aide_contenu, "&Contenu\tCtrl-F1"),
            article(aide_locale, "&Local\tF1"),
            separateur,
            article(a_propos, "&A propos"),
        }),
    };
    // clang-format on
}

// "F7" has no key.
constexpr Accelerateur accelerateurs[] = {
    {"Alt+Backspace", identifiant(annuler)},
    {"Alt+Shift+Backspace", identifiant(refaire)},
    {"Ctrl+X", identifiant(couper)},
    {"Ctrl+C", identifiant(copier)},
    {"Ctrl+V", identifiant(coller)},
    {"F2", identifiant(info_variable)},
    {"F3", identifiant(info_pourquoi)},
    {"F4", identifiant(info_comment)},
    {"F5", identifiant(f5)},
    {"F6", identifiant(f6)},
    {"Ctrl+F1", identifiant(aide_contenu)},
    {"F1", identifiant(aide_locale)},
};

// Each button reuses the number of a menu entry and gives two images, the normal one and the
// pressed one. The empty entries carry no command and divide the buttons into groups. Nothing here
// disables a button, so the handlers behind Save, Undo or Cut must accept that no editor is
// active, as `Application::edite` does with its null test.
constexpr BoutonOutil barre_outils[] = {
    {identifiant(nouvel_editeur), nouveau_xpm, nouveau_enfonce_xpm, "New;New file"},
    {identifiant(ouvrir), ouvrir_xpm, ouvrir_enfonce_xpm, "Open;Open file"},
    {identifiant(sauver), sauver_xpm, sauver_enfonce_xpm, "Save;File save"},
    {},
    {identifiant(annuler), annuler_xpm, annuler_enfonce_xpm, "Undo;Undo"},
    {identifiant(refaire), refaire_xpm, refaire_enfonce_xpm, "Redo;Redo"},
    {},
    {identifiant(couper), couper_xpm, couper_enfonce_xpm, "Cut;Cut to clipboard"},
    {identifiant(copier), copier_xpm, copier_enfonce_xpm, "Copy;Copy to clipboard"},
    {identifiant(coller), coller_xpm, coller_enfonce_xpm, "Paste;Paste from clipboard"},
    {},
    {},
    {identifiant(aide_contenu), aide_xpm, aide_enfonce_xpm, "Help;Help"},
};

}  // namespace

// The menu is built afresh at each call, whereas the two tables and the icon have static storage
// and outlive whatever keeps a reference to them.
DescriptionCadre description_cadre() {
    return {
        .application = "talvix3",
        .titre = "TALVIX3",
        .icone = icone_xpm,
        .menu = barre_de_menus(),
        .accelerateurs = accelerateurs,
        .barre_outils = barre_outils,
        .lignes_de_messages = 100,
    };
}

// Called for each editor window that `Editeurs::cree_fenetre_editeur` opens; the image is the same
// static one each time.
Curseur curseur_editeur() { return {curseur_xpm, 5, 4}; }

}  // namespace talvix
