#include "kb/bases.h"

#include <algorithm>
#include <vector>

namespace talvix {
namespace {

template <class Option>
const Option* option_stockee(const Table<Option>& options, CleOption cle) {
    return options.trouve([&](const Option& option) { return option.cle == cle; });
}

template <class Option>
void remplace_option(Table<Option>& options, CleOption cle, ValeurOption valeur) {
    options.retire([&](const Option& option) { return option.cle == cle; });
    options.insere_en_tete({cle, valeur});
}

template <class Genre>
const Genre* de_genre(const std::optional<ValeurOption>& valeur) {
    return valeur ? std::get_if<Genre>(&*valeur) : nullptr;
}

template <class Choix>
std::optional<Choix> en_choix(const std::optional<ValeurOption>& valeur) {
    if (const auto* dg = de_genre<Dg>(valeur)) return Choix{dg->bouton};
    return std::nullopt;
}

std::optional<bool> en_booleen(const std::optional<ValeurOption>& valeur) {
    if (const auto* b = de_genre<B>(valeur)) return b->booleen == 1;
    return std::nullopt;
}

}  // namespace

void BaseConnaissances::vide_base() {
    pour_chaque_genre(*this, [](auto& table) { table.vide_genre(); });
    origine.clear();
    incomplete = false;
    fraichement_traduite = false;
}

std::optional<ValeurOption> BaseConnaissances::lit_option(CleOption cle) const {
    if (const auto* option = option_stockee(bd_option, cle)) return option->valeur;
    switch (cle) {
        case CleOption::methode: return Dg{static_cast<Entier>(Methode::prob)};
        case CleOption::navigation: return Dg{static_cast<Entier>(Navigation::a_vue)};
        case CleOption::seuil: return I{0};
        case CleOption::trace: return B{0};
        default: return std::nullopt;
    }
}

void BaseConnaissances::fixe_option(CleOption cle, ValeurOption valeur) {
    remplace_option(bd_option, cle, valeur);
}

std::optional<Methode> BaseConnaissances::methode() const {
    return en_choix<Methode>(lit_option(CleOption::methode));
}

std::optional<Navigation> BaseConnaissances::navigation() const {
    return en_choix<Navigation>(lit_option(CleOption::navigation));
}

std::optional<Entier> BaseConnaissances::seuil() const {
    const auto valeur = lit_option(CleOption::seuil);
    if (const auto* i = de_genre<I>(valeur)) return i->entier;
    return std::nullopt;
}

std::optional<bool> BaseConnaissances::trace() const { return en_booleen(lit_option(CleOption::trace)); }

void BaseTravail::efface_base_travail() {
    plural.vide_genre();
    choices.vide_genre();
    action.vide_genre();
    fait.vide_genre();
    selectionnee.vide_genre();
    actif.vide_genre();
}

void BaseTravail::fixe_actif(std::string_view domaine, bool est_actif) {
    actif.retire([&](const Actif& ancien) { return ancien.domaine == domaine; });
    if (est_actif) actif.insere_en_tete({Texte(domaine)});
}

void BaseTravail::trie_faits_variable(NomVariable variable) {
    if (!est_plurielle(variable)) return;
    std::vector<Couple> couples;
    for (const Fait& ancien : fait.cherche(variable)) couples.push_back(ancien.couple);
    std::ranges::stable_sort(couples, std::greater{}, &Couple::certitude);
    fait.retire(variable);
    for (const Couple& couple : couples) fait.ajoute_en_fin({variable, couple});
}

std::optional<ValeurOption> BaseTravail::lit_option_traduction(CleOption cle) const {
    if (const auto* option = option_stockee(op_rultran, cle)) return option->valeur;
    if (cle == CleOption::controle_induction) return B{0};
    return std::nullopt;
}

void BaseTravail::fixe_option_traduction(CleOption cle, ValeurOption valeur) {
    remplace_option(op_rultran, cle, valeur);
}

std::optional<bool> BaseTravail::controle_induction() const {
    return en_booleen(lit_option_traduction(CleOption::controle_induction));
}

}  // namespace talvix
