#include "draws/DrawDates.h"

#include "draws/DrawTable.h"

std::optional<QDate> IntToDate(int32_t value) {
    // TDateTime dates run from year 1 to 9999.
    if (value < 10000 || value / 10000 > 9999) return std::nullopt;
    const QDate date(value / 10000, (value % 10000) / 100, value % 100);
    if (!date.isValid()) return std::nullopt;
    return date;
}

int32_t DateToInt(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

int32_t DateToInt(const QDateTime& dateTime) {
    return DateToInt(dateTime.date());
}

int32_t FindDrawByDate(const DrawTable& table, int32_t dateKey, int32_t count, int32_t& previous) {
    if (count > table.Count()) count = table.Count();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t date = table.Row(i).Date;
        if (date == dateKey) return i;
        if (dateKey < date) {
            previous = i - 1;
            return -1;
        }
    }
    previous = count - 1;
    return -1;
}

DrawDayLabelTexts DrawDayLabels(const DrawRecord& draw) {
    // AnneeJour is year * 1000 + day: the year is its first four digits, the day the last three.
    return {QStringLiteral("J %1").arg(draw.AnneeJour % 1000), QStringLiteral("A %1").arg(draw.AnneeJour / 1000)};
}
