#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "consult/moteur.h"
#include "kb/base_fichier.h"
#include "kb/ecriture_termes.h"
#include "kb/textes.h"
#include "platform/ecriture.h"
#include "tests/outils/dossier.h"
#include "tests/outils/utilisateur.h"
#include "translate/traduction.h"

namespace talvix::test {

inline constexpr auto echap = Utilisateur::echap;
inline constexpr auto fin = "[Expert] Séquence d'actions terminée !";

// Settings, as lines of a compiled base.
inline const std::string avec_trace = "bd_option(4,b(1))\n";
inline const std::string en_stricte = "bd_option(2,dg(10016))\n";
inline const std::string en_minimale = "bd_option(2,dg(10018))\n";

/// The text of the compiled base that a source gives, or its error; both in UTF-8.
inline std::string compile(std::string_view source) {
    BaseConnaissances base;
    BaseListes listes;
    if (const auto erreur = traduit_source(depuis_utf8(source), base, listes))
        return vers_utf8(formate("% @%", joint_liste(" + ", erreur->messages), erreur->position));
    return vers_utf8(ecrit_base(base));
}

/// Everything below the shell, in a temporary folder, in front of a scripted user.
struct Seance {
    DossierTemporaire dossier;
    BaseConnaissances base;
    BaseTravail travail;
    Utilisateur utilisateur{travail};
    Fichiers fichiers{utilisateur};
    Chemin titre;
    BaseFichier base_fichier{base, travail, utilisateur, [this](const Chemin& nom) { titre = nom; }};
    Moteur moteur{base, travail, {utilisateur, utilisateur, utilisateur, fichiers, utilisateur, utilisateur}};

    bool charge_fichier(const std::string& nom) {
        utilisateur.gestes.emplace_front(nom);
        return base_fichier.charge_base();
    }

    /// Compiles a source into a file, after some lines written by hand, and loads that file.
    void charge(std::string_view source, const std::string& lignes = "") {
        const std::string compilee = compile(source);
        ecrit_octets("base.kbs", depuis_utf8(lignes + compilee));
        ASSERT_TRUE(charge_fichier("base.kbs")) << compilee.substr(0, 200);
    }

    /// What the user sees of a consultation, but for the note at its end.
    Lignes go(std::deque<Utilisateur::Geste> gestes = {}) {
        utilisateur.gestes = std::move(gestes);
        moteur.lance_expertise();
        Lignes vu = utilisateur.vu();
        EXPECT_EQ(vu.back(), fin);
        vu.pop_back();
        return vu;
    }

    int erreur_de_go() {
        return numero_erreur([&] { moteur.lance_expertise(); });
    }

    /// The fact base in its order, as "x=rouge/80 y=3/100"; or one variable's part of it.
    std::string faits(std::string_view variable = "") const {
        ListeChaines textes;
        for (const Fait& fait : travail.fait.parcourt())
            if (variable.empty() || fait.variable.texte() == variable)
                textes.push_back(formate("%=%/%", fait.variable, texte_de_valeur(fait.couple.valeur),
                                         fait.couple.certitude));
        return vers_utf8(joint_liste(" ", textes));
    }
};

/// A consultation: its base, the facts that it leaves, and what the user sees and does on the way.
struct Scenario {
    std::string source;
    std::string faits;
    Lignes vu = {};
    std::deque<Utilisateur::Geste> gestes = {};
};

/// Plays each in a fresh program, with the same settings and files.
inline void joue(std::initializer_list<Scenario> scenarios, const std::string& reglages = "",
                 std::initializer_list<std::pair<const char*, std::string>> fichiers = {}) {
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.source);
        Seance seance;
        for (const auto& [nom, contenu] : fichiers) ecrit_octets(nom, contenu);
        seance.charge(scenario.source, reglages);
        EXPECT_EQ(seance.go(scenario.gestes), scenario.vu);
        EXPECT_EQ(seance.faits(), scenario.faits);
    }
}

}  // namespace talvix::test
