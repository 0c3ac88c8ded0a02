/*
 * Plays the user's side of a consultation: typed answers, choices, clicks on pictures, help keys
 * and commands on the facts. Answers are queued as gestures and consumed in order as the engine
 * asks; a gesture can also be a function, which runs while a question is still open. The
 * PendantUneQuestion tests use this to nest a second question, replace the base or abandon the
 * run.
 */
#include "consult/commandes_faits.h"
#include "tests/outils/seance.h"

namespace talvix::test {
namespace {

using testing::Contains;

TEST(ReponseTapee, SepareValeurEtCertitude) {
    // A certainty is split off when the line ends in an unsigned whole number below 32768,
    // hexadecimal included; 150 is accepted. Otherwise the whole line is the value, recorded at
    // 100, and the flag announces a note. Numbers are normalised, so 3.50 becomes 3.5, but 1e999
    // stays text.
    const std::tuple<const char*, const char*, bool> cas[] = {
        {"rouge 80", "v=rouge/80", false},
        {"3.50 150", "v=3.5/150", false},
        {"oui 0x1F", "v=oui/31", false},
        {"rouge", "v=rouge/100", true},
        {" 2.0 ", "v=2/100", true},
        {"-5", "v=-5/100", true},
        {".5", "v=0.5/100", true},
        {"oui -5", "v=oui -5/100", true},
        {"oui 80.5", "v=oui 80.5/100", true},
        {"été 80", "v=été 80/100", true},
        {"oui 32768", "v=oui 32768/100", true},
        {"1e999", "v=1e999/100", true},
    };
    for (const auto& [ligne, fait, avec_note] : cas) {
        Lignes vu = {"v ?", "? Valeur de v ?"};
        // The note quotes the line as typed, outer spaces included.
        if (avec_note) vu.push_back(formate("[Expert] Le fait: v = % 100 a été enregistré", ligne));
        joue({{"ASK v : \"v ?\" ; ACTIONS FIND v ;", fait, vu, {ligne}}});
    }
}

TEST(Questions, SuiventLeurOrdreJusquAUneReponse) {
    // The question without arguments comes first, although it is declared second. Escape moves on
    // to the next question, a blank answer repeats the prompt, and "non 40" ends the series before
    // "jamais".
    joue({{R"(ASK v : "% ?" : (a) ; ASK v : "1" ; ASK v : "jamais" : (a) ; ACTIONS a = x 70 FIND v ;)",
           "v=non/40 a=x/70",
           {"1", "? Valeur de v ?", "x (70)  ?", "? Valeur de v ?", "Une valeur est attendue (ou ESC) !",
            "? Valeur de v ?"},
           {echap, "  ", "non 40"}}});
}

TEST(Questions, AChoix) {
    const std::string simple = "ASK v : \"v ?\" ; CHOICES v : a, b, 2.0 ; ACTIONS FIND v ;";
    const std::string multiple = simple + "PLURAL : v ;";
    // Escape passes to the next list of choices, if there is one. In a multiple choice, picking a
    // value again withdraws it: a, 2, a, a leaves 2 and then a, listed newest first. Escape there
    // drops what was picked.
    joue({
        {simple, "v=b/100", {"v ?", "? v: a|b|2"}, {"b"}},
        {simple, "v=UNKNOWN/100", {"v ?", "? v: a|b|2"}, {echap}},
        {simple + "CHOICES v : c ;", "v=c/100", {"v ?", "? v: a|b|2", "? v: c"}, {echap, "c"}},
        {"ASK v : \"v ?\" ; CHOICES v ; ACTIONS FIND v ;", "v=UNKNOWN/100", {"v ?"}},
        {multiple, "v=a/100 v=2/100", {"v ?", "? v: a|b|2|OK"}, {"a", "2", "a", "a", "OK"}},
        {multiple, "v=UNKNOWN/100", {"v ?", "? v: a|b|2|OK"}, {"a", echap}},
    });
}

TEST(Questions, DispositionDuDialogue) {
    Seance seance;
    seance.charge(
        "ASK v : \"un\ndeux\n\" ; CHOICES v : a, b ; PLURAL : v ; RULE r IF v = a THEN z = 1 ; ACTIONS FIND "
        "z ;");
    seance.go({"OK"});
    const auto& [titre, rectangle, controles] = seance.utilisateur.dernier_dialogue;
    Lignes places;
    for (const auto& [identifiant, genre, texte, r] : controles)
        places.push_back(formate("% % %,% %x%", identifiant, texte, r.gauche, r.haut, r.largeur, r.hauteur));
    // Buttons are numbered from 1 and text lines from 10. The final newline of the question makes
    // a third, empty line.
    EXPECT_EQ(places,
              (Lignes{"1 a 37,8 120x24", "2 b 37,38 120x24", "3 OK 37,68 120x24", "4 Comment? 37,98 120x24",
                      "10 un 3,8 16x24", "11 deux 3,38 30x24", "12  3,68 2x24"}));
    EXPECT_EQ(rectangle, (Rectangle{158, 117, 84, 66}));
}

TEST(Questions, SurImage) {
    const std::string base = R"(ASK v : "v ?" ; ACTIONS FIND v ; ASSOC v ailleurs q RECT 0 0 99 99 ;
                                ASSOC v carre p RECT 0 0 10 10 ; ASSOC v rond p CIRCLE 50 50 5 ;)";
    const std::string avec_image = base + "PICTURE \"P.BMP\" p ;";
    const Lignes vu = {"v ?", "<image p p.bmp 50,50>", "<ferme image p>"};
    // The edge of a rectangle belongs to it, so 10,10 hits carre; the edge of a circle does not:
    // 53,54 lies exactly 5 from the centre, 53,53 about 4.24. The zone of picture q never counts
    // here. A declared picture whose file is absent leaves v UNKNOWN, while no declaration at all
    // falls back to a typed answer.
    joue({{avec_image, "v=carre/100", vu, {"10,10"}},
          {avec_image, "v=rond/100", vu, {"53,53"}},
          {avec_image, "v=UNKNOWN/100", vu, {"53,54"}},
          {avec_image, "v=UNKNOWN/100", vu, {"-32768,-32768"}},
          {avec_image, "v=UNKNOWN/100", {vu[0], vu[1]}, {echap}},
          {base + "PICTURE \"absent\" p ;", "v=UNKNOWN/100", {"v ?"}},
          {base, "v=x/50", {"v ?", "? Valeur de v ?"}, {"x 50"}}},
         "", {{"p.bmp", ""}});
}

TEST(Explications, SuiventLaRegleEnCours) {
    const std::string base =
        R"(ASK a : "a ?" ; ASK c : "c ?" ; CHOICES a, c : 1 ; INFO a : "absent" ; INFO a : "a.txt" ;
        RULE externe IF b = 1 AND c = 1 OR d = 1 THEN z = 1 BECAUSE "dehors" ;
        RULE interne IF a = 1 THEN b = 1 ; ACTIONS FIND z ;)";
    // While a is asked the current rule is interne; once it has concluded b, externe is current
    // again for c. A button is offered when there is something to tell, but the keys answer even
    // without it. The first help file of a is absent, so the second opens.
    joue({{base,
           "z=1/100 c=1/100 b=1/100 a=1/100",
           {"a ?", "? a: 1|Quoi?|Comment?", "<editeur a.txt>",
            "[Pourquoi?] Il n'y a pas d'information concernant la règle en cours",
            "[Comment?] Fait recherché: b\nRègle: interne\nDomaine: base\nA partir de: a ", "c ?",
            "? c: 1|Pourquoi?|Comment?", "[Aide] Il n'y a pas d'information concernant c",
            "[Pourquoi?] dehors",
            "[Comment?] Fait recherché: z\nRègle: externe\nDomaine: base\nA partir de: b  (c  ou d ) "},
           {"Quoi?", "F3", "Comment?", "1", "F2", "Pourquoi?", "F4", "1"}}},
         "", {{"a.txt", ""}});
}

