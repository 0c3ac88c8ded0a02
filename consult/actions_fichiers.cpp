// The actions that write and read files.
#include "consult/moteur.h"
#include "kb/ecriture_termes.h"
#include "kb/fichiers_faits.h"
#include "kb/lecture_termes.h"
#include "kb/preparation.h"
#include "platform/outils.h"

namespace talvix {
namespace {

// Three separate slots: one for the file that Receive opens and closes within a single action, one
// for output, and one for the input that stays open from one Read to the next.
constexpr auto de_travail = FichierSymbolique::fichier;
constexpr auto de_sortie = FichierSymbolique::fichier1;
constexpr auto d_entree = FichierSymbolique::fichier2;

constexpr auto probleme_avec = "Problème avec % !"_t;

}  // namespace

// A failed save is shown in a box and the action still returns true. A failed Loadfacts returns
// false.
bool Moteur::execute(const Savefacts& action, bool) {
    try {
        services_.fichiers.ecrit_fichier_de_travail(chemin_a_ecrire(action.fichier), ecrit_faits(travail_));
    } catch (const Erreur& erreur) {
        services_.boites.boite_note(
            "Erreur",
            ajoute_avertissement(formate("Problème de sauvetage dans %"_t, action.fichier), erreur));
    }
    return true;
}

bool Moteur::execute(const Loadfacts& action, bool) {
    try {
        lit_fichier_faits(travail_, chemin_a_lire(action.fichier));
        return true;
    } catch (const Erreur&) {
        note_erreur(probleme_avec, action.fichier);
        return false;
    }
}

// The file is a fact file, not a compiled base.
bool Moteur::execute(const Chain& action, bool) {
    decharge_base(base_, travail_);
    // The old facts go before the file is read, so that the new base does not start with a mixture
    // of both.
    travail_.fait.vide_genre();
    charge_faits(travail_, chemin_a_lire(action.fichier), action.fichier, services_.messages);
    prepare_base(base_, travail_);
    // The facts must be loaded and the base prepared before the restart is tried. If there is no
    // restart, the action is noted as failed.
    if (relance_si_go()) return true;
    note_erreur(probleme_avec, action.fichier);
    return false;
}

// Adds to the file only the facts of one variable, where Savefacts writes them all. A failure is
// noted without stopping the actions.
bool Moteur::execute(const Ship& action, bool) {
    try {
        services_.fichiers.complete_fichier_de_travail(chemin_a_ecrire(action.fichier),
                                                       ecrit_faits_var(travail_, action.variable));
    } catch (const Erreur&) {
        note_erreur(probleme_avec, action.fichier);
    }
    return true;
}

bool Moteur::execute(const Receive& action, bool) {
    Fichiers& fichiers = services_.fichiers;
    const Chemin fichier = chemin_a_lire(action.fichier);
    fichiers.ouvre_lecture(de_travail, fichier);
    // Closes the file on every way out, including the empty file and the unreadable term below.
    const ALaSortie ferme([&] { fichiers.ferme_fichier(de_travail); });
    fichiers.choisit_entree(de_travail);
    const auto ligne = fichiers.lit_ligne();
    if (!ligne) return true;

    // The term is read into a working base of its own, so a fact about another variable can be
    // dropped without having touched the real facts.
    BaseTravail recu;
    try {
        lit_terme_ligne(recu, *ligne);
    } catch (const Erreur& erreur) {
        // Only the first line is ever read, hence the fixed line number.
        throw erreur.dans(fichier, 1);
    }
    // A line that holds no fact, or a fact about another variable, is ignored and the action still
    // succeeds.
    if (const Fait* fait = recu.fait.trouve(); fait && fait->variable == action.variable) stocke_fait(*fait);
    return true;
}

bool Moteur::execute(const OpenA& action, bool) {
    services_.fichiers.ouvre_ajout(de_sortie, chemin_a_ecrire(action.fichier));
    services_.fichiers.choisit_sortie(de_sortie);
    return true;
}

bool Moteur::execute(const OpenR& action, bool) {
    const Chemin fichier = chemin_a_lire(action.fichier);
    if (!existe_fichier(fichier)) {
        note_erreur("% n'existe pas !", action.fichier);
        return true;
    }
    services_.fichiers.ouvre_lecture(d_entree, fichier);
    services_.fichiers.choisit_entree(d_entree);
    // The fact read_ok marks the input as open: rules can loop on it and Fichier tests it.
    // ferme_entree takes it away again.
    travail_.fait.insere_en_tete({read_ok, {Str{Symbole("connu")}, certain}});
    return true;
}

bool Moteur::execute(const Close&, bool) {
    ferme_entree();
    services_.fichiers.ferme_fichier(de_sortie);
    return true;
}

bool Moteur::execute(const Fichier& action, bool) {
    // Switches between files that are already open and opens none itself. Going back to reading
    // needs read_ok; without it there is only a note. A mode that is neither reading nor writing
    // gives false.
    if (action.mode == Fichier::ecriture)
        services_.fichiers.choisit_sortie(de_sortie);
    else if (action.mode != Fichier::lecture)
        return false;
    else if (travail_.fait.trouve(read_ok))
        services_.fichiers.choisit_entree(d_entree);
    else
        note_erreur("Il n'y a plus de fichier ouvert en lecture !");
    return true;
}

// Opens the file and closes it again with nothing written. It uses the same slot as OpenA, and
// leaves that slot closed.
bool Moteur::execute(const Cree& action, bool) {
    services_.fichiers.ouvre_ecriture(de_sortie, chemin_a_ecrire(action.fichier));
    services_.fichiers.ferme_fichier(de_sortie);
    return true;
}

// The READ that takes the last line also closes the file, which ends a loop on `read_ok` in time.
bool Moteur::execute(const Read& action, bool) {
    // The end of the file is tested only after a value has been stored. With two lines, the first
    // Read leaves read_ok in place, and the second stores its value and then removes it.
    if (!lit_valeur(action.variable) || services_.fichiers.fin_de_fichier(d_entree)) ferme_entree();
    return true;
}

// False if there is no line left or no valid method; Read closes the input in both cases. The line
// is interpreted in the same way as an answer to a question about the variable.
bool Moteur::lit_valeur(NomVariable variable) {
    const auto ligne = services_.fichiers.lit_ligne();
    if (!ligne) return false;
    const Reponse reponse = questions_.lit_reponse(variable, "", *ligne);
    const auto methode = base_.methode();
    if (!methode) return false;
    combine_fait(variable, type_variable(base_, travail_, variable), {reponse}, *methode);
    return true;
}

// The file and read_ok go together, so that a loop on read_ok does not outlast its input.
void Moteur::ferme_entree() {
    services_.fichiers.ferme_fichier(d_entree);
    travail_.fait.retire(read_ok);
}

}  // namespace talvix
