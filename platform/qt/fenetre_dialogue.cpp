/*
 * Turns control descriptions into Qt widgets, and what the user does into events for a single
 * handler. Clicks, function keys and requests to close all go through signale, which runs the
 * handler inside traite_evenement. The handler must be set before the dialog receives events,
 * since signale calls it without testing it.
 */
#include "platform/qt/fenetre_dialogue.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {

using Genre = EvenementDialogue::Genre;

FenetreDialogue::FenetreDialogue(QWidget& cadre, Dialogue& dialogue, std::string_view titre)
    : QDialog(&cadre), cadre_(cadre), dialogue_(dialogue) {
    setWindowTitle(en_qstring(titre));
}

QWidget* FenetreDialogue::cree_controle(const Controle& controle, const QString& libelle) {
    const auto relie = [&](QAbstractButton* bouton, Genre genre) {
        connect(bouton, &QAbstractButton::clicked, this,
                [this, genre, identifiant = controle.identifiant] { signale(genre, identifiant); });
        return bouton;
    };
    switch (controle.genre) {
        case GenreControle::bouton:
        case GenreControle::bouton_par_defaut: {
            auto* bouton = new QPushButton(libelle, this);
            bouton->setDefault(controle.genre == GenreControle::bouton_par_defaut);
            return relie(bouton, Genre::bouton);
        }
        case GenreControle::case_a_cocher: return relie(new QCheckBox(libelle, this), Genre::case_a_cocher);
        // Not connected to signale, so choosing a radio button sends the handler no event.
        case GenreControle::premier_bouton_radio:
        case GenreControle::bouton_radio: return new QRadioButton(libelle, this);
        case GenreControle::champ: {
            QLineEdit* champ = cree_champ(this);
            champ->setText(libelle);
            return champ;
        }
        case GenreControle::cadre: return new QGroupBox(libelle, this);
        case GenreControle::texte:
        case GenreControle::texte_centre: break;
    }
    QLabel* etiquette = cree_etiquette(libelle, this);
    if (controle.genre == GenreControle::texte_centre) etiquette->setAlignment(Qt::AlignCenter);
    return etiquette;
}

void FenetreDialogue::centre_sur(QPoint centre) {
    // Leaves room for the window's frame and title bar, which width() and height() exclude. On a
    // screen area from 0 to 999, the usable range is 4 to 991: a dialog 300 wide centred on 950
    // would start at 800 and is moved to 691. The outer max wins for a dialog larger than the
    // screen, keeping its top left corner in view.
    constexpr QMargins decoration(4, 4, 8, 36);
    const QRect ecran = cadre_.screen()->availableGeometry().marginsRemoved(decoration);
    move(std::max(ecran.left(), std::min(centre.x() - width() / 2, ecran.right() - width())),
         std::max(ecran.top(), std::min(centre.y() - height() / 2, ecran.bottom() - height())));
}

bool FenetreDialogue::signale(Genre genre, int numero) {
    // A handler that failed has shown its error, and the event is spent.
    bool pris = true;
    traite_evenement(cadre_, [&] { pris = gestionnaire_(dialogue_, {genre, numero}); });
    return pris;
}

void FenetreDialogue::keyPressEvent(QKeyEvent* touche) {
    // Maps F1 to F12 onto 1 to 12. With a modifier, or when the handler declines it, the key
    // continues below.
    const int fonction = touche->key() - Qt::Key_F1 + 1;
    if (fonction >= 1 && fonction <= 12 && touche->modifiers() == Qt::NoModifier &&
        signale(Genre::touche_de_fonction, fonction))
        return;
    // QDialog goes first and acts on Enter and Escape; a key it has no use for comes back ignored,
    // and only then is preneur_ asked.
    QDialog::keyPressEvent(touche);
    if (!touche->isAccepted() && preneur_ && preneur_(*touche)) touche->accept();
}

// Both Escape and the title bar's button end here.
void FenetreDialogue::reject() { signale(Genre::fermeture); }

}  // namespace talvix::qt
