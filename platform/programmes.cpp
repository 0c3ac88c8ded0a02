/*
 * Starts a command line and reports whether it could be started, not how it ends. The line is cut
 * into words, tried first as a program with its arguments. If that fails and a shell knows the
 * first word as a command, the shell gets the whole line.
 */
#include "platform/programmes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "platform/chemins.h"
#include "platform/texte.h"

namespace talvix {
namespace {

using Mots = std::vector<std::string>;

// A quote opens a word like any other character: "" gives an empty argument, and a"b c"d gives ab
// cd.
Mots coupe_en_mots(std::string_view ligne) {
    Mots mots;
    bool dans_un_mot = false;
    bool entre_guillemets = false;
    for (const char c : ligne) {
        if (!entre_guillemets && (c == ' ' || c == '\t' || c == '\n')) {
            dans_un_mot = false;
            continue;
        }
        if (!dans_un_mot) mots.emplace_back();
        dans_un_mot = true;
        if (c == '"')
            entre_guillemets = !entre_guillemets;
        else
            mots.back() += c;
    }
    return mots;
}

/// The argument vector of exec(3); it points into the words.
std::vector<char*> pointeurs(Mots& mots) {
    std::vector<char*> arguments;
    for (std::string& mot : mots) arguments.push_back(mot.data());
    arguments.push_back(nullptr);
    return arguments;
}

bool se_termine_bien(pid_t enfant) {
    int etat = 0;
    // A failed fork gives -1, which waitpid would take for any child.
    return enfant > 0 && TEMP_FAILURE_RETRY(::waitpid(enfant, &etat, 0)) == enfant && etat == 0;
}

/// The program is started by a child that ends at once, so it is never ours to wait for.
bool lance(Mots mots) {
    const std::vector<char*> arguments = pointeurs(mots);
    const pid_t intermediaire = ::fork();
    if (intermediaire == 0) {
        // Ignored signals stay ignored across exec. The spawn's error number, 0 on success,
        // becomes the exit status that se_termine_bien tests.
        static_cast<void>(std::signal(SIGXFSZ, SIG_DFL));
        ::_exit(::posix_spawnp(nullptr, arguments[0], nullptr, nullptr, arguments.data(), environ));
    }
    return se_termine_bien(intermediaire);
}

bool est_commande_du_shell(const std::string& mot) {
    // The shell would say yes to any path that exists, executable or not.
    if (mot.find('/') != std::string::npos) return false;
    // Passed as $1, the word is not parsed as shell code.
    Mots mots = {"/bin/sh", "-c", R"(command -v -- "$1" >/dev/null 2>&1)", "sh", mot};
    const std::vector<char*> arguments = pointeurs(mots);
    pid_t shell = 0;
    return ::posix_spawn(&shell, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           se_termine_bien(shell);
}

}  // namespace

bool execute_commande(std::string_view ligne) {
    const std::string utf8 = vers_utf8(ligne);
    Mots mots = coupe_en_mots(utf8);
    if (mots.empty()) return false;
    // Kept as written for the shell test, which runs after mots has been changed and moved.
    const std::string premier = mots.front();
    if (premier.find_first_of("/\\") != std::string::npos) mots.front() = chemin_a_lire(depuis_utf8(premier));
    return lance(std::move(mots)) || (est_commande_du_shell(premier) && lance({"/bin/sh", "-c", utf8}));
}

}  // namespace talvix
