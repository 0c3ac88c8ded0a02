#pragma once

#include <string_view>

namespace talvix {

/// Starts a command line without waiting for it. If the first word names a program, the other words
/// are its arguments (double quotes group them); if it is a command of /bin/sh, the line goes there.
/// False if it is neither.
bool execute_commande(std::string_view ligne);

}  // namespace talvix
