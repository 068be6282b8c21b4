/*
 * Comparators for the header sorts of the statistics tables. CleTriStatsKey classifies a cell as a
 * maximum, the never-out text, a date read by ParseStatsDate, or unreadable. The defaulted <=> of
 * StatsSortKey then orders by kind, then by A, B and C, and CleTriStats folds the result to -1, 0
 * or 1. CompareAlphaNumeric uses ReadNumber, a strict reader of decimal numbers, and falls back to
 * text order.
 */
#include "numbers/StatsCompare.h"

#include "numbers/StatsDates.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Blanks and control characters at both ends.
QStringView Trim(QStringView s) {
    // Every code point up to U+0020 counts as blank, so control characters are trimmed along with
    // Unicode spaces.
    auto blank = [](QChar c) { return c.unicode() <= 0x20 || c.isSpace(); };
    while (!s.isEmpty() && blank(s.front())) s = s.mid(1);
    while (!s.isEmpty() && blank(s.back())) s.chop(1);
    return s;
}

int Sign(int v) { return (v > 0) - (v < 0); }

std::optional<double> ReadNumber(QStringView s) {
    s = Trim(s);
    // One trailing '%' is dropped together with the blanks around it: " 12,5 % " reads as 12.5.
    if (s.endsWith(u'%')) s = Trim(s.chopped(1));
    if (s.isEmpty()) return std::nullopt;
    QString text;
    text.reserve(s.size());
    int separators = 0, digits = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            text += c;
            ++digits;
        } else if (c == u',' || c == u'.') {
            text += u'.';
            ++separators;
        } else if ((c == u'-' || c == u'+') && i == 0) {
            text += c;
        } else if (c == QChar(0x00A0) || c == QChar(0x202F)) {
            continue;  // thousands groups of the amounts
        } else {
            return std::nullopt;
        }
    }
    // Commas and points are counted together, so "1.2.3" and "1,234.5" are both refused, and so is
    // a lone ".".
    if (digits == 0 || separators > 1) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

StatsSortKey CleTriStatsKey(const QString& text, const QString& neverOut) {
    // Digits, then two digit groups inside parentheses, with optional blanks: "12  (3 450)" gives
    // A 12, B 3, C 450.
    static const QRegularExpression maximum(QStringLiteral("^(\\d+) *\\( *(\\d+) +(\\d+) *\\)$"));
    const QStringView s = Trim(text);
    StatsSortKey key;
    if (const QRegularExpressionMatch m = maximum.match(s); m.hasMatch()) {
        bool okN = false, okT = false, okD = false;
        key.A = m.capturedView(1).toLongLong(&okN);
        key.B = m.capturedView(2).toLongLong(&okT);
        key.C = m.capturedView(3).toLongLong(&okD);
        // toLongLong fails on too many digits, and the key then drops back to Unreadable.
        if (okN && okT && okD) key.Type = StatsSortKey::Maximum;
        else key = {};
        return key;
    }
    // The isEmpty test keeps an empty cell from matching an empty never-out text.
    if (!s.isEmpty() && s == Trim(neverOut)) {
        key.Type = StatsSortKey::NeverOut;
        return key;
    }
    if (const std::optional<QDate> date = ParseStatsDate(s.toString())) {
        key.Type = StatsSortKey::Date;
        key.A = date->year();
        key.B = date->month();
        key.C = date->day();
    }
    return key;
}

int CleTriStats(const QString& str1, const QString& str2, const QString& neverOut) {
    const auto order = CleTriStatsKey(str1, neverOut) <=> CleTriStatsKey(str2, neverOut);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CompareAlphaNumeric(const QString& str1, const QString& str2) {
    const std::optional<double> a = ReadNumber(str1);
    const std::optional<double> b = ReadNumber(str2);
    if (a && b) return (*a > *b) - (*a < *b);
    // If either text is not a number, the pair compares as text: "10" against "abc" is a string
    // comparison.
    return Sign(QString::compare(str1, str2, Qt::CaseSensitive));
}
