// The value of an expression, and how certain it is.
#include <algorithm>
#include <cmath>

#include "consult/moteur.h"
#include "kb/ecriture_termes.h"
#include "platform/outils.h"

namespace talvix {
namespace {

/// A result that a double cannot hold, be it too large or too small, is an error.
double verifie_reel(double resultat, bool peut_etre_nul = true) {
    // Zero is refused where the operands cannot truly give it: 1e-200 * 1e-200 underflows to 0 and
    // throws, while 0 * 5 passes. Division by zero is caught as well, since it gives an infinity
    // or a NaN.
    if (!std::isfinite(resultat) || (resultat == 0 && !peut_etre_nul))
        throw Erreur(CodeErreur::arithmetique_reelle);
    return resultat;
}

double calcule(const Somme&, double a, double b) { return verifie_reel(a + b); }
double calcule(const Diff&, double a, double b) { return verifie_reel(a - b); }
double calcule(const Fois&, double a, double b) { return verifie_reel(a * b, a == 0 || b == 0); }
// Only a zero numerator may give zero; any other zero quotient is an underflow.
double calcule(const Quot&, double a, double b) { return verifie_reel(a / b, a == 0); }

}  // namespace

template <class Operation>
std::optional<Couple> Moteur::evalue_operation(const Operation& operation) {
    verifie_pile();
    const auto gauche = evalue_expression(*operation.gauche);
    // A left side that fails or is not a number ends the operation here, before the right side can
    // start a search or a question.
    if (!gauche || !std::holds_alternative<N>(gauche->valeur)) return std::nullopt;
    const auto droite = evalue_expression(*operation.droite);
    if (!droite || !std::holds_alternative<N>(droite->valeur)) return std::nullopt;
    // An arithmetic fault throws, whereas an operand of the wrong type only gives no result.
    const double reel =
        calcule(operation, std::get<N>(gauche->valeur).reel, std::get<N>(droite->valeur).reel);
    // The result is as certain as its weaker operand: 80 and 60 give 60.
    return Couple{N{reel}, std::min(gauche->certitude, droite->certitude)};
}

// A fault is reported by each operation around it, the innermost first.
std::optional<Couple> Moteur::evalue_expression(const Expression& expression) {
    using Resultat = std::optional<Couple>;
    const Resultat resultat =
        std::visit(Selon{
                       [](const Str& texte) -> Resultat { return Couple{texte, certain}; },
                       [](const N& nombre) -> Resultat { return Couple{nombre, certain}; },
                       [&](const Evalid& e) { return evalue_variable(e.variable); },
                       [](const Eval&) -> Resultat { return std::nullopt; },
                       [&](const auto& operation) { return evalue_operation(operation); },
                   },
                   expression);
    if (!resultat) signale_expression(expression);
    return resultat;
}

std::optional<Couple> Moteur::evalue_variable(NomVariable variable) {
    // The loop ends only once a fact is stored. An unknown counts as one, so a search that records
    // it is enough.
    for (;;) {
        if (const Fait* fait = travail_.fait.trouve(variable)) return fait->couple;
        cherche(variable, trace_en_vigueur());
    }
}

// Kept out of line so that its texts do not enlarge the frames of the recursive evaluation.
[[gnu::noinline]] void Moteur::signale_expression(const Expression& expression) {
    msg_ligne("Erreur dans l'expression à évaluer"_t);
    services_.fichiers.ecrit("\n   " + ecrit_terme(expression));
}

}  // namespace talvix
