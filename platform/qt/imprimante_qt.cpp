/*
 * Records a print job page by page, then paints it in one go. Between debut_impression and
 * fin_impression, the calls only fill a list of pages, while a box with a cancel button is on
 * screen. Only fin_impression opens a painter on the printer, so a job that is cancelled or
 * dropped before then sends nothing. Failures of the printer leave as an Erreur.
 */
#include "platform/qt/imprimante_qt.h"

#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPrinterInfo>

#include "platform/erreur.h"
#include "platform/qt/textes_qt.h"
#include "platform/qt/widgets.h"

namespace talvix::qt {
namespace {

/// Qt's logical pixels, whatever the real screen.
constexpr int points_par_pouce_ecran = 96;

/// Qt cannot take back a job that it has begun to paint, so the pages are kept until the end.
class ImpressionQt final : public Impression {
public:
    // The printer must not be null, as it is used at once. The box is shown without being
    // executed, so the constructor returns and the caller can add pages while it is open.
    ImpressionQt(QWidget& cadre, std::unique_ptr<QPrinter> imprimante, std::string_view titre)
        : imprimante_(std::move(imprimante)), annulation_(cadre, "Impression") {
        imprimante_->setDocName(en_qstring(titre));
        annulation_.ajoute_message(QStyle::SP_MessageBoxInformation, titre);
        annulation_.ajoute_boutons({"Annuler"});
        annulation_.show();
    }

    MesuresPage mesures() const override {
        return {imprimante_->logicalDpiX(), imprimante_->logicalDpiY(), imprimante_->height(),
                points_par_pouce_ecran};
    }

    // Opens the page that later calls to dessine_texte write on. The page is stored even when the
    // answer is false, which tells the caller that the user has cancelled.
    bool debut_page(Police police) override {
        QFont fonte(en_qstring(police.famille));
        fonte.setStyleHint(QFont::SansSerif);
        fonte.setPixelSize(qRound(police.points * points_par_pouce_ecran / 72.0));
        pages_.push_back({fonte, {}});
        return !est_annulee();
    }

    void dessine_texte(int x, int y, std::string_view texte) override {
        // A page must have been opened first: back() on an empty list is undefined.
        pages_.back().lignes.emplace_back(QPoint(x, y), en_qstring(texte));
    }

    void fin_impression() override {
        // The last chance to cancel, since no events are handled once painting begins.
        if (pages_.empty() || est_annulee()) return;
        QPainter peintre;
        exige(peintre.begin(imprimante_.get()));
        for (const Page& page : pages_) {
            // begin() has already opened the first page, so a new one is asked for only before the
            // others. Otherwise the job would start with a blank sheet.
            if (&page != &pages_.front()) exige(imprimante_->newPage());
            peintre.setFont(page.fonte);
            // A text's point is the top of its line, where Qt takes its baseline.
            const QPoint vers_la_ligne_de_base(0, peintre.fontMetrics().ascent());
            for (const auto& [position, texte] : page.lignes)
                peintre.drawText(position + vers_la_ligne_de_base, texte);
        }
        // end() must come first: it finishes the job, and the state read after it covers the whole
        // of it.
        exige(peintre.end() && imprimante_->printerState() != QPrinter::Error);
    }

private:
    struct Page {
        QFont fonte;
        std::vector<std::pair<QPoint, QString>> lignes;
    };

    static void exige(bool reussi) {
        if (!reussi) throw Erreur(CodeErreur::impression_refusee);
    }

    // Lets pending events run, so that a click on the button or on the close box takes effect
    // here. Either one hides the box, and its being hidden is the only record of the cancellation.
    bool est_annulee() const {
        QApplication::processEvents();
        return !annulation_.isVisible();
    }

    std::unique_ptr<QPrinter> imprimante_;
    BoiteModale annulation_;
    std::vector<Page> pages_;
};

}  // namespace

std::unique_ptr<QPrinter> imprimante_par_defaut() {
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (!defaut.isNull()) {
        // Qt quietly falls back on PDF output when it cannot use a printer.
        auto imprimante = std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
        if (imprimante->outputFormat() == QPrinter::NativeFormat) return imprimante;
    }
    throw Erreur(CodeErreur::pas_d_imprimante);
}

// The factory runs before the job is built, so if it throws, no box has appeared.
std::unique_ptr<Impression> ImprimanteQt::debut_impression(std::string_view titre) {
    return std::make_unique<ImpressionQt>(cadre_, fabrique_(), titre);
}

}  // namespace talvix::qt
