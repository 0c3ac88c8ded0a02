/*
 * Drives the two commands of the translator, translating a base and inducing rules from a table,
 * against a simulated user, editor and clipboard. Bureau notes cursor moves and replaced sources
 * among the lines of the user, so one list shows their order relative to messages and beeps. The
 * traduit and induit helpers put a text in the editor, run a command and take the lines seen since
 * the last look. Listings, generated sources and the modified state are then checked separately.
 */
#include "translate/traducteur.h"

#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

/// One editor and the clipboard.
struct Bureau final : FenetreEditeur, EditeursSource, PressePapiers {
    explicit Bureau(Utilisateur& devant) : utilisateur(devant) {}

    FenetreEditeur* editeur_courant() override { return this; }
    void remplace_texte_editeur(const Chemin& fichier, std::string_view source) override {
        utilisateur.note(formate("<source %>", fichier));
        texte = source;
    }

    void active_fenetre() override {}
    bool est_active() const override { return true; }
    void titre_fenetre(const Chemin&) override {}
    Texte texte_editeur() const override { return texte; }
    void edite(Edition) override {
        // Whatever edit is asked for acts as a copy of the selection. Without a selection the
        // clipboard keeps its content, as a real one would.
        if (longueur > 0) presse_papiers = texte.substr(debut, longueur);
    }
    int debut_selection() const override { return static_cast<int>(debut); }
    void place_curseur_editeur(int position) override { utilisateur.note(formate("<curseur %>", position)); }

    void presse_papiers_ecrit(std::string_view contenu) override { presse_papiers = contenu; }
    Texte presse_papiers_lit() const override { return presse_papiers; }

    Utilisateur& utilisateur;
    Texte texte;
    std::size_t debut = 0;
    std::size_t longueur = 0;
    Texte presse_papiers = "ancien";
};

struct Traduction : testing::Test, Seance {
    Lignes traduit(std::string_view source) {
        bureau.texte = source;
        // The base starts empty at each call, but symbols noted by an earlier failed call stay in
        // the traducteur, which the listing test relies on.
        base.vide_base();
        traducteur.traduire_base();
        return utilisateur.vu();
    }

    Lignes induit(std::string_view tableau) {
        bureau.texte = tableau;
        traducteur.induire_tableau();
        return utilisateur.vu();
    }

    bool est_modifiee() {
        // Escape refuses the question about losing changes, so a false answer means that there was
        // something to lose. If no question came, the gesture is still waiting and must be
        // cleared, and the lines shown must not leak into the next expectation.
        utilisateur.gestes = {echap};
        const bool sauvee = base_fichier.confirme_perte_modifs();
        utilisateur.gestes.clear();
        utilisateur.vu();
        return !sauvee;
    }

    // The Seance base is built first, then these members in order: bureau needs utilisateur, and
    // traducteur keeps to objects that already exist.
    Bureau bureau{utilisateur};
    Traducteur traducteur{base, travail, base_fichier, {utilisateur, utilisateur, bureau, fichiers, bureau}};
};

TEST_F(Traduction, RapporteLesErreursAutourDuBip) {
    EXPECT_EQ(traduit(""), (Lignes{"[Chaîne vide] Rien à traiter", "<bip>"}));
    EXPECT_EQ(traduit("EXECUTE ; x"), (Lignes{"<bip>", "[Error] déclaration", "<curseur 10>"}));
    // The valid EXECUTE before the error must not reach the base.
    EXPECT_EQ(ecrit_base(base), "");
    EXPECT_EQ(traduit(" !"), (Lignes{"[Error] Commentaire sans fin", "[Error] commentaire à la fin",
                                     "<curseur 1>", "<bip>"}));
    EXPECT_FALSE(est_modifiee());
}

TEST_F(Traduction, NeTraduitQueLaSelection) {
    bureau.debut = 3;
    bureau.longueur = 9;
    EXPECT_EQ(traduit("$$ EXECUTE ; $$"), Lignes{});
    EXPECT_EQ(ecrit_base(base), "go(1)\n");
    EXPECT_EQ(bureau.presse_papiers, "EXECUTE ;");
    EXPECT_TRUE(est_modifiee());
    // The selection is "EXECUTE 1", with its error at 8; adding the start of the selection, 3,
    // puts the cursor at 11 in the whole text.
    EXPECT_EQ(traduit("$$ EXECUTE 1 $$").back(), "<curseur 11>");
}

TEST_F(Traduction, ListeLesSymbolesDepuisLaDerniereListe) {
    base_fichier.fixe_nom_depuis_source("A.SRC");
    traduit("faux \"s\"");
    traduit("ASK a : \"t\" ; ASK A : \"s\" ; ASK a : \"\" ;");
    // The failed first source comes first, with faux and s. Repeats are dropped, a and A stay
    // distinct, and the empty string shows as the blank line at the end.
    EXPECT_EQ(lit_octets("A.sbl"),
              "symboles utilisés: \r\nfaux\r\na\r\nA\r\n\r\nchaînes utilisées: \r\ns\r\nt\r\n\r\n"_t);
    traduit(" ");
    const auto sans_symbole = "symboles utilisés: \r\n\r\nchaînes utilisées: \r\n"_t;
    EXPECT_EQ(lit_octets("A.sbl"), sans_symbole);

    base_fichier.marque_sauvee();
    // The temporary limit lasts until the end of the full expression, so it covers the
    // translation. The listing cannot be written, yet the base has already changed; the old
    // listing must survive, with no other file beside it.
    EXPECT_EQ((LimiteDeTaille(10), numero_erreur([&] { traduit("PLURAL : a ;"); })), 7027);
    EXPECT_TRUE(est_modifiee());
    EXPECT_EQ(lit_octets("A.sbl"), sans_symbole);
    EXPECT_EQ(fichiers_presents(), std::set<std::string>{"A.sbl"});
}

