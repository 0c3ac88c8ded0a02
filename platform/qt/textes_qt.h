// Between the program's texts and paths and Qt's strings.
#pragma once

#include <string_view>

#include <QFontMetrics>
#include <QString>

#include "platform/chemins.h"
#include "platform/texte.h"

namespace talvix::qt {

QString en_qstring(std::string_view texte);

/// Any kind of line end becomes LF; NUL and the characters that cp1252 lacks are replaced.
Texte en_texte(const QString& chaine);

/// What is left of a string that is typed or pasted into the program.
inline QString limite_a_cp1252(const QString& chaine) { return en_qstring(en_texte(chaine)); }

QString depuis_chemin(const Chemin& chemin);
Chemin en_chemin(const QString& chaine);

/// Breaks lines that are wider than `largeur` pixels, between words where it can.
QString replie(const QString& chaine, const QFontMetrics& police, int largeur);

}  // namespace talvix::qt
