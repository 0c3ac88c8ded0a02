#pragma once

#include <memory>

#include <QWidget>

#include "platform/gui/dialogues.h"

namespace talvix::qt {

/// Keeps the arrangement of the description exactly, with dialog units just large enough for every
/// control to show in full.
std::unique_ptr<Formulaire> cree_formulaire(QWidget& cadre, const DescriptionDialogue& description);

}  // namespace talvix::qt
