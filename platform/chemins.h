// File names. A path keeps the system's own bytes, so it may hold characters that a text cannot.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace talvix {

using Chemin = std::filesystem::path;

/// Empty if the current directory no longer exists.
Chemin repertoire_courant();

bool existe_fichier(const Chemin& fichier);

/// The path without the current directory, or the whole path when it lies elsewhere.
Chemin nom_relatif(const Chemin& fichier);

/// The file that a knowledge base names for writing: the name is cp1252, and "\" separates too.
Chemin chemin_a_ecrire(std::string_view nom);

/// The same for reading: when no file has exactly that name, one that differs only in case is taken.
Chemin chemin_a_lire(std::string_view nom);

/// The path with another ending, if it ends in `ancienne` in any case.
std::optional<Chemin> change_terminaison(const Chemin& fichier, std::string_view ancienne,
                                         std::string_view nouvelle);

}  // namespace talvix
