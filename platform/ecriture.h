// Writing text files so that a failure never damages what was there. Every LF is written as CR LF.
#pragma once

#include <string_view>

#include "platform/chemins.h"
#include "platform/descripteur.h"

namespace talvix {

/// Creates or replaces a file. The text is written beside it and takes its place once complete;
/// permissions and symbolic links are kept, and a read-only file is refused. Where the folder
/// allows no new file, or this user may not replace the file (another's, in a folder with the sticky
/// bit), the file is written in place, and a failure part-way puts its old content back.
void remplace_fichier(const Chemin& fichier, std::string_view texte);

/// The same, and the old file is kept under the extension ".BAK", in place of an older backup. No backup
/// is kept where the file is written in place, or where this user may not delete the older backup
/// (another's, in a folder with the sticky bit), which is then left as it is.
void ecrit_fichier_texte(const Chemin& fichier, std::string_view texte);

/// Appends the whole text to a file opened for appending, or none of it.
void ajoute_au_fichier(const Descripteur& fichier, std::string_view texte);

}  // namespace talvix
