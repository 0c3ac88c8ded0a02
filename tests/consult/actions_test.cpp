/*
 * Plays small rule bases and compares the facts they leave, newest first, and the lines the user
 * saw with what is expected. The Actions tests cover display, control, tracing and windows; the
 * ActionsDeFichiers tests cover facts and values that travel through files. Where the disk
 * contents or an error number matter, a test drives a Seance itself instead of calling joue.
 */
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

TEST(Actions, Affichage) {
    // An argument without a value stops the substitution and leaves the rest of the format as
    // written: DISPLAY b shows a bare %, and the last c is not used. In "%s" the s is ordinary
    // text.
    joue({{R"(PLURAL : a ; ACTIONS a = rouge a = bleu 80 c = 1 DISPLAY a DISPLAY "x" DISPLAY "y" DISPLAY b
              DISPLAY "%s %% fin" : (c, c) DISPLAY "% % %" : (c, b, c) ;)",
           "c=1/100 a=bleu/80 a=rouge/100",
           {"bleu (80) rouge (100) xy", "%", "1 (100) s 1 (100) % fin", "1 (100)  % %"}}});
}

TEST(Actions, Controle) {
    const std::string liste = "PLURAL : l ; ACTIONS l = a 40 l = b 90 l = c 40 x = 1 ;";
    // SORT puts the highest certainty first and keeps c before a, both at 40. WHILEKNOWN tests
    // after its body, so "une fois" appears although x is gone. DESACTIVE leaves the loop before
    // the second WAIT, yet y = 2 still runs, whereas HARAKIRI ends the run before r2 and the final
    // WAIT.
    joue({
        {liste + "ACTIONS SORT l SORT x ;", "x=1/100 l=b/90 l=c/40 l=a/40"},
        {liste + "ACTIONS WHILEKNOWN l POP l x DISPLAY x END POP l x ;",
         "x=a/40",
         {"c (40) ", "b (90) ", "a (40) "}},
        {liste + "ACTIONS RESETALL WHILEKNOWN x DISPLAY \"une fois\" END ;", "", {"une fois"}},
        {"ACTIONS x = 1 WHILEKNOWN x WAIT DESACTIVE \"d\" WAIT END y = 2 ;",
         "y=2/100 x=1/100",
         {"[] OK pour continuer!"}},
        {"PLURAL : z ; RULE r1 IF a = 1 THEN HARAKIRI z = 1 ; RULE r2 IF a = 1 THEN z = 2 ; ACTIONS a = 1 "
         "FIND z WAIT ;",
         "z=1/100 a=1/100",
         {"Sic transit gloria mundi !"}},
        {"ACTIONS CALL \"aucune_commande\" ;", "", {"[Erreur] Problème avec la commande aucune_commande"}},
    });
}

TEST(Actions, CeQueLaTraceAjoute) {
    // The failed assignment with certainty 50 shows just the error; the one without a certainty is
    // also reported as a skipped clause.
    joue({{"ACTIONS RESET a SORT a POP a b DESACTIVE \"d\" VISUALIZE f 1 2 a = @1 50 a = @1 ;",
           "",
           {"", "** Nettoyage de a", "Tri en cours ....", "[Erreur] Variable a inexistante !",
            "Clause sautée !", "visualise1(\"f\",1,2)", "Erreur dans l'expression à évaluer", "   eval(n(1))",
            "Erreur dans l'expression à évaluer", "   eval(n(1))", "Clause sautée !",
            "attribue_100(\"a\",eval(n(1)))"}}},
         avec_trace);
    // With this option term the assignment neither records a fact nor shows a message.
    joue({{"ACTIONS a = 1 ;", ""}}, "bd_option(4,i(1))\n");
}

TEST(Actions, DesactiverUnDomaineActifDeuxFois) {
    // The facts file marks d active twice. In plain actions one DESACTIVE is enough to keep r out
    // of the search; inside a loop it leaves d active, so r seeks a and concludes z = 1.
    const std::string base = "RULE r DOMAIN \"d\" IF a = UNKNOWN THEN z = 1 ; ACTIONS LOADFACTS \"f\" ;";
    joue({{base + "ACTIONS DESACTIVE \"d\" FIND z ;", "z=UNKNOWN/100"},
          {base + "ACTIONS WHILEKNOWN x DESACTIVE \"d\" END FIND z ;", "z=1/100 a=UNKNOWN/100"}},
         "", {{"f", "actif(\"d\")\nactif(\"d\")\n"}});
}

TEST(Actions, Fenetres) {
    // The first file declared for p is absent, so the next one is shown. Without coordinates a
    // picture opens at 50,50.
    joue({{R"(PICTURE "absent" p ; PICTURE "f" p ;
              ACTIONS VISUALIZE PICTURE p 1 2 3 4 VISUALIZE PICTURE f 5 6 CLOSE PICTURE p VISUALIZE PICTURE p
              VISUALIZE PICTURE q VISUALIZE "F" VISUALIZE "absent" CLOSE EDITOR "f" CLS ;)",
           "",
           {"<image p f 1,2 3x4>", "<image f f 5,6>", "<ferme image p>", "<image p f 50,50>",
            "[Erreur] Problème avec l'image q", "<editeur> texte", "[Erreur] Le fichier absent n'existe pas",
            "<ferme editeur f>", "<efface messages>", "<ferme editeurs>", "<ferme image f>",
            "<ferme image p>"}}},
         "", {{"f", "texte"}});
}

