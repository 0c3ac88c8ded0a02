#pragma once

#include <memory>

#include "platform/gui/interface.h"

namespace talvix {

/// The GUI layer on Qt. There can be one at a time, and the arguments must outlive it.
std::unique_ptr<Interface> cree_interface_qt(int& argc, char** argv);

}  // namespace talvix
