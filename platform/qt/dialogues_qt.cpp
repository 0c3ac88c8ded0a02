#include "platform/qt/dialogues_qt.h"

#include <map>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QScreen>

#include "platform/qt/fenetre_dialogue.h"
#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

/// Controls with the same left edge make a column. Each is at least as large as its rectangle; a text
/// too wide for the screen is broken into lines, and a column too high for it scrolls.
class DialogueEnColonnes final : public Dialogue {
public:
    DialogueEnColonnes(CadreQt& cadre, const DescriptionDialogue& description,
                       GestionnaireDialogue gestionnaire)
        : fenetre_(cadre, *this, description.titre) {
        fenetre_.fixe_gestionnaire(std::move(gestionnaire));
        // The consultation waits for the answer, and the main window stays usable meanwhile.
        fenetre_.laisse_touches_a([&cadre](const QKeyEvent& touche) { return cadre.prend_touche(touche); });
        std::map<int, std::vector<const Controle*>> colonnes;
        for (const Controle& controle : description.controles)
            colonnes[controle.rectangle.gauche].push_back(&controle);

        auto* fenetre = new QVBoxLayout(&fenetre_);
        fenetre->setSizeConstraint(QLayout::SetFixedSize);
        auto* rangee = new QHBoxLayout;
        fenetre->addLayout(rangee);
        rangee->setSpacing(16);
        // The columns keep together in the middle of a dialog that its title makes wider.
        rangee->addStretch();
        for (const auto& [gauche, controles] : colonnes)
            rangee->addWidget(rend_defilable(cree_colonne(controles)), 0, Qt::AlignTop);
        rangee->addStretch();
        const QMargins marges = fenetre->contentsMargins();
        fenetre->addStrut(largeur_pour_titre(fenetre_) - marges.left() - marges.right());
        fenetre->activate();
    }

    void ouvre(QPoint centre) {
        fenetre_.centre_sur(centre);
        fenetre_.show();
        fenetre_.activateWindow();
    }

    void ferme() override { fenetre_.hide(); }

private:
    QWidget* cree_colonne(const std::vector<const Controle*>& controles) {
        auto* colonne = new QWidget(&fenetre_);
        auto* pile = new QVBoxLayout(colonne);
        pile->setContentsMargins({});
        pile->setSpacing(0);
        for (const Controle* precedent = nullptr; const Controle* controle : controles) {
            if (precedent) pile->addSpacing(controle->rectangle.haut - precedent->rectangle.bas());
            pile->addWidget(cree_controle(*controle));
            precedent = controle;
        }
        return colonne;
    }

    QWidget* cree_controle(const Controle& controle) {
        const int largeur_maximale = std::min(taille_disponible(fenetre_).width() * 2 / 5, 560);
        QString libelle = replie(en_qstring(controle.texte), fenetre_.fontMetrics(), largeur_maximale);
        if (controle.genre != GenreControle::texte) libelle.replace('&', "&&");
        QWidget* widget = fenetre_.cree_controle(controle, libelle);
        const QSize prevue(std::min(controle.rectangle.largeur, largeur_maximale),
                           controle.rectangle.hauteur);
        widget->setMinimumSize(widget->sizeHint().expandedTo(prevue));
        return widget;
    }

    FenetreDialogue fenetre_;
};

}  // namespace

std::unique_ptr<Dialogue> DialoguesQt::cree_dialogue(const DescriptionDialogue& description,
                                                     GestionnaireDialogue gestionnaire) {
    auto dialogue = std::make_unique<DialogueEnColonnes>(cadre_, description, std::move(gestionnaire));
    const Rectangle& place = description.rectangle;
    const Taille unites = unites_dialogue();
    const QPoint centre((place.gauche + place.droite()) * unites.largeur / 8,
                        (place.haut + place.bas()) * unites.hauteur / 16);
    dialogue->ouvre(cadre_.screen()->geometry().topLeft() + centre);
    return dialogue;
}

// The condition is tested each time the program is about to go idle: no polling, and no delay.
void DialoguesQt::attente_evenements(const std::function<bool()>& condition) {
    while (!cadre_.est_detruit() && !condition()) {
        QEventLoop boucle;
        // Only once, or the loop of a command that runs meanwhile would be woken without end.
        bool reveillee = false;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         &boucle, [&] {
                             if (!reveillee && condition()) {
                                 reveillee = true;
                                 boucle.quit();
                             }
                         });
        boucle.exec();
    }
    if (cadre_.est_detruit()) throw FinDuProgramme{};
}

Taille DialoguesQt::taille_ecran() const {
    const QSize ecran = cadre_.screen()->size();
    return {ecran.width(), ecran.height()};
}

int DialoguesQt::taille_texte(std::string_view ligne) const {
    return cadre_.fontMetrics().horizontalAdvance(en_qstring(ligne));
}

}  // namespace talvix::qt
