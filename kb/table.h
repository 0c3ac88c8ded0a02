#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <forward_list>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/symbole.h"

namespace talvix {

/// A stored fact that stays valid after its removal.
template <class Fait>
using Partage = std::shared_ptr<const Fait>;

/// The facts of one kind, in order.
///
/// Each of `Cles` is a member or a function that gives a fact's key, or a range of keys, and makes an
/// index: an operation by key costs only what the facts of that key cost. Keyed operations use the
/// first index unless told otherwise.
///
/// The table may be changed in any way while lookups are open on it; see `Parcours`.
template <class TypeFait, auto... Cles>
class Table {
    struct Noeud;

    /// A fact's place in one chain: that of the whole table, or that of one key in one index.
    struct Maillon {
        Noeud* noeud = nullptr;
        std::uint32_t index = 0;
        Symbole cle = {};
        Maillon* precedent = nullptr;
        Maillon* suivant = nullptr;
    };

    struct Chaine {
        Maillon* premier = nullptr;
        Maillon* dernier = nullptr;
    };

    struct Noeud {
        explicit Noeud(TypeFait&& nouveau) : fait(std::move(nouveau)) {}

        const TypeFait fait;
        Maillon dans_la_table{this, sans_index};
        /// Most facts have one key for each index, whose link then needs no allocation of its own.
        std::array<Maillon, sizeof...(Cles)> premieres_cles;
        std::forward_list<Maillon> autres_cles;
        /// The table's share: a node keeps itself alive for as long as it is linked.
        std::shared_ptr<Noeud> soi;
    };

    struct Tous {
        bool operator()(const TypeFait&) const { return true; }
    };

    enum class Bout { tete, fin };
    static constexpr std::uint32_t sans_index = sizeof...(Cles);

public:
    using Fait = TypeFait;

    /// A lookup: a single-pass range of facts, each valid for as long as the lookup stands on it.
    ///
    /// On reaching a fact it notes that fact's successor in the table, and moves that note on when
    /// the successor is removed. So it never visits a removed fact, nor one inserted at the front, and
    /// it reaches an appended fact only if it has a successor noted then, of whatever key.
    class Parcours {
    public:
        struct Iterateur {
            using value_type = Fait;
            using difference_type = std::ptrdiff_t;

            const Fait& operator*() const { return parcours->courant_->fait; }
            Iterateur& operator++() {
                parcours->avance();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(std::default_sentinel_t) const { return !parcours->courant_; }

            Parcours* parcours;
        };

        Parcours(const Parcours&) = delete;
        Parcours& operator=(const Parcours&) = delete;
        ~Parcours() {
            Parcours** lien = &table_.ouverts_;
            while (*lien != this) lien = &(*lien)->ouvert_avant_;
            *lien = ouvert_avant_;
        }

        Iterateur begin() { return {this}; }
        std::default_sentinel_t end() const { return {}; }

        /// The fact reached, to be kept beyond the lookup.
        Partage<Fait> partage() const { return {courant_, &courant_->fait}; }

    private:
        friend Table;

        Parcours(const Table& table, std::uint32_t index, Symbole cle)
            : table_(table),
              ouvert_avant_(std::exchange(table.ouverts_, this)),
              index_(index),
              cle_(cle),
              prochain_(table.chaine(index, cle).premier) {
            avance();
        }

        void avance() {
            if (!prochain_) {
                courant_.reset();
                successeur_ = nullptr;
                return;
            }
            courant_ = prochain_->noeud->soi;
            successeur_ = courant_->dans_la_table.suivant;
            prochain_ = prochain_->suivant;
        }

        void apres_ajout_en_fin(const Maillon& ajoute) {
            if (successeur_ && !prochain_ && ajoute.index == index_ && ajoute.cle == cle_)
                prochain_ = &ajoute;
        }

        void avant_retrait(const Maillon& retire) {
            if (successeur_ == &retire) successeur_ = retire.suivant;
            if (prochain_ == &retire) prochain_ = retire.suivant;
        }

        const Table& table_;
        Parcours* ouvert_avant_;
        std::uint32_t index_;
        Symbole cle_;
        const Maillon* prochain_;
        const Maillon* successeur_ = nullptr;
        std::shared_ptr<const Noeud> courant_;
    };

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() { vide_genre(); }

    bool est_vide() const { return !tous_.premier; }

    /// Differs after every change, so that what is derived from the table can be kept until then.
    std::uint64_t version() const { return version_; }

    void ajoute_en_fin(Fait fait) { insere(std::move(fait), Bout::fin); }
    void insere_en_tete(Fait fait) { insere(std::move(fait), Bout::tete); }

    Parcours parcourt() const { return {*this, sans_index, {}}; }
    Parcours cherche(Symbole cle, std::uint32_t index = 0) const { return {*this, index, cle}; }

    /// The first fact that is accepted, or null. It is good until the table next changes.
    template <std::predicate<const Fait&> Accepte = Tous>
    const Fait* trouve(Accepte accepte = {}) const {
        return fait_de(premier(tous_, accepte));
    }
    template <std::predicate<const Fait&> Accepte = Tous>
    const Fait* trouve(Symbole cle, Accepte accepte = {}) const {
        return fait_de(premier(chaine(0, cle), accepte));
    }

