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

QString WithPathRootsJoined(const QString& text) {
    constexpr QChar kWordJoiner(0x2060);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        const bool root = text[i] == u'/' && (i == 0 || text[i - 1].isSpace()) && i + 1 < text.size() &&
                          text[i + 1].isLetterOrNumber();
        if (root) out += kWordJoiner;
    }
    return out;
}
