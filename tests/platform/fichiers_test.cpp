#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "platform/ecriture.h"
#include "platform/lecture.h"
#include "platform/programmes.h"
#include "tests/outils/dossier.h"

namespace talvix::test {
namespace {

namespace fs = std::filesystem;
using Noms = std::set<std::string>;

class SurDisque : public testing::Test {
    DossierTemporaire dossier_;
};

TEST_F(SurDisque, NomsDUneBase) {
    fs::create_directory("Données");
    ecrit_octets("Données/ÉTÉ.TXT", "");
    ecrit_octets("a", "");
    ecrit_octets("A", "");
    EXPECT_EQ(chemin_a_lire("données\\été.txt"_t), "Données/ÉTÉ.TXT");
    EXPECT_EQ(chemin_a_ecrire("données\\été.txt"_t), "données/été.txt");
    EXPECT_EQ(chemin_a_lire("a"), "a");
    EXPECT_EQ(chemin_a_lire("données/absent"_t), "données/absent");
    EXPECT_EQ(nom_relatif(repertoire_courant() / "b/c"), "b/c");
    const Chemin voisin = repertoire_courant().native() + "x/c";
    EXPECT_EQ(nom_relatif(voisin), voisin);
}

TEST_F(SurDisque, LitDesLignesJusquALaLimite) {
    const std::string longue(longueur_maximale_ligne, 'x');
    ecrit_octets("f", "a\r\n\r\n" + longue + "\r\nb\rc");
    LecteurDeLignes lignes("f");
    for (const std::string& ligne : {std::string("a"), std::string(), longue, std::string("bc")})
        EXPECT_EQ(lignes.lit_ligne(), ligne);
    EXPECT_FALSE(lignes.lit_ligne());
    ecrit_octets("f", longue + "x\n");
    EXPECT_EQ(numero_erreur([] { LecteurDeLignes("f").lit_ligne(); }), 1137);
    EXPECT_EQ(numero_erreur([] { LecteurDeLignes("/dev/zero").lit_ligne(); }), 1137);
}

TEST_F(SurDisque, RefuseCeQuiNEstPasUnTexte) {
    ecrit_octets("limite", std::string(65'280, 'x'));
    ecrit_octets("long", std::string(65'281, 'x'));
    ecrit_octets("nul", std::string("a\0b", 3));
    const std::pair<const char*, int> cas[] = {
        {"limite", 0}, {"long", 1110}, {"nul", 1111}, {"absent", 7002}, {".", 7021}};
    for (const auto& un : cas)
        EXPECT_EQ(numero_erreur([&] { lit_fichier_texte(un.first); }), un.second) << un.first;
}

TEST_F(SurDisque, RemplacerGardeLiensEtPermissions) {
    ecrit_octets("vrai", "ancien");
    ::chmod("vrai", 0640);
    fs::create_symlink("vrai", "lien");
    remplace_fichier("lien", "a\nb");
    EXPECT_TRUE(fs::is_symlink("lien"));
    EXPECT_EQ(lit_octets("vrai"), "a\r\nb");
    EXPECT_EQ(fs::status("vrai").permissions(), fs::perms{0640});
    ::chmod("vrai", 0440);
    EXPECT_EQ(numero_erreur([] { remplace_fichier("lien", "c"); }), 7013);
    EXPECT_EQ(fichiers_presents(), (Noms{"lien", "vrai"}));
}

TEST_F(SurDisque, NomDeLaSauvegarde) {
    fs::create_directory("d.x");
    for (const auto& [nom, copie] :
         {std::pair{"a.b.src", "a.b.BAK"}, {"d.x/a", "d.x/a.BAK"}, {"a..b", "a..b.BAK"}}) {
        for (const char* version : {"1", "2", "3"}) ecrit_fichier_texte(nom, version);
        EXPECT_EQ(lit_octets(nom), "3");
        EXPECT_EQ(lit_octets(copie), "2") << nom;
    }
}

TEST_F(SurDisque, UnEchecLaisseLeFichierEtSaSauvegarde) {
    ecrit_octets("a.src", "ancien");
    ecrit_octets("a.BAK", "plus ancien");
    {
        const LimiteDeTaille limite(100);
        EXPECT_EQ(numero_erreur([] { ecrit_fichier_texte("a.src", std::string(200, 'x')); }), 7027);
    }
    EXPECT_EQ(lit_octets("a.src"), "ancien");
    EXPECT_EQ(lit_octets("a.BAK"), "plus ancien");
    EXPECT_EQ(fichiers_presents(), (Noms{"a.BAK", "a.src"}));
}

TEST_F(SurDisque, EcritSurPlaceDansUnDossierFerme) {
    ecrit_octets("a.src", "ancien texte");
    ::chmod("a.src", 0666);
    ::chmod(".", 0555);
    // No folder is closed to the administrator.
    const bool administrateur = ::geteuid() == 0;
    if (administrateur) {
        ASSERT_EQ(::setresuid(65534, 65534, 0), 0);
    }
    {
        const LimiteDeTaille limite(100);
        EXPECT_EQ(numero_erreur([] { ecrit_fichier_texte("a.src", std::string(200, 'x')); }), 7027);
    }
    EXPECT_EQ(lit_octets("a.src"), "ancien texte");
    EXPECT_EQ(numero_erreur([] { ecrit_fichier_texte("a.src", "neuf"); }), 0);
    if (administrateur) {
        ASSERT_EQ(::setresuid(0, 0, 0), 0);
    }
    ::chmod(".", 0700);
    EXPECT_EQ(lit_octets("a.src"), "neuf");
    EXPECT_EQ(fichiers_presents(), Noms{"a.src"});
}

// Memory that runs out after the first block of the new text is written must leave the old text too.
TEST_F(SurDisque, EcritSurPlaceSansMemoire) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stops the program where memory runs out";
#endif
    ecrit_octets("a.src", "ancien texte");
    ::chmod("a.src", 0666);
    // More than a block of 128 KiB in short lines, then one line that memory cannot hold a second time.
    const std::string texte = repete("une ligne\n", 15'000) + std::string(64 << 20, 'x');
    {
        const DossierFerme ferme;
        const LimiteDeMemoire limite(16 << 20);
        EXPECT_THROW(ecrit_fichier_texte("a.src", texte), std::bad_alloc);
    }
    const std::string reste = lit_octets("a.src");
    EXPECT_TRUE(reste == "ancien texte") << reste.size() << " bytes";
    EXPECT_EQ(fichiers_presents(), Noms{"a.src"});
}

// The old content goes back however long it is; where it cannot, the error says the file may be damaged.
// Under a limit of size below the old file's, the new text stops at the limit and so does the old one.
TEST_F(SurDisque, EcritSurPlaceDitQuandLAncienTexteNePeutRevenir) {
    const std::string abime = "L'ancien contenu n'a pas pu être rétabli : le fichier est peut-être abîmé.";
    const std::pair<std::size_t, bool> cas[] = {{50, false}, {100, false}, {300, true}};
    for (const auto& [taille, signale] : cas) {
        const std::string ancien(taille, 'a');
        ecrit_octets("a.src", ancien);
        ::chmod("a.src", 0666);
        int numero = 0;
        Texte message;
        {
            const DossierFerme ferme;
            const LimiteDeTaille limite(100);
            try {
                ecrit_fichier_texte("a.src", std::string(400, 'x'));
            } catch (const Erreur& erreur) {
                numero = erreur.numero();
                message = erreur.message();
            }
        }
        EXPECT_EQ(numero, 7027) << taille;
        EXPECT_EQ(vers_utf8(message).find(abime) != std::string::npos, signale) << vers_utf8(message);
        EXPECT_TRUE(lit_octets("a.src") == ancien) << taille;
        EXPECT_EQ(fichiers_presents(), Noms{"a.src"});
    }
}

// In a folder like /tmp a user may write another's file but neither move nor replace it.
TEST_F(SurDisque, EcritSurPlaceLeFichierDUnAutre) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can make a file that belongs to another";
    ::chmod(".", 01777);
    ecrit_octets("a.src", "ancien texte");
    ecrit_octets("b.kbs", "ancienne base");
    for (const char* fichier : {"a.src", "b.kbs"}) ::chmod(fichier, 0666);
    ASSERT_EQ(::setresuid(65534, 65534, 0), 0);
    ecrit_octets("a.BAK", "sauvegarde");
    const std::string trop_long(200, 'x');
    {
        const LimiteDeTaille limite(100);
        EXPECT_EQ(numero_erreur([&] { ecrit_fichier_texte("a.src", trop_long); }), 7027);
        EXPECT_EQ(numero_erreur([&] { remplace_fichier("b.kbs", trop_long); }), 7027);
    }
    EXPECT_EQ(lit_octets("a.src"), "ancien texte");
    EXPECT_EQ(lit_octets("b.kbs"), "ancienne base");
    EXPECT_EQ(numero_erreur([] { ecrit_fichier_texte("a.src", "neuf\n"); }), 0);
    EXPECT_EQ(numero_erreur([] { remplace_fichier("b.kbs", "base"); }), 0);
    ASSERT_EQ(::setresuid(0, 0, 0), 0);
    EXPECT_EQ(lit_octets("a.src"), "neuf\r\n");
    EXPECT_EQ(lit_octets("b.kbs"), "base");
    EXPECT_EQ(fs::status("a.src").permissions(), fs::perms{0666});
    // The older backup went as the new one would have replaced it; none could be made.
    EXPECT_EQ(fichiers_presents(), (Noms{"a.src", "b.kbs"}));
}

// In the same folder another user's backup may be neither deleted nor replaced: the save goes on without
// one, whether the file is this user's or one that this user may only write.
TEST_F(SurDisque, SauveSansCopieQuandLaCopieEstDUnAutre) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can make a file that belongs to another";
    ::chmod(".", 01777);
    for (const bool a_soi : {true, false}) {
        ecrit_octets("a.BAK", "copie d'un autre");
        if (!a_soi) {
            ecrit_octets("a.src", "ancien texte");
            ::chmod("a.src", 0666);
        }
        ASSERT_EQ(::setresuid(65534, 65534, 0), 0);
        if (a_soi) ecrit_octets("a.src", "ancien texte");
        EXPECT_EQ(numero_erreur([] { ecrit_fichier_texte("a.src", "neuf\n"); }), 0) << a_soi;
        ASSERT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(lit_octets("a.src"), "neuf\r\n") << a_soi;
        EXPECT_EQ(lit_octets("a.BAK"), "copie d'un autre") << a_soi;
        EXPECT_EQ(fichiers_presents(), (Noms{"a.BAK", "a.src"})) << a_soi;
        fs::remove("a.src");
    }
}

// Written in place, the new text must need room on the disk once only, and a text that the disk cannot
// hold must leave the old one. In a closed folder no copy is made at all.
TEST_F(SurDisque, EcritSurPlaceSurUnDisquePresquePlein) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can mount a disk and give a file away";
    // 16 pages of 4 KiB. The text takes 11: the old file and one copy fit, two copies do not. The text
    // too long takes 22, and fails in its copy, or part-way through the file itself in the closed folder.
    const PetitDisque disque("64k");
    if (!disque.monte()) GTEST_SKIP() << "no file system can be mounted here";
    const std::string texte = repete("une ligne de la base\n", 2000);
    const std::string trop_long = repete("une ligne de la base\n", 4000);
    const std::string enregistre = repete("une ligne de la base\r\n", 2000);
    using Ecriture = void (*)(const Chemin&, std::string_view);
    const std::tuple<const char*, Ecriture, mode_t> cas[] = {{"a.src", ecrit_fichier_texte, 01777},
                                                             {"b.kbs", remplace_fichier, 01777},
                                                             {"c.src", ecrit_fichier_texte, 0555}};
    for (const auto& [fichier, ecrit, mode] : cas) {
        ::chmod(".", mode);
        ecrit_octets(fichier, "ancien");
        ::chmod(fichier, 0666);
        ASSERT_EQ(::setresuid(65534, 65534, 0), 0);
        EXPECT_EQ(numero_erreur([&] { ecrit(fichier, texte); }), 0) << fichier;
        EXPECT_EQ(numero_erreur([&] { ecrit(fichier, trop_long); }), 7028) << fichier;
        ASSERT_EQ(::setresuid(0, 0, 0), 0);
        // Compared whole: a listing of 2000 lines would say nothing more.
        EXPECT_TRUE(lit_octets(fichier) == enregistre) << fichier;
        EXPECT_EQ(fichiers_presents(), Noms{fichier});
        fs::remove(fichier);
    }
}

bool finit_par_exister(const Chemin& fichier) {
    for (int essai = 0; essai < 2000 && !existe_fichier(fichier); ++essai)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return existe_fichier(fichier);
}

TEST_F(SurDisque, LanceDesCommandes) {
    EXPECT_TRUE(execute_commande("touch \"deux mots\" ;é"_t));
    EXPECT_TRUE(finit_par_exister(";é"));
    EXPECT_TRUE(existe_fichier("deux mots"));
    EXPECT_TRUE(execute_commande("cd . && : >par_le_shell"));
    EXPECT_TRUE(finit_par_exister("par_le_shell"));
    for (const char* ligne : {"", "aucune_commande_de_ce_nom x", "./par_le_shell"})
        EXPECT_FALSE(execute_commande(ligne)) << ligne;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
}

}  // namespace
}  // namespace talvix::test
