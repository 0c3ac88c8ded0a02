#pragma once

#include "platform/gui/dialogues.h"
#include "platform/qt/cadre_qt.h"

namespace talvix::qt {

class DialoguesQt final : public Dialogues {
public:
    explicit DialoguesQt(CadreQt& cadre) : cadre_(cadre) {}

    std::unique_ptr<Dialogue> cree_dialogue(const DescriptionDialogue& description,
                                            GestionnaireDialogue gestionnaire) override;
    void attente_evenements(const std::function<bool()>& condition) override;

    /// Nominal: texts are measured in the real font, and the layout grows to fit them.
    Taille unites_dialogue() const override { return {8, 16}; }
    Taille taille_ecran() const override;
    int taille_texte(std::string_view ligne) const override;

private:
    CadreQt& cadre_;
};

}  // namespace talvix::qt
