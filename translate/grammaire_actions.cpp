// The action statements.
#include "kb/champs.h"
#include "platform/outils.h"
#include "translate/analyseur.h"

namespace talvix {

using std::nullopt;

// clause {clause}
bool Analyseur::suite_instructions(ListeInstructions& actions) {
    // WHILEKNOWN bodies come back here through clause() and boucle(), so the source decides how
    // deep the recursion goes.
    verifie_pile();
    for (;;) {
        // A clause can fail after taking several tokens. Going back to its start lets the caller
        // look for its own end mark right after the last complete clause: "CLS FIND x ;" gives two
        // actions and leaves ";" to be read. A list without a single clause counts as a failure.
        const Position debut = reste_;
        auto action = clause();
        if (!action) {
            reste_ = debut;
            return !actions.empty();
        }
        actions.push_back(std::move(*action));
    }
}

// The forms tested here need a production of their own; whatever is left goes to action_simple(),
// with its keyword not yet taken. A leading identifier can only start an assignment, and INSERT
// takes its value directly, without "=".
std::optional<Instruction> Analyseur::clause() {
    if (NomVariable variable; attend_identificateur(variable)) return attribution(variable);
    if (NomVariable variable; accepte(Jeton::insert))
        return attend_identificateur(variable) ? valeur_attribuee(variable) : nullopt;
    if (accepte(Jeton::display)) return affichage();
    if (accepte(Jeton::whileknown)) return boucle();
    if (accepte(Jeton::visualise)) return image_visu();
    if (accepte(Jeton::close)) return cible_ferme();
    if (accepte(Jeton::fichier_r)) return Fichier{Texte(Fichier::lecture)};
    if (accepte(Jeton::fichier_a)) return Fichier{Texte(Fichier::ecriture)};
    return action_simple();
}

// A keyword, then the action's members in their order: an identifier for a variable, a string for a
// text, an integer for an integer.
template <class UneAction>
std::optional<Instruction> Analyseur::avec_operandes() {
    // action_simple() only looked at the keyword, so it is taken here.
    prend();
    UneAction action{};
    // The type of each member selects its reader. A double member, for instance, would find none
    // and not compile.
    const Selon lit{
        [&](NomVariable& variable) { return attend_identificateur(variable); },
        [&](Texte& texte) { return attend_chaine(texte); },
        [&](Entier& entier) { return attend_entier(entier); },
    };
    // The fold reads from left to right and stops at the first operand that fails. For an action
    // without members it is empty, hence true, and the keyword alone is enough. Reordering the
    // members of an action therefore changes the syntax of its statement.
    if (!std::apply([&](auto&... operande) { return (lit(operande) && ...); }, champs(action)))
        return nullopt;
    return action;
}

// Being out of line keeps the stack space of all these instantiations out of clause(), which is on
// the stack once for each nested WHILEKNOWN.
[[gnu::noinline]] std::optional<Instruction> Analyseur::action_simple() {
    switch (prochain()) {
        case Jeton::find: return avec_operandes<Find>();
        case Jeton::pop: return avec_operandes<Pop>();
        case Jeton::reset: return avec_operandes<NettoieFait>();
        case Jeton::nettoietout: return avec_operandes<Nettoietout>();
        case Jeton::chain: return avec_operandes<Chain>();
        case Jeton::active: return avec_operandes<Active>();
        case Jeton::desactive: return avec_operandes<Desactive>();
        case Jeton::loadfacts: return avec_operandes<Loadfacts>();
        case Jeton::savefacts: return avec_operandes<Savefacts>();
        case Jeton::sort: return avec_operandes<Sort>();
        case Jeton::ship: return avec_operandes<Ship>();
        case Jeton::receive: return avec_operandes<Receive>();
        case Jeton::cls: return avec_operandes<Cls>();
        case Jeton::harakiri: return avec_operandes<Harakiri>();
        case Jeton::wait: return avec_operandes<Wait>();
        case Jeton::truthtresh: return avec_operandes<Truthtresh>();
        case Jeton::keyboard: return avec_operandes<Keyboard>();
        case Jeton::screen: return avec_operandes<Screen>();
        case Jeton::read: return avec_operandes<Read>();
        case Jeton::open_r: return avec_operandes<OpenR>();
        case Jeton::open_a: return avec_operandes<OpenA>();
        case Jeton::cree: return avec_operandes<Cree>();
        case Jeton::call: return avec_operandes<Call>();
        // Also reached at the normal end of a list, on ";" or END for example. The failure
        // signalled here is thus no fault of the source by itself: suite_instructions() keeps what
        // it has read.
        default: return signale_echec(reste_, "clause");
    }
}

// After DISPLAY: identifier | string [":" "(" liste_noms ")"]
std::optional<Instruction> Analyseur::affichage() {
    if (NomVariable variable; attend_identificateur(variable)) return Disp{variable};
    Disp2 lu;
    if (!attend_chaine(lu.format)) return nullopt;
    // Without a colon the text stands alone. Once the colon is taken there is no way back to that
    // form, and the list in parentheses is required.
    if (!attend_jeton(Jeton::colon)) return DispTexte{std::move(lu.format)};
    if (!attend_jeton(Jeton::lpar) || !liste_noms(lu.variables) || !attend_jeton(Jeton::rpar)) return nullopt;
    return lu;
}

// After an identifier: "=" valeur_attribuee
std::optional<Instruction> Analyseur::attribution(NomVariable variable) {
    if (!accepte(Jeton::equal)) return signale_echec(reste_, "attribution");
    return valeur_attribuee(variable);
}

// expression_composee [integer]
std::optional<Instruction> Analyseur::valeur_attribuee(NomVariable variable) {
    auto expression = expression_composee();
    if (!expression) return nullopt;
    // The certainty is optional: "x = 3 80" gives Attribue with 80, "x = 3" gives Attribue100. The
    // expression has already taken every operator it could, so "x = 3 - 80" is a difference
    // without certainty.
    if (Certitude certitude = 0; attend_entier(certitude))
        return Attribue{variable, std::move(*expression), certitude};
    return Attribue100{variable, std::move(*expression)};
}

// After WHILEKNOWN: identifier suite_instructions END
std::optional<Instruction> Analyseur::boucle() {
    NomVariable variable;
    ListeInstructions corps;
    // END starts no clause, which is what stops suite_instructions() in front of it. The body
    // needs at least one clause, so "WHILEKNOWN x END" fails.
    if (!attend_identificateur(variable) || !suite_instructions(corps) || !attend_jeton(Jeton::end))
        return nullopt;
    return Whileknown{variable, std::move(corps)};
}

// After VISUALIZE: [PICTURE] nom_ou_chaine [integer integer [integer integer]]
std::optional<Instruction> Analyseur::image_visu() {
    const bool est_image = accepte(Jeton::image);
    Texte nom;
    if (!nom_ou_chaine(nom)) return nullopt;
    Entier x = 0, y = 0, largeur = 0, hauteur = 0;
    // Four integers must be tried before two. The other way round, "10 20 300 200" would give x =
    // 10 and y = 20, and leave 300 to be read as the start of a clause.
    if (attend_entiers({&x, &y, &largeur, &hauteur})) {
        if (est_image) return VisualiseImg2{nom, x, y, largeur, hauteur};
        return Visualise2{nom, x, y, largeur, hauteur};
    }
    if (attend_entiers({&x, &y})) {
        if (est_image) return VisualiseImg1{nom, x, y};
        return Visualise1{nom, x, y};
    }
    if (est_image) return VisualiseImg{nom};
    return Visualise{nom};
}

// After CLOSE: [PICTURE nom_ou_chaine | EDITOR string]
std::optional<Instruction> Analyseur::cible_ferme() {
    Texte nom;
    if (accepte(Jeton::image)) {
        if (!nom_ou_chaine(nom)) return nullopt;
        return CloseImg{NomImage(nom)};
    }
    // The string is looked for first, one token ahead, because accepte() would already have taken
    // EDITOR. When it is not there, the plain Close leaves everything after the keyword to the
    // next clause.
    if (prochain(1) == Jeton::str && accepte(Jeton::edit) && attend_chaine(nom)) return CloseEdit{nom};
    return Close{};
}

}  // namespace talvix
