#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The dates of the statistics tables and labels, in one fixed French form whatever the system's
// locale: day name, day of the month, month name, four-digit year ("mardi 5 mai 2020"). The
// sort of the date columns reads this form back (ParseStatsDate), so the two stay together.
QString FrenchLongDate(const QDate& date);

// The date of a date cell: an optional French day name and a blank, the day of the month (one
// or two digits), one separator, the month as a lower-case French name or two digits, one
// separator, the four-digit year. Nothing for any other text.
std::optional<QDate> ParseStatsDate(const QString& text);
