/*
 * Converts between the program's cp1252 texts, its paths and Qt's Unicode strings, and wraps text
 * to a width in pixels. Text going to Qt maps byte for character, while text coming back is
 * normalized and may lose characters.
 */
#include "platform/qt/textes_qt.h"

#include <algorithm>

#include <QFile>

namespace talvix::qt {

QString en_qstring(std::string_view texte) {
    // One UTF-16 unit is enough for each byte, as no cp1252 character lies above U+FFFF. The
    // transform fills every unit left uninitialized here.
    QString chaine(static_cast<qsizetype>(texte.size()), Qt::Uninitialized);
    std::ranges::transform(texte, chaine.begin(),
                           [](char octet) { return QChar(static_cast<char16_t>(vers_unicode(octet))); });
    return chaine;
}

Texte en_texte(const QString& chaine) {
    // Composing makes one character of a letter and its accent, as some systems paste them.
    QString composee = chaine.normalized(QString::NormalizationForm_C);
    // Must precede the loop, which would turn CR and LF into two line ends.
    composee.replace("\r\n", "\n");
    Texte texte;
    // Working on whole code points gives one replacement for an emoji, not one for each half of
    // its surrogate pair.
    for (const char32_t caractere : composee.toUcs4()) {
        if (caractere == U'\r' || caractere == QChar::ParagraphSeparator || caractere == QChar::LineSeparator)
            texte += '\n';
        else
            texte += caractere == 0 ? remplacement : vers_cp1252(caractere).value_or(remplacement);
    }
    return texte;
}

QString depuis_chemin(const Chemin& chemin) { return QFile::decodeName(chemin.c_str()); }

Chemin en_chemin(const QString& chaine) { return QFile::encodeName(chaine).toStdString(); }

QString replie(const QString& chaine, const QFontMetrics& police, int largeur) {
    QString repliee;
    QString ligne;
    for (const QChar caractere : chaine) {
        ligne += caractere;
        if (caractere == '\n') {
            repliee += std::exchange(ligne, {});
        } else if (ligne.size() > 1 && police.horizontalAdvance(ligne) > largeur) {
            const qsizetype espace = ligne.lastIndexOf(' ');
            // With room for five equal characters, "abc def" overflows at "abc de": "abc" is
            // output and "de" starts the next line. The space at the break is dropped. Without a
            // space past the first position, the line is cut before its last character.
            repliee += ligne.left(espace > 0 ? espace : ligne.size() - 1) + '\n';
            ligne = espace > 0 ? ligne.mid(espace + 1) : ligne.right(1);
        }
    }
    return repliee + ligne;
}

}  // namespace talvix::qt
