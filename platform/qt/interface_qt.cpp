/*
 * Assembles the Qt implementation of the program's interface in a single object. That object owns
 * the application, the main window and the services that open boxes, dialogs, print jobs and help
 * over that window. Callers reach them through abstract references, which are valid only as long
 * as the object lives.
 */
#include "platform/qt/interface_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/qt/aide_qt.h"
#include "platform/qt/boites_qt.h"
#include "platform/qt/cadre_qt.h"
#include "platform/qt/dialogues_qt.h"
#include "platform/qt/formulaire_qt.h"
#include "platform/qt/imprimante_qt.h"
#include "platform/qt/textes_qt.h"

namespace talvix {
namespace qt {
namespace {

/// An application whose standard dialogs and buttons speak French.
class ApplicationFrancaise : public QApplication {
public:
    ApplicationFrancaise(int& argc, char** argv) : QApplication(argc, argv) {
        QLocale::setDefault(QLocale::French);
        // If the translation is not found, nothing is installed and Qt's own texts stay in
        // English.
        if (traduction_.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(&traduction_);
        // Closing or hiding the last window does not end the event loop; something must ask it to
        // quit.
        setQuitOnLastWindowClosed(false);
    }

private:
    // installTranslator does not take ownership, so the translator is kept here for as long as the
    // application uses it.
    QTranslator traduction_;
};

class PressePapiersQt final : public PressePapiers {
public:
    void presse_papiers_ecrit(std::string_view texte) override {
        QApplication::clipboard()->setText(en_qstring(texte));
    }
    Texte presse_papiers_lit() const override { return en_texte(QApplication::clipboard()->text()); }
};

class InterfaceQt final : public Interface {
public:
    InterfaceQt(int& argc, char** argv) : application_(argc, argv) {}

    Cadre& cadre() override { return cadre_; }
    FenetreMessages& messages() override { return cadre_.messages(); }
    Boites& boites() override { return boites_; }
    Dialogues& dialogues() override { return dialogues_; }
    PressePapiers& presse_papiers() override { return presse_papiers_; }
    Imprimante& imprimante() override { return imprimante_; }
    Aide& aide() override { return aide_; }

    std::unique_ptr<Formulaire> dialogue_ressource(const DescriptionDialogue& description) override {
        return cree_formulaire(cadre_, description);
    }

private:
    // The order of these members matters. Qt needs its application before any widget exists, and
    // the members after the main window take a reference to it. Destruction runs in reverse, so
    // the application goes last.
    ApplicationFrancaise application_;
    CadreQt cadre_;
    BoitesQt boites_{cadre_};
    DialoguesQt dialogues_{cadre_};
    PressePapiersQt presse_papiers_;
    ImprimanteQt imprimante_{cadre_, imprimante_par_defaut};
    AideQt aide_{cadre_};
};

}  // namespace
}  // namespace qt

std::unique_ptr<Interface> cree_interface_qt(int& argc, char** argv) {
    return std::make_unique<qt::InterfaceQt>(argc, argv);
}

}  // namespace talvix
