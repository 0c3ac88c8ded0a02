/*
 * Names from texts become system paths here, and files are looked up first by exact name, then
 * regardless of case. Reading builds on the conversion used for writing, then corrects the path
 * one element at a time from the folders' real entries. File system queries take an error code
 * instead of throwing, so a failure looks like a missing file or an empty path.
 */
#include "platform/chemins.h"

#include <algorithm>

#include "platform/texte.h"

namespace talvix {
namespace {

namespace fs = std::filesystem;

/// Folds the letters that cp1252 has in both cases.
char32_t minuscule(char32_t c) {
    // "×" lies among the capitals but is no letter; adding 32 would turn it into "÷".
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×')) return c + (U'a' - U'A');
    if (c == U'Œ' || c == U'Š' || c == U'Ž') return c + 1;
    return c == U'Ÿ' ? U'ÿ' : c;
}

// Compares decoded characters rather than bytes, as an accented letter takes several bytes in
// UTF-8. The last test rejects a name that is only the beginning of the other.
bool egaux_sans_casse(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty())
        if (minuscule(prend_caractere_utf8(a)) != minuscule(prend_caractere_utf8(b))) return false;
    return a.empty() && b.empty();
}

/// The entry of a folder that has this name, or else the first that has it in another case.
Chemin entree_sans_casse(const Chemin& dossier, const Chemin& nom) {
    if (existe_fichier(dossier / nom)) return nom;
    std::optional<Chemin> trouve;
    std::error_code erreur;
    // An empty path cannot be listed, so "." stands for the current directory. If listing fails,
    // the loop ends and whatever was found so far is used.
    for (fs::directory_iterator entree(dossier.empty() ? "." : dossier, erreur);
         !erreur && entree != fs::directory_iterator(); entree.increment(erreur)) {
        const Chemin candidat = entree->path().filename();
        // Folder order is unspecified; taking the smallest candidate makes the choice repeatable.
        if (egaux_sans_casse(candidat.native(), nom.native()) && (!trouve || candidat < *trouve))
            trouve = candidat;
    }
    return trouve.value_or(nom);
}

}  // namespace

Chemin repertoire_courant() {
    std::error_code ignoree;
    return fs::current_path(ignoree);
}

bool existe_fichier(const Chemin& fichier) {
    std::error_code ignoree;
    return fs::exists(fichier, ignoree);
}

Chemin nom_relatif(const Chemin& fichier) {
    // Joining "" adds the final separator, so "/home/ab" is not taken for the start of
    // "/home/abc/x". With an empty current directory the prefix is empty and the whole path comes
    // back.
    const std::string dossier = (repertoire_courant() / "").native();
    if (!fichier.native().starts_with(dossier)) return fichier;
    return fichier.native().substr(dossier.size());
}

Chemin chemin_a_ecrire(std::string_view nom) {
    std::string chemin = vers_utf8(nom);
    std::ranges::replace(chemin, '\\', '/');
    return chemin;
}

Chemin chemin_a_lire(std::string_view nom) {
    Chemin exact = chemin_a_ecrire(nom);
    if (existe_fichier(exact)) return exact;
    Chemin approchant;
    // Each element is sought in the folder already corrected, so folders may differ in case too.
    // If one is missing, the path as asked is returned, so that later errors name it.
    for (const Chemin& element : exact) {
        approchant /= entree_sans_casse(approchant, element);
        if (!existe_fichier(approchant)) return exact;
    }
    return approchant;
}

std::optional<Chemin> change_terminaison(const Chemin& fichier, std::string_view ancienne,
                                         std::string_view nouvelle) {
    const std::string_view nom = fichier.native();
    // Without this test the subtraction below would wrap around for a name shorter than the
    // ending.
    if (nom.size() < ancienne.size()) return std::nullopt;
    const std::size_t racine = nom.size() - ancienne.size();
    if (!egaux_sans_casse(nom.substr(racine), ancienne)) return std::nullopt;
    return std::string(nom.substr(0, racine)).append(nouvelle);
}

}  // namespace talvix
