// The IF and THEN parts of a rule.
#include <algorithm>

#include "consult/moteur.h"
#include "kb/textes.h"

namespace talvix {
namespace {

/// Whether a value bears on a condition: it satisfies it or, for the two negations, contradicts it.
bool concerne(const Valeur& valeur, Comparateur comparateur, const Valeur& constante) {
    using enum Comparateur;
    if (comparateur == equal || comparateur == notequal) return valeur == constante;
    if (comparateur == parse || comparateur == notparse) {
        const auto* texte = std::get_if<Str>(&valeur);
        const auto* motif = std::get_if<Str>(&constante);
        return texte && motif && correspond_motif(motif->symbole.texte(), texte->symbole.texte());
    }
    const auto* x = std::get_if<N>(&valeur);
    const auto* borne = std::get_if<N>(&constante);
    if (!x || !borne) return false;
    switch (comparateur) {
        case lessthan: return x->reel < borne->reel;
        case lessequa: return x->reel <= borne->reel;
        case greathan: return x->reel > borne->reel;
        default: return x->reel >= borne->reel;
    }
}

}  // namespace

// The threshold is tested before each premise, so the last one may take the result below it.
std::optional<Certitude> Moteur::evalue_premisses(const ListeConditions& premisses, Reglages reglages) {
    Certitude cumul = certain;
    for (const Condition& premisse : premisses) {
        if (cumul <= reglages.seuil) return std::nullopt;
        const auto certitude = evalue_premisse(premisse, reglages.seuil);
        if (!certitude) return std::nullopt;
        cumul = combine(Combinaison::et, reglages.methode, cumul, *certitude);
    }
    return cumul;
}

std::optional<Certitude> Moteur::evalue_premisse(const Condition& premisse, Entier seuil) {
    if (const auto* ou = std::get_if<CondOu>(&premisse)) {
        verifie_pile();
        const auto gauche = evalue_premisse(*ou->gauche, seuil);
        return gauche ? gauche : evalue_premisse(*ou->droite, seuil);
    }
    const auto& condition = std::get<Cond>(premisse);
    if (const auto constante = en_constante(condition.expression))
        return compare(condition, *constante, seuil);

    const auto calculee = evalue_expression(condition.expression);
    if (!calculee) return std::nullopt;
    const auto certitude = compare(condition, calculee->valeur, seuil);
    const auto methode = base_.methode();
    if (!certitude || !methode) return std::nullopt;
    return combine(Combinaison::et, *methode, *certitude, calculee->certitude);
}

// The variable is sought, once, only if no fact decides.
std::optional<Certitude> Moteur::compare(const Cond& condition, const Valeur& constante, Entier seuil) {
    const Verdict verdict = teste_condition(condition, constante, seuil);
    if (verdict.tranche) return verdict.certitude;
    if (condition.comparateur == Comparateur::equal && base_.navigation() == Navigation::stricte)
        cherche_valeur(condition.variable, constante, trace_en_vigueur());
    else
        cherche(condition.variable, trace_en_vigueur());
    return teste_condition(condition, constante, seuil).certitude;
}

// The first fact that bears on the condition decides alone, even if a later one would pass the threshold.
Moteur::Verdict Moteur::teste_condition(const Cond& condition, const Valeur& constante, Entier seuil) {
    const NomVariable variable = condition.variable;
    const Comparateur comparateur = condition.comparateur;
    if (comparateur == Comparateur::notequal && constante == inconnu) {
        if (!est_connue(travail_, variable)) cherche(variable, trace_en_vigueur());
        return est_connue(travail_, variable) ? Verdict{certain} : Verdict{};
    }
    const bool negation = comparateur == Comparateur::notequal ||
                          (comparateur == Comparateur::notparse && std::holds_alternative<Str>(constante));
    const Fait* decisif = travail_.fait.trouve(
        variable, [&](const Fait& fait) { return concerne(fait.couple.valeur, comparateur, constante); });
    if (!decisif)
        return negation && est_connue(travail_, variable) ? Verdict{certain} : Verdict{std::nullopt, false};

    const Certitude certitude = decisif->couple.certitude;
    if (negation) return certitude < seuil ? Verdict{en_entier(certain - certitude)} : Verdict{};
    return certitude > seuil ? Verdict{certitude} : Verdict{};
}

bool Moteur::tire_conclusions(const ListeInstructions& conclusions, Certitude premisses, bool trace) {
    return std::ranges::all_of(conclusions, [&](const Instruction& conclusion) {
        return tire_conclusion(conclusion, premisses, trace);
    });
}

// Only an assignment with a written certainty can make the rule fail. One without gets a second try
// as a plain action, and any action that fails is skipped.
bool Moteur::tire_conclusion(const Instruction& conclusion, Certitude premisses, bool trace) {
    if (const auto* a = std::get_if<Attribue>(&conclusion))
        return attribue({a->variable, a->expression}, a->certitude, premisses, trace);
    if (const auto* a = std::get_if<Attribue100>(&conclusion))
        if (attribue({a->variable, a->expression}, certain, premisses, trace)) return true;
    if (!execute_action(conclusion, trace) && trace) signale_saut("La clause est sautée !"_t, conclusion);
    return true;
}

}  // namespace talvix
