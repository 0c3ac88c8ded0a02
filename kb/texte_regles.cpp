/*
 * Renders a declaration as rule text by visiting its variant with the overload set `forme`, one
 * overload for each term that can be written. Declarations and actions share that set, and
 * `texte_actions` goes back into it for nested action lists, so rules, demons and loops recurse
 * through the same path. A term without its own overload falls to the generic one, which throws
 * `SansForme`. The exception unwinds through all levels to `texte_declaration`, which drops the
 * partial text and returns nothing.
 */
#include "kb/texte_regles.h"

#include <algorithm>

#include "kb/textes.h"
#include "platform/formate.h"
#include "platform/outils.h"

namespace talvix {
namespace {

/// Thrown from any depth: one part without a written form leaves the whole statement without one.
struct SansForme {};

// Declared early because WHILEKNOWN needs it, while its definition has to follow the `forme`
// overloads that it visits.
Texte texte_actions(const ListeInstructions& actions);

Texte joint_variables(const ListeVariables& variables) { return joint_liste(", ", variables); }

// Values are written without quotes, so each must pass `est_nom`; a single one that does not
// leaves the whole declaration without a form. An empty list passes and gives empty text.
Texte joint_valeurs(const ListeChaines& valeurs) {
    if (!std::ranges::all_of(valeurs, est_nom)) throw SansForme{};
    return joint_liste(", ", valeurs);
}

// Nesting adds no parentheses; those around a variable are its own notation. A product of the sum
// of a and b with c gives `(a) + (b) * (c)`, so the grouping of the tree is not visible in the
// text.
Texte texte_expression(const Expression& expression) {
    verifie_pile();
    const auto operation = [](const auto& terme, std::string_view signe) {
        return texte_expression(*terme.gauche).append(signe).append(texte_expression(*terme.droite));
    };
    return std::visit(Selon{
                          [](const Str& e) { return formate("\"%\"", e.symbole); },
                          [](const N& e) { return formate("%", e.reel); },
                          [](const Evalid& e) { return formate("(%)", e.variable); },
                          [](const Eval& e) { return formate("@%", texte_expression(*e.operande)); },
                          [&](const Somme& e) { return operation(e, " + "); },
                          [&](const Diff& e) { return operation(e, " - "); },
                          [&](const Fois& e) { return operation(e, " * "); },
                          [&](const Quot& e) { return operation(e, " / "); },
                      },
                      expression);
}

std::string_view texte_comparateur(Comparateur comparateur) {
    // Indexed by the enumerator's value, so the order must stay that of `Comparateur`: `greathan`
    // is 3 and gives `>`, `parse` is 6 and gives `#`.
    constexpr std::string_view signes[] = {"=", "<", "<>", ">", "<=", ">=", "#", "~#"};
    return signes[static_cast<std::size_t>(comparateur)];
}

Texte texte_condition(const Condition& condition) {
    verifie_pile();
    // Both sides may be alternatives themselves, and each level adds its own indentation in front
    // of its two sides.
    if (const auto* ou = std::get_if<CondOu>(&condition))
        return formate("  % OU\n  %", texte_condition(*ou->gauche), texte_condition(*ou->droite));
    const auto& [variable, comparateur, expression] = std::get<Cond>(condition);
    return formate("% % %", variable, texte_comparateur(comparateur), texte_expression(expression));
}

Texte texte_premisses(const ListeConditions& premisses) {
    // A rule with no premises has no written form, unlike one with no conclusions, whose action
    // text is merely empty.
    if (premisses.empty()) throw SansForme{};
    ListeChaines lignes;
    // The line break comes before each premise, so the joining word ends the previous line: `a =
    // "x" ET`, then `b = "y"` on the next.
    for (const Condition& premisse : premisses) lignes.push_back("\n   " + texte_condition(premisse));
    return joint_liste(" ET", lignes);
}

// The written form of each action and declaration that has one.

Texte forme(const auto& /*autre*/) { throw SansForme{}; }

// These exact overloads are preferred to the generic one above, so adding one is enough to give a
// term a form.
Texte forme(const Find& a) { return formate("FIND %", a.variable); }
Texte forme(const Disp& a) { return formate("DISPLAY %", a.variable); }
Texte forme(const DispTexte& a) { return formate("DISPLAY \"%\"", a.texte); }
Texte forme(const Disp2& a) { return formate("DISPLAY \"%\": (%)", a.format, joint_variables(a.variables)); }
Texte forme(const Attribue100& a) { return formate("% = %", a.variable, texte_expression(a.expression)); }
Texte forme(const NettoieFait& a) { return formate("RESET %", a.variable); }
Texte forme(const Nettoietout&) { return "RESETALL"; }
// The body's text starts with a line break of its own, which leaves a blank line under the
// heading. An action in the body without a form makes the whole loop fail.
Texte forme(const Whileknown& a) {
    return formate("WHILEKNOWN %\n%\nEND", a.variable, texte_actions(*a.corps));
}
Texte forme(const Savefacts& a) { return formate("SAVEFACTS \"%\"", a.fichier); }
Texte forme(const Loadfacts& a) { return formate("LOADFACTS \"%\"", a.fichier); }
Texte forme(const Chain& a) { return formate("CHAIN \"%\"", a.fichier); }
Texte forme(const Sort& a) { return formate("SORT %", a.variable); }
Texte forme(const Truthtresh& a) { return formate("TRUTHTRESH %", a.seuil); }
Texte forme(const Ship& a) { return formate("SHIP \"%\" %", a.fichier, a.variable); }
Texte forme(const Receive& a) { return formate("RECEIVE \"%\" %", a.fichier, a.variable); }
Texte forme(const Cls&) { return "CLS"; }
Texte forme(const Pop& a) { return formate("POP % %", a.source, a.cible); }
Texte forme(const OpenA& a) { return formate("OPENAPPEND \"%\"", a.fichier); }
Texte forme(const OpenR& a) { return formate("OPENREAD \"%\"", a.fichier); }
Texte forme(const Close&) { return "CLOSE"; }
Texte forme(const Harakiri&) { return "HARAKIRI"; }
Texte forme(const Read& a) { return formate("READ %", a.variable); }
Texte forme(const Cree& a) { return formate("CREATE \"%\"", a.fichier); }
Texte forme(const Wait&) { return "WAIT"; }
Texte forme(const Call& a) { return formate("CALL \"%\"", a.commande); }
Texte forme(const Visualise& a) { return formate("VISUALIZE \"%\"", a.fichier); }
Texte forme(const Active& a) { return formate("ACTIVE %", a.domaine); }
Texte forme(const Desactive& a) { return formate("DESACTIVE %", a.domaine); }

// The certainty follows the expression, as in `couleur = "rouge" 80`; the `Attribue100` form
// writes none.
Texte forme(const Attribue& a) {
    return formate("% = % %", a.variable, texte_expression(a.expression), a.certitude);
}

// Only the two named modes have a keyword; another value has no form.
Texte forme(const Fichier& a) {
    if (a.mode == Fichier::lecture) return "FILE_R";
    if (a.mode == Fichier::ecriture) return "FILE_A";
    throw SansForme{};
}

// From here on the forms are declarations, which carry their own closing semicolon. Actions have
// none, since they are written inside a declaration.
Texte forme(const Question& d) { return formate("ASK %: \"%\"\n;", d.variable, d.texte); }
Texte forme(const Choicess2& d) { return formate("CHOICES %\n;", joint_variables(d.variables)); }
Texte forme(const Actions& d) { return formate("ACTIONS\n%\n;", texte_actions(d.instructions)); }
Texte forme(const Plurals& d) { return formate("PLURAL : %\n;", joint_variables(d.variables)); }
Texte forme(const Info& d) { return formate("INFO %: \"%\"\n;", d.variable, d.fichier); }
// Has the same layout as `Info`, with the key in the variable's place, so the text alone does not
// tell the two apart.
Texte forme(const Info2& d) { return formate("INFO %: \"%\"\n;", d.touche, d.fichier); }
Texte forme(const Estun& d) { return formate("IS_A %: %\n;", joint_variables(d.variables), d.parent); }
Texte forme(const Require& d) { return formate("REQUIRE \"%\"\n;", d.fichier); }

Texte forme(const Question2& d) {
    return formate("ASK %: \"%\" : (%)\n;", d.variable, d.format, joint_variables(d.variables));
}

Texte forme(const Choicess& d) {
    return formate("CHOICES %: %\n;", joint_variables(d.variables), joint_valeurs(d.valeurs));
}

Texte forme(const Go& d) {
    // The statement has no place for a value, so only 1 can be written.
    if (d.valeur != 1) throw SansForme{};
    return "EXECUTE ;";
}

// Premises and actions both begin with a line break, hence the blank line after IF and THEN. The
// BECAUSE part is written even when the justification is empty.
Texte forme(const Rule& d) {
    return formate("REGLE %\n DOMAINE %\n\n  IF\n%\n  THEN\n%\n\n\n BECAUSE\n\"%\"\n;", d.nom_regle,
                   d.domaine, texte_premisses(d.premisses), texte_actions(d.conclusions), d.justification);
}

std::string_view mot_du_demon(GenreDemon genre) {
    switch (genre) {
        case GenreDemon::insertion: return "INSERT";
        case GenreDemon::recherche: return "FIND";
        case GenreDemon::attribution: return "ATTRIB";
        case GenreDemon::nettoyage: return "RESET";
    }
    // Reached when the value matches none of the cases, and treated like a term without a form.
    throw SansForme{};
}

// No line break follows the colon because the action text brings one: `DEMON INSERT x:`, then
// `FIND y` on the next line.
Texte forme(const Demon& d) {
    return formate("DEMON % %:%\n;", mot_du_demon(d.genre), joint_variables(d.variables),
                   texte_actions(d.actions));
}

// New `forme` overloads must be declared above this line. Argument-dependent lookup does not
// search the unnamed namespace, so a later one would be missed and its term would go to the
// generic overload.
constexpr auto en_texte = [](const auto& terme) { return forme(terme); };

// Puts a line break before each action and none after the last; callers lay out their text around
// that.
Texte texte_actions(const ListeInstructions& actions) {
    verifie_pile();
    Texte texte;
    for (const Instruction& action : actions) texte.append("\n").append(std::visit(en_texte, action));
    return texte;
}

}  // namespace

std::optional<Texte> texte_declaration(const Declaration& declaration) {
    try {
        return std::visit(en_texte, declaration);
    } catch (const SansForme&) {
        // Only `SansForme` becomes an empty result; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

}  // namespace talvix
