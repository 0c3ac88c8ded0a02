#pragma once

#include <list>
#include <memory>
#include <optional>

#include "consult/vues.h"
#include "kb/base_fichier.h"
#include "platform/gui/boites.h"
#include "platform/gui/fenetres.h"
#include "translate/editeurs_source.h"

namespace talvix {

/// The editor windows, each with its file and the text that the file was last known to hold.
class Editeurs final : public VuesTextes, public EditeursSource {
public:
    enum class SiAbsent { demander, ouvrir_vide };

    Editeurs(Cadre& cadre, Boites& boites, BaseFichier& base_fichier)
        : cadre_(cadre), boites_(boites), base_fichier_(base_fichier) {}

    /// Brings the file's editor forward, or opens one. No file is created before it is saved.
    void ouvre_editeur(const Chemin& fichier, SiAbsent si_absent);

    /// False, after a note that says so, while "Nouvel éditeur" has used up its default names: until a
    /// text shown under a default name or closing all the editors starts the numbers again.
    bool reste_des_noms();

    /// Opens an empty editor under the next default name.
    void nouvel_editeur(std::string_view extension);

    // These do nothing when the current document is not an editor.
    void sauve_editeur();
    void sauve_editeur_sous(const Chemin& fichier);
    std::optional<Chemin> fichier_courant();

    FenetreEditeur* editeur_courant() override;
    void remplace_texte_editeur(const Chemin& fichier, std::string_view texte) override;

    void montre_texte_editeur(std::string_view texte) override;
    void montre_fichier_editeur(const Chemin& fichier) override;
    bool ferme_editeur_fichier(const Chemin& fichier) override;
    void ferme_editeurs() override;

private:
    struct EditWindow {
        Chemin fichier;
        /// Empty for a text that was never written.
        Texte texte_sauve;
        std::unique_ptr<FenetreEditeur> fenetre;
    };
    using Registre = std::list<EditWindow>;
    using Editeur = Registre::iterator;

    /// Both give the end of the registry when there is none.
    Editeur courant();
    Editeur cherche_editeur_fichier(const Chemin& fichier);

    void cree_fenetre_editeur(const Chemin& fichier, std::string_view texte, std::string_view texte_sauve);
    void detruit(Editeur editeur);
    std::optional<Chemin> nom_par_defaut(std::string_view extension);

    // Each of these shows its own error box when it fails.
    std::optional<Texte> lit(const Chemin& fichier, std::string_view probleme);
    bool ecrit(Editeur editeur, const Chemin& fichier);
    bool ferme_editeur(Editeur editeur);
    void boite_erreur(std::string_view texte, const std::exception& cause);

    Cadre& cadre_;
    Boites& boites_;
    BaseFichier& base_fichier_;
    /// The oldest first; saving an editor moves it to the end.
    Registre registre_;
    int prochain_numero_ = 0;
};

}  // namespace talvix
