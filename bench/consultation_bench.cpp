/*
 * Times whole consultations, and the start and end of the main window, on an offscreen Qt
 * interface. The tree and loop scenarios fill the base of a Consultation, set one option and call
 * go, which prepares the base, runs the engine and checks the value reached before it gives the
 * time. A zero-delay timer plays the user and closes the modal boxes, so it has to be armed before
 * the call that opens a box.
 */
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "bench/arbre.h"
#include "bench/mesure.h"
#include "kb/preparation.h"
#include "platform/qt/interface_qt.h"
#include "shell/application.h"
#include "translate/traduction.h"

namespace talvix::bench {
namespace {

std::unique_ptr<Interface> interface_sans_ecran() {
    // Static, because Qt requires argc and argv to stay valid as long as the application object
    // exists. The second element of argv is the null that ends the list.
    static std::string nom = "talvix3";
    static int argc = 1;
    static std::array<char*, 2> argv{nom.data()};
    // Set before the interface is created, since Qt chooses its platform plugin when the
    // application object is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    return cree_interface_qt(argc, argv.data());
}

/// The engine behind the real message window.
struct Consultation {
    // The members below take references to the ones above, so their order matters: the interface
    // is built first and destroyed last.
    std::unique_ptr<Interface> interface = interface_sans_ecran();
    BaseConnaissances base;
    BaseTravail travail;
    Fichiers fichiers{interface->messages()};
    BaseFichier base_fichier{base, travail, interface->boites(), {}};
    Editeurs editeurs{interface->cadre(), interface->boites(), base_fichier};
    Images images{interface->cadre(), travail};
    Moteur moteur{
        base,
        travail,
        {interface->boites(), interface->messages(), interface->dialogues(), fichiers, editeurs, images}};

    /// Up to the dismissal of the end note. The variable must have come out with that value.
    double go(std::string_view variable, std::string_view valeur) {
        // The timer cannot fire until an event loop runs, and here that is the loop of the modal
        // box itself. Armed after the blocking call, it would come too late.
        const auto ferme_la_note = [] {
            QTimer::singleShot(0,
                               [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
        };
        // The first box of all loads the fonts.
        ferme_la_note();
        interface->boites().boite_note("", "...");

        prepare_base(base, travail);
        ferme_la_note();
        const double secondes = chronometre([&] { moteur.lance_expertise(); });
        const Fait* fait = travail.fait.trouve(Symbole(variable));
        // Aborting ends the child process before it sends a time, so a wrong result shows up as a
        // failed run and not as a fast one.
        if (!fait || texte_de_valeur(fait->couple.valeur) != valeur) std::abort();
        return secondes;
    }
};

double arbre(int regles, Navigation navigation) {
    Consultation consultation;
    charge_arbre(consultation.base, regles);
    consultation.base.fixe_option(CleOption::navigation, Dg{static_cast<Entier>(navigation)});
    return consultation.go("v1", "oui");
}

/// With the trace on, each pass writes 7 lines.
double boucle(int tours, bool trace) {
    // With 3 passes, i becomes 1 and 2 while the rule still gives encore, then 3, where i < 3
    // fails. WHILEKNOWN then finds encore unknown and stops with i = 3, the value that go checks.
    Consultation consultation;
    BaseListes listes;
    // The choices keep the trace from asking for a value after the last pass.
    traduit_source(formate("RULE r IF i < %.0 THEN encore = oui ; CHOICES encore : oui ;"
                           "ACTIONS i = 0 WHILEKNOWN encore i = (i) + 1 RESET encore FIND encore END ;",
                           tours),
                   consultation.base, listes);
    consultation.base.fixe_option(CleOption::trace, B{trace});
    return consultation.go("i", formate("%", tours));
}

double demarrage() {
    return chronometre([] {
        const auto interface = interface_sans_ecran();
        // Runs once the application's loop has started: the pending events, painting included, are
        // handled first, then the window is destroyed.
        QTimer::singleShot(0, [&] {
            QApplication::processEvents();
            interface->cadre().detruit_fenetre();
        });
        Application(*interface).lance_application();
    });
}

}  // namespace

void mesures_de_la_consultation() {
    for (const auto& [nom, navigation] :
         {std::pair{"A vue", Navigation::a_vue}, {"Minimale", Navigation::minimale}})
        for (const int regles : {10'000, 100'000})
            mesure(formate("FIND in a tree of % rules, %", regles, nom),
                   std::bind_front(arbre, regles, navigation));
    mesure("loop of 1000000 passes", [] { return boucle(1'000'000, false); });
    mesure("loop of 143000 passes", [] { return boucle(143'000, false); });
    // 143,000 passes of 7 lines make 1,001,000 lines.
    mesure("loop of 143000 passes, traced (1000000 lines)", [] { return boucle(143'000, true); });
    mesure("start, paint and end the main window (offscreen)", demarrage);
}

}  // namespace talvix::bench
