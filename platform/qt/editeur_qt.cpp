/*
 * Builds an editor sub-window around a plain-text widget that filters its input to cp1252. Typed
 * keys, input-method commits and pasted or dropped text pass through limite_a_cp1252 before they
 * enter the document. ouvre_editeur fills the widget, places its window and hands over the
 * caller's handlers last, so loading the text signals no focus. From then on a click or a text
 * change reaches the focus handler through the SousFenetre.
 */
#include "platform/qt/editeur_qt.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

#include "platform/qt/document_qt.h"
#include "platform/qt/textes_qt.h"

namespace talvix::qt {
namespace {

/// Filters each of the ways in which text comes in. Going out, it avoids Qt's "plain text", which
/// would turn no-break spaces into spaces.
class ZoneDeTexte final : public QPlainTextEdit {
public:
    // Must be set before the first click, since mousePressEvent calls it without a test; the
    // constructor of EditeurQt does so.
    std::function<void()> sur_clic;

    Texte texte() const { return en_texte(document()->toRawText()); }

private:
    void keyPressEvent(QKeyEvent* touche) override {
        const QString tape = touche->text();
        const QString admis = limite_a_cp1252(tape);
        // Left to Qt, this key would put a U+2028 separator inside the paragraph; a newline starts
        // a new one instead. Printable text that the filter alters is inserted in its filtered
        // form. Everything else, such as arrows, Backspace and shortcuts, keeps Qt's own handling.
        if (touche->matches(QKeySequence::InsertLineSeparator))
            insere("\n");
        else if (admis != tape && !tape.isEmpty() && tape.front() >= ' ')
            insere(admis);
        else
            QPlainTextEdit::keyPressEvent(touche);
    }

    void inputMethodEvent(QInputMethodEvent* saisie) override {
        // The replacement range is passed again because setCommitString resets it to zero when it
        // is omitted.
        saisie->setCommitString(limite_a_cp1252(saisie->commitString()), saisie->replacementStart(),
                                saisie->replacementLength());
        QPlainTextEdit::inputMethodEvent(saisie);
    }

    void mousePressEvent(QMouseEvent* clic) override {
        sur_clic();
        QPlainTextEdit::mousePressEvent(clic);
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (source && !source->text().isEmpty()) insere(limite_a_cp1252(source->text()));
    }

    QMimeData* createMimeDataFromSelection() const override {
        auto* selection = new QMimeData;
        selection->setText(limite_a_cp1252(textCursor().selectedText()));
        return selection;
    }

    void insere(const QString& chaine) {
        insertPlainText(chaine);
        ensureCursorVisible();
    }
};

class EditeurQt final : public Document<FenetreEditeur> {
public:
    EditeurQt(QMdiArea& zone, ZoneDeTexte& texte)
        : Document(zone, &texte, Qt::WindowMinMaxButtonsHint), texte_(texte) {
        // Captures the sub-window and not this object, because the widget may outlive the editor
        // until its deferred deletion.
        texte_.sur_clic = [&fenetre = fenetre()] { fenetre.signale_focus(); };
        QObject::connect(&texte_, &QPlainTextEdit::textChanged, &fenetre(), &SousFenetre::signale_focus);
    }

    void titre_fenetre(const Chemin& titre) override { fenetre().setWindowTitle(depuis_chemin(titre)); }
    Texte texte_editeur() const override { return texte_.texte(); }
    int debut_selection() const override { return texte_.textCursor().selectionStart(); }

    void edite(Edition operation) override {
        switch (operation) {
            case Edition::annule: return texte_.undo();
            case Edition::refait: return texte_.redo();
            case Edition::coupe: return texte_.cut();
            case Edition::copie: return texte_.copy();
            case Edition::colle: return texte_.paste();
            // The cursor is a copy, but it edits the shared document: it deletes the selection, or
            // the next character if nothing is selected.
            case Edition::efface: return texte_.textCursor().deleteChar();
        }
    }

    void place_curseur_editeur(int position) override {
        QTextCursor curseur = texte_.textCursor();
        // characterCount includes the final paragraph separator, so the last valid position is one
        // less. With "abc" the count is 4, and a request for 10 lands on 3; an empty document
        // gives 0.
        curseur.setPosition(std::clamp(position, 0, texte_.document()->characterCount() - 1));
        texte_.setTextCursor(curseur);
        texte_.ensureCursorVisible();
    }

private:
    ZoneDeTexte& texte_;
};

}  // namespace

std::unique_ptr<FenetreEditeur> ouvre_editeur(QMdiArea& zone, DescriptionEditeur description) {
    constexpr int colonnes_par_tabulation = 6;
    QFont police(en_qstring(description.police.famille), description.police.points);
    police.setStyleHint(QFont::Monospace);

    // Created without a parent: the sub-window takes ownership through setWidget when the
    // EditeurQt is constructed.
    auto& texte = *new ZoneDeTexte;
    texte.setFont(police);
    // Qt wants a distance in pixels, so the columns are multiplied by the width of a space: 8
    // pixels give a stop every 48.
    texte.setTabStopDistance(colonnes_par_tabulation * QFontMetricsF(police).horizontalAdvance(' '));
    texte.setLineWrapMode(QPlainTextEdit::NoWrap);
    texte.viewport()->setCursor(
        QCursor(QPixmap(description.curseur.image), description.curseur.x, description.curseur.y));
    texte.setPlainText(en_qstring(description.texte));

    auto editeur = std::make_unique<EditeurQt>(zone, texte);
    const auto [gauche, haut, largeur, hauteur] = description.rectangle;
    editeur->fenetre().setGeometry(gauche, haut, largeur, hauteur);
    editeur->titre_fenetre(description.titre);
    editeur->fenetre().ouvre(std::move(description.sur_fermeture), std::move(description.sur_focus));
    return editeur;
}

}  // namespace talvix::qt
