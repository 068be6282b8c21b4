#pragma once

#include "draws/DrawTable.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cstdint>

// The lottery's clock at one instant: wall time in the lottery's zone (a QDateTime carrying
// its UTC offset, so date() and time() are the lottery's) and whether summer time made it UTC+2.
struct LotteryTime {
    QDateTime Local;
    uint8_t HeureEteLoterie = 0;
};

// The time in a lottery zone of UTC offset offsetHours with its summer time: the European rule
// for offsets >= 0 (last Sunday of March to last Sunday of October, switching at 01:00 UTC),
// the North-American rule below 0 (second Sunday of March 02:00 standard time to first Sunday
// of November 02:00 summer time). nowUtc is the injected current instant.
LotteryTime LotteryLocalTime(const QDateTime& nowUtc, int offsetHours = 1);

// Everything RxLabelNbTirages shows at first display.
struct DrawStatus {
    int32_t TiragesManquants = 0;
    QString Caption;          // circled digits (a minus sign kept), or the check symbol when 0
    int CaptionSizeClass = 11;  // c of the font size RoundHalfUp(c * EchelleEcran * EchelleFonte)
    QString Hint;             // "short|long" or the missing-draw sentence
    QString Status;           // "Votre base de tirages est à jour !|Prochain tirage ..."
    QString TimeNote;         // " (UTC+1; 7h05 de votre fuseau UTC-5)"
    QString ZoneLabel;        // "1" or "2 DST"
    QString OffsetText;       // the user's offset: "+1)", "+5:45)", "-5)"
};

// lotteryNow comes from LotteryLocalTime(now, 1); userZone is the user's time zone
// (QTimeZone::systemTimeZone() in the program, a fixed zone in tests).
DrawStatus UpdateDrawStatus(const DrawTable& table, const LotteryTime& lotteryNow, const QTimeZone& userZone);

// The user's offset as "+1)", "+5:30)", "-3:30)": hours, and minutes when not whole.
QString UtcOffsetText(int offsetSeconds);
// A count written with the circled-digit symbols (the minus sign kept).
QString SymbolDigits(int32_t value);
inline constexpr char16_t kSymbolCheck = u'\u2611';
