/*
 * Rewrites text meant only for display, returning a new string and leaving the argument as it is.
 * Each pass walks the characters once and inserts or swaps invisible characters.
 * WithPathsBrokenAtSlashes accepts text already passed through WithPathRootsJoined: a word joiner
 * after a "/" marks a path and gets no break after it.
 */
#include "app/FrenchTypography.h"

#include <QTextBoundaryFinder>

// Only a plain space (U+0020) touching the sign changes: "Oui ?" becomes "Oui" + U+00A0 + "?". In
// "a  ?" only the second space changes.
QString WithNoBreakSpaces(const QString& text) {
    constexpr QChar kNoBreakSpace(0x00A0);
    const auto before = [](QChar c) { return c == u'?' || c == u'!' || c == u':' || c == u';' || c == QChar(0x00BB); };
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] != u' ') continue;
        const bool signAfter = i + 1 < out.size() && before(out[i + 1]);
        const bool quoteBefore = i > 0 && out[i - 1] == QChar(0x00AB);
        if (signAfter || quoteBefore) out[i] = kNoBreakSpace;
    }
    return out;
}

QString WithPathRootsJoined(const QString& text) {
    constexpr QChar kWordJoiner(0x2060);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        // Here the character after the "/" may be a letter or a digit: "voir /home" gets the
        // joiner after its "/", while "a/b" is left alone.
        const bool root = text[i] == u'/' && (i == 0 || text[i - 1].isSpace()) && i + 1 < text.size() &&
                          text[i + 1].isLetterOrNumber();
        if (root) out += kWordJoiner;
    }
    return out;
}

QString WithPathsBrokenAtSlashes(const QString& text) {
    constexpr QChar kWordJoiner(0x2060);
    constexpr QChar kZeroWidthSpace(0x200B);
    // Boundaries are asked at positions of `text`, not of `out`, which grows as characters are
    // inserted.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QString out;
    out.reserve(text.size() + text.size() / 4);
    // Splits the text into runs of non-space characters; spaces are copied as they are.
    for (qsizetype from = 0; from < text.size();) {
        if (text[from].isSpace()) {
            out += text[from++];
            continue;
        }
        qsizetype end = from;
        while (end < text.size() && !text[end].isSpace()) ++end;
        // A run is a path if it holds a "/" followed by a letter, ".", "_" or word joiner anywhere
        // in it, so "1/2" is not a path.
        bool path = false;
        for (qsizetype i = from; i + 1 < end && !path; ++i) {
            const QChar next = text[i + 1];
            path = text[i] == u'/' && (next.isLetter() || next == u'.' || next == u'_' || next == kWordJoiner);
        }
        for (qsizetype i = from; i < end; ++i) {
            // For example, "/home/mon-dossier/f": nothing after the leading "/", a zero-width
            // space after the second "/", and a word joiner before "dossier", where the hyphen
            // allowed a break.
            if (path && i > from) {
                if (text[i - 1] == u'/') {
                    // Not after the root, which stays with its folder, nor between two "/".
                    if (i - 1 > from && text[i] != u'/' && text[i] != kWordJoiner) out += kZeroWidthSpace;
                } else if (lines.setPosition(i); lines.isAtBoundary()) {
                    out += kWordJoiner;
                }
            }
            out += text[i];
        }
        from = end;
    }
    return out;
}
