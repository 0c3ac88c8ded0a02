#pragma once

#include <memory>
#include <string_view>

#include "platform/gui/boites.h"
#include "platform/gui/dialogues.h"
#include "platform/gui/fenetres.h"
#include "platform/gui/imprimante.h"
#include "platform/gui/messages.h"

namespace talvix {

/// The viewer of the help files that are built into the program.
class Aide {
public:
    virtual ~Aide() = default;

    virtual void ouvre_aide_sommaire(std::string_view fichier) = 0;
    virtual void ouvre_aide_contexte(std::string_view fichier, int contexte) = 0;
};

/// The whole GUI layer. Only the shell sees it in one piece; the other layers get the part they need.
class Interface {
public:
    virtual ~Interface() = default;

    virtual Cadre& cadre() = 0;
    virtual FenetreMessages& messages() = 0;
    virtual Boites& boites() = 0;
    virtual Dialogues& dialogues() = 0;
    virtual PressePapiers& presse_papiers() = 0;
    virtual Imprimante& imprimante() = 0;
    virtual Aide& aide() = 0;

    virtual std::unique_ptr<Formulaire> dialogue_ressource(const DescriptionDialogue& description) = 0;
};

}  // namespace talvix
