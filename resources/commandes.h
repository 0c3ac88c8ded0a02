/*
 * Numbers the commands of the main window; `identifiant` gives the plain int that the window layer
 * carries, and `Application::lance_application` turns it back into a `Commande`.
 */
#pragma once

namespace talvix {

/// What the menu, the accelerators and the tool bar send to the main window.
enum class Commande {
    // Each value is written out, so a command can be added anywhere without moving the others.
    // Values must stay distinct, because `Application::task_win_eh` uses them as case labels.
    consulter = 10026,
    fermer = 10027,
    sauver_base = 10028,
    sauver_faits = 10029,
    charger_faits = 10030,
    nouvel_editeur = 10031,
    ouvrir = 10032,
    sauver = 10033,
    sauver_sous = 10034,
    imprimer = 10035,
    arret = 10036,

    annuler = 10038,
    refaire = 10039,
    couper = 10040,
    copier = 10041,
    coller = 10042,
    effacer = 10043,

    go = 10045,
    ajouter_fait = 10046,
    visualiser_faits = 10047,
    voir_regle = 10048,
    supprimer_fait = 10049,
    effacer_faits = 10050,
    harakiri = 10051,

    info_variable = 10053,
    info_pourquoi = 10054,
    info_comment = 10055,
    f5 = 10056,
    f6 = 10057,
    f7 = 10058,

    compilation = 10060,
    induction = 10061,
    controle_regles = 10063,
    controle_architecture = 10064,
    initialisation = 10065,

    options_expert = 10067,
    options_compilateur = 10068,
    fenetre_messages = 10069,

    aide_contenu = 10071,
    aide_locale = 10072,
    a_propos = 10073,
};

// It has to be `constexpr` because the shortcut and tool bar tables are themselves built at
// compile time.
constexpr int identifiant(Commande commande) { return static_cast<int>(commande); }

}  // namespace talvix
