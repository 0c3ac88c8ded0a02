#include "platform/qt/formulaire_qt.h"

#include <map>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/fenetre_dialogue.h"
#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

/// Radio buttons as in every desktop dialog: the group is one tab stop, at its chosen button or at
/// its first while none is chosen, and the arrow keys move the choice along it, Up and Left back,
/// Down and Right on.
class GroupeRadio final : public QButtonGroup {
public:
    explicit GroupeRadio(QWidget& fenetre) : QButtonGroup(&fenetre) {
        connect(this, &QButtonGroup::buttonToggled, this, &GroupeRadio::place_l_arret);
    }

    void ajoute(QAbstractButton& bouton) {
        addButton(&bouton);
        bouton.installEventFilter(this);
        place_l_arret();
    }

private:
    // Qt moves the stop only to a button that takes the focus, so until then every button of the
    // group is a stop, and Tab lands on the first whichever is chosen.
    void place_l_arret() {
        const QAbstractButton* arret = checkedButton() ? checkedButton() : buttons().value(0);
        for (QAbstractButton* bouton : buttons())
            bouton->setFocusPolicy(bouton == arret ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // Qt moves towards the arrow on the screen, so that Up and Down do nothing in a row of buttons.
    bool eventFilter(QObject* bouton, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress) return false;
        const auto& touche = static_cast<const QKeyEvent&>(*evenement);
        if ((touche.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        const bool arriere = touche.key() == Qt::Key_Up || touche.key() == Qt::Key_Left;
        if (!arriere && touche.key() != Qt::Key_Down && touche.key() != Qt::Key_Right) return false;
        const qsizetype rang = buttons().indexOf(bouton) + (arriere ? -1 : 1);
        if (rang >= 0 && rang < buttons().size()) {
            buttons()[rang]->setFocus(arriere ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            buttons()[rang]->setChecked(true);
        }
        return true;
    }
};

class FormulaireQt final : public Formulaire {
public:
    FormulaireQt(QWidget& cadre, const DescriptionDialogue& description)
        : fenetre_(cadre, *this, description.titre) {
        fenetre_.setWindowModality(Qt::WindowModal);
        cree_controles(description.controles);
        const QSizeF unite = unite_suffisante(description.controles);
        const QRect place = en_pixels(description.rectangle, unite);
        // The controls keep together in the middle of a dialog that its title makes wider.
        const int largeur = std::max(place.width(), largeur_pour_titre(fenetre_));
        const QPoint decalage((largeur - place.width()) / 2, 0);
        for (const Controle& controle : description.controles)
            controles_[controle.identifiant]->setGeometry(
                en_pixels(controle.rectangle, unite).translated(decalage));
        fenetre_.setFixedSize(largeur, place.height());
        fenetre_.centre_sur(cadre.mapToGlobal(place.center()));
    }

    void execute(GestionnaireDialogue gestionnaire) override {
        fenetre_.fixe_gestionnaire(std::move(gestionnaire));
        fenetre_.exec();
    }

    void ferme() override { fenetre_.accept(); }

    Texte texte(int champ) const override { return en_texte(controle<QLineEdit>(champ).text()); }
    void fixe_texte(int champ, std::string_view texte) override {
        controle<QLineEdit>(champ).setText(en_qstring(texte));
    }
    void donne_focus(int champ) override { controle<QLineEdit>(champ).setFocus(Qt::TabFocusReason); }
    bool est_coche(int bouton) const override { return controle<QAbstractButton>(bouton).isChecked(); }
    void coche(int bouton) override { controle<QAbstractButton>(bouton).setChecked(true); }

private:
    template <class Widget>
    Widget& controle(int identifiant) const {
        return dynamic_cast<Widget&>(*controles_.at(identifiant));
    }

    void cree_controles(const std::vector<Controle>& descriptions) {
        GroupeRadio* groupe = nullptr;
        for (const Controle& description : descriptions) {
            QWidget* widget = fenetre_.cree_controle(description, en_qstring(description.texte));
            controles_[description.identifiant] = widget;
            if (description.genre == GenreControle::cadre) widget->lower();
            const bool premier = description.genre == GenreControle::premier_bouton_radio;
            if (premier) groupe = new GroupeRadio(fenetre_);
            if (groupe && (premier || description.genre == GenreControle::bouton_radio))
                groupe->ajoute(controle<QAbstractButton>(description.identifiant));
        }
    }

    /// The size of a dialog unit in pixels.
    QSizeF unite_suffisante(const std::vector<Controle>& descriptions) const {
        // What a group box holds starts this many units below its top, under its title.
        constexpr double hauteur_du_titre = 7;
        const QFontMetrics police = fenetre_.fontMetrics();
        QSizeF unite(police.averageCharWidth() / 4.0, police.height() / 8.0);
        for (const auto& [identifiant, genre, libelle, place] : descriptions) {
            const QWidget& widget = *controles_.at(identifiant);
            const QSizeF besoin = widget.minimumSizeHint() + QSize(1, 1);
            const double hauteur = genre == GenreControle::cadre ? (police.height() + 3) / hauteur_du_titre
                                                                 : besoin.height() / place.hauteur;
            unite = unite.expandedTo({besoin.width() / place.largeur, hauteur});
        }
        return unite;
    }

    static QRect en_pixels(const Rectangle& place, QSizeF unite) {
        return QRectF(place.gauche * unite.width(), place.haut * unite.height(),
                      place.largeur * unite.width(), place.hauteur * unite.height())
            .toRect();
    }

    FenetreDialogue fenetre_;
    std::map<int, QWidget*> controles_;
};

}  // namespace

std::unique_ptr<Formulaire> cree_formulaire(QWidget& cadre, const DescriptionDialogue& description) {
    return std::make_unique<FormulaireQt>(cadre, description);
}

}  // namespace talvix::qt