TEST(Explications, HorsDUneQuestion) {
    Seance seance;
    ecrit_octets("cinq.txt", "un\r\ndeux");
    seance.charge(
        R"(INFO 5 : "absent" ; INFO 5 : "cinq.txt" ; RULE r IF a = 1 THEN z = 1 BECAUSE "en vain" ; ACTIONS FIND z ;)");
    seance.go();
    // The last rule tried still explains itself after the run, although it concluded nothing.
    for (const Touche touche : {Touche::quoi, Touche::pourquoi, Touche::f5, Touche::f6})
        seance.moteur.info_touche(touche);
    EXPECT_EQ(seance.utilisateur.vu(),
              (Lignes{"[Variables] Il n'y a pas de variables actives", "[Pourquoi?] en vain",
                      "[cinq.txt] un\ndeux", "[Info] Il n'y a pas d'information liée à F6"}));
}

// The session is the fixture itself, so that gestures can reach its moteur and utilisateur while
// go() is running.
struct PendantUneQuestion : testing::Test, Seance {};

TEST_F(PendantUneQuestion, UneSecondeGardeSonPropreEtat) {
    charge("ASK a : \"\" ; CHOICES a : a1, a2 ; CHOICES b : b1, b2 ; PLURAL : a, b ; ACTIONS FIND a ;");
    const auto ajoute = [&] { ajoute_fait(moteur, utilisateur); };
    const auto quoi = [&] { moteur.info_touche(Touche::quoi); };
    // "a2" arrives while the question on b is open and still counts for a. The first help request
    // therefore concerns b, and the one after the first "OK" concerns a again.
    const Lignes vu = go({"a1", ajoute, "b", "b2", "a2", quoi, "OK", quoi, "OK"});
    EXPECT_EQ(Lignes(vu.end() - 2, vu.end()), (Lignes{"[Aide] Il n'y a pas d'information concernant b",
                                                      "[Aide] Il n'y a pas d'information concernant a"}));
    EXPECT_EQ(faits(), "a=a2/100 a=a1/100 b=b2/100");
}

