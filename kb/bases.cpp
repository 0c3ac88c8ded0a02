/*
 * Empties the base and the working state, and gives access to the settings kept in option tables.
 * Each reader passes a default to lit_option, whose type also fixes the kind of value expected. A
 * setting never stored thus gives its default, while one of the wrong kind gives no value, and
 * callers must handle that case.
 */
#include "kb/bases.h"

#include <list>

namespace talvix {
namespace {

/// The first stored value of a setting, or else its default. Null if the stored value is of another
/// kind than the default.
template <class Option, class Genre>
const Genre* lit_option(const Table<Option>& options, CleOption cle, const Genre& defaut) {
    // The result points into the table or at the default itself, so the default must outlive the
    // call, as the constants below do. The readers copy the value at once.
    const Option* stockee = options.trouve([&](const Option& option) { return option.cle == cle; });
    return stockee ? std::get_if<Genre>(&stockee->valeur) : &defaut;
}

template <class Option>
void remplace_option(Table<Option>& options, CleOption cle, ValeurOption valeur) {
    // Removing every older value first leaves one option per key, whichever value lit_option would
    // have met first.
    options.retire([&](const Option& option) { return option.cle == cle; });
    options.insere_en_tete({cle, valeur});
}

constexpr Dg methode_par_defaut{static_cast<Entier>(Methode::prob)};
constexpr Dg navigation_par_defaut{static_cast<Entier>(Navigation::a_vue)};
constexpr I seuil_par_defaut{0};
constexpr B non{0};

}  // namespace

void BaseConnaissances::vide_base() {
    pour_chaque_genre(*this, [](auto& table) { table.vide_genre(); });
    origine.clear();
    fichiers.clear();
    incomplete = false;
    fraichement_traduite = false;
}

void BaseConnaissances::fixe_option(CleOption cle, ValeurOption valeur) {
    remplace_option(bd_option, cle, valeur);
}

std::optional<Methode> BaseConnaissances::methode() const {
    const Dg* option = lit_option(bd_option, CleOption::methode, methode_par_defaut);
    return option ? std::optional(Methode{option->bouton}) : std::nullopt;
}

std::optional<Navigation> BaseConnaissances::navigation() const {
    const Dg* option = lit_option(bd_option, CleOption::navigation, navigation_par_defaut);
    return option ? std::optional(Navigation{option->bouton}) : std::nullopt;
}

std::optional<Entier> BaseConnaissances::seuil() const {
    const I* option = lit_option(bd_option, CleOption::seuil, seuil_par_defaut);
    return option ? std::optional(option->entier) : std::nullopt;
}

std::optional<bool> BaseConnaissances::trace() const {
    const B* option = lit_option(bd_option, CleOption::trace, non);
    // Only 1 means true; any other number reads as false.
    return option ? std::optional(option->booleen == 1) : std::nullopt;
}

// The translation options in op_rultran are not among the tables emptied, so they survive the
// loading of another base.
void BaseTravail::efface_base_travail() {
    plural.vide_genre();
    choices.vide_genre();
    action.vide_genre();
    fait.vide_genre();
    selectionnee.vide_genre();
    actif.vide_genre();
}

void BaseTravail::fixe_actif(std::string_view domaine, bool est_actif) {
    // Removing first keeps a domain from being listed twice, which would make enumere_candidats
    // select its rules twice. The domain activated last comes first, and so do its rules.
    actif.retire([&](const Actif& ancien) { return ancien.domaine == domaine; });
    if (est_actif) actif.insere_en_tete({Texte(domaine)});
}

// Puts the surest values first: certainties 40, 90, 40 become 90, 40, 40, the equal ones in their
// former order. The couples are copied out because the facts are removed before they are added
// again.
void BaseTravail::trie_faits_variable(NomVariable variable) {
    if (!est_plurielle(variable)) return;
    std::list<Couple> couples;
    for (const Fait& ancien : fait.cherche(variable)) couples.push_back(ancien.couple);
    couples.sort([](const Couple& a, const Couple& b) { return a.certitude > b.certitude; });  // Stable.
    fait.retire(variable);
    for (const Couple& couple : couples) fait.ajoute_en_fin({variable, couple});
}

void BaseTravail::fixe_option_traduction(CleOption cle, ValeurOption valeur) {
    remplace_option(op_rultran, cle, valeur);
}

// False as long as the option has not been set, and no value if it was stored as another kind.
std::optional<bool> BaseTravail::controle_induction() const {
    const B* option = lit_option(op_rultran, CleOption::controle_induction, non);
    return option ? std::optional(option->booleen == 1) : std::nullopt;
}

}  // namespace talvix
