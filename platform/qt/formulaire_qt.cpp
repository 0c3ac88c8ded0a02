#include "platform/qt/formulaire_qt.h"

#include <map>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "platform/qt/fenetre_dialogue.h"
#include "platform/qt/textes_qt.h"

namespace talvix::qt {
namespace {

/// Keeps the group's one tab stop on its chosen button, or on its first while none is chosen, as in
/// every desktop dialog. Qt moves the stop only to a button that takes the focus, so until then each
/// button of the group is a stop, and Tab lands on the first whichever is chosen.
void arrete_la_tabulation_au_choix(QButtonGroup& groupe) {
    const auto place = [&groupe] {
        const QAbstractButton* arret =
            groupe.checkedButton() ? groupe.checkedButton() : groupe.buttons().value(0);
        for (QAbstractButton* bouton : groupe.buttons())
            bouton->setFocusPolicy(bouton == arret ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(&groupe, &QButtonGroup::buttonToggled, &groupe, place);
    place();
}

class FormulaireQt final : public Formulaire {
public:
    FormulaireQt(QWidget& cadre, const DescriptionDialogue& description)
        : fenetre_(cadre, *this, description.titre) {
        fenetre_.setWindowModality(Qt::WindowModal);
        cree_controles(description.controles);
        const QSizeF unite = unite_suffisante(description.controles);
        for (const Controle& controle : description.controles)
            controles_[controle.identifiant]->setGeometry(en_pixels(controle.rectangle, unite));
        const QRect place = en_pixels(description.rectangle, unite);
        fenetre_.setFixedSize(place.size());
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
        QButtonGroup* groupe = nullptr;
        std::vector<QButtonGroup*> groupes;
        for (const Controle& description : descriptions) {
            QWidget* widget = fenetre_.cree_controle(description, en_qstring(description.texte));
            controles_[description.identifiant] = widget;
            if (description.genre == GenreControle::cadre) widget->lower();
            const bool premier = description.genre == GenreControle::premier_bouton_radio;
            if (premier) {
                groupe = new QButtonGroup(&fenetre_);
                groupes.push_back(groupe);
            }
            if (groupe && (premier || description.genre == GenreControle::bouton_radio))
                groupe->addButton(&controle<QAbstractButton>(description.identifiant));
        }
        for (QButtonGroup* complet : groupes) arrete_la_tabulation_au_choix(*complet);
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
