/*
 * Writes doubles as French texts and rounds them, working only on their decimal digits. ToDecimal
 * turns a double into at most 15 significant digits and a power of ten; ToFixed rounds those
 * digits to a count of decimal places, a tie going away from zero; Group puts the thousands
 * separator between groups of three. FormatGeneral, FormatFloatPattern and RoundDecimal all pass
 * through ToDecimal, and through ToFixed for fixed output, so all three round the same way.
 */
#include "app/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace NumberFormat {
namespace {

// |value| = d0.d1d2... x 10^exp10, with at most 15 digits and no trailing zero.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int exp10 = 0;
};

// Example: 2.675 is written "2.67500000000000e+00", giving digits "2675" and exp10 0 once trailing
// zeros go.
Decimal ToDecimal(double value) {
    Decimal d;
    if (value == 0.0)
        return d;
    d.negative = value < 0;
    char buf[64];
    // 15 significant digits: the shortest text of any double that has one of 15 digits or fewer.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    const auto e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    // atoi reads the sign and digits after the 'e'.
    d.exp10 = std::atoi(text.c_str() + e + 1);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Fixed-point digits of |value| rounded to `decimals` places: the integer digits (no leading
// zero, empty for zero) and exactly `decimals` fraction digits.
struct Fixed {
    std::string intDigits;
    std::string fracDigits;
    bool IsZero() const {
        return intDigits.find_first_not_of('0') == std::string::npos &&
               fracDigits.find_first_not_of('0') == std::string::npos;
    }
};

Fixed ToFixed(const Decimal& d, int decimals) {
    auto digitAt = [&](int weight) -> int {  // digit of weight 10^weight
        // With digits "2675" and exp10 0, weight -2 gives index 2, the digit 7; weights outside
        // the digits read as 0.
        const int index = d.exp10 - weight;
        if (index < 0 || index >= int(d.digits.size()))
            return 0;
        return d.digits[index] - '0';
    };
    std::string all;  // integer then fraction digits
    // For values below 1 the digits start at weight 0, so there is always at least one integer
    // digit before stripping.
    const int top = d.digits.empty() ? 0 : std::max(d.exp10, 0);
    for (int w = top; w >= -decimals; --w)
        all.push_back(char('0' + digitAt(w)));
    // Rounds on the first dropped digit: 2.675 to 2 places gives "267", dropped 5, so "268"; 9.996
    // carries through the nines to "1000", read as 10,00.
    if (!d.digits.empty() && digitAt(-decimals - 1) >= 5) {
        int i = int(all.size()) - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
    }
    Fixed f;
    // all holds at least decimals + 1 characters, so both splits stay in range.
    f.intDigits = all.substr(0, all.size() - decimals);
    f.fracDigits = all.substr(all.size() - decimals);
    const auto firstNonZero = f.intDigits.find_first_not_of('0');
    // Leading zeros go, and a zero integer part becomes empty.
    f.intDigits = firstNonZero == std::string::npos ? std::string() : f.intDigits.substr(firstNonZero);
    return f;
}

QString Group(const std::string& intDigits) {
    QString out;
    const int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes before each group of three counted from the right: "1234567" gives 1
        // 234 567.
        if (i > 0 && (n - i) % 3 == 0)
            out += ThousandSeparator;
        out += QChar(intDigits[i]);
    }
    return out;
}

}  // namespace

QString FormatGeneral(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Decimal d = ToDecimal(value);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    // Exponent form outside -5 < e < 15: 1.5e-7 has digits "15", exp10 -7, and gives "1,5E-7".
    if (d.exp10 < -4 || d.exp10 >= 15) {
        out += QChar(d.digits[0]);
        if (d.digits.size() > 1) {
            out += DecimalSeparator;
            out += QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
        }
        out += u'E';
        out += QString::number(d.exp10);
        return out;
    }
    // Just enough places for every digit: 0.0015 (digits "15", exp10 -3) needs 2-1+3 = 4; 1500
    // (exp10 3) needs none.
    const int decimals = std::max(0, int(d.digits.size()) - 1 - d.exp10);
    const Fixed f = ToFixed(d, decimals);
    out += f.intDigits.empty() ? QStringLiteral("0") : QString::fromLatin1(f.intDigits.c_str());
    if (decimals > 0) {
        out += DecimalSeparator;
        out += QString::fromLatin1(f.fracDigits.c_str());
    }
    return out;
}

