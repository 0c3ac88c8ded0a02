// The commands that let the user look at the facts and rules, and change the facts.
#pragma once

#include "consult/moteur.h"

namespace talvix {

/// Lists every fact in a new editor.
void montre_base_faits(const BaseTravail& travail, VuesTextes& textes);

/// Shows the rule chosen from a list as rule text, if it has one.
void voir_regle(const BaseConnaissances& base, Boites& boites, VuesTextes& textes);

/// Removes the facts of the variable chosen from a list; no demon runs.
void supprime_fait(BaseTravail& travail, Boites& boites);

/// Asks for a variable's name, then for its value as a consultation would.
void ajoute_fait(Moteur& moteur, Boites& boites);

}  // namespace talvix
