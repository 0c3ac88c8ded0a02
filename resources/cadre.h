#pragma once

#include "platform/gui/fenetres.h"

namespace talvix {

/// The main window's menu, accelerators, tool bar and icon.
DescriptionCadre description_cadre();

Curseur curseur_editeur();

}  // namespace talvix