QString FormatFloatPattern(double value, const char* pattern) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        return FormatGeneral(value);

    // Split the picture into prefix text, the number part and suffix text.
    QString prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracPlaces = 0;
    bool grouping = false, seenPoint = false, seenPlaceholder = false;
    const QString pic = QString::fromUtf8(pattern);
    for (qsizetype i = 0; i < pic.size(); ++i) {
        const QChar c = pic[i];
        // "#,##0.0#" gives grouping, intZeros 1, fracPlaces 2 and fracZeros 1, the place of the
        // last '0' after the point.
        if (c == u'0' || c == u'#') {
            seenPlaceholder = true;
            // Once text follows the number, later placeholders are dropped and the text stays in
            // the suffix.
            if (!suffix.isEmpty()) {  // text between placeholders: keep it after the number
                continue;
            }
            if (seenPoint) {
                ++fracPlaces;
                if (c == u'0')
                    fracZeros = fracPlaces;
            } else if (c == u'0') {
                ++intZeros;
            }
        } else if (c == u'.' && !seenPoint && suffix.isEmpty()) {
            seenPoint = true;
            seenPlaceholder = true;
        } else if (c == u',' && !seenPoint && suffix.isEmpty()) {
            grouping = true;
        } else {
            QString literal;
            // A quoted run is copied without its quotes; an unclosed quote takes the rest of the
            // picture.
            if (c == u'"' || c == u'\'') {
                const qsizetype end = pic.indexOf(c, i + 1);
                literal = pic.mid(i + 1, end < 0 ? -1 : end - i - 1);
                i = end < 0 ? pic.size() : end;
            } else {
                literal = c;
            }
            (seenPlaceholder ? suffix : prefix) += literal;
        }
    }

    const Fixed f = ToFixed(ToDecimal(value), fracPlaces);
    std::string intDigits = f.intDigits;
    if (int(intDigits.size()) < intZeros)
        intDigits.insert(0, size_t(intZeros - int(intDigits.size())), '0');
    std::string frac = f.fracDigits;
    // Zeros past the last '0' placeholder are trimmed: "0.0#" of 2.5 gives frac "50", then "5", so
    // "2,5".
    while (int(frac.size()) > fracZeros && frac.back() == '0')
        frac.pop_back();

    QString out;
    // The sign comes from the rounded value: -0.001 with "0.00" gives "0,00", not "-0,00".
    if (value < 0 && !f.IsZero())
        out += u'-';
    out += prefix;
    out += grouping ? Group(intDigits) : QString::fromLatin1(intDigits.c_str());
    if (!frac.empty()) {
        out += DecimalSeparator;
        out += QString::fromLatin1(frac.c_str());
    }
    out += suffix;
    return out;
}

double RoundDecimal(double value, int decimals) {
    // A negative place count, a non-finite value or one of 1e15 or more comes back unchanged.
    if (!std::isfinite(value) || decimals < 0 || std::fabs(value) >= 1e15)
        return value;
    const Decimal d = ToDecimal(value);
    const Fixed f = ToFixed(d, decimals);
    // from_chars reads '.' whatever the locale; the trailing "0" keeps a digit after the point
    // even for 0 places: 2.675 to 2 places reads "2.680", that is 2.68.
    const std::string text = (d.negative ? "-" : "") + (f.intDigits.empty() ? std::string("0") : f.intDigits) +
                             "." + f.fracDigits + "0";
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace NumberFormat
