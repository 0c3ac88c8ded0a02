#pragma once

#include <sys/types.h>

#include <span>
#include <string_view>

#include "platform/chemins.h"

namespace talvix {

/// An open file of the system. Every failure raises the file error, with the file's name.
class Descripteur {
public:
    /// Opens with the flags of open(2).
    Descripteur(Chemin fichier, int drapeaux);

    /// Takes over a file that is already open.
    Descripteur(int numero, Chemin fichier) : fichier_(std::move(fichier)), numero_(numero) {}

    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur();

    int numero() const { return numero_; }
    const Chemin& fichier() const { return fichier_; }

    /// Reads what is there, up to the size of the buffer; 0 at the end of the file.
    std::size_t lit(std::span<char> tampon) const;

    void ecrit(std::string_view octets) const;

    /// Waits until what was written is on the disk, then closes.
    void ferme();

    /// Raises the error of a system call on this file if its result is negative.
    void verifie(ssize_t resultat) const;

private:
    Chemin fichier_;
    int numero_;
};

}  // namespace talvix
