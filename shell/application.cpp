/*
 * Ties the parts of the program together and turns each command of the main window into a call. A
 * number from the menu, a key or a button arrives in the callback set by `lance_application`, and
 * `task_win_eh` passes it to a short method here or straight to the part concerned. The knowledge
 * base and the working base belong to this object and are handed to the parts that work on them.
 * Commands that empty or prepare the base first let `base_fichier_` ask about unsaved changes, and
 * those that build from an editor's text first take the base's name from that editor.
 */
#include "shell/application.h"

#include "consult/commandes_faits.h"
#include "kb/fichiers_faits.h"
#include "kb/preparation.h"
#include "resources/cadre.h"
#include "shell/aide.h"
#include "shell/dialogues.h"
#include "shell/impression.h"

namespace talvix {
namespace {

// The lists for opening and saving differ on purpose of use: symbol and message files can be
// opened, but their patterns are not offered when saving.
constexpr FiltreFichiers textes_a_ouvrir[] = {{"source", "*.src"},       {"table", "*.tbl"},
                                              {"symboles", "*.sbl"},     {"message", "*.msg"},
                                              {"texte simple", "*.txt"}, {"tout fichier", "*.*"}};
constexpr FiltreFichiers textes_a_sauver[] = {
    {"source", "*.src"}, {"table", "*.tbl"}, {"texte simple", "*.txt"}, {"tout fichier", "*.*"}};
constexpr FiltreFichiers faits_a_charger[] = {{"faits", "*.fct"}, {"tout", "*.*"}};
constexpr FiltreFichiers faits_a_sauver[] = {{"faits", "*.fct"}};

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order
// written here. That order matters, because later members receive earlier ones: `editeurs_` needs
// `base_fichier_`, and `controles_` needs `moteur_` and `editeurs_`. The two bases are absent from
// the list and simply default-constructed, ahead of the members that use them. The lambda lets
// `BaseFichier` change the window's title without knowing the frame.
Application::Application(Interface& interface)
    : interface_(interface),
      boites_(interface.boites()),
      fichiers_(interface.messages()),
      base_fichier_(base_, travail_, boites_,
                    [this](const Chemin& nom) { interface_.cadre().titre_fenetre(nom); }),
      editeurs_(interface.cadre(), boites_, base_fichier_),
      images_(interface.cadre(), travail_),
      moteur_(base_, travail_,
              {boites_, interface.messages(), interface.dialogues(), fichiers_, editeurs_, images_}),
      traducteur_(base_, travail_, base_fichier_,
                  {boites_, interface.messages(), interface.presse_papiers(), fichiers_, editeurs_}),
      controles_(base_, travail_, moteur_, boites_, editeurs_) {}

void Application::lance_application() {
    // The int is converted without a check. A number that is no `Commande` matches no case in
    // `task_win_eh` and has no effect.
    interface_.cadre().demarre_interface(description_cadre(),
                                         [this](int commande) { task_win_eh(Commande{commande}); });
}

// There is no `default`, so a compiler that warns about incomplete switches can name a command
// added to the enumeration and forgotten here.
void Application::task_win_eh(Commande commande) {
    switch (commande) {
        case Commande::consulter: return consulte();
        case Commande::sauver_base: return base_fichier_.sauve_base_sous();
        case Commande::sauver_faits: return sauve_faits();
        case Commande::charger_faits: return charge_base_faits();
        case Commande::nouvel_editeur: return nouvel_editeur();
        case Commande::ouvrir: return ouvre();
        case Commande::sauver: return editeurs_.sauve_editeur();
        case Commande::sauver_sous: return sauve_sous();
        case Commande::imprimer: return imprime();
        // Destroying the main window is what makes `lance_application` return.
        case Commande::arret: return interface_.cadre().detruit_fenetre();

        case Commande::annuler: return edite(Edition::annule);
        case Commande::refaire: return edite(Edition::refait);
        case Commande::couper: return edite(Edition::coupe);
        case Commande::copier: return edite(Edition::copie);
        case Commande::coller: return edite(Edition::colle);
        case Commande::effacer: return edite(Edition::efface);

        case Commande::go: return moteur_.lance_expertise();
        case Commande::ajouter_fait: return ajoute_fait(moteur_, boites_);
        case Commande::visualiser_faits: return montre_base_faits(travail_, editeurs_);
        case Commande::voir_regle: return voir_regle(base_, boites_, editeurs_);
        case Commande::supprimer_fait: return supprime_fait(travail_, boites_);
        case Commande::effacer_faits: return travail_.fait.vide_genre();

        case Commande::info_variable: return moteur_.info_touche(Touche::quoi);
        case Commande::info_pourquoi: return moteur_.info_touche(Touche::pourquoi);
        case Commande::info_comment: return moteur_.info_touche(Touche::comment);
        case Commande::f5: return moteur_.info_touche(Touche::f5);
        case Commande::f6: return moteur_.info_touche(Touche::f6);

        case Commande::compilation: return compile();
        case Commande::induction: return induit();
        case Commande::controle_regles: return controle_regles();
        case Commande::controle_architecture: return controle_architecture();
        case Commande::initialisation: return initialise();

        case Commande::options_expert: return dialogue_options_expert(interface_, base_, base_fichier_);
        case Commande::options_compilateur: return dialogue_options_traduction(interface_, travail_);
        case Commande::fenetre_messages: return interface_.cadre().fenetre_messages();

        case Commande::aide_contenu: return interface_.aide().ouvre_aide_sommaire(fichier_aide);
        case Commande::aide_locale: return aide_contexte(interface_.aide(), ContexteAide::local);
        case Commande::a_propos: return dialogue_a_propos(interface_);

        case Commande::fermer:
        case Commande::harakiri:
        case Commande::f7: return;
    }
}

// When no base gets loaded, the values proposed by the architecture dialog and the engine are left
// as they were. The engine is restarted last, once the new base is in place.
void Application::consulte() {
    if (!base_fichier_.charge_base()) return;
    controles_.efface_controle_defaut();
    moteur_.relance_si_go();
}

void Application::sauve_faits() {
    // No name is proposed, unlike in `sauve_sous`. An empty result means that the user gave up.
    const auto fichier = boites_.choix_fichier_sauve({}, faits_a_sauver, "Sauver faits");
    if (fichier) sauve_base_faits(travail_, *fichier, fichiers_, boites_);
}

void Application::charge_base_faits() {
    if (const auto fichier = boites_.choix_fichier(faits_a_charger, "Charger faits"))
        charge_faits(travail_, *fichier, formate("%", *fichier), interface_.messages());
}

void Application::nouvel_editeur() {
    // Tested before the question, so that nobody chooses a type when no name is left. The
    // explanation is shown by `reste_des_noms` itself.
    if (!editeurs_.reste_des_noms()) return;
    constexpr std::array extensions = {"src", "tbl", "txt"};
    // The answers follow the order of `extensions`, with one more at the end. "table" has index 1
    // and gives "tbl"; "arrêt" has index 3, which is not below the size 3, so nothing opens. A new
    // type must be added to both lists at the same position, before "arrêt".
    const Texte types[] = {"source", "table", "texte", Texte("arrêt"_t)};
    const auto type = moteur_.questions().choisit_par_question(
        "Type de fichier", "Quel type d'éditeur voulez-vous ouvrir?"_t, types);
    if (type && *type < extensions.size()) editeurs_.nouvel_editeur(extensions[*type]);
}

void Application::ouvre() {
    // The name may be that of a file that does not exist; `demander` makes the editor ask before
    // starting an empty text.
    if (const auto fichier = boites_.choix_fichier(textes_a_ouvrir, "Ouvrir un fichier"))
        editeurs_.ouvre_editeur(*fichier, Editeurs::SiAbsent::demander);
}

void Application::sauve_sous() {
    // The dialog appears even when no editor is active, with an empty name proposed;
    // `sauve_editeur_sous` then ignores the answer.
    const auto fichier = boites_.choix_fichier_sauve(nom_relatif(editeurs_.fichier_courant().value_or("")),
                                                     textes_a_sauver, "Sauver sous ...");
    if (fichier) editeurs_.sauve_editeur_sous(*fichier);
}

void Application::imprime() {
    constexpr std::size_t tabulation = 6;
    // Both calls look up the same active editor with no dialog in between, so a file here means
    // that the pointer is not null. The text comes from the window, not from the disk, so unsaved
    // changes are printed too.
    if (const auto fichier = editeurs_.fichier_courant())
        imprime_texte(interface_.imprimante(), *fichier, editeurs_.editeur_courant()->texte_editeur(),
                      tabulation);
}

void Application::edite(Edition operation) {
    // A shortcut can arrive while no editor is active, hence the null test.
    if (FenetreEditeur* editeur = editeurs_.editeur_courant()) editeur->edite(operation);
}

void Application::compile() {
    // This must come first, because `vide_base` discards the base in memory. A refusal leaves both
    // the base and its name untouched.
    if (!base_fichier_.confirme_perte_modifs()) return;
    nomme_base_d_apres_editeur();
    base_.vide_base();
    traducteur_.traduire_base();
}

// Unlike `compile`, this neither asks a question nor empties the base before handing over to the
// translator.
void Application::induit() {
    nomme_base_d_apres_editeur();
    traducteur_.induire_tableau();
}

// A base may have been loaded since the editor got the focus. What is made from the editor's text
// must not take that base's name.
void Application::nomme_base_d_apres_editeur() {
    // With no active editor the base keeps the name it has.
    if (const auto fichier = editeurs_.fichier_courant()) base_fichier_.fixe_nom_depuis_source(*fichier);
}

// Only the question can stop the command. The warning comes after consent and does not change the
// result.
bool Application::accepte_de_preparer() {
    if (!base_fichier_.confirme_perte_modifs()) return false;
    base_fichier_.avertit_recompiler();
    return true;
}

void Application::controle_regles() {
    if (accepte_de_preparer()) controles_.controle_regles();
}

void Application::controle_architecture() {
    if (!accepte_de_preparer()) return;
    // The base is prepared before the dialog opens, so cancelling the dialog does not undo the
    // preparation.
    prepare_base(base_, travail_);
    dialogue_controle(interface_, controles_);
}

void Application::initialise() {
    if (accepte_de_preparer()) prepare_base(base_, travail_);
}

}  // namespace talvix
