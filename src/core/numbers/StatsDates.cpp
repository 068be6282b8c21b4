/*
 * Writes and reads back the French long date of the statistics cells. FrenchLongDate builds it
 * from the NumbersTexts day and month tables, and ParseStatsDate undoes it: it strips day names,
 * turns month names into two digits and checks a dd?mm?yyyy shape.
 */
#include "numbers/StatsDates.h"

#include "numbers/NumbersTexts.h"

namespace {

bool AllDigits(QStringView s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

}  // namespace

QString FrenchLongDate(const QDate& date) {
    if (!date.isValid()) return {};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::fromUtf8(NumbersTexts::DayNames[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(QString::fromUtf8(NumbersTexts::MonthNames[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> ParseStatsDate(const QString& text) {
    QString s = text.trimmed();
    // A day name is removed only when a blank follows it.
    for (const char* day : NumbersTexts::DayNames) s.remove(QString::fromUtf8(day) + u' ');
    // Case-sensitive, whole words in the order of the year, as the cells are written.
    for (int m = 0; m < 12; ++m)
        s.replace(QString::fromUtf8(NumbersTexts::MonthNames[m]), QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')));
    // "mardi 5 mai 2020" becomes "5 05 2020", 9 characters, then "05 05 2020".
    if (s.size() == 9) s.prepend(u'0');  // a one-digit day
    if (s.size() != 10) return std::nullopt;
    const QStringView v(s);
    if (!AllDigits(v.mid(0, 2)) || !AllDigits(v.mid(3, 2)) || !AllDigits(v.mid(6, 4))) return std::nullopt;
    // Each separator may be any single character except a digit.
    if (v[2].isDigit() || v[5].isDigit()) return std::nullopt;
    const QDate date(v.mid(6, 4).toInt(), v.mid(3, 2).toInt(), v.mid(0, 2).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}
