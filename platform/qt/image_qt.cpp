#include "platform/qt/image_qt.h"

#include <algorithm>

#include <QFile>
#include <QImageReader>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include "platform/erreur.h"
#include "platform/qt/document_qt.h"
#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

/// One of the widget's logical pixels is one of the picture's, at any scaling of the screen.
class Toile final : public QWidget {
public:
    Toile(Chemin fichier, std::function<void(int, int)> sur_clic)
        : fichier_(std::move(fichier)), sur_clic_(std::move(sur_clic)) {
        setFocusPolicy(Qt::StrongFocus);
    }

private:
    void paintEvent(QPaintEvent*) override {
        if (!std::exchange(est_lue_, true)) lit_image();
        QPainter(this).drawImage(0, 0, image_);
    }

    void lit_image() {
        try {
            image_ = charge_bitmap(fichier_);
        } catch (const Erreur& erreur) {
            // No box can open in the middle of painting.
            QTimer::singleShot(0, window(),
                               [&cadre = *window(), erreur] { montre_erreur(cadre, erreur.message()); });
        }
    }

    void mousePressEvent(QMouseEvent* clic) override {
        traite_evenement(*window(),
                         [&] { sur_clic_(qFloor(clic->position().x()), qFloor(clic->position().y())); });
    }

    Chemin fichier_;
    std::function<void(int, int)> sur_clic_;
    QImage image_;
    bool est_lue_ = false;
};

}  // namespace

QImage charge_bitmap(const Chemin& fichier) {
    for (const char* format : {"bmp", "ico"}) {
        QFile source(depuis_chemin(fichier));
        QImageReader lecteur(&source, format);
        lecteur.setAutoDetectImageFormat(false);
        if (QImage image = lecteur.read(); !image.isNull()) return image;
    }
    throw Erreur(CodeErreur::image_illisible).dans(fichier);
}

std::unique_ptr<Fenetre> ouvre_image(QMdiArea& zone, DescriptionImage description) {
    const auto [gauche, haut, largeur, hauteur] = description.rectangle;
    auto* toile = new Toile(std::move(description.fichier), std::move(description.sur_clic));
    if (description.taille_interieure) toile->setFixedSize(std::max(largeur, 1), std::max(hauteur, 1));

    auto document = std::make_unique<Document<Fenetre>>(zone, toile, Qt::WindowFlags());
    SousFenetre& fenetre = document->fenetre();
    fenetre.setWindowTitle(en_qstring(description.titre));
    fenetre.layout()->setAlignment(toile, Qt::AlignLeft | Qt::AlignTop);
    fenetre.move(gauche, haut);
    fenetre.ouvre(std::move(description.sur_fermeture));
    const QSize demandee = description.taille_interieure ? toile->size().grownBy(fenetre.contentsMargins())
                                                         : QSize(largeur, hauteur);
    // A window too small for its title bar grows to the right and downward; a picture smaller than
    // that keeps its own size in it.
    fenetre.setFixedSize(demandee.expandedTo(fenetre.minimumSizeHint()));
    // The picture is drawn at the origin of what the window shows of it, and cut at its edges.
    if (!description.taille_interieure) toile->setFixedSize(fenetre.contentsRect().size());
    return document;
}

}  // namespace talvix::qt
