/*
 * Works out the lottery's wall time under its summer-time rule and, from the latest draw, what the
 * draw-count label shows. LotteryLocalTime gives the local time and the UTC+2 flag.
 * UpdateDrawStatus reads both to count the missing draws, choose the status text and place the
 * next draw's time in the user's zone.
 */
#include "draws/LotteryClock.h"

#include "draws/DrawDates.h"

#include <cstdlib>

namespace {

// The n-th Sunday of a month, n = 5 meaning the last one.
QDate NthSunday(int year, int month, int n) {
    if (n >= 5) {
        QDate d(year, month, QDate(year, month, 1).daysInMonth());
        // Qt numbers Monday 1 to Sunday 7, so % 7 is 0 on a Sunday and otherwise the days back to
        // the previous one: 31 March 2025, a Monday, gives the 30th.
        return d.addDays(-(d.dayOfWeek() % 7));
    }
    QDate d(year, month, 1);
    // Days forward to the first Sunday, 0 when the 1st is one.
    d = d.addDays((7 - d.dayOfWeek()) % 7);
    return d.addDays(7 * (n - 1));
}

QDateTime UtcAt(const QDate& date, int hour) {
    return QDateTime(date, QTime(hour, 0), QTimeZone::utc());
}

bool InSummerTime(const QDateTime& utc, int offsetHours) {
    // The year is taken at standard local time, so east of UTC an instant just before midnight UTC
    // on 31 December already counts in the next year.
    const int year = utc.addSecs(offsetHours * 3600).date().year();
    QDateTime start, end;
    if (offsetHours >= 0) {
        // The European switch happens at 01:00 UTC whatever the zone.
        start = UtcAt(NthSunday(year, 3, 5), 1);
        end = UtcAt(NthSunday(year, 10, 5), 1);
    } else {
        // North-American switches happen at 02:00 local time: for offset -5 the start is 07:00
        // UTC, and the end, at summer time UTC-4, is 06:00 UTC.
        start = UtcAt(NthSunday(year, 3, 2), 2).addSecs(-offsetHours * 3600);
        end = UtcAt(NthSunday(year, 11, 1), 2).addSecs(-(offsetHours + 1) * 3600);
    }
    return utc >= start && utc < end;
}

int HourDifference(const QDateTime& local, const QDateTime& utc) {
    // The hour difference is wrapped into -10..14: local 00:30 against 22:30 UTC gives -22, then
    // 2.
    int d = local.time().hour() - utc.time().hour();
    if (d < -10) d += 24;
    if (d > 14) d -= 24;
    return d;
}

bool Before(int h, int m, int hour, int minute) {
    return h < hour || (h == hour && m < minute);
}

const QString kStatusMidi = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage vers 13h05");
const QString kStatusSoir = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage ce soir vers 20h05");
const QString kStatusDemain = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage demain vers 13h05");

}  // namespace

LotteryTime LotteryLocalTime(const QDateTime& nowUtc, int offsetHours) {
    const QDateTime utc = nowUtc.toUTC();
    const int offset = offsetHours + (InSummerTime(utc, offsetHours) ? 1 : 0);
    LotteryTime result;
    result.Local = utc.toOffsetFromUtc(offset * 3600);
    // Only a total offset of two hours sets the flag, so with the default offset 1 it means summer
    // time.
    result.HeureEteLoterie = HourDifference(result.Local, utc) == 2 ? 1 : 0;
    return result;
}

QString UtcOffsetText(int offsetSeconds) {
    // Whole minutes, not clock differences: zones such as UTC+5:45 keep their minutes.
    const int total = offsetSeconds / 60;
    const int magnitude = std::abs(total);
    QString text = total >= 0 ? QStringLiteral("+") : QStringLiteral("-");
    text += QString::number(magnitude / 60);
    if (magnitude % 60 != 0) text += QLatin1Char(':') + QString::number(magnitude % 60);
    return text + QLatin1Char(')');
}

