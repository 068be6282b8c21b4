#pragma once

#include "draws/DrawRecord.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class DrawTable;

// YYYYMMDD -> date; nothing when the integer names no calendar date (0, 20230229, ...).
std::optional<QDate> IntToDate(int32_t value);
// Date -> YYYYMMDD; the time of day is ignored.
int32_t DateToInt(const QDate& date);
int32_t DateToInt(const QDateTime& dateTime);

// The row of the first draw dated dateKey among rows 0..count-1, or -1. On -1, previous is the
// row of the last draw before that date (-1 before row 0, count - 1 after the latest draw).
int32_t FindDrawByDate(const DrawTable& table, int32_t dateKey, int32_t count, int32_t& previous);

// Captions of LabelTirageNum and LabelTirageAn for one draw: "J 5" and "A 2022".
struct DrawDayLabelTexts {
    QString DayOfYear;  // LabelTirageNum
    QString Year;       // LabelTirageAn
};
DrawDayLabelTexts DrawDayLabels(const DrawRecord& draw);
