/*
 * Carries out the user's commands on facts and rules by way of list boxes, an input box and text
 * editors. The choices come back as positions, so each command keeps the list of names it showed
 * and uses it to find the item again. Cancelling a box changes nothing.
 */
#include "consult/commandes_faits.h"

#include "kb/texte_regles.h"
#include "kb/textes.h"

namespace talvix {
namespace {

Texte ligne_fait(const Fait& fait) {
    return formate("% = % CNF %\n", fait.variable, texte_de_valeur(fait.couple.valeur),
                   fait.couple.certitude);
}

}  // namespace

void montre_base_faits(const BaseTravail& travail, VuesTextes& textes) {
    Texte liste;
    for (const Fait& fait : travail.fait.parcourt()) liste += ligne_fait(fait);
    textes.montre_texte_editeur(liste);
}

void voir_regle(const BaseConnaissances& base, Boites& boites, VuesTextes& textes) {
    ListeChaines noms;
    for (const Rule& regle : base.rule.parcourt()) noms.push_back(regle.nom_regle.texte());
    const auto choix = boites.choix_liste("Règles"_t, noms);
    if (!choix) return;
    // The rule is found again by name, so rules that share a name all lead to the same one.
    const Rule* regle = base.rule.trouve(Symbole(noms[*choix]));
    if (!regle) return;
    if (const auto texte = texte_declaration(*regle)) textes.montre_texte_editeur(*texte);
}

void supprime_fait(BaseTravail& travail, Boites& boites) {
    ListeChaines noms;
    for (const Fait& fait : travail.fait.parcourt()) noms.push_back(fait.variable.texte());
    // A variable may have several facts but is listed once. The shortened list replaces the full
    // one, so the chosen position matches what was shown.
    noms = sans_doublons(noms);
    if (const auto choix = boites.choix_liste("Variables", noms)) travail.fait.retire(Symbole(noms[*choix]));
}

void ajoute_fait(Moteur& moteur, Boites& boites) {
    if (const auto nom = boites.saisie_texte("Nom", "Nom de la variable", ""))
        moteur.demande_valeur(NomVariable(*nom), formate("Valeur de %", *nom));
}

}  // namespace talvix
