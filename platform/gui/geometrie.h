/*
 * Sizes and rectangles in whole units; droite() and bas() lie just past the edge: gauche 10,
 * largeur 5 give 15.
 */
#pragma once

namespace talvix {

struct Taille {
    int largeur = 0;
    int hauteur = 0;
};

struct Rectangle {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;

    constexpr int droite() const { return gauche + largeur; }
    constexpr int bas() const { return haut + hauteur; }

    bool operator==(const Rectangle&) const = default;
};

}  // namespace talvix
