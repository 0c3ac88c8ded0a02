/*
 * Lays out the four fixed dialogs as tables, one row for each control: identifier, kind, caption
 * and rectangle. These functions only describe; the code in shell/dialogues.cpp turns a
 * description into a form, fills it and reads it back through the same identifiers. Controls that
 * the program reads take their number from `controle` or from an option's enumeration, while bare
 * numbers are left to captions and frames.
 */
#include "resources/dialogues.h"

#include "kb/options.h"

namespace talvix {
namespace {

using enum GenreControle;

// `auto` lets an enumerator such as `Methode::prob` or a plain int name the control; both end as
// an int. Two controls of one dialog must not share a number, or the code that reads the form
// could not tell them apart.
Controle ligne(auto identifiant, GenreControle genre, std::string_view libelle, Rectangle rectangle) {
    return {static_cast<int>(identifiant), genre, Texte(libelle), rectangle};
}

// Controls are placed from the dialog's own corner, not the screen's. In the expert options "Aide"
// starts at x 176 and is 40 wide, so it ends at 216, inside the dialog's width of 232.
DescriptionDialogue dialogue(std::string_view titre, Rectangle rectangle, std::vector<Controle> controles) {
    return {Texte(titre), rectangle, std::move(controles)};
}

}  // namespace

// clang-format off
DescriptionDialogue ressource_options_expert() {
    // `premier_bouton_radio` opens a group and the `bouton_radio` rows after it join that group,
    // so the order of these rows matters: Prob, Max/min and Somme exclude one another, and Stricte
    // starts the second set. "SEUIL" is only a first text, replaced by the current threshold
    // before the dialog runs.
    return dialogue("Options de l'expert", {50, 40, 232, 107}, {
        ligne(Methode::prob,        premier_bouton_radio, "Prob",              { 31, 17,  48, 10}),
        ligne(Methode::max_min,     bouton_radio,         "Max/min",           { 95, 17,  48, 10}),
        ligne(Methode::somme,       bouton_radio,         "Somme",             {158, 17,  48, 10}),
        ligne(Navigation::stricte,  premier_bouton_radio, "Stricte",           { 32, 42,  48, 10}),
        ligne(Navigation::a_vue,    bouton_radio,         "A vue",             { 94, 42,  48, 10}),
        ligne(Navigation::minimale, bouton_radio,         "Minimale",          {156, 42,  48, 10}),
        ligne(controle::seuil,      champ,                "SEUIL",             { 68, 61,  37, 12}),
        ligne(controle::trace,      case_a_cocher,        "Trace",             {171, 62,  48, 10}),
        ligne(controle::ok,         bouton_par_defaut,    "&OK",               { 16, 86,  40, 12}),
        ligne(controle::arret,      bouton,               "&Arrêt"_t,          { 96, 86,  40, 12}),
        ligne(controle::aide,       bouton,               "&Aide",             {176, 86,  40, 12}),
        ligne(10011,                texte,                "Seuil de vérité"_t, { 15, 62,  48, 10}),
        ligne(10008,                cadre,                "Calcul de CNF",     { 14, 10, 206, 22}),
        ligne(10009,                cadre,                "Navigation",        { 14, 34, 207, 22}),
    });
}

// The box labelled "Contrôle" is the one read as `controle::coherence` and stored as
// `CleOption::controle_induction`.
DescriptionDialogue ressource_options_traduction() {
    return dialogue("Compilation", {50, 40, 170, 80}, {
        ligne(controle::ok,        bouton_par_defaut, "&OK",        { 10, 60, 40, 12}),
        ligne(controle::arret,     bouton,            "&Arrêt"_t,   { 68, 60, 40, 12}),
        ligne(controle::aide,      bouton,            "&Aide",      {121, 60, 40, 12}),
        ligne(controle::coherence, case_a_cocher,     "Contrôle"_t, { 11, 14, 48, 10}),
    });
}

// The texts "var" and "domaines" give way to the values from `lit_controle_defaut` before the
// dialog runs.
DescriptionDialogue ressource_controle() {
    return dialogue("Contrôle"_t, {50, 40, 170, 80}, {
        ligne(controle::ok,       bouton_par_defaut, "&OK",                   { 11, 61, 40, 12}),
        ligne(controle::arret,    bouton,            "&Arrêt"_t,              { 63, 61, 40, 12}),
        ligne(controle::aide,     bouton,            "Ai&de",                 {114, 61, 40, 12}),
        ligne(controle::variable, champ,             "var",                   {106, 12, 48, 12}),
        ligne(controle::domaines, champ,             "domaines",              { 76, 34, 78, 12}),
        ligne(10001,              texte,             "Variable recherchée"_t, { 11, 14, 72, 10}),
        ligne(10002,              texte,             "Domaines actifs",       { 11, 36, 52, 10}),
    });
}

DescriptionDialogue ressource_a_propos() {
    // `TALVIX_VERSION` must be a macro that expands to a string literal, since it is joined to
    // "Version " by placing the two side by side; a variable would not compile there.
    return dialogue("About", {122, 26, 141, 97}, {
        ligne(controle::ok,   bouton_par_defaut, "OK",                                 {24, 76,  36, 16}),
        ligne(controle::aide, bouton,            "Aide",                               {80, 76,  37, 16}),
        ligne(10020,          texte_centre,      "TALVIX3",                            { 8,  8, 124, 10}),
        ligne(10021,          texte_centre,      "Expert-system shell",                { 8, 24, 124, 10}),
        ligne(10022,          texte_centre,      "Backward chaining with certainties", { 8, 40, 124, 10}),
        ligne(10023,          texte_centre,      "Version " TALVIX_VERSION,            { 8, 56, 124, 10}),
    });
}
// clang-format on

}  // namespace talvix
