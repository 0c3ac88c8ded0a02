#pragma once

#include "consult/moteur.h"
#include "kb/base_fichier.h"
#include "kb/bases.h"
#include "platform/fichiers.h"
#include "platform/gui/interface.h"
#include "resources/commandes.h"
#include "shell/editeurs.h"
#include "shell/images.h"
#include "translate/controles.h"
#include "translate/traducteur.h"

namespace talvix {

/// The program: it owns all the state, and runs the commands of the main window.
class Application {
public:
    explicit Application(Interface& interface);

    /// Returns when the main window has been destroyed.
    void lance_application();

private:
    void task_win_eh(Commande commande);

    void consulte();
    void sauve_faits();
    void charge_base_faits();
    void nouvel_editeur();
    void ouvre();
    void sauve_sous();
    void imprime();
    void edite(Edition operation);
    void compile();
    void induit();
    void controle_regles();
    void controle_architecture();
    void initialise();

    /// The question and the warning that come before a base is examined or prepared.
    bool accepte_de_preparer();
    void nomme_base_d_apres_editeur();

    Interface& interface_;
    Boites& boites_;
    BaseConnaissances base_;
    BaseTravail travail_;
    Fichiers fichiers_;
    BaseFichier base_fichier_;
    Editeurs editeurs_;
    Images images_;
    Moteur moteur_;
    Traducteur traducteur_;
    Controles controles_;
};

}  // namespace talvix
