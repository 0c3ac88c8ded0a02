#include "platform/qt/boites_qt.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

constexpr std::string_view tout_fichier = "*.*";

const QLocale francais(QLocale::French, QLocale::France);

/// The columns of Qt's file model.
enum Colonne { nom, taille, genre, date };

/// The files that the program reads and writes, by extension in any case, as the desktop knows none of
/// them (it takes a rule source for a "WAIS source").
struct GenreFichier {
    const char* terminaison;
    const char* libelle;
};
constexpr GenreFichier genres_du_programme[] = {
    {"src", "Source de règles"}, {"tbl", "Table d'induction"},  {"kbs", "Base compilée"},
    {"fct", "Base de faits"},    {"sbl", "Liste des symboles"}, {"msg", "Messages d'induction"},
    {"bak", "Sauvegarde"},
};

std::optional<QString> genre_du_programme(const QString& fichier) {
    const QString terminaison = QFileInfo(fichier).suffix();
    for (const auto& [sienne, libelle] : genres_du_programme)
        if (terminaison.compare(sienne, Qt::CaseInsensitive) == 0) return QString::fromUtf8(libelle);
    return std::nullopt;
}

/// Qt's file model writes sizes and dates in the system's locale, whatever the widgets' own: this one
/// writes them in French, and names the program's own kinds of file.
///
/// Qt's model sorts its Type column by type names that it never shows, so that the rows would not follow
/// the column as it reads: this sorts that column by the names shown, ignoring case and reading numbers
/// as Qt's model does for names, then by name, and leaves the other columns to Qt's model.
class FichiersEnFrancais final : public QSortFilterProxyModel {
public:
    explicit FichiersEnFrancais(QObject* parent) : QSortFilterProxyModel(parent), ordre_(francais) {
        ordre_.setNumericMode(true);
        ordre_.setCaseSensitivity(Qt::CaseInsensitive);
    }

    static QString taille_lisible(qint64 octets) {
        // Below two, French puts the unit in the singular.
        if (octets < 2) return francais.toString(octets) + " octet";
        return francais.formattedDataSize(octets, 1, QLocale::DataSizeTraditionalFormat);
    }
    static QString date_lisible(const QDateTime& moment) {
        return francais.toString(moment, QLocale::ShortFormat);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            if (auto texte = texte_lisible(mapToSource(index))) return *texte;
        return QSortFilterProxyModel::data(index, role);
    }

    void sort(int colonne, Qt::SortOrder ordre) override {
        if (colonne == genre) return QSortFilterProxyModel::sort(colonne, ordre);
        // Below zero, the rows keep the order of Qt's model.
        QSortFilterProxyModel::sort(-1);
        if (sourceModel()) sourceModel()->sort(colonne, ordre);
    }

protected:
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override {
        const auto lu = [this](const QModelIndex& source) {
            return texte_lisible(source).value_or(source.data().toString());
        };
        if (const int ecart = ordre_.compare(lu(gauche), lu(droite))) return ecart < 0;
        return ordre_.compare(gauche.siblingAtColumn(nom).data().toString(),
                              droite.siblingAtColumn(nom).data().toString()) < 0;
    }

private:
    /// What the column shows in place of Qt's text, or nothing where Qt's text stays.
    std::optional<QString> texte_lisible(const QModelIndex& source) const {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!fichiers || !source.isValid()) return std::nullopt;
        const bool dossier = fichiers->isDir(source);
        switch (source.column()) {
            case taille:
                if (!dossier) return taille_lisible(fichiers->size(source));
                break;
            case genre:
                // Qt's French translation leaves this one word in English.
                if (dossier) return QString("Dossier");
                return genre_du_programme(fichiers->filePath(source));
            case date: return date_lisible(fichiers->lastModified(source));
            default: break;
        }
        return std::nullopt;
    }

    QCollator ordre_;
};

/// Leaves a gap where a size, aligned on the right, meets the type that follows it.
class CaseEspacee final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(option.fontMetrics.averageCharWidth(), 0);
    }
};

/// Qt's own dialog rather than the desktop's, which might not speak French. It opens large enough for
/// the name, size, type and date of a file to be read in full.
class DialogueFichier : public QFileDialog {
public:
    DialogueFichier(QWidget& cadre, std::span<const FiltreFichiers> filtres, std::string_view titre)
        : QFileDialog(parent_de_dialogue(cadre)) {
        setOption(DontUseNativeDialog);
        setLocale(francais);
        setProxyModel(new FichiersEnFrancais(this));
        // Qt measures its columns with English samples; these fit whatever they show.
        vue().setItemDelegate(new CaseEspacee(this));
        QHeaderView& entete = *vue().header();
        entete.setStretchLastSection(false);
        entete.setSectionResizeMode(nom, QHeaderView::Stretch);
        for (const int colonne : {taille, genre, date})
            entete.setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
        setWindowTitle(en_qstring(titre));
        setWindowModality(Qt::WindowModal);
        setDirectory(QDir::current());
        setFileMode(AnyFile);
        QStringList noms;
        for (const auto& [libelle, masque] : filtres)
            noms << en_qstring(libelle) + " (" + en_qstring(masque == tout_fichier ? "*" : masque) + ')';
        setNameFilters(noms);
    }

