/*
 * Exercises the life of a knowledge base around a consultation: loading, naming, saving, preparing
 * its choices, following required bases, and saving and reloading facts. The tests work on real
 * files in the current directory and script the user's answers in advance; vu() then gives the
 * messages and questions since its last call. Much of what is checked is the state after a refusal
 * or a failure: which file, title and content remain.
 */
#include "kb/base_index.h"
#include "kb/fichiers_faits.h"
#include "kb/lecture_termes.h"
#include "kb/preparation.h"
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

constexpr auto rien_charge = "[Erreur] Problème de fichier ou arrêt";
constexpr auto a_recompiler = "[Attention] Ne plus sauver la base sans la recompiler !";

struct Base : testing::Test, Seance {
    Texte choix() const {
        ListeChaines textes;
        for (const Choices& un : travail.choices.parcourt())
            textes.push_back(formate("%:%", un.variable, joint_liste(",", un.valeurs)));
        return joint_liste(" ", textes);
    }
};

// Both navigation options are stored under the same key, and the first one is read. Setting the
// option replaces the two of them with a single entry, while the option under key 3 stays.
TEST_F(Base, LaPremiereOptionStockeeLEmporte) {
    EXPECT_EQ(base.navigation(), Navigation::a_vue);
    charge("", en_stricte + en_minimale + "bd_option(3,b(1))\n");
    EXPECT_EQ(base.navigation(), Navigation::stricte);
    EXPECT_FALSE(base.seuil());
    base.fixe_option(CleOption::navigation, Dg{10017});
    EXPECT_EQ(ecrit_base(base), "bd_option(2,dg(10017))\nbd_option(3,b(1))\n");
}

TEST_F(Base, ChargerRemplaceToutSaufLOptionDuTraducteur) {
    lit_terme_ligne(travail, R"(fait("a",couple(n(1),100)))");
    travail.fixe_option_traduction(CleOption::controle_induction, B{1});
    ecrit_octets("Жé.KBS", "go(1)");
    EXPECT_TRUE(charge_fichier("Жé.KBS"));
    EXPECT_EQ(titre, "Жé.KBS");
    EXPECT_EQ(faits(), "");
    EXPECT_EQ(travail.controle_induction(), true);
}

// A cancelled or absent file leaves the base alone. A file with a faulty line has already replaced
// it: go(2) was read before the error and stays, but the title does not change.
TEST_F(Base, ChargementsManques) {
    charge("EXECUTE ;");
    for (const char* nom : {echap, "absent.kbs"}) EXPECT_FALSE(charge_fichier(nom));
    EXPECT_EQ(ecrit_base(base), "go(1)\n");
    ecrit_octets("faux.kbs", "go(2)\ngo(");
    for (const char* nom : {".", "faux.kbs"}) EXPECT_FALSE(charge_fichier(nom));
    EXPECT_EQ(ecrit_base(base), "go(2)\n");
    EXPECT_EQ(titre, "base.kbs");
    EXPECT_EQ(utilisateur.vu(), Lignes(4, rien_charge));
}

TEST_F(Base, DemandeAvantDePerdreDesModificationsMemeSansNom) {
    base_fichier.marque_modifiee();
    utilisateur.gestes = {"Arrêt", echap, "Oui"};
    // Anything but "Oui" refuses. The yes also settles the matter for later calls, so the fourth
    // one returns true without a question.
    for (const bool attendu : {false, false, true, true})
        EXPECT_EQ(base_fichier.confirme_perte_modifs(), attendu);
    EXPECT_EQ(
        utilisateur.vu(),
        Lignes(3,
               "? Attention: Les dernières modifications ne sont pas sauvées (fichier new.kbs). Elles seront "
               "perdues. Voulez-vous malgré tout continuer l'opération?"));
}

// The order of the cases matters: a name that is neither a source nor a table keeps the name set
// by the case before it.
TEST_F(Base, LeNomSuitLesSourcesEtLesTableaux) {
    for (const auto& [fichier, nom] :
         {std::pair{"REGLES.SRC", "REGLES.kbs"}, {"notes.txt", "REGLES.kbs"}, {"d/t.tbl", "d/t.kbs"}}) {
        base_fichier.fixe_nom_depuis_source(repertoire_courant() / fichier);
        EXPECT_EQ(titre, nom);
    }
}

