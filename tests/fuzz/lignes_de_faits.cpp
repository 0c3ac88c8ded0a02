#include "kb/texte_regles.h"
#include "tests/fuzz/outils.h"

namespace talvix::fuzz {
namespace {

/// Each line on its own, so that one faulty line does not hide the others.
void lit_ce_qui_se_lit(auto& base, std::string_view octets) {
    for (const std::string_view ligne : coupe_texte('\n', octets)) {
        try {
            lit_terme_ligne(base, ligne);
        } catch (const Erreur&) {
        }
    }
}

}  // namespace

void essaie(std::string_view octets) {
    static BaseConnaissances base;
    static BaseTravail travail;
    base.vide_base();
    pour_chaque_genre(travail, [](auto& table) { table.vide_genre(); });
    lit_ce_qui_se_lit(base, octets);
    lit_ce_qui_se_lit(travail, octets);
    verifie_relecture(base, ecrit_base);
    verifie_relecture(travail, ecrit_faits);
    for (const Rule& regle : base.rule.parcourt()) texte_declaration(regle);
}

}  // namespace talvix::fuzz
