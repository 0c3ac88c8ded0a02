#pragma once

#include <string_view>

namespace talvix {

/// The message window, which keeps its last lines whether it is shown or not.
class FenetreMessages {
public:
    virtual ~FenetreMessages() = default;

    /// Continues the last line.
    virtual void ajoute_message(std::string_view texte) = 0;
    virtual void efface_messages() = 0;

    /// Starts a new line.
    void msg_ligne(std::string_view texte) {
        ajoute_message("\n");
        ajoute_message(texte);
    }
};

}  // namespace talvix