TEST_F(PendantUneQuestion, UnClicNeRepondQuASaPropreQuestion) {
    ecrit_octets("f", "");
    // The second pass puts both zones on picture p: 1,1 must answer b alone and leave the question
    // on a waiting for 6,6.
    for (const char* seconde_image : {"q", "p"}) {
        charge(formate(R"(ASK a : "" ; PICTURE "f" p ; PICTURE "f" q ; ACTIONS FIND a ;
                          ASSOC a un p RECT 5 5 9 9 ; ASSOC b deux % RECT 0 0 4 4 ;)",
                       seconde_image));
        go({[&] { ajoute_fait(moteur, utilisateur); }, "b", "1,1", "6,6"});
        EXPECT_EQ(faits(), "a=un/100 b=deux/100");
    }
}

TEST_F(PendantUneQuestion, LaBasePeutEtreRemplacee) {
    charge(
        R"(ASK a : "" ; ASK a : "" ; CHOICES a : 1 ; DEMON = z : WHILEKNOWN x FIND a DISPLAY "boucle" END ; DEMON = z : WAIT ;
              RULE r IF b = UNKNOWN THEN z = (a) + 1 DISPLAY " fin" BECAUSE "disparue" ; ACTIONS FIND z WAIT ;)");
    // The new base is loaded and run to its end inside the open question. The old rule then
    // finishes with its own expression, display and reason, and its facts join c = 3, but neither
    // the second demon nor the final WAIT shows a prompt.
    const Lignes vu = go({[&] { charge("ACTIONS c = 3 ;"); }, [&] { moteur.lance_expertise(); }, "F3", "1"});
    EXPECT_EQ(vu, (Lignes{"", "? a: 1|Pourquoi?|Comment?", fin, "[Pourquoi?] disparue", "boucle fin"}));
    EXPECT_EQ(faits(), "z=2/100 a=1/100 c=3/100");
}

TEST_F(PendantUneQuestion, UnAbandonFermeTout) {
    ecrit_octets("f", "");
    charge(R"(ASK a : "" ; PICTURE "f" p ; ASSOC a un p RECT 0 0 9 9 ; ACTIONS FIND a ;)");
    utilisateur.gestes = {[] { throw FinDuProgramme{}; }};
    // The exception crosses the engine, which must still close the picture and forget the variable
    // being sought.
    EXPECT_THROW(moteur.lance_expertise(), FinDuProgramme);
    moteur.info_touche(Touche::quoi);
    EXPECT_THAT(utilisateur.vu(), testing::AllOf(Contains("<ferme image p>"),
                                                 Contains("[Variables] Il n'y a pas de variables actives")));
}

TEST(CommandesDesFaits, ListentEtSuppriment) {
    Seance seance;
    seance.charge(
        "PLURAL : a ; RULE r IF a = 1 THEN b = 1 ; RULE r IF a = 2 THEN b = 2 ; ACTIONS a = 1e9 90 b = x a = "
        "y ;");
    seance.go();
    seance.utilisateur.gestes = {"r", echap, "a", echap};
    montre_base_faits(seance.travail, seance.utilisateur);
    // The first pass picks r and shows the earlier of the two rules with that name; the second is
    // cancelled and shows nothing.
    for (int fois = 0; fois < 2; ++fois) voir_regle(seance.base, seance.utilisateur, seance.utilisateur);
    supprime_fait(seance.travail, seance.utilisateur);
    ajoute_fait(seance.moteur, seance.utilisateur);
    EXPECT_THAT(seance.utilisateur.vu(),
                testing::ElementsAre("<editeur> a = y CNF 100\nb = x CNF 100\na = 1.0E+09 CNF 90\n",
                                     "? Règles: r|r", testing::HasSubstr("a = 1\n"), "? Règles: r|r",
                                     "? Variables: b|a", "? Nom de la variable"));
    // Deleting a removes both its values, and the cancelled addition leaves the facts as they
    // were.
    EXPECT_EQ(seance.faits(), "b=x/100");
}

}  // namespace
}  // namespace talvix::test
