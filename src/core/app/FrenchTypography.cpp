#include "app/FrenchTypography.h"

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

QString WithBreaksInPaths(const QString& text) {
    constexpr QChar kZeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size());
    bool inPath = false;  // within a run of letters that starts with "/"
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        if (c.isSpace()) {
            inPath = false;
            continue;
        }
        if (c == u'/' && (i == 0 || text[i - 1].isSpace())) {
            inPath = true;
            continue;
        }
        // Not between two "/", nor at the path's end.
        if (inPath && c == u'/' && i + 1 < text.size() && !text[i + 1].isSpace() && text[i + 1] != u'/')
            out += kZeroWidthSpace;
    }
    return out;
}
