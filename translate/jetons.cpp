/*
 * Keeps the spellings of keywords and operators in one table and searches it both ways. From a
 * spelling to its token it goes through a hash map, built from the table at the first call; from a
 * token to its spelling it scans the table itself. The scanner uses the first way, for whole words
 * as well as for operators it has joined from two characters.
 */
#include "translate/jetons.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace talvix {
namespace {

using enum Jeton;

// Unused places in graphies stay empty. The first spelling is the one texte_jeton() returns, so
// the order within an entry counts.
struct MotCle {
    Jeton genre;
    std::array<std::string_view, 3> graphies;
};

// A spelling belongs in one entry only: emplace() keeps the first and silently ignores a repeat.
// Matching is exact, case included. An operator of two characters also depends on
// complete_operateur() in the scanner, which joins pairs starting with "=", "<", ">" or "~" and no
// others.
constexpr MotCle mots_cles[] = {
    {coma, {","}},
    {and_, {"ET", "AND"}},
    {lpar, {"("}},
    {somme, {"+"}},
    {rpar, {")"}},
    {minus, {"-"}},
    {fois, {"*"}},
    {quot, {"/"}},
    {paquet, {"DOMAIN", "DOMAINE"}},
    {else_, {"ELSE", "SINON"}},
    {find, {"FIND", "CHERCHE"}},
    {harakiri, {"HARAKIRI"}},
    {insert, {"INSERT", "INSERE"}},
    {display, {"DISPLAY", "MONTRE"}},
    {equal, {"=", "ATTRIB"}},
    {reset, {"RESET", "NETTOIE"}},
    {chain, {"CHAIN", "CHAINE"}},
    {loadfacts, {"LOADFACTS", "CHARGEFAITS"}},
    {savefacts, {"SAVEFACTS", "SAUVEFAITS"}},
    {visualise, {"VISUALIZE", "VISUALISE"}},
    {info, {"INFO"}},
    {sort, {"SORT", "TRIE"}},
    {ship, {"SHIP", "ENVOIE"}},
    {receive, {"RECEIVE", "RECOIS"}},
    {whileknown, {"WHILEKNOWN", "TANTQUECONNU"}},
    {end, {"END", "FIN"}},
    {cls, {"CLS", "NET"}},
    {truthtresh, {"TRUTHTRESH", "SEUIL"}},
    {semicolon, {";"}},
    {ask, {"ASK", "QUESTION"}},
    {colon, {":"}},
    {pop, {"POP", "PIQUE"}},
    {choices, {"CHOICES", "CHOIX"}},
    {actions, {"ACTIONS"}},
    {execute, {"EXECUTE"}},
    {plurals, {"PLURAL", "MULTIPLE"}},
    {require, {"REQUIRE", "REQUIERT"}},
    {rule, {"RULE", "REGLE"}},
    {if_, {"IF", "SI"}},
    {then, {"THEN", "ALORS"}},
    {because, {"BECAUSE", "PARCEQUE"}},
    {ou_, {"OR", "OU"}},
    {lessthan, {"<"}},
    {notequal, {"<>", "><", "~="}},
    {greathan, {">"}},
    {lessequa, {"<=", "=<"}},
    {greatequ, {">=", "=>"}},
    {open_a, {"OPENAPPEND", "OUVREECR"}},
    {open_r, {"OPENREAD", "OUVRELECT"}},
    {read, {"READ", "LIS"}},
    {close, {"CLOSE", "FERME"}},
    {nettoietout, {"RESETALL", "NETTOIETOUT"}},
    // The French spellings of these two are crossed, and existing sources rely on it.
    {fichier_a, {"FICHIERLECT", "FILE_A"}},
    {fichier_r, {"FILE_R", "FICHIERECR"}},
    {keyboard, {"KEYB", "CLAVIER"}},
    {screen, {"SCREEN", "ECRAN"}},
    {cree, {"CREATE", "CREE"}},
    {wait, {"WAIT", "ATTENDS"}},
    {call, {"CALL", "APPELLE"}},
    {active, {"ACTIVE"}},
    {desactive, {"DESACTIVE"}},
    {demon, {"DEAMON", "DEMON"}},
    {estun, {"IS_A", "EST_UN"}},
    {arolab, {"@"}},
    {parse, {"#"}},
    {notparse, {"~#"}},
    {image, {"PICTURE", "IMAGE"}},
    {edit, {"EDITEUR", "EDITOR"}},
    {rect, {"RECT"}},
    {circ, {"CIRCLE", "CERCLE"}},
    {link_img, {"ASSOC"}},
};

}  // namespace

std::optional<Jeton> mot_cle(std::string_view graphie) {
    // Built once, at the first call. The keys are views of string literals, which last as long as
    // the program.
    static const auto par_graphie = [] {
        std::unordered_map<std::string_view, Jeton> table;
        // Unused places are skipped; otherwise the empty view would become a spelling of the
        // comma, the first entry that has any.
        for (const auto& [genre, graphies] : mots_cles)
            for (const std::string_view une : graphies)
                if (!une.empty()) table.emplace(une, genre);
        return table;
    }();
    const auto trouve = par_graphie.find(graphie);
    if (trouve == par_graphie.end()) return std::nullopt;
    return trouve->second;
}

std::string_view texte_jeton(Jeton genre) {
    // str, id, real, int_ and nill have no entry, as they have no fixed spelling.
    const auto* trouve = std::ranges::find(mots_cles, genre, &MotCle::genre);
    return trouve == std::end(mots_cles) ? "" : trouve->graphies.front();
}

}  // namespace talvix
