#include "platform/descripteur.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/erreur.h"

namespace talvix {

// O_NONBLOCK: a named pipe in place of a file must not freeze the program.
Descripteur::Descripteur(Chemin fichier, int drapeaux)
    : fichier_(std::move(fichier)),
      numero_(::open(fichier_.c_str(), drapeaux | O_CLOEXEC | O_NONBLOCK, 0666)) {
    verifie(numero_);
}

Descripteur::~Descripteur() {
    if (numero_ >= 0) ::close(numero_);
}

std::size_t Descripteur::lit(std::span<char> tampon) const {
    const ssize_t lus = TEMP_FAILURE_RETRY(::read(numero_, tampon.data(), tampon.size()));
    verifie(lus);
    return static_cast<std::size_t>(lus);
}

void Descripteur::ecrit(std::string_view octets) const {
    // By default, a write beyond the file-size limit kills the process instead of failing.
    [[maybe_unused]] static const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
    while (!octets.empty()) {
        const ssize_t ecrits = TEMP_FAILURE_RETRY(::write(numero_, octets.data(), octets.size()));
        verifie(ecrits);
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
}

void Descripteur::ferme() {
    // EINVAL: a device, which has nothing to flush.
    if (::fsync(numero_) < 0 && errno != EINVAL) verifie(-1);
    verifie(::close(std::exchange(numero_, -1)));
}

void Descripteur::verifie(ssize_t resultat) const {
    if (resultat < 0) throw Erreur::de_fichier(errno, fichier_);
}

}  // namespace talvix
