#pragma once

#include <fstream>

#include "kb/lecture_termes.h"
#include "platform/formate.h"

namespace talvix::bench {

/// Writes a base of that many rules that seeks v1. Each vi has two: the first fails on v(2i) = non,
/// the second fires on v(2i) = oui and v(2i+1) = oui. The leaves test a known fact.
inline Chemin ecrit_arbre(int regles) {
    Chemin fichier = formate("arbre%.kbs", regles);
    if (existe_fichier(fichier)) return fichier;
    const int variables = regles / 2;
    const auto premisse = [&](int i, const char* valeur) {
        return formate(R"(cond("%",equal,str("%")))", i <= variables ? formate("v%", i) : "connu", valeur);
    };
    std::ofstream base(fichier);
    base << R"(actions([attribue_100("connu",str("oui")),find("v1")]))" << "\r\n";
    for (int i = 1; i <= variables; ++i) {
        constexpr auto regle = "rule(\"%%\",\"base\",[%],[attribue_100(\"v%\",str(\"%\"))],\"\")\r\n";
        base << formate(regle, "a", i, premisse(2 * i, "non"), i, "non")
             << formate(regle, "b", i, premisse(2 * i, "oui") + ',' + premisse(2 * i + 1, "oui"), i, "oui");
    }
    return fichier;
}

inline void charge_arbre(BaseConnaissances& base, int regles) {
    lit_fichier_faits(base, ecrit_arbre(regles));
}

}  // namespace talvix::bench