    std::optional<Chemin> execute() {
        if (exec() != Accepted || selectedFiles().isEmpty()) return std::nullopt;
        return en_chemin(selectedFiles().constFirst()).lexically_normal();
    }

private:
    QTreeView& vue() const { return *findChild<QTreeView*>("treeView"); }

    /// What the list needs to show a long name and the widest size, type and date in full.
    QSize taille_de_liste() const {
        const QFontMetrics police = vue().fontMetrics();
        const QHeaderView& entete = *vue().header();
        const int marge = 2 * police.averageCharWidth();
        const int icone = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &vue());
        const auto largeur = [&](int colonne, const QString& exemple) {
            return std::max(entete.sectionSizeHint(colonne), police.horizontalAdvance(exemple) + marge);
        };
        const QDateTime moment(QDate(2000, 12, 30), QTime(20, 0));
        const int colonnes = largeur(nom, QString(32, 'x')) + icone +
                             largeur(taille, FichiersEnFrancais::taille_lisible(1023'999)) +
                             largeur(genre, QString(24, 'x')) +
                             largeur(date, FichiersEnFrancais::date_lisible(moment));
        return {colonnes + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &vue()) +
                    2 * vue().frameWidth(),
                28 * police.lineSpacing()};
    }

    // Only now are the dialog's parts laid out, and the window not yet on the screen.
    void showEvent(QShowEvent* montre) override {
        QFileDialog::showEvent(montre);
        const QSize manque = taille_de_liste() - vue().size();
        // The window manager's frame is not known before the window is on the screen.
        const QSize place = taille_disponible(*this) - QSize(12, 40);
        resize(size().expandedTo(size() + manque).boundedTo(place));
        adjustPosition(parentWidget());
    }
};

}  // namespace

void BoitesQt::boite_note(std::string_view titre, std::string_view texte) {
    BoiteModale boite(cadre_, titre.empty() ? "Note" : titre);
    boite.ajoute_message(QStyle::SP_MessageBoxInformation, texte);
    boite.ajoute_boutons({"OK"});
    boite.execute();
}

void BoitesQt::alerte_erreur(std::string_view texte) { montre_erreur(cadre_, texte); }

std::optional<std::size_t> BoitesQt::question_boutons(std::string_view titre, std::string_view question,
                                                      const std::vector<std::string_view>& boutons) {
    BoiteModale boite(cadre_, titre);
    boite.ajoute_message(QStyle::SP_MessageBoxQuestion, question);
    boite.ajoute_boutons(boutons);
    return boite.execute();
}

std::optional<Texte> BoitesQt::saisie_texte(std::string_view titre, std::string_view invite,
                                            std::string_view defaut) {
    constexpr int longueur_maximale = 499;
    BoiteModale boite(cadre_, titre);
    const int largeur = 50 * boite.fontMetrics().averageCharWidth();
    QLineEdit* champ = cree_champ();
    champ->setMaxLength(longueur_maximale);
    champ->setMinimumWidth(largeur);
    champ->setText(en_qstring(defaut));
    champ->selectAll();
    boite.ajoute(cree_etiquette(replie(en_qstring(invite), boite.fontMetrics(), largeur)));
    boite.ajoute(champ);
    boite.ajoute_boutons({"OK", "Annuler"});
    if (boite.execute() != 0) return std::nullopt;
    return en_texte(champ->text());
}

std::optional<std::size_t> BoitesQt::choix_liste(std::string_view titre, std::span<const Texte> elements) {
    BoiteModale boite(cadre_, titre);
    auto* liste = new QListWidget;
    liste->setUniformItemSizes(true);
    for (const Texte& element : elements) liste->addItem(en_qstring(element));
    liste->setCurrentRow(0);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &boite, [&] { boite.presse(0); });
    boite.ajoute(liste);
    boite.ajoute_boutons({"OK", "Annuler"});
    if (boite.execute() != 0 || liste->currentRow() < 0) return std::nullopt;
    return liste->currentRow();
}

std::optional<Chemin> BoitesQt::choix_fichier(std::span<const FiltreFichiers> filtres,
                                              std::string_view titre) {
    return DialogueFichier(cadre_, filtres, titre).execute();
}

std::optional<Chemin> BoitesQt::choix_fichier_sauve(const Chemin& defaut,
                                                    std::span<const FiltreFichiers> filtres,
                                                    std::string_view titre) {
    DialogueFichier dialogue(cadre_, filtres, titre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, true);
    for (qsizetype rang = 0; const FiltreFichiers& filtre : filtres) {
        if (change_terminaison(defaut, filtre.masque.substr(1), ""))
            dialogue.selectNameFilter(dialogue.nameFilters().at(rang));
        ++rang;
    }
    // A name typed without an extension takes that of the chosen filter.
    const auto suit_le_filtre = [&] {
        const auto rang = dialogue.nameFilters().indexOf(dialogue.selectedNameFilter());
        const std::string_view masque =
            filtres[static_cast<std::size_t>(std::max<qsizetype>(rang, 0))].masque;
        dialogue.setDefaultSuffix(masque == tout_fichier ? "" : en_qstring(masque.substr(2)));
    };
    suit_le_filtre();
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue, suit_le_filtre);
    if (!defaut.empty()) dialogue.selectFile(depuis_chemin(defaut));
    return dialogue.execute();
}

void BoitesQt::bip() { QApplication::beep(); }

}  // namespace talvix::qt
