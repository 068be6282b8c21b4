/*
 * Parses and formats the numbers of the settings file by hand, independent of the user's locale.
 * Both parsers trim spaces and tabs, walk the text one character at a time and refuse anything
 * left over. The real parser rebuilds an ASCII text with "." and passes it to the C locale.
 * FormatSettingsDouble writes with "," and checks its text through ParseSettingsDouble, so that
 * what it writes reads back as the same value.
 */
#include "app/SettingsValues.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Only spaces and tabs are stripped; any other whitespace, such as a carriage return, stays and
// makes both parsers fail.
QStringView TrimBlanks(QStringView s) {
    while (!s.isEmpty() && IsBlank(s.front())) s = s.mid(1);
    while (!s.isEmpty() && IsBlank(s.back())) s.chop(1);
    return s;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<int> ParseSettingsInt(const QString& text) {
    const QStringView s = TrimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    // A lone sign or an empty text has no digits and is refused.
    if (i == s.size()) return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return std::nullopt;
        value = value * 10 + (s[i].unicode() - u'0');
        // The running value may reach INT_MAX + 1 so that "-2147483648" parses; any digit past
        // that stops the loop before long long could overflow.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Catches "+2147483648", which passed the loop's bound but does not fit once the sign is
    // applied.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseSettingsDouble(const QString& text) {
    const QStringView s = TrimBlanks(text);
    qsizetype i = 0;
    QString ascii;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii.append(s[i++]);
    int mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ascii.append(s[i++]);
        ++mantissaDigits;
    }
    // The comma becomes "." for the C locale; digits on either side count, so ",5" and "5," both
    // parse.
    if (i < s.size() && s[i] == u',') {
        ascii.append(u'.');
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ascii.append(s[i++]);
            ++mantissaDigits;
        }
    }
    // A text with no digit before the exponent, such as "," or "e5", is refused here.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii.append(u'e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ascii.append(s[i++]);
        int exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ascii.append(s[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything left over, such as a "." separator or a second comma, fails the whole value.
    if (i != s.size()) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(ascii, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString FormatSettingsDouble(double value) {
    if (value == 0.0) return QStringLiteral("0");  // also for -0
    // Fifteen digits keep typed values as typed; a value they would not give back (near the largest
    // double, fifteen digits even round past it) takes the shortest form that does.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    // Example: 0.1 gives "0,1", which reads back equal, so the fifteen-digit form is kept.
    if (ParseSettingsDouble(text) == value) return text;
    text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    text.replace(u'.', u',');
    return text;
}
