// The pieces that several of the layer's windows are made of.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace talvix::qt {

/// The room that windows have on the widget's screen.
QSize taille_disponible(const QWidget& widget);

/// How wide a window must be for a window manager to write its whole title, within the screen. A window
/// that fits its contents may be narrower than its title, which the window manager would cut.
int largeur_pour_titre(const QWidget& fenetre);

/// Shows its text as it stands, never as HTML.
QLabel* cree_etiquette(const QString& texte, QWidget* parent = nullptr);

/// A text field in which a character that cp1252 lacks is replaced as it comes in.
QLineEdit* cree_champ(QWidget* parent = nullptr);

/// The widget itself, or a scrolling view of it if it is higher than the screen allows.
QWidget* rend_defilable(QWidget* contenu);

/// A modal box: widgets one under the other, and a row of buttons. It leaves the help viewer usable. Its
/// frame has a title and a close button only, and is wide enough for the whole title to be read; a box
/// with no title shows the program's name in its title bar.
class BoiteModale : public QDialog {
public:
    BoiteModale(QWidget& cadre, std::string_view titre);

    void ajoute(QWidget* widget) { colonne_->addWidget(widget); }
    void ajoute_message(QStyle::StandardPixmap icone, std::string_view texte);

    /// The first is the default one. Each closes the box.
    void ajoute_boutons(const std::vector<std::string_view>& libelles);
    void presse(std::size_t bouton);

    /// The position of the button pressed; nothing if the box was closed.
    std::optional<std::size_t> execute();

protected:
    void showEvent(QShowEvent* montre) override;

private:
    QVBoxLayout* colonne_;
    std::optional<std::size_t> presse_;
};

/// The window that a new dialog belongs over: the active dialog, or else the main window.
QWidget* parent_de_dialogue(QWidget& cadre);

void montre_erreur(QWidget& cadre, std::string_view texte);

/// Calls into the program for an event. No exception may cross Qt, so an error ends here, in a box.
void traite_evenement(QWidget& cadre, const std::function<void()>& gestionnaire);

}  // namespace talvix::qt
