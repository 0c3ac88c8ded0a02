/*
 * Puts an indexed table and a plain list through the same random insertions, removals and
 * iterations, and compares them after each step whose slot holds an open iteration. The list model
 * states the expected rules; both sides keep up to four iterations open at once, under the same
 * ranks. The seed is fixed, so a failure comes back at the same step.
 */
#include "kb/table.h"

#include <algorithm>
#include <list>
#include <optional>
#include <random>

#include <gtest/gtest.h>

namespace talvix {
namespace {

struct Element {
    int numero;
    std::vector<Symbole> cles;

    bool repond_a(std::optional<Symbole> cle) const { return !cle || std::ranges::count(cles, *cle) > 0; }
};

using TableDEssai = Table<Element, &Element::cles>;

/// The rules of iteration, on a list without any index.
struct Modele {
    using Place = std::list<Element>::iterator;
    // successeur is the element to look at next, so the current one has already been passed and
    // may be removed freely.
    struct Parcours {
        std::optional<Symbole> cle;
        Place successeur;
    };

    // Steps past elements that lack the key. Once successeur is end() it stays there: what is
    // appended afterwards is not met, nor is anything inserted at the head.
    std::optional<int> avance(Parcours& parcours) {
        while (parcours.successeur != elements.end()) {
            const Element& atteint = *parcours.successeur++;
            if (atteint.repond_a(parcours.cle)) return atteint.numero;
        }
        return std::nullopt;
    }

    std::optional<int> retire_premier(const auto& accepte) {
        const Place place = std::ranges::find_if(elements, accepte);
        if (place == elements.end()) return std::nullopt;
        // Erasing a list node invalidates the iterators on it, so an iteration about to reach it
        // moves on first.
        for (Parcours& parcours : ouverts)
            if (parcours.successeur == place) ++parcours.successeur;
        const int numero = place->numero;
        elements.erase(place);
        return numero;
    }

    std::list<Element> elements;
    std::array<Parcours, 4> ouverts;
};

struct Ouvert {
    Ouvert(const TableDEssai& table, std::optional<Symbole> cle)
        : parcours(cle ? table.cherche(*cle) : table.parcourt()) {}

    std::optional<int> courant() {
        return parcours.begin() == parcours.end() ? std::nullopt : std::optional((*parcours.begin()).numero);
    }

    TableDEssai::Parcours parcours;
};

TEST(Table, SeComporteCommeUneListeSousDesOperationsAuHasard) {
    const Symbole cles[] = {Symbole("a"), Symbole("b"), Symbole("c")};
    std::mt19937 hasard(1);
    TableDEssai table;
    Modele modele;
    std::array<std::unique_ptr<Ouvert>, 4> ouverts;
    std::array<std::optional<int>, 4> attendus;

    for (int etape = 0; etape < 200'000; ++etape) {
        const Symbole cle = cles[hasard() % 3];
        // One element in three gets two keys, and the second may equal the first; a lookup must
        // still meet such an element once.
        const Element nouveau{etape, hasard() % 3 ? std::vector{cle} : std::vector{cle, cles[hasard() % 3]}};
        const std::size_t rang = hasard() % 4;
        const auto un_sur_trois = [&](const Element& element) { return element.numero % 3 == etape % 3; };
        switch (hasard() % 12) {
            case 0:
            case 1:
                table.ajoute_en_fin(nouveau);
                modele.elements.push_back(nouveau);
                break;
            case 2:
                table.insere_en_tete(nouveau);
                modele.elements.push_front(nouveau);
                break;
            case 3:
            case 4: {
                const auto retire = table.retire_premier(cle, un_sur_trois);
                ASSERT_EQ(retire ? std::optional(retire->numero) : std::nullopt,
                          modele.retire_premier(
                              [&](const Element& e) { return e.repond_a(cle) && un_sur_trois(e); }));
                break;
            }
            case 5: {
                // One time in eight everything goes: a_vider is then empty, and the model's
                // predicate accepts each element.
                const auto a_vider = hasard() % 8 ? std::optional(cle) : std::nullopt;
                a_vider ? table.retire(cle) : table.vide_genre();
                while (modele.retire_premier([&](const Element& e) { return e.repond_a(a_vider); })) {
                }
                break;
            }
            case 6:
            case 7:
                modele.ouverts[rang] = {hasard() % 4 ? std::optional(cle) : std::nullopt,
                                        modele.elements.begin()};
                ouverts[rang] = std::make_unique<Ouvert>(table, modele.ouverts[rang].cle);
                // The table's iteration stands on its first match as soon as it is opened, so the
                // model takes one step.
                attendus[rang] = modele.avance(modele.ouverts[rang]);
                break;
            default:
                // Empty both for a rank never opened, whose pointer is null, and for an iteration
                // that has ended.
                if (!attendus[rang]) break;
                ++ouverts[rang]->parcours.begin();
                attendus[rang] = modele.avance(modele.ouverts[rang]);
        }
        // Also shows that the fact which a lookup stands on outlives its removal.
        if (ouverts[rang]) {
            ASSERT_EQ(ouverts[rang]->courant(), attendus[rang]) << "step " << etape;
        }
    }
}

}  // namespace
}  // namespace talvix
