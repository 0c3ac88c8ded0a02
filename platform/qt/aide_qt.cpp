#include "platform/qt/aide_qt.h"

#include <QDir>
#include <QPushButton>
#include <QShortcut>

#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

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
    if (!fenetre_) cree_fenetre();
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
    fenetre->resize(QSize(820, 680).boundedTo(taille_disponible(*fenetre) * 0.9));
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

}  // namespace talvix::qt
