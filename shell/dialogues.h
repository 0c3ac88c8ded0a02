// The modal dialogs of the menus. None changes anything before "OK".
#pragma once

#include "kb/base_fichier.h"
#include "kb/bases.h"
#include "platform/gui/interface.h"
#include "translate/controles.h"

namespace talvix {

/// The engine's four settings. They are part of the base, so "OK" marks it modified.
void dialogue_options_expert(Interface& interface, BaseConnaissances& base, BaseFichier& base_fichier);

/// Whether induction compares the lines of a table.
void dialogue_options_traduction(Interface& interface, BaseTravail& travail);

/// Asks for the parameters of the architecture check, and runs it.
void dialogue_controle(Interface& interface, Controles& controles);

void dialogue_a_propos(Interface& interface);

}  // namespace talvix