// These declarations do not reach the saved file, which holds just the info2 line, so the warning
// comes first. The empty source has nothing to lose and gives no warning.
TEST_F(Base, SauverAvertitQuandDesDeclarationsManquent) {
    ecrit_octets("vide.kbs", "");
    for (const char* source :
         {"PLURAL : a ;", "CHOICES a ;", "CHOICES a : b ;", "REQUIRE \"vide.kbs\" ;", "EXECUTE ;", ""}) {
        charge(source + std::string("INFO 5 : \"f\" ;"));
        moteur.relance_si_go();
        // Drops the messages shown so far, so that the comparison below sees those of the save
        // alone.
        utilisateur.vu();
        // A copy left by the previous round could bring up the question about replacing it.
        std::filesystem::remove("Copie.kbs");
        utilisateur.gestes = {"Copie.kbs"};
        base_fichier.sauve_base_sous();
        Lignes attendu = {"? Nom du fichier (base.kbs)"};
        if (*source) attendu.insert(attendu.begin(), a_recompiler);
        EXPECT_EQ(utilisateur.vu(), attendu) << source;
        EXPECT_EQ(lit_octets("Copie.kbs"), "info2(5,\"f\")\r\n");
        EXPECT_EQ(titre, "Copie.kbs");
    }
}

// The name offered follows the editors, so it may be another base's file: that one is destroyed only on
// a yes. The file that the base came from or was saved to is replaced without a question.
TEST_F(Base, SauverNeDetruitUneAutreBaseQueSurUnOui) {
    charge("INFO 5 : \"f\" ;");
    ecrit_octets("autre.kbs", "autre base");
    const auto sauve = [&](std::deque<Utilisateur::Geste> gestes) {
        utilisateur.gestes = std::move(gestes);
        base_fichier.sauve_base_sous();
        return utilisateur.vu();
    };
    const std::string autre = (repertoire_courant() / "autre.kbs").string();
    const std::string detruire =
        "? Création d'un fichier: Le fichier " + autre + " existe déjà, voulez-vous le détruire ?";
    const std::string refus = "[Attention] Problème au sauvetage de " + autre + " ou arrêt";
    // Escaping from the question counts as a no: the other base's file and the title stay as they
    // were.
    for (const char* reponse : {"Non", echap})
        EXPECT_EQ(sauve({"autre.kbs", reponse}), (Lignes{"? Nom du fichier (base.kbs)", detruire, refus}));
    EXPECT_EQ(lit_octets("autre.kbs"), "autre base");
    EXPECT_EQ(titre, "base.kbs");
    EXPECT_EQ(sauve({"base.kbs"}), Lignes{"? Nom du fichier (base.kbs)"});

    EXPECT_EQ(sauve({"autre.kbs", "Oui"}), (Lignes{"? Nom du fichier (base.kbs)", detruire}));
    EXPECT_EQ(lit_octets("autre.kbs"), "info2(5,\"f\")\r\n");
    EXPECT_EQ(titre, "autre.kbs");
    EXPECT_EQ(sauve({"autre.kbs"}), Lignes{"? Nom du fichier (autre.kbs)"});
    // Saved elsewhere, the base still owns the file it was loaded from, and each one it was saved to.
    EXPECT_EQ(sauve({"copie.kbs"}), Lignes{"? Nom du fichier (autre.kbs)"});
    EXPECT_EQ(sauve({"base.kbs"}), Lignes{"? Nom du fichier (copie.kbs)"});
    EXPECT_EQ(sauve({"autre.kbs"}), Lignes{"? Nom du fichier (base.kbs)"});
    EXPECT_EQ(lit_octets("copie.kbs"), "info2(5,\"f\")\r\n");
    EXPECT_EQ(lit_octets("base.kbs"), "info2(5,\"f\")\r\n");
    // A base translated anew has no file yet.
    base.vide_base();
    EXPECT_EQ(sauve({"autre.kbs", "Non"}), (Lignes{"? Nom du fichier (autre.kbs)", detruire, refus}));
    EXPECT_EQ(sauve({"neuve.kbs"}), Lignes{"? Nom du fichier (autre.kbs)"});
    EXPECT_EQ(lit_octets("neuve.kbs"), "");
}

