#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include "platform/gui/fenetres.h"
#include "platform/qt/messages_qt.h"

namespace talvix::qt {

class CadreQt final : public QMainWindow, public Cadre {
public:
    CadreQt();

    FenetreMessages& messages() { return *messages_; }
    bool est_detruit() const { return est_detruit_; }

    void demarre_interface(const DescriptionCadre& description,
                           std::function<void(int)> gestionnaire) override;
    void detruit_fenetre() override;
    void titre_fenetre(const Chemin& titre) override;
    void active_menu(int commande) override;
    void fenetre_messages() override;
    Taille taille_client() const override;
    bool clavier_dans_un_dialogue() const override { return clavier_dans_un_dialogue_; }
    std::unique_ptr<FenetreEditeur> cree_editeur(DescriptionEditeur description) override;
    std::unique_ptr<Fenetre> cree_fenetre_image(DescriptionImage description) override;
    Taille taille_bitmap(const Chemin& fichier) const override;

    /// Runs the accelerator of the key, or opens the menu whose letter it is with Alt, as the key does
    /// in this window; whether it did either. The dialog that the key was pressed in keeps the keyboard
    /// while the accelerator's command runs, and the menu gives the keyboard back to that dialog once
    /// the command chosen in it is over, unless a window that the command showed or brought forward is
    /// still open.
    bool prend_touche(const QKeyEvent& touche);

private:
    void remplit_menu(QMenu& menu, const std::vector<ElementMenu>& elements);
    void cree_menu_window();
    void cree_barre_outils(std::span<const BoutonOutil> boutons);
    void range_icones();
    void met_en_cascade();
    void suit_document(QMdiSubWindow* document);
    void ouvre_menu(QAction& menu);
    /// Gives the focus back to the window that the menu was opened from by its letter, if the menu
    /// closed on no command.
    void rend_focus();
    /// The same once the command chosen in that menu is over, boxes included, unless a window that it
    /// showed or brought forward is still open: that window has the keyboard.
    void apres_la_commande();
    void rend_le_clavier();
    /// Notes the windows shown or brought forward while a menu opened by its letter is at work.
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void note_fenetre(QWidget& fenetre);

    void execute(int commande);
    /// Runs what an item or a button does once the menu or button has finished with its click, since a
    /// command may wait long; then, for an item of a menu opened by a dialog's letter, what follows it.
    void connecte(QAction& action, std::function<void()> choix);
    void connecte(QAction& action, int commande);

    void closeEvent(QCloseEvent* evenement) override;

    QMdiArea* zone_;
    MessagesQt* messages_;
    std::function<void(int)> gestionnaire_;
    std::map<int, QAction*> articles_;
    std::vector<std::pair<QKeySequence, int>> accelerateurs_;
    QPointer<QMdiSubWindow> dernier_document_;
    QPointer<QWidget> origine_du_menu_;
    bool commande_choisie_ = false;
    std::vector<QPointer<QWidget>> fenetres_montrees_;
    bool clavier_dans_un_dialogue_ = false;
    bool est_detruit_ = false;
};

}  // namespace talvix::qt