TEST(ActionsDeFichiers, Faits) {
    // In the second case both SHIP actions append the two values of a, so "n" holds four facts.
    // RECEIVE takes one and fires the demon, LOADFACTS adds all four without firing it: five facts
    // but three "i". Loading "faux" fails on its second line and keeps the fact from the first.
    joue(
        {
            {R"(ACTIONS a = 1 SAVEFACTS "n" b = 2 LOADFACTS "N" ;)", "b=2/100 a=1/100 a=1/100"},
            {R"(PLURAL : a ; DEMON INSERT a : DISPLAY "i" ; ACTIONS a = 1 a = 2 SHIP "n" a SHIP "n" a RESETALL
            RECEIVE "n" b RECEIVE "n" a LOADFACTS "n" ;)",
             "a=2/100 a=2/100 a=1/100 a=2/100 a=1/100",
             {"iii"}},
            {R"(ACTIONS SAVEFACTS "x/y" SHIP "x/y" a LOADFACTS "absent" LOADFACTS "faux" ;)",
             "a=1/100",
             {"[Erreur] Problème de sauvetage dans x/y", "[Erreur] Problème avec x/y !",
              "[Erreur] Problème avec absent !", "[Erreur] Problème avec faux !"}},
            {R"(RULE r IF a = 1 THEN z = 1 ; ACTIONS b = 2 CHAIN "bon" FIND z ;)",
             "z=UNKNOWN/100 a=1/100",
             {"** Fichier bon consulté", "[Erreur] Problème avec bon !"}},
            {R"(EXECUTE ; ACTIONS CHAIN "bon" DISPLAY a ;)",
             "a=1/100",
             {"** Fichier bon consulté", "1 (100) ", fin}},
        },
        "", {{"bon", "fait(\"a\",couple(n(1),100))."}, {"faux", "fait(\"a\",couple(n(1),100)).\nx"}});
}

TEST(ActionsDeFichiers, Lecture) {
    // RECEIVE makes its own file the current input; FILE_R goes back to "f" at the place reached,
    // so the next READ gives 2 70.
    joue(
        {
            {R"(PLURAL : v ; ACTIONS OPENREAD "f" RESETALL WHILEKNOWN read_ok READ v END ;)",
             "v=c/100 v=2/70 v=a/80",
             {"[Expert] Le fait: v = c 100 a été enregistré"}},
            {R"(ACTIONS OPENREAD "f" READ v RECEIVE "vide" x FILE_R READ v ;)", "v=2/70 read_ok=connu/100"},
            {R"(ACTIONS OPENREAD "vide" READ v OPENREAD "f" CLOSE FILE_R OPENREAD "absent" ;)",
             "",
             {"[Erreur] Il n'y a plus de fichier ouvert en lecture !", "[Erreur] absent n'existe pas !"}},
        },
        "", {{"f", "a 80\r\n2 70\r\nc\r\n"}, {"vide", ""}});
}

TEST(ActionsDeFichiers, LaSortieCouranteRecoitLesDiagnostics) {
    Seance seance;
    ecrit_octets("j", "ancien");
    seance.charge(R"(ACTIONS CREATE "j" OPENAPPEND "j" SCREEN SAVEFACTS "f" KEYB FILE_A SCREEN CLOSE KEYB ;)",
                  avec_trace);
    const std::string saut = "Clause sautée !";
    EXPECT_EQ(seance.go(), (Lignes{saut, saut, "keyboard", saut, saut, "keyboard"}));
    // The note about a skipped clause goes to the user, but the clause's text goes to the current
    // output: "j" after OPENAPPEND and FILE_A, the screen after SAVEFACTS and CLOSE.
    EXPECT_EQ(lit_octets("j"), "\r\nscreen\r\nscreen");
}

TEST(ActionsDeFichiers, ErreursQuiAbandonnent) {
    const std::pair<const char*, int> cas[] = {
        {R"(OPENREAD "f" OPENREAD "f")", 1101},
        {R"(OPENAPPEND "j" CREATE "k")", 1101},
        {"FILE_A", 1104},
        {"read_ok = connu FILE_R", 1104},
        {"READ v", 1215},
        {R"(OPENREAD "f" RECEIVE "vide" v READ v)", 1215},
        {R"(CREATE "x/y")", 7002},
        {R"(OPENREAD ".")", 7021},
        {R"(RECEIVE "absent" v)", 7002},
        {R"(RECEIVE "f" v)", 1407},
        {R"(VISUALIZE "long")", 1110},
    };
    for (const auto& [actions, numero] : cas) {
        Seance seance;
        ecrit_octets("f", "a 1\nb 2\n");
        ecrit_octets("vide", "");
        ecrit_octets("long", std::string(70'000, 'x'));
        seance.charge(formate("ACTIONS % ;", actions));
        EXPECT_EQ(seance.erreur_de_go(), numero) << actions;
        // CLOSE frees what the abandoned run may have left open; the same session must then read
        // and create files without a message.
        seance.charge(R"(ACTIONS CLOSE RECEIVE "vide" v CREATE "k" ;)");
        EXPECT_EQ(seance.go(), Lignes{}) << actions;
    }
}

TEST(ActionsDeFichiers, UneEcritureInterrompueLaisseLeFichier) {
    Seance seance;
    ecrit_octets("f", "ancien");
    seance.charge(R"(ACTIONS a = 1 SAVEFACTS "f" SHIP "f" a ;)");
    // The temporary limit lasts until the end of this full expression, so it covers go() and is
    // lifted before the checks.
    const Lignes vu = (LimiteDeTaille(10), seance.go());
    EXPECT_EQ(vu, (Lignes{"[Erreur] Problème de sauvetage dans f", "[Erreur] Problème avec f !"}));
    EXPECT_EQ(lit_octets("f"), "ancien");
    // No partly written file may stay beside the old one.
    EXPECT_EQ(fichiers_presents(), (std::set<std::string>{"base.kbs", "f"}));
}

}  // namespace
}  // namespace talvix::test