// Three different failures give the same warning: a file size limit, a text of 70,000 characters
// once that limit is lifted, and a cancelled name. Each must leave the old content in place and no
// temporary file behind.
TEST_F(Base, UneSauvegardeManqueeLaisseLAncienFichier) {
    charge("INFO 5 : \"f\" ;");
    base.info2.ajoute_en_fin({6, Texte(1000, 'x')});
    utilisateur.gestes = {"base.kbs", "base.kbs", echap};
    {
        const LimiteDeTaille limite(100);
        base_fichier.sauve_base_sous();
    }
    base.info2.ajoute_en_fin({7, Texte(70'000, 'x')});
    base_fichier.sauve_base_sous();
    base_fichier.sauve_base_sous();
    EXPECT_THAT(utilisateur.vu(),
                testing::Contains(testing::StartsWith("[Attention] Problème au sauvetage de ")).Times(3));
    EXPECT_EQ(lit_octets("base.kbs"), "info2(5,\"f\")\n");
    EXPECT_EQ(fichiers_presents(), std::set<std::string>{"base.kbs"});
}

// Written in place, a file whose old content cannot be put back either is said to be perhaps damaged.
TEST_F(Base, UneSauvegardeManqueeDitQuandLeFichierEstPeutEtreAbime) {
    charge("INFO 5 : \"f\" ;");
    base.info2.ajoute_en_fin({6, Texte(1000, 'x')});
    ecrit_octets("base.kbs", Texte(300, 'a'));
    ::chmod("base.kbs", 0666);
    // The old content is 300 octets long, over the limit of 100 as well, so putting it back fails
    // just as writing the new one does. The file is made writable for all, since here it is
    // written directly.
    utilisateur.gestes = {"base.kbs"};
    {
        const DossierFerme ferme;
        const LimiteDeTaille limite(100);
        base_fichier.sauve_base_sous();
    }
    EXPECT_THAT(utilisateur.vu(),
                testing::Contains(testing::EndsWith(
                    "base.kbs ou arrêt\nL'ancien contenu n'a pas pu être rétabli : le fichier "
                    "est peut-être abîmé.")));
    EXPECT_EQ(lit_octets("base.kbs"), std::string(300, 'a'));
}

// For a variable declared without values, the constants it is compared with in the premises become
// its choices, without duplicates and with 2.50 reduced to 2.5. The variable (w) and the
// conclusion trois add nothing, u is not declared and gets no entry, and w is left with an empty
// list.
TEST_F(Base, PreparationDesChoix) {
    charge(R"(CHOICES v, w ; CHOICES a, b : x, y ; PLURAL : p ;
              RULE r1 IF v = un AND u = 0 OR v > 2.50 AND v = (w) THEN v = trois ;
              RULE r2 DOMAIN "autre" IF v <> un THEN a = x ;)");
    prepare_base(base, travail);
    EXPECT_EQ(choix(), "a:x,y b:x,y v:2.5,un w:");
    EXPECT_TRUE(travail.est_plurielle(Symbole("p")));
}

TEST_F(Base, UneNouvelleTraductionChasseLesAnciensChoix) {
    charge("CHOICES a : x ; PLURAL : a ; ACTIONS b = 1 ;");
    go();
    base.vide_base();
    BaseListes listes;
    traduit_source("CHOICES a : y ;", base, listes);
    // Preparing twice must give the same result as once. The choices and plurals of the old base
    // go, but the facts of the consultation stay.
    for (int fois = 0; fois < 2; ++fois) prepare_base(base, travail);
    EXPECT_EQ(choix(), "a:y");
    EXPECT_FALSE(travail.est_plurielle(Symbole("a")));
    EXPECT_EQ(faits(), "b=1/100");
}

// The plural comes from the file loaded during the consultation, not from the translated source,
// so it must outlast the preparation of the base.
TEST_F(Base, ChainGardeLesPlurielsQuIlCharge) {
    ecrit_octets("f", "plural(\"a\")");
    BaseListes listes;
    traduit_source("ACTIONS CHAIN \"f\" ;", base, listes);
    go();
    EXPECT_TRUE(travail.est_plurielle(Symbole("a")));
}

// A base that requires itself, directly or through another, is not loaded again, even when the
// name differs in case or starts with "./". One reached by two separate paths is: d comes once
// through b and once through c.
TEST_F(Base, BasesRequises) {
    ecrit_octets("b.kbs", compile(R"(REQUIRE "d.kbs" ; REQUIRE "BASE.KBS" ; CHOICES b : 1 ;)"));
    ecrit_octets("c.kbs", compile(R"(REQUIRE "d.kbs" ; CHOICES c : 1 ;)"));
    ecrit_octets("d.kbs", compile(R"(REQUIRE "./d.kbs" ; CHOICES d : 1 ;)"));
    charge(R"(REQUIRE "b.kbs" ; REQUIRE "c.kbs" ; CHOICES a : 1 ;)");
    EXPECT_EQ(choix(), "a:1 b:1 c:1 d:1 d:1");
    EXPECT_EQ(numero_erreur([&] { charge(R"(REQUIRE "absent.kbs" ;)"); }), 7002);
    // A failed load leaves no domain active.
    EXPECT_TRUE(travail.actif.est_vide());
}

TEST_F(Base, FichiersDeFaits) {
    charge("ACTIONS a = 37.5 b = \"x\" 80 ;");
    go();
    ecrit_octets("f.fct", "ancien");
    // The answers go to the three saves in turn: the first is refused, the second is accepted but
    // hits the size limit, and the third succeeds. The old content must survive the first two.
    utilisateur.gestes = {"Non", "Oui", "Oui"};
    const auto sauve = [&] { sauve_base_faits(travail, "f.fct", fichiers, utilisateur); };
    sauve();
    {
        const LimiteDeTaille limite(10);
        EXPECT_EQ(numero_erreur(sauve), 7027);
    }
    EXPECT_EQ(lit_octets("f.fct"), "ancien");
    sauve();
    EXPECT_EQ(lit_octets("f.fct"),
              "fait(\"b\",couple(str(\"x\"),80)).\r\nfait(\"a\",couple(n(37.5),100)).\r\n");
    EXPECT_EQ(utilisateur.vu(),
              Lignes(3, "? Création d'un fichier: Le fichier f.fct existe déjà, voulez-vous le détruire ?"));

    // Loading adds to the facts already present, so both appear twice. A file that holds no facts
    // is reported to the user and adds nothing.
    for (const char* nom : {"f.fct", "base.kbs"}) charge_faits(travail, nom, nom, utilisateur);
    EXPECT_EQ(faits(), "b=x/80 a=37.5/100 b=x/80 a=37.5/100");
    EXPECT_EQ(utilisateur.vu(), (Lignes{"** Fichier f.fct consulté", ">> Problème avec base.kbs"}));
}

// Premises joined by OR, here o and p, are left out, and so is the right-hand side e. A variable
// appears once per rule name, even if the rule tests it twice or two rules share the name r3. The
// domain test is exact, so "Base" is not "base", and the w concluded inside WHILEKNOWN is not
// indexed.
TEST_F(Base, Index) {
    charge(
        R"(RULE r1 IF a = 1 AND o = 1 OR p = 1 AND b = (e) AND a = 2 THEN z = 1 FIND f z = 2 50 WHILEKNOWN w w = 1 END ;
              RULE r2 DOMAIN "Base" IF c = 1 THEN z = 1 ;
              RULE r3 IF a = 1 THEN z = 1 ;
              RULE r3 IF d = 1 AND a = 1 THEN z = 1 ;)");
    const BaseIndex index(base, [](const Texte& domaine) { return domaine == "base"; });
    const auto en_texte = [](std::span<const BaseIndex::Lien> liens) {
        return joint_liste(" ", liens | std::views::transform([](auto lien) {
                                    return formate("%:%", lien.regle, lien.variable);
                                }));
    };
    EXPECT_EQ(en_texte(index.parcourt_variable_cherchee()), "r1:a r1:b r3:a r3:d");
    EXPECT_EQ(en_texte(index.cherche_variable_cherchee(Symbole("r3"))), "r3:a r3:d");
    EXPECT_EQ(en_texte(index.cherche_regle_sur_var(Symbole("z"))), "r1:z r3:z");
    EXPECT_EQ(en_texte(index.cherche_regle_sur_var(Symbole("w"))), "");
}

}  // namespace
}  // namespace talvix::test
