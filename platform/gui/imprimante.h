#pragma once

#include <memory>
#include <string_view>

#include "platform/gui/fenetres.h"

namespace talvix {

struct MesuresPage {
    int points_par_pouce_x;
    int points_par_pouce_y;
    /// The printable height, in the printer's dots.
    int hauteur;
    /// A font's points become dots at this resolution, not at the printer's.
    int points_par_pouce_ecran;
};

/// A print job with its cancel box. Destroying it before `fin_impression` drops the job.
class Impression {
public:
    virtual ~Impression() = default;

    virtual MesuresPage mesures() const = 0;

    /// False if the user has cancelled the job.
    virtual bool debut_page(Police police) = 0;
    /// (x, y), in the printer's dots, is the top left corner of the text's line, not its baseline.
    virtual void dessine_texte(int x, int y, std::string_view texte) = 0;
    virtual void fin_impression() = 0;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;

    /// Starts a job on the default printer; without one it raises an error.
    virtual std::unique_ptr<Impression> debut_impression(std::string_view titre) = 0;
};

}  // namespace talvix
