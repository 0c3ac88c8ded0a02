#pragma once

#include <memory>

#include <QImage>
#include <QMdiArea>

#include "platform/gui/fenetres.h"

namespace talvix::qt {

/// A Windows bitmap, or the first picture of an icon file, whatever the file is called.
QImage charge_bitmap(const Chemin& fichier);

std::unique_ptr<Fenetre> ouvre_image(QMdiArea& zone, DescriptionImage description);

}  // namespace talvix::qt
