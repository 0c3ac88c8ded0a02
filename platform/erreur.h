#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

#include "platform/chemins.h"
#include "platform/texte.h"

namespace talvix {

/// The numbers that the user sees; the manual lists them.
enum class CodeErreur {
    erreur_interne = 1000,
    memoire_epuisee = 1002,
    pile_epuisee = 1010,
    arithmetique_reelle = 1030,
    depassement_entier = 1031,

    fichier_deja_ouvert = 1101,
    fichier_non_ouvert = 1104,
    fin_de_fichier_ferme = 1107,
    fichier_trop_long = 1110,
    octet_nul = 1111,
    nom_de_sauvegarde_trop_long = 1135,
    ligne_trop_longue = 1137,
    lecture_du_clavier = 1215,

    entier_attendu = 1401,
    reel_attendu = 1402,
    texte_attendu = 1403,
    caractere_attendu = 1404,
    liste_attendue = 1405,
    fin_de_liste_attendue = 1406,
    nom_inconnu = 1407,
    parenthese_attendue = 1408,
    separateur_attendu = 1409,

    image_illisible = 6001,
    pas_d_imprimante = 6101,
    impression_refusee = 6102,
    page_trop_petite = 6103,

    /// Plus the system's error number.
    erreur_de_fichier = 7000,
};

/// Abandons the running command, unless that command reports it in its own words.
class Erreur : public std::exception {
public:
    explicit Erreur(CodeErreur code);

    /// With a sentence more precise than the usual one of that code.
    Erreur(CodeErreur code, std::string_view phrase) : code_(code), phrase_(phrase) {}

    /// The error of a system call on a file.
    static Erreur de_fichier(int numero_systeme, const Chemin& fichier);

    /// The same error, naming its file and, unless it is 0, its line.
    Erreur dans(const Chemin& fichier, std::size_t ligne = 0) const;

    /// The same error, with a warning that the user must read in whatever words a command reports the
    /// error, such as that a file may be damaged.
    Erreur avec_avertissement(std::string_view avertissement) const;

    /// Empty for most errors.
    const Texte& avertissement() const { return avertissement_; }

    int numero() const { return static_cast<int>(code_); }
    bool vient_du_systeme() const { return code_ >= CodeErreur::erreur_de_fichier; }

    /// The number, what went wrong and where, in French.
    Texte message() const;

    const char* what() const noexcept override { return phrase_.c_str(); }

private:
    CodeErreur code_;
    Texte phrase_;
    Texte avertissement_;
    Texte lieu_;
};

/// Any exception as a numbered error.
Erreur en_erreur(const std::exception& exception);

/// The message and, on a line of its own, the cause's warning if it has one: a command that reports an
/// error in its own words must not let a file that may be damaged pass for one left as it was.
Texte ajoute_avertissement(Texte message, const std::exception& cause);

}  // namespace talvix
