/*
 * Failures are turned here into numbered errors with a French sentence, to which a place and a
 * warning can be added. An error gets its sentence when built; `dans` and `avec_avertissement`
 * return enriched copies and leave the original alone, so calls can be chained in either order.
 * `message` assembles the parts only when asked, and `en_erreur` brings foreign exceptions into
 * the same form so that callers handle one type.
 */
#include "platform/erreur.h"

#include <cerrno>
#include <new>

#include "platform/formate.h"

namespace talvix {
namespace {

std::string_view phrase_usuelle(CodeErreur code) {
    using enum CodeErreur;
    // There is no `default`, so a compiler can warn when a new code has no sentence. The return
    // after the switch serves the internal error and any value outside the list.
    switch (code) {
        case erreur_interne: break;
        case memoire_epuisee: return "La mémoire est épuisée."_t;
        case pile_epuisee:
            return "La pile est épuisée : des règles, des démons ou des liens IS_A tournent en rond, "
                   "ou l'imbrication est trop profonde."_t;
        case arithmetique_reelle: return "Division par zéro, ou nombre réel trop grand ou trop petit."_t;
        case depassement_entier: return "Un entier sort de l'intervalle de -32768 à 32767."_t;
        case fichier_deja_ouvert: return "Un fichier est déjà ouvert ; il faut d'abord le fermer (CLOSE)."_t;
        case fichier_non_ouvert: return "Le fichier choisi n'est pas ouvert."_t;
        case fin_de_fichier_ferme: return "Le fichier à lire a été fermé."_t;
        case fichier_trop_long: return "Le fichier dépasse 65280 octets."_t;
        case octet_nul: return "Le fichier contient un octet nul : ce n'est pas un texte."_t;
        case nom_de_sauvegarde_trop_long: return "Le nom de la copie .BAK dépasse 255 caractères."_t;
        case ligne_trop_longue: return "Une ligne dépasse 65279 caractères."_t;
        case lecture_du_clavier: return "Il n'y a pas de fichier à lire (OPENREAD, FILE_R)."_t;
        case entier_attendu: return "Un entier est attendu."_t;
        case reel_attendu: return "Un nombre est attendu."_t;
        case texte_attendu: return "Un texte entre guillemets est attendu."_t;
        case caractere_attendu: return "Un caractère entre apostrophes est attendu."_t;
        case liste_attendue: return "Une liste entre crochets est attendue."_t;
        case fin_de_liste_attendue: return "Une virgule ou un crochet fermant est attendu."_t;
        case nom_inconnu: return "Ce nom de fait ou de terme est inconnu."_t;
        case parenthese_attendue: return "Une parenthèse ouvrante est attendue."_t;
        case separateur_attendu: return "Une virgule ou une parenthèse fermante est attendue."_t;
        case image_illisible: return "Le fichier n'est ni une image BMP ni une icône lisible."_t;
        case pas_d_imprimante: return "Il n'y a pas d'imprimante par défaut."_t;
        case impression_refusee: return "L'imprimante a refusé le document."_t;
        case page_trop_petite: return "La page est trop petite pour une seule ligne."_t;
        case erreur_de_fichier: return "Le système refuse l'opération sur le fichier."_t;
    }
    return "Erreur interne du programme."_t;
}

// Only causes the user can act on get their own sentence. The others share the general one, and
// the error number still tells them apart.
std::string_view phrase_systeme(int numero) {
    switch (numero) {
        case ENOENT:
        case ENOTDIR: return "Le fichier ou son dossier n'existe pas."_t;
        case EPERM:
        case EACCES:
        case EROFS: return "L'accès au fichier est refusé."_t;
        case EISDIR: return "Ce nom est celui d'un dossier."_t;
        case ENOSPC:
        case EDQUOT: return "Le disque est plein."_t;
        case EFBIG: return "Le fichier dépasse la taille permise."_t;
        case ENAMETOOLONG: return "Le nom du fichier est trop long."_t;
        default: return phrase_usuelle(CodeErreur::erreur_de_fichier);
    }
}

}  // namespace

Erreur::Erreur(CodeErreur code) : Erreur(code, phrase_usuelle(code)) {}

Erreur Erreur::de_fichier(int numero_systeme, const Chemin& fichier) {
    // The error is built with the bare code, so `numero()` is 7000 when the system's number is
    // added: ENOENT, 2 on Linux, becomes 7002. Since the sum stays at 7000 or above,
    // `vient_du_systeme` holds. The number arrives by value, so later calls that change `errno` do
    // not matter.
    Erreur erreur(CodeErreur::erreur_de_fichier, phrase_systeme(numero_systeme));
    erreur.code_ = static_cast<CodeErreur>(erreur.numero() + numero_systeme);
    return erreur.dans(fichier);
}

Erreur Erreur::dans(const Chemin& fichier, std::size_t ligne) const {
    Erreur situee = *this;
    // The place is assigned, not appended: a second call replaces the file and line given by the
    // first. It begins with its own line break, which `message` relies on.
    situee.lieu_ = formate("\nFichier %", nom_relatif(fichier));
    if (ligne != 0) situee.lieu_ += formate(", ligne %", ligne);
    return situee;
}

Erreur Erreur::avec_avertissement(std::string_view avertissement) const {
    // Code, sentence and place are kept; an earlier warning is replaced.
    Erreur avertie = *this;
    avertie.avertissement_ = avertissement;
    return avertie;
}

Texte Erreur::message() const {
    // The space belongs to the warning, so an error without one gets no stray blank before the
    // place.
    const Texte avertissement = avertissement_.empty() ? Texte() : ' ' + avertissement_;
    // Three parts follow the line break with nothing between them, as each brings its own
    // separator. A missing file gives "Erreur 7002", then the sentence, then "Fichier" and its
    // name on a third line.
    return formate("Erreur %\n%%%", numero(), phrase_, avertissement, lieu_);
}

Erreur en_erreur(const std::exception& exception) {
    // An error that is already numbered is copied whole, so its place and warning survive. This
    // must come first, or it would be renumbered as an internal error below.
    if (const auto* erreur = dynamic_cast<const Erreur*>(&exception)) return *erreur;
    if (dynamic_cast<const std::bad_alloc*>(&exception)) return Erreur(CodeErreur::memoire_epuisee);
    // The text of a foreign exception is converted from UTF-8; what the program's own errors hold
    // is already a `Texte`.
    return {CodeErreur::erreur_interne, depuis_utf8(exception.what())};
}

Texte ajoute_avertissement(Texte message, const std::exception& cause) {
    // Only an `Erreur` can carry a warning, since `en_erreur` builds the others without one; for
    // those the message comes back unchanged.
    if (const Erreur erreur = en_erreur(cause); !erreur.avertissement().empty())
        message += '\n' + erreur.avertissement();
    return message;
}

}  // namespace talvix
