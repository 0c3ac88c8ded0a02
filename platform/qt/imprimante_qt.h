/*
 * Starts print jobs, each on a printer freshly obtained from a factory that the caller chooses.
 */
#pragma once

#include <functional>
#include <memory>

#include <QPrinter>
#include <QWidget>

#include "platform/gui/imprimante.h"

namespace talvix::qt {

/// Raises an error when the system has none.
std::unique_ptr<QPrinter> imprimante_par_defaut();

class ImprimanteQt final : public Imprimante {
public:
    using Fabrique = std::function<std::unique_ptr<QPrinter>()>;

    ImprimanteQt(QWidget& cadre, Fabrique fabrique) : cadre_(cadre), fabrique_(std::move(fabrique)) {}

    std::unique_ptr<Impression> debut_impression(std::string_view titre) override;

private:
    // Held by reference, so the window must outlive this object and is the one the cancel box
    // belongs to.
    QWidget& cadre_;
    Fabrique fabrique_;
};

}  // namespace talvix::qt
