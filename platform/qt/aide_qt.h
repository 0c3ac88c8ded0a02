#pragma once

#include <memory>

#include <QTextBrowser>

#include "platform/gui/interface.h"

namespace talvix::qt {

/// A help file is a folder of HTML pages among the program's resources: "sommaire.html" is its
/// contents, and the page whose name starts with a number and "-" is the context of that number.
class AideQt final : public Aide {
public:
    void ouvre_aide_sommaire(std::string_view fichier) override;
    void ouvre_aide_contexte(std::string_view fichier, int contexte) override;

private:
    void montre(const QString& page);
    void cree_fenetre();

    /// A window of its own, without parent, so that it can be read while a dialog is open.
    std::unique_ptr<QWidget> fenetre_;
    QTextBrowser* lecteur_ = nullptr;
    QString fichier_;
};

}  // namespace talvix::qt
