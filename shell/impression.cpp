/*
 * Lays a text out in lines of at most 80 characters and sends it to a printer page by page.
 * imprime_texte opens the print job first, because the layout is computed from the job's own
 * measurements, then hands imprime_page one page's share of the lines at a time. An empty text
 * opens and ends a job without a page.
 */
#include "shell/impression.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/formate.h"

namespace talvix {
namespace {

constexpr std::size_t largeur_ligne = 80;

Texte developpe_tabulations(std::string_view ligne, std::size_t tabulation) {
    Texte developpee;
    for (const char c : ligne) {
        // A tab adds at least one space: with stops of 8, two characters gain 6 spaces and eight
        // gain 8. The stop is a divisor, so it must not be zero.
        if (c == '\t')
            developpee.append(tabulation - developpee.size() % tabulation, ' ');
        else
            developpee += c;
    }
    return developpee;
}

/// A line of exactly the full width gets a continuation too, which holds the marker alone.
std::vector<Texte> lignes_a_imprimer(std::string_view texte, std::size_t tabulation) {
    std::vector<Texte> lignes;
    while (!texte.empty()) {
        const std::string_view source = texte.substr(0, texte.find('\n'));
        // The minimum covers a last line without a newline, where one more character would pass
        // the end.
        texte.remove_prefix(std::min(source.size() + 1, texte.size()));
        Texte ligne = developpe_tabulations(source, tabulation);
        // 100 characters give a line of 80, then "==>" followed by the other 20.
        for (; ligne.size() >= largeur_ligne; ligne.replace(0, largeur_ligne, "==>"))
            lignes.push_back(ligne.substr(0, largeur_ligne));
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

/// In the printer's dots: half-inch margins, and type of 10 points on paper.
struct MiseEnPage {
    explicit MiseEnPage(const MesuresPage& page)
        : gauche(page.points_par_pouce_x / 2), haut(page.points_par_pouce_y / 2) {
        const double echelle = static_cast<double>(page.points_par_pouce_y) / page.points_par_pouce_ecran;
        const double hauteur_ligne = 15 * echelle;
        // One inch goes to the margins and two lines to the heading. With 600 dots per inch on
        // paper, 96 on screen and a height of 6600, a line takes 93.75 dots and 62 lines fit.
        const auto lignes = static_cast<int>((page.hauteur - page.points_par_pouce_y) / hauteur_ligne - 2);
        if (lignes <= 0) throw Erreur(CodeErreur::page_trop_petite);
        police = {"Arial", static_cast<int>(std::lround(10 * echelle))};
        haut_du_corps = static_cast<int>(2 * hauteur_ligne + haut);
        interligne = static_cast<int>(hauteur_ligne);
        lignes_par_page = static_cast<std::size_t>(lignes);
    }

    int gauche;
    int haut;
    Police police;
    int haut_du_corps;
    int interligne;
    std::size_t lignes_par_page;
};

void imprime_page(Impression& impression, const MiseEnPage& page, std::string_view en_tete,
                  std::span<const Texte> corps) {
    impression.dessine_texte(page.gauche, page.haut, en_tete);
    for (int y = page.haut_du_corps; const Texte& ligne : corps) {
        if (!ligne.empty()) impression.dessine_texte(page.gauche, y, ligne);
        y += page.interligne;
    }
}

}  // namespace

void imprime_texte(Imprimante& imprimante, const Chemin& nom, std::string_view texte,
                   std::size_t tabulation) {
    const auto impression = imprimante.debut_impression(formate("Impression de %", nom));
    const MiseEnPage page(impression->mesures());
    const std::vector<Texte> lignes = lignes_a_imprimer(texte, tabulation);
    std::span reste(lignes);
    for (int numero = 1; !reste.empty(); ++numero) {
        // A page that cannot start abandons the job without fin_impression.
        if (!impression->debut_page(page.police)) return;
        const auto corps = reste.first(std::min(page.lignes_par_page, reste.size()));
        imprime_page(*impression, page, formate("%s  Page -%d-", nom, en_entier(numero)), corps);
        reste = reste.subspan(corps.size());
    }
    impression->fin_impression();
}

}  // namespace talvix
