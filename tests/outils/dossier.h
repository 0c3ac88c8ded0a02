// Real files for the tests.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "platform/erreur.h"

namespace talvix::test {

/// The top of the repository.
inline const Chemin racine = Chemin(__FILE__).parent_path() / "../..";

/// A temporary folder, which is the current directory for as long as it lives.
class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele = std::filesystem::temp_directory_path() / "talvix3-XXXXXX";
        if (!::mkdtemp(modele.data())) throw std::runtime_error("no temporary folder");
        std::filesystem::current_path(modele);
        chemin_ = repertoire_courant();
    }
    ~DossierTemporaire() {
        std::filesystem::current_path(precedent_);
        std::filesystem::remove_all(chemin_);
    }

private:
    Chemin precedent_ = repertoire_courant();
    Chemin chemin_;
};

inline void ecrit_octets(const Chemin& fichier, std::string_view octets) {
    std::ofstream(fichier, std::ios::binary) << octets;
}

inline std::string lit_octets(const Chemin& fichier) {
    std::ostringstream octets;
    octets << std::ifstream(fichier, std::ios::binary).rdbuf();
    return octets.str();
}

/// The names in the current directory.
inline std::set<std::string> fichiers_presents() {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(".")) noms.insert(entree.path().filename());
    return noms;
}

/// While it lives, the process's own limit of that resource is the value given.
template <int ressource>
class LimiteDuSysteme {
public:
    explicit LimiteDuSysteme(rlim_t valeur) {
        ::getrlimit(ressource, &ancienne_);
        const rlimit nouvelle{valeur, ancienne_.rlim_max};
        ::setrlimit(ressource, &nouvelle);
    }
    LimiteDuSysteme(const LimiteDuSysteme&) = delete;
    LimiteDuSysteme& operator=(const LimiteDuSysteme&) = delete;
    ~LimiteDuSysteme() { ::setrlimit(ressource, &ancienne_); }

private:
    rlimit ancienne_{};
};

/// While it lives, a write beyond that size fails part-way, as on a full disk.
using LimiteDeTaille = LimiteDuSysteme<RLIMIT_FSIZE>;

/// While it lives, the current folder admits no new file, so that a file is written in place. The
/// administrator, to whom no folder is closed, acts meanwhile as another user.
class DossierFerme {
public:
    DossierFerme() {
        ::chmod(".", 0555);
        if (administrateur_ && ::setresuid(65534, 65534, 0) != 0) throw std::runtime_error("setresuid");
    }
    DossierFerme(const DossierFerme&) = delete;
    DossierFerme& operator=(const DossierFerme&) = delete;
    ~DossierFerme() {
        if (administrateur_) std::ignore = ::setresuid(0, 0, 0);
        ::chmod(".", 0700);
    }

private:
    bool administrateur_ = ::geteuid() == 0;
};

/// While it lives, the process may map that much more memory and no more: an allocation beyond fails.
class LimiteDeMemoire : LimiteDuSysteme<RLIMIT_AS> {
public:
    explicit LimiteDeMemoire(rlim_t octets_de_plus)
        : LimiteDuSysteme(memoire_du_processus() + octets_de_plus) {}

private:
    static rlim_t memoire_du_processus() {
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    }
};

/// A file system of the given size ("64k") of its own, in a new folder that is the current directory
/// while it lives. Only the administrator can mount one, and only this process and its children see it.
class PetitDisque {
public:
    explicit PetitDisque(const std::string& taille) {
        std::filesystem::create_directory("disque");
        const std::string options = "size=" + taille;
        monte_ = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 ::mount("talvix3", "disque", "tmpfs", 0, options.c_str()) == 0;
        if (monte_) std::filesystem::current_path("disque");
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;
    ~PetitDisque() {
        if (!monte_) return;
        std::filesystem::current_path("..");
        ::umount("disque");
    }

    bool monte() const { return monte_; }

private:
    bool monte_ = false;
};

/// The number of the error that the action raises, or 0.
inline int numero_erreur(const auto& action) {
    try {
        action();
        return 0;
    } catch (const Erreur& erreur) {
        return erreur.numero();
    }
}

inline std::string repete(std::string_view texte, int fois) {
    std::string repetition;
    while (fois-- > 0) repetition += texte;
    return repetition;
}

}  // namespace talvix::test
