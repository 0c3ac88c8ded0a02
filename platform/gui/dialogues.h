// Dialogs made from a list of controls. The rectangles give the arrangement; the GUI layer stretches
// it to what the real font needs.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gui/geometrie.h"
#include "platform/texte.h"

namespace talvix {

enum class GenreControle {
    bouton,
    bouton_par_defaut,
    case_a_cocher,
    premier_bouton_radio,  ///< Starts a group of radio buttons.
    bouton_radio,
    champ,
    texte,
    texte_centre,
    cadre,
};

struct Controle {
    int identifiant;
    GenreControle genre;
    Texte texte;
    Rectangle rectangle;
};

struct DescriptionDialogue {
    Texte titre;
    /// In dialog units: a quarter of the base width, an eighth of the base height.
    Rectangle rectangle;
    /// In tab order.
    std::vector<Controle> controles;
};

struct EvenementDialogue {
    enum class Genre {
        bouton,
        case_a_cocher,
        touche_de_fonction,
        fermeture,  ///< The title bar's button, or Escape.
    };
    Genre genre;
    /// The control's identifier, or the function key's number.
    int numero = 0;
};

/// Destroying the object destroys the window, which must not happen inside its own handler.
class Dialogue {
public:
    virtual ~Dialogue() = default;

    /// Takes the dialog off the screen; nothing else does.
    virtual void ferme() = 0;
};

/// Whether the dialog took the event. A key that a modeless dialog leaves works as in the main window,
/// on its menus and accelerators; one that a modal dialog leaves is lost.
using GestionnaireDialogue = std::function<bool(Dialogue&, EvenementDialogue)>;

/// Thrown out of a wait when the program is ended meanwhile. It is no std::exception, so that
/// nothing that reports errors catches it.
struct FinDuProgramme {};

/// Modeless dialogs laid out at run time.
class Dialogues {
public:
    virtual ~Dialogues() = default;

    /// Opens a dialog whose controls, placed in pixels, stand in columns and show their texts literally.
    virtual std::unique_ptr<Dialogue> cree_dialogue(const DescriptionDialogue& description,
                                                    GestionnaireDialogue gestionnaire) = 0;

    /// Dispatches events, any menu command among them, until the condition holds.
    virtual void attente_evenements(const std::function<bool()>& condition) = 0;

    /// In pixels: the dialog base units, the screen, and the width of a line in the dialogs' font.
    virtual Taille unites_dialogue() const = 0;
    virtual Taille taille_ecran() const = 0;
    virtual int taille_texte(std::string_view ligne) const = 0;
};

/// A modal dialog whose controls are placed in dialog units and mark their mnemonics with "&".
class Formulaire : public Dialogue {
public:
    /// Shows the dialog and returns once the handler has closed it.
    virtual void execute(GestionnaireDialogue gestionnaire) = 0;

    virtual Texte texte(int champ) const = 0;
    virtual void fixe_texte(int champ, std::string_view texte) = 0;
    virtual void donne_focus(int champ) = 0;

    /// For check boxes and radio buttons.
    virtual bool est_coche(int controle) const = 0;
    virtual void coche(int controle) = 0;
};

}  // namespace talvix
