#include "platform/qt/widgets.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QValidator>
#include <QWindow>

#include "platform/erreur.h"
#include "platform/gui/dialogues.h"
#include "platform/qt/textes_qt.h"

namespace talvix::qt {
namespace {

class ValidateurCp1252 : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& saisie, int& position) const override {
        position = static_cast<int>(limite_a_cp1252(saisie.left(position)).size());
        saisie = limite_a_cp1252(saisie).replace('\n', ' ');
        return Acceptable;
    }
};

/// A box's frame: a title and a close button. Without CustomizeWindowHint, Qt would choose the buttons.
constexpr Qt::WindowFlags cadre_de_boite =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// What a title bar shows: for an empty title, the program's name as its main window writes it, where Qt
/// would write the program's file name.
QString titre_affiche(const QString& titre) {
    return titre.isEmpty() ? QCoreApplication::applicationName().toUpper() : titre;
}

}  // namespace

QSize taille_disponible(const QWidget& widget) { return widget.screen()->availableSize(); }

// The title in bold, as title bars often are, beside an icon and three buttons (some managers show
// minimize and maximize whatever a dialog asks), each a square about one and a half lines high, and a
// line's height of margin each side. The allowance is for the window manager's frame, which is not known
// before the window is shown.
int largeur_pour_titre(const QWidget& fenetre) {
    QFont police = QApplication::font("QMdiSubWindowTitleBar");
    police.setBold(true);
    const QFontMetrics mesure(police);
    const int voulue = mesure.horizontalAdvance(titre_affiche(fenetre.windowTitle())) + 8 * mesure.height();
    return std::min(voulue, taille_disponible(fenetre).width() - 12);
}

QLabel* cree_etiquette(const QString& texte, QWidget* parent) {
    auto* etiquette = new QLabel(parent);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setText(texte);
    return etiquette;
}

QLineEdit* cree_champ(QWidget* parent) {
    auto* champ = new QLineEdit(parent);
    champ->setValidator(new ValidateurCp1252(champ));
    return champ;
}

QWidget* rend_defilable(QWidget* contenu) {
    const QSize voulue = contenu->sizeHint();
    const int hauteur_maximale = taille_disponible(*contenu).height() * 3 / 4;
    if (voulue.height() <= hauteur_maximale) return contenu;
    auto* vue = new QScrollArea;
    vue->setFrameShape(QFrame::NoFrame);
    // Buttons scroll into view as they get the focus; a text needs the arrow keys.
    vue->setFocusPolicy(contenu->findChild<QAbstractButton*>() ? Qt::NoFocus : Qt::StrongFocus);
    vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setWidget(contenu);
    vue->setFixedSize(voulue.width() + vue->verticalScrollBar()->sizeHint().width() + 6, hauteur_maximale);
    return vue;
}

QWidget* parent_de_dialogue(QWidget& cadre) {
    if (QWidget* modale = QApplication::activeModalWidget()) return modale;
    auto* actif = qobject_cast<QDialog*>(QApplication::activeWindow());
    return actif && actif->isVisible() ? actif : &cadre;
}

BoiteModale::BoiteModale(QWidget& cadre, std::string_view titre)
    : QDialog(parent_de_dialogue(cadre), cadre_de_boite), colonne_(new QVBoxLayout(this)) {
    setWindowTitle(en_qstring(titre));
    setWindowModality(Qt::WindowModal);
    colonne_->setSizeConstraint(QLayout::SetFixedSize);
    colonne_->setContentsMargins(16, 16, 16, 12);
    colonne_->setSpacing(12);
    // A box fits its contents, which may be narrower than its title; a window manager would cut that.
    colonne_->addStrut(largeur_pour_titre(*this) - colonne_->contentsMargins().left() -
                       colonne_->contentsMargins().right());
}

void BoiteModale::showEvent(QShowEvent* montre) {
    QDialog::showEvent(montre);
    // Only the title bar reads the name: to the program, the box still has no title.
    if (windowTitle().isEmpty()) windowHandle()->setTitle(titre_affiche({}));
}

void BoiteModale::ajoute_message(QStyle::StandardPixmap icone, std::string_view texte) {
    const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    auto* image = new QLabel;
    image->setPixmap(style()->standardIcon(icone).pixmap(cote));
    const int largeur =
        std::min(80 * fontMetrics().averageCharWidth(), taille_disponible(*this).width() * 2 / 3);
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(image, 0, Qt::AlignTop);
    rangee->addWidget(rend_defilable(cree_etiquette(replie(en_qstring(texte), fontMetrics(), largeur))), 1);
    colonne_->addLayout(rangee);
}

void BoiteModale::ajoute_boutons(const std::vector<std::string_view>& libelles) {
    auto* rangee = new QHBoxLayout;
    colonne_->addLayout(rangee);
    rangee->addStretch();
    for (std::size_t position = 0; position < libelles.size(); ++position) {
        auto* bouton = new QPushButton(en_qstring(libelles[position]));
        rangee->addWidget(bouton);
        bouton->setDefault(position == 0);
        connect(bouton, &QPushButton::clicked, this, [this, position] { presse(position); });
    }
}

void BoiteModale::presse(std::size_t bouton) {
    presse_ = bouton;
    accept();
}

std::optional<std::size_t> BoiteModale::execute() {
    exec();
    return presse_;
}

void montre_erreur(QWidget& cadre, std::string_view texte) {
    BoiteModale boite(cadre, "Error");
    boite.ajoute_message(QStyle::SP_MessageBoxCritical, texte);
    boite.ajoute_boutons({"OK"});
    boite.execute();
}

void traite_evenement(QWidget& cadre, const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
    } catch (const FinDuProgramme&) {
        return;  // The event loops have been told to end; there is nothing to report.
    } catch (const std::exception& exception) {
        montre_erreur(cadre, en_erreur(exception).message());
    }
}

}  // namespace talvix::qt