QString SymbolDigits(int32_t value) {
    static const char16_t kDigits[10] = {u'\u24EA', u'\u2460', u'\u2461', u'\u2462', u'\u2463',
                                         u'\u2464', u'\u2465', u'\u2466', u'\u2467', u'\u2468'};
    QString text;
    for (QChar c : QString::number(value))
        text += c.isDigit() ? QChar(kDigits[c.digitValue()]) : c;
    return text;
}

DrawStatus UpdateDrawStatus(const DrawTable& table, const LotteryTime& lotteryNow, const QTimeZone& userZone) {
    DrawStatus s;
    const QDate today = lotteryNow.Local.date();
    const int h = lotteryNow.Local.time().hour();
    const int m = lotteryNow.Local.time().minute();

    if (table.Count() > 0) {
        const DrawRecord& latest = table.Row(table.Count() - 1);
        const std::optional<QDate> latestDate = IntToDate(latest.Date);
        if (latestDate)
            s.TiragesManquants = static_cast<int32_t>(2 * latestDate->daysTo(today)) + (latest.TirageDuJour == 1 ? 1 : 0);
    }

    const QDateTime nowUtc = lotteryNow.Local.toUTC();
    const int userOffset = userZone.offsetFromUtc(nowUtc);
    s.OffsetText = UtcOffsetText(userOffset);

    const bool summer = lotteryNow.HeureEteLoterie == 1;
    s.ZoneLabel = summer ? QStringLiteral("2 DST") : QStringLiteral("1");
    const int lotteryOffset = summer ? 2 : 1;
    // 13h05 and 20h05 in the lottery's zone as UTC instants on the lottery's date: 11h05 and 18h05
    // UTC in summer, 12h05 and 19h05 otherwise.
    const QDateTime midi(today, QTime(summer ? 11 : 12, 5), QTimeZone::utc());
    const QDateTime soir(today, QTime(summer ? 18 : 19, 5), QTimeZone::utc());

    // A user in the lottery's own offset needs no converted time.
    if (userOffset == lotteryOffset * 3600) {
        s.TimeNote = QStringLiteral(" (UTC+%1, votre fuseau horaire)").arg(s.ZoneLabel);
    } else {
        const bool nextIsMidi = Before(h, m, 13, 5) || (h == 20 && m > 5) || h > 20;
        const QTime userTime = (nextIsMidi ? midi : soir).toTimeZone(userZone).time();
        s.TimeNote = QStringLiteral(" (UTC+%1; %2h%3 de votre fuseau UTC%4")
                         .arg(s.ZoneLabel)
                         .arg(userTime.hour())
                         .arg(userTime.minute(), 2, 10, QLatin1Char('0'))
                         .arg(s.OffsetText);
    }

    if (Before(h, m, 13, 5)) {
        s.TiragesManquants -= 2;
        s.Status = kStatusMidi;
    } else if (Before(h, m, 20, 5)) {
        // Latest draw yesterday evening and now 15h00: 2 * 1 + 0 = 2, less 1 here, so one draw,
        // today's midday, is missing.
        s.TiragesManquants -= 1;
        s.Status = kStatusSoir;
    } else {
        s.Status = kStatusDemain;
    }
    s.Hint = s.Status + s.TimeNote;

    if (s.TiragesManquants != 0) {
        s.Caption = SymbolDigits(s.TiragesManquants);
        // By caption length: 12 gives 2 characters and class 11, 123 or -12 give 3 and class 9,
        // longer ones 7.
        s.CaptionSizeClass = s.Caption.size() <= 2 ? 11 : s.Caption.size() == 3 ? 9 : 7;
        s.Hint = s.TiragesManquants == 1
                     ? QStringLiteral("Keno France : Il y a 1 tirage à télécharger ou saisir !")
                     : QStringLiteral("Keno FR: %1 tirages à récupérer").arg(s.TiragesManquants);
    } else {
        s.Caption = QString(QChar(kSymbolCheck));
        s.CaptionSizeClass = 11;
    }
    return s;
}
