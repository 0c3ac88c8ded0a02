#pragma once

#include <memory>

#include <QMainWindow>
#include <QTextBrowser>

#include "platform/gui/interface.h"

namespace talvix::qt {

/// A help file is a folder of HTML pages among the program's resources: "sommaire.html" is its
/// contents, and the page whose name starts with a number and "-" is the context of that number.
///
/// The window first opens over the right part of the main window's documents, beside a dialog that
/// waits there if the room allows, and then stays where the user puts it, at the size the user gives
/// it, until the program ends.
class AideQt final : public Aide {
public:
    explicit AideQt(QMainWindow& cadre) : cadre_(cadre) {}

    void ouvre_aide_sommaire(std::string_view fichier) override;
    void ouvre_aide_contexte(std::string_view fichier, int contexte) override;

private:
    void montre(const QString& page);
    void cree_fenetre();
    void place_fenetre();

    QMainWindow& cadre_;
    /// A window of its own, without parent, so that it can be read while a dialog is open.
    std::unique_ptr<QWidget> fenetre_;
    QTextBrowser* lecteur_ = nullptr;
    QString fichier_;
};

}  // namespace talvix::qt
