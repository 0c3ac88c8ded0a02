#include "platform/qt/aide_qt.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "platform/qt/textes_qt.h"

namespace talvix::qt {
namespace {

constexpr auto sommaire = "sommaire.html";

}  // namespace

void AideQt::ouvre_aide_sommaire(std::string_view fichier) {
    fichier_ = en_qstring(fichier);
    montre(sommaire);
}

void AideQt::ouvre_aide_contexte(std::string_view fichier, int contexte) {
    fichier_ = en_qstring(fichier);
    montre(QDir(":/" + fichier_).entryList({QString::number(contexte) + "-*"}).value(0, sommaire));
}

void AideQt::montre(const QString& page) {
    if (!fenetre_) {
        cree_fenetre();
        place_fenetre();
    }
    lecteur_->setSource(QUrl("qrc:/" + fichier_ + '/' + page));
    fenetre_->setWindowState(fenetre_->windowState() & ~Qt::WindowMinimized);
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
    lecteur_->setFocus();
}

void AideQt::cree_fenetre() {
    fenetre_ = std::make_unique<QWidget>();
    QWidget* fenetre = fenetre_.get();
    fenetre->setWindowTitle("Aide");
    new QShortcut(QKeySequence::Cancel, fenetre, fenetre, &QWidget::close);

    lecteur_ = new QTextBrowser;
    lecteur_->document()->setDocumentMargin(16);
    auto* vers_le_sommaire = new QPushButton("&Sommaire");
    auto* retour = new QPushButton("&Précédent");
    retour->setEnabled(false);
    QObject::connect(vers_le_sommaire, &QPushButton::clicked, fenetre, [this] { montre(sommaire); });
    QObject::connect(retour, &QPushButton::clicked, lecteur_, &QTextBrowser::backward);
    QObject::connect(lecteur_, &QTextBrowser::backwardAvailable, retour, &QWidget::setEnabled);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(vers_le_sommaire);
    boutons->addWidget(retour);
    boutons->addStretch();
    auto* colonne = new QVBoxLayout(fenetre);
    colonne->addLayout(boutons);
    colonne->addWidget(lecteur_);
}

// The option dialogs open at the upper left of the main window, the questions at the centre of the
// screen and the messages at the bottom: the right part of the documents' area leaves them in view.
// Once placed, the window keeps whatever place and size the user then gives it, hidden or not.
void AideQt::place_fenetre() {
    const QWidget& documents = *cadre_.centralWidget();
    const QRect zone(documents.mapToGlobal(QPoint(0, 0)), documents.size());
    const QRect ecran = cadre_.screen()->availableGeometry();
    // The window manager decorates it as it does the main window, which is already on the screen.
    const QRect cadre_principal = cadre_.frameGeometry();
    const QRect interieur_principal = cadre_.geometry();
    const QMargins decoration(interieur_principal.left() - cadre_principal.left(),
                              interieur_principal.top() - cadre_principal.top(),
                              cadre_principal.right() - interieur_principal.right(),
                              cadre_principal.bottom() - interieur_principal.bottom());

    // Besides the text come the page's margins, its scroll bar, the window's margins and its frame.
    const QMargins interieur = fenetre_->layout()->contentsMargins();
    const int marges = 2 * static_cast<int>(lecteur_->document()->documentMargin()) +
                       lecteur_->verticalScrollBar()->sizeHint().width() + 2 * lecteur_->frameWidth() +
                       interieur.left() + interieur.right() + decoration.left() + decoration.right();
    // Lines of 72 characters read well and hold the widest examples, which are in a wider fixed
    // font; 45 are still readable.
    const int caractere = lecteur_->fontMetrics().averageCharWidth();
    const int lisible = std::min(72 * caractere + marges, ecran.width() / 2);
    const int etroite = std::min(45 * caractere + marges, lisible);

    QRect place(zone.right() + 1 - lisible, zone.top(), lisible,
                std::clamp(zone.height(), ecran.height() / 2, ecran.height()));
    // Beside a dialog that waits, such as a question, as long as the page stays readable.
    for (const QDialog* dialogue : cadre_.findChildren<QDialog*>())
        if (dialogue->isVisible() && dialogue->frameGeometry().intersects(place))
            place.setLeft(std::min(dialogue->frameGeometry().right() + 1, place.right() + 1 - etroite));
    place.moveTo(std::clamp(place.left(), ecran.left(), ecran.right() + 1 - place.width()),
                 std::clamp(place.top(), ecran.top(), ecran.bottom() + 1 - place.height()));
    fenetre_->resize(place.size().shrunkBy(decoration));
    fenetre_->move(place.topLeft());
}

}  // namespace talvix::qt
