#pragma once

#include <memory>

#include <QMdiArea>

#include "platform/gui/fenetres.h"

namespace talvix::qt {

/// An editor that holds exactly what a cp1252 file can.
std::unique_ptr<FenetreEditeur> ouvre_editeur(QMdiArea& zone, DescriptionEditeur description);

}  // namespace talvix::qt
