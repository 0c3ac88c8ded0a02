// The tokens of the rule language.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/nombres.h"
#include "platform/symbole.h"

namespace talvix {

// clang-format off
enum class Jeton {
    coma, and_, lpar, somme, rpar, minus, fois, quot, paquet, else_,
    str, id, real, int_,
    find, harakiri, insert, display, equal, reset, chain, loadfacts, savefacts, visualise, info, sort,
    ship, receive, whileknown, end, cls, truthtresh, semicolon, ask, colon, pop, choices, actions,
    execute, plurals, require, rule, if_, then, because, ou_, lessthan, notequal, greathan, lessequa,
    greatequ, open_a, open_r, read, close, nettoietout, fichier_a, fichier_r, keyboard, screen, cree,
    wait, call, active, desactive, demon, estun, arolab, parse, notparse, image, edit, rect, circ, link_img,
    /// Never scanned: what the parser sees at the end of the text.
    nill,
};
// clang-format on

/// A token at its place in the text.
struct Lexeme {
    Jeton genre;
    Entier position;
    /// Of an identifier or a string.
    Symbole texte = {};
    /// Of an integer or a real.
    double nombre = 0;
};

using ListeJetons = std::vector<Lexeme>;

/// The keyword or operator with exactly that spelling.
std::optional<Jeton> mot_cle(std::string_view graphie);

/// The first spelling of a keyword or operator.
std::string_view texte_jeton(Jeton genre);

}  // namespace talvix
