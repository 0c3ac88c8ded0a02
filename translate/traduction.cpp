/*
 * Runs the scanner, then the parser, and touches the base only once both have succeeded, so that
 * an error found late leaves no half-stored source.
 */
#include "translate/traduction.h"

#include "translate/analyseur.h"
#include "translate/scanner.h"

namespace talvix {

std::optional<ErreurSource> traduit_source(std::string_view source, BaseConnaissances& base,
                                           BaseListes& listes) {
    const auto jetons = decoupe_jetons(source, listes);
    if (const auto* erreur = std::get_if<ErreurSource>(&jetons)) return *erreur;
    auto declarations = Analyseur(std::get<ListeJetons>(jetons)).analyse();
    if (const auto* erreur = std::get_if<ErreurSource>(&declarations)) return *erreur;

    // The list is not const, so that each declaration can be moved into the base instead of copied
    // from the list.
    for (Declaration& declaration : std::get<ListeDeclarations>(declarations))
        std::visit([&](auto& fait) { ajoute_en_fin(base, std::move(fait)); }, declaration);
    base.fraichement_traduite = true;
    return std::nullopt;
}

}  // namespace talvix
