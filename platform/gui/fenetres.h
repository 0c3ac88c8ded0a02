// The main window and the document windows inside it. An exception that leaves a handler ends the
// handling of that event, and is reported in an error box.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/chemins.h"
#include "platform/gui/geometrie.h"
#include "platform/texte.h"

namespace talvix {

/// A document window. Destroying the object destroys the window, even from one of its own events;
/// a close request does nothing else than call its handler.
class Fenetre {
public:
    virtual ~Fenetre() = default;

    virtual void active_fenetre() = 0;

    /// Whether it is the current document; menus and dialogs do not take that from it.
    virtual bool est_active() const = 0;
};

enum class Edition { annule, refait, coupe, copie, colle, efface };

/// Positions count characters from 0, a line end being one.
class FenetreEditeur : public Fenetre {
public:
    virtual void titre_fenetre(const Chemin& titre) = 0;
    virtual Texte texte_editeur() const = 0;
    virtual void edite(Edition operation) = 0;
    virtual int debut_selection() const = 0;

    /// Also scrolls the position into view.
    virtual void place_curseur_editeur(int position) = 0;
};

struct Police {
    std::string_view famille;
    int points;
};

/// A picture in XPM form.
using Xpm = const char* const*;

struct Curseur {
    Xpm image;
    int x;
    int y;
};

struct DescriptionEditeur {
    Chemin titre;
    Rectangle rectangle;
    Police police;
    Curseur curseur;
    std::string_view texte;
    /// The user turned to this editor: it became the current document, was clicked or was edited.
    std::function<void()> sur_focus;
    std::function<void()> sur_fermeture;
};

struct DescriptionImage {
    std::string_view titre;
    /// The window's place and size: the whole window spans it, frame and title bar included, unless
    /// `taille_interieure` makes it the size of the client area. Never smaller than its title bar needs.
    Rectangle rectangle;
    /// The size is the picture's own, which the client area then shows whole.
    bool taille_interieure = false;
    /// Read when the window is first painted; if it cannot be drawn, the error is reported once.
    Chemin fichier;
    /// In the picture's pixels.
    std::function<void(int x, int y)> sur_clic;
    std::function<void()> sur_fermeture;
};

/// A menu item, a submenu if it has items of its own, or a separator if it has no text.
struct ElementMenu {
    std::string_view texte = {};
    int commande = 0;
    bool grise = false;
    std::vector<ElementMenu> elements = {};
};

struct Accelerateur {
    /// Such as "Ctrl+F1".
    std::string_view touche;
    int commande;
};

/// A tool-bar button, or a separator if it has no picture.
struct BoutonOutil {
    int commande = 0;
    Xpm releve = nullptr;
    Xpm enfonce = nullptr;
    /// A label for the tool tip, ";", and a description for the help line.
    std::string_view bulle = {};
};

struct DescriptionCadre {
    std::string_view application;
    std::string_view titre;
    Xpm icone;
    /// The GUI layer adds its "&Window" menu before the last one.
    std::vector<ElementMenu> menu;
    std::span<const Accelerateur> accelerateurs;
    std::span<const BoutonOutil> barre_outils;
    int lignes_de_messages;
};

/// The main window: a multiple-document frame with the message window and a help line below.
class Cadre {
public:
    virtual ~Cadre() = default;

    /// Shows the window and handles events until it is destroyed. A close request goes to each
    /// document window in turn, and destroys the main window if they all close.
    virtual void demarre_interface(const DescriptionCadre& description,
                                   std::function<void(int commande)> gestionnaire) = 0;

    /// Ends the program without a question.
    virtual void detruit_fenetre() = 0;

    virtual void titre_fenetre(const Chemin& titre) = 0;
    virtual void active_menu(int commande) = 0;

    /// Shows the message window if it was closed.
    virtual void fenetre_messages() = 0;

    /// The room there is for document windows.
    virtual Taille taille_client() const = 0;

    /// Whether the command being run came from a key pressed in a dialog, which then holds the
    /// keyboard: meanwhile no document window has the focus.
    virtual bool clavier_dans_un_dialogue() const = 0;

    /// The new window becomes the current document.
    virtual std::unique_ptr<FenetreEditeur> cree_editeur(DescriptionEditeur description) = 0;
    virtual std::unique_ptr<Fenetre> cree_fenetre_image(DescriptionImage description) = 0;

    /// The size of a Windows bitmap, or of an icon file's first picture; anything else is an error.
    virtual Taille taille_bitmap(const Chemin& fichier) const = 0;
};

class PressePapiers {
public:
    virtual ~PressePapiers() = default;

    virtual void presse_papiers_ecrit(std::string_view texte) = 0;
    virtual Texte presse_papiers_lit() const = 0;
};

}  // namespace talvix