    /// Takes out the first fact that is accepted, or gives null. A loop over it reaches every fact
    /// that is appended before the loop ends.
    template <std::predicate<const Fait&> Accepte = Tous>
    Partage<Fait> retire_premier(Accepte accepte = {}) {
        return extrait(premier(tous_, accepte));
    }
    template <std::predicate<const Fait&> Accepte = Tous>
    Partage<Fait> retire_premier(Symbole cle, Accepte accepte = {}) {
        return extrait(premier(chaine(0, cle), accepte));
    }

    /// Removes every fact that is accepted; they are asked in order.
    template <std::predicate<const Fait&> Accepte>
    void retire(Accepte accepte) {
        retire_de(tous_, accepte);
    }
    template <std::predicate<const Fait&> Accepte = Tous>
    void retire(Symbole cle, Accepte accepte = {}) {
        retire_de(chaine(0, cle), accepte);
    }

    void vide_genre() { retire(Tous{}); }

private:
    const Chaine& chaine(std::uint32_t index, Symbole cle) const {
        return index == sans_index ? tous_ : index_[index].lit(cle);
    }
    Chaine& chaine_de(const Maillon& maillon) {
        return maillon.index == sans_index ? tous_ : index_[maillon.index][maillon.cle];
    }

    static Noeud* premier(const Chaine& chaine, const auto& accepte) {
        for (const Maillon* maillon = chaine.premier; maillon; maillon = maillon->suivant)
            if (accepte(maillon->noeud->fait)) return maillon->noeud;
        return nullptr;
    }

    static const Fait* fait_de(const Noeud* noeud) { return noeud ? &noeud->fait : nullptr; }

    void insere(Fait&& fait, Bout bout) {
        auto partage = std::make_shared<Noeud>(std::move(fait));
        Noeud& noeud = *partage;
        noeud.soi = std::move(partage);
        lie(noeud.dans_la_table, bout);
        [[maybe_unused]] std::uint32_t index = 0;
        (indexe(noeud, index++, std::invoke(Cles, noeud.fait), bout), ...);
        ++version_;
    }

    void indexe(Noeud& noeud, std::uint32_t index, Symbole cle, Bout bout) {
        const Chaine& de_la_cle = index_[index][cle];
        const Maillon* voisin = bout == Bout::tete ? de_la_cle.premier : de_la_cle.dernier;
        if (voisin && voisin->noeud == &noeud) return;  // The fact gives this key twice.
        Maillon& premiere = noeud.premieres_cles[index];
        Maillon& maillon = premiere.noeud ? noeud.autres_cles.emplace_front() : premiere;
        maillon = {&noeud, index, cle};
        lie(maillon, bout);
    }

    void indexe(Noeud& noeud, std::uint32_t index, std::ranges::range auto&& cles, Bout bout) {
        for (const Symbole cle : cles) indexe(noeud, index, cle, bout);
    }

    void lie(Maillon& maillon, Bout bout) {
        Chaine& sienne = chaine_de(maillon);
        if (bout == Bout::tete)
            maillon.suivant = sienne.premier;
        else
            maillon.precedent = sienne.dernier;
        (maillon.precedent ? maillon.precedent->suivant : sienne.premier) = &maillon;
        (maillon.suivant ? maillon.suivant->precedent : sienne.dernier) = &maillon;
        if (bout == Bout::tete) return;
        for (Parcours* ouvert = ouverts_; ouvert; ouvert = ouvert->ouvert_avant_)
            ouvert->apres_ajout_en_fin(maillon);
    }

    void delie(const Maillon& maillon) {
        for (Parcours* ouvert = ouverts_; ouvert; ouvert = ouvert->ouvert_avant_)
            ouvert->avant_retrait(maillon);
        Chaine& sienne = chaine_de(maillon);
        (maillon.precedent ? maillon.precedent->suivant : sienne.premier) = maillon.suivant;
        (maillon.suivant ? maillon.suivant->precedent : sienne.dernier) = maillon.precedent;
    }

    Partage<Fait> extrait(Noeud* noeud) {
        if (!noeud) return nullptr;
        delie(noeud->dans_la_table);
        for (const Maillon& maillon : noeud->premieres_cles)
            if (maillon.noeud) delie(maillon);
        for (const Maillon& maillon : noeud->autres_cles) delie(maillon);
        ++version_;
        return {std::move(noeud->soi), &noeud->fait};
    }

    void retire_de(const Chaine& chaine, auto& accepte) {
        for (const Maillon* maillon = chaine.premier; maillon;) {
            Noeud* noeud = std::exchange(maillon, maillon->suivant)->noeud;
            if (accepte(noeud->fait)) extrait(noeud);
        }
    }

    Chaine tous_;
    std::array<ParSymbole<Chaine>, sizeof...(Cles)> index_;
    std::uint64_t version_ = 0;
    /// The newest of the open lookups, each of which leads to the one opened before it.
    mutable Parcours* ouverts_ = nullptr;
};

}  // namespace talvix