constexpr auto semble_ok = "Le tableau d'induction semble ok";
constexpr auto fautif = "Erreur dans le tableau d'induction ";
constexpr auto construit = "La construction a pu s'effectuer";
constexpr auto pas_construit = "[Construction] erreur dans la construction";
constexpr auto probleme = "[Induire] Problème";

struct Induction : Traduction {
    Induction() { base_fichier.fixe_nom_depuis_source("t.tbl"); }
};

TEST_F(Induction, DuTableauALaConsultation) {
    // The "/" parts premises from conclusions, "-" leaves a premise out, and blank lines are
    // skipped. Having symptome in two columns makes it PLURAL, which is why the answers below end
    // its values with "OK".
    EXPECT_EQ(
        induit("\n symptome age symptome / maladie\ntoux jeune fievre grippe\n \t\ntoux vieux - bronchite\n"),
        (Lignes{semble_ok, construit, "<source t.src>"}));
    EXPECT_EQ(lit_octets("t.msg"), "messages: \r\n");
    EXPECT_EQ(bureau.texte, R"(ACTIONS
  FIND maladie
  DISPLAY maladie
;

ASK age: "Quelle est la valeur de age ?"
;
ASK symptome: "Quelle est la valeur de symptome ?"
;

CHOICES age : jeune, vieux
;
CHOICES symptome : toux, fievre
;

PLURAL : symptome
;
RULE r1
   IF
      symptome = toux  AND
      age = jeune  AND
      symptome = fievre
 THEN
      maladie = grippe
;
RULE r2
   IF
      symptome = toux  AND
      age = vieux
 THEN
      maladie = bronchite
;)");
    charge(bureau.texte);
    EXPECT_EQ(go({"toux", "fievre", "OK", "jeune"}).back(), "grippe (100) ");
    charge(bureau.texte);
    EXPECT_EQ(go({"toux", "OK", "vieux"}).back(), "bronchite (100) ");
}

TEST_F(Induction, TableauxSinguliers) {
    induit("/ a b\n1 2");
    EXPECT_EQ(bureau.texte, "ACTIONS\n  FIND a\n  DISPLAY a\n;\n\n\n\n");
    // Without "/" the last column is the conclusion. A "-" there leaves THEN empty, and a line
    // with no premise value keeps its last one, "b = -", so that IF is not empty.
    induit("a b c\n1 2 -\n- - 3");
    EXPECT_THAT(bureau.texte,
                testing::EndsWith("b : 2\n;\n\nRULE r1\n   IF\n      a = 1  AND\n      b = 2\n THEN\n;\n"
                                  "RULE r2\n   IF\n      b = -\n THEN\n      c = 3\n;"));
}

TEST_F(Induction, Echecs) {
    EXPECT_EQ(induit(""), (Lignes{"[Chaîne vide] Rien à traiter", probleme}));
    EXPECT_EQ(induit(" \n\f"), (Lignes{fautif, pas_construit, probleme}));
    for (const char* tableau : {"a /\n1", "a b", "a b\n- 1"})
        EXPECT_EQ(induit(tableau), (Lignes{semble_ok, pas_construit, probleme}));
    // Faulty lines are reported without stopping the construction: the generated text ends with
    // the rule of the line "1 2".
    EXPECT_EQ(induit("a b\n1 2\n\n-3 4\n5"), (Lignes{fautif, construit, "<source t.src>"}));
    EXPECT_THAT(bureau.texte, testing::EndsWith("b = 2\n;"));
    EXPECT_EQ(lit_octets("t.msg"),
              "messages: \r\nerreur au niveau des variables\r\n"
              "erreur vraisemblable sur le nombre de valeur de la ligne 2\r\n");
    EXPECT_EQ(numero_erreur([&] { induit("a\n" + repete("1\n", 32'767)); }), 1031);
}

TEST_F(Traduction, UneInductionSansNomDeBaseLeDit) {
    EXPECT_EQ(induit("a b\n1 2"), (Lignes{semble_ok, construit, probleme}));
}

TEST_F(Induction, ComparaisonDesLignes) {
    travail.fixe_option_traduction(CleOption::controle_induction, B{1});
    const std::pair<const char*, const char*> cas[] = {
        {"a b c x\na b c y", "les règles 1 et 2 semblent antagonistes !\r\n"},
        {"a b c x\na b c -", "les règles 1 et 2 paraissent redondantes; à vérifier !\r\n"},
        {"a - - x\na b c y", "la règle 2 paraît inerte, à voir avec 1\r\n"},
        {"a b c x\n- b - x", "la règle 1 ne peut-elle pas être remplacée par 2 ?\r\n"},
        {"a b c x\n- b - y", ""},
        {"- b c x\na - c x", ""},
        {"a - c x\na b d x", ""},
    };
    for (const auto& [lignes, message] : cas) {
        EXPECT_EQ(induit(formate("p q r z\n%", lignes)).at(1), "contrôle de cohérence effectué");
        EXPECT_EQ(vers_utf8(lit_octets("t.msg")), formate("messages: \r\n%", message)) << lignes;
    }
    // Equal lines give a remark for each pair: 16,000 * 15,999 / 2, or 127,992,000.
    EXPECT_EQ(numero_erreur([&] { induit("a b\n" + repete("1 2\n", 16'000)); }), 1002);
}

}  // namespace
}  // namespace talvix::test
