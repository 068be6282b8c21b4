/*
 * Checks the date helpers, the lottery clock and the draw status against tables of cases. Dates
 * travel as yyyymmdd integers: IntToDate and DateToInt convert them, FindDrawByDate searches a
 * DrawTable by them, and DrawDayLabels turns a draw's date into day-of-year and year texts.
 * LotteryLocalTime turns a UTC instant and a standard offset in hours into the lottery's wall time
 * and a summer-time flag. UpdateDrawStatus combines that time with the table and the user's zone
 * to give the missing-draw count, the caption and its size class, and the status, hint and zone
 * texts.
 */
#include "../../support/DrawTestSupport.h"

#include "draws/DrawDates.h"
#include "draws/LotteryClock.h"

#include <gtest/gtest.h>

using namespace drawtest;

namespace {

// Builds a UTC instant to the minute, with seconds at zero, so the clock cases can state their
// instants briefly.
QDateTime Utc(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

// Each valid yyyymmdd integer must parse and convert back to the same integer. Invalid inputs give
// no date: 29 February in a common year, month 13, 31 April, month or day 0, a negative value, or
// nine digits. 99991231 is accepted while 100000101 is not.
TEST(Dates, IntToDateAndBack) {
    struct Case {
        int32_t value;
        bool valid;
    };
    const Case cases[] = {{20240229, true}, {20230229, false}, {20240307, true}, {0, false},       {20241301, false},
                          {20240431, false}, {20240001, false}, {20240100, false}, {19930916, true}, {-20240307, false},
                          {100000101, false}, {99991231, true}};
    for (const Case& c : cases) {
        const std::optional<QDate> date = IntToDate(c.value);
        // ASSERT stops the test on a mismatch, so the dereference below only runs when parsing
        // agreed with the expected validity.
        ASSERT_EQ(date.has_value(), c.valid) << c.value;
        if (date) {
            EXPECT_EQ(DateToInt(*date), c.value);
        }
    }
    EXPECT_EQ(*IntToDate(20240229), QDate(2024, 2, 29));
    // Only the date part counts, from midnight through the last millisecond of the day.
    for (const QTime t : {QTime(0, 0), QTime(12, 30, 15), QTime(23, 59, 59, 999)})
        EXPECT_EQ(DateToInt(QDateTime(QDate(2024, 3, 7), t, QTimeZone::utc())), 20240307);
}

// Five rows on three days, rows 0 to 4: two draws each on the 5th and the 9th, one on the 6th, and
// none on the 7th or 8th.
DrawTable DatedTable() {
    DrawTable t;
    t.Append(MakeDraw(20240105, 1));
    t.Append(MakeDraw(20240105, 2));
    t.Append(MakeDraw(20240106, 1));
    t.Append(MakeDraw(20240109, 1));
    t.Append(MakeDraw(20240109, 2));
    return t;
}

// FindDrawByDate looks only at the first count rows and returns the row of the first draw on the
// key date, or -1. On a miss it sets previous to the last searched row dated before the key, or to
// -1 if there is none. For example, 20240107 gives previous 2, the single row of the 6th, and
// 20240109 with count 3 also gives 2.
TEST(Dates, FindDrawByDate) {
    const DrawTable table = DatedTable();
    struct Case {
        int32_t key;
        int32_t count;
        int32_t row;
        int32_t previous;
    };
    const Case cases[] = {
        {20240105, 5, 0, 99},   // two draws that day: the first
        {20240109, 5, 3, 99},
        {20240104, 5, -1, -1},  // before row 0
        {20240110, 5, -1, 4},   // after the latest
        {20240107, 5, -1, 2},   // a day without draw: the earlier row
        {20240109, 3, -1, 2},   // beyond the rows searched
        {20240105, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // Preset to 99 so the found cases can show that previous is left untouched.
        int32_t previous = 99;
        EXPECT_EQ(FindDrawByDate(table, c.key, c.count, previous), c.row) << c.key;
        EXPECT_EQ(previous, c.previous) << c.key;
    }
}

// The day of the year counts from 1. For 2024-02-29 that is 31 + 29 = 60, and 31 December is day
// 366 only in a leap year.
TEST(Dates, DayLabels) {
    struct Case {
        int32_t date;
        const char* day;
        const char* year;
    };
    const Case cases[] = {{20220105, "J 5", "A 2022"}, {20240229, "J 60", "A 2024"}, {20221231, "J 365", "A 2022"},
                          {20241231, "J 366", "A 2024"}};
    for (const Case& c : cases) {
        const DrawDayLabelTexts labels = DrawDayLabels(MakeDraw(c.date, 1));
        EXPECT_EQ(labels.DayOfYear, QString::fromUtf8(c.day));
        EXPECT_EQ(labels.Year, QString::fromUtf8(c.year));
    }
}

// In these cases the flag is 1 exactly when the resulting local offset is +2 hours. It stays 0 for
// offset 0 in summer, for offset +2 in summer (UTC+3), and for the -5 rule in both seasons.
TEST(LotteryClock, SummerTimeTransitions) {
    struct Case {
        QDateTime utc;
        int offset;
        QTime local;
        int localOffsetHours;
        int flag;
    };
    const Case cases[] = {
        // European rule, offset +1: 01:00 UTC on the last Sundays of March and October.
        {Utc(2024, 3, 31, 0, 30), 1, QTime(1, 30), 1, 0},
        {Utc(2024, 3, 31, 0, 59), 1, QTime(1, 59), 1, 0},
        {Utc(2024, 3, 31, 1, 0), 1, QTime(3, 0), 2, 1},
        {Utc(2024, 3, 31, 1, 30), 1, QTime(3, 30), 2, 1},
        {Utc(2024, 10, 27, 0, 59), 1, QTime(2, 59), 2, 1},
        {Utc(2024, 10, 27, 1, 0), 1, QTime(2, 0), 1, 0},
        {Utc(2024, 3, 24, 12, 0), 1, QTime(13, 0), 1, 0},  // a week early: winter
        {Utc(2024, 7, 14, 23, 30), 1, QTime(1, 30), 2, 1},  // the date moves on
        {Utc(2024, 12, 31, 23, 30), 1, QTime(0, 30), 1, 0},
        // Offset 0 switches at 01:00 local; +2 at 01:00 UTC too.
        {Utc(2024, 3, 31, 1, 0), 0, QTime(2, 0), 1, 0},
        {Utc(2024, 10, 27, 0, 59), 0, QTime(1, 59), 1, 0},
        {Utc(2024, 3, 31, 0, 59), 2, QTime(2, 59), 2, 1},
        {Utc(2024, 3, 31, 1, 0), 2, QTime(4, 0), 3, 0},
        // North-American rule, offset -5: second Sunday of March 02:00 standard (07:00 UTC),
        // first Sunday of November 02:00 summer time (06:00 UTC).
        {Utc(2024, 3, 10, 6, 59), -5, QTime(1, 59), -5, 0},
        {Utc(2024, 3, 10, 7, 0), -5, QTime(3, 0), -4, 0},
        {Utc(2024, 11, 3, 5, 59), -5, QTime(1, 59), -4, 0},
        {Utc(2024, 11, 3, 6, 0), -5, QTime(1, 0), -5, 0},
        {Utc(2024, 3, 3, 12, 0), -5, QTime(7, 0), -5, 0},
    };
    // On 27 October, 00:59 and 01:00 UTC give 02:59 and 02:00 local time. That local hour happens
    // twice, so the offset check and the round trip back to UTC tell the two apart.
    for (const Case& c : cases) {
        const LotteryTime t = LotteryLocalTime(c.utc, c.offset);
        EXPECT_EQ(t.Local.time(), c.local) << c.utc.toString(Qt::ISODate).toStdString() << " offset " << c.offset;
        EXPECT_EQ(t.Local.offsetFromUtc(), c.localOffsetHours * 3600) << c.utc.toString(Qt::ISODate).toStdString();
        // The round trip only holds if the local value carries a fixed offset, not just a wall
        // time.
        EXPECT_EQ(t.Local.toUTC(), c.utc);
        EXPECT_EQ(t.HeureEteLoterie, c.flag) << c.utc.toString(Qt::ISODate).toStdString();
    }
}

// Offsets are written as a sign, the hours, and minutes only when there are some, ending with a
// closing parenthesis. For example, 19800 s = 5 h 30 min gives "+5:30)", 45900 s gives "+12:45)",
// and zero still gets a "+". SymbolDigits writes one symbol per decimal digit, reusing the same
// symbol for repeated digits, and puts a plain minus before negatives.
TEST(LotteryClock, OffsetTextsAndSymbols) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{3600, "+1)"},      {7200, "+2)"},       {0, "+0)"},           {-5 * 3600, "-5)"},
                          {19800, "+5:30)"},  {-12600, "-3:30)"},  {20700, "+5:45)"},    {-11 * 3600, "-11)"},
                          {14 * 3600, "+14)"}, {45900, "+12:45)"}};
    for (const Case& c : cases) EXPECT_EQ(UtcOffsetText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    EXPECT_EQ(SymbolDigits(12), QStringLiteral("\u2460\u2461"));
    EXPECT_EQ(SymbolDigits(120), QStringLiteral("\u2460\u2461\u24EA"));
    EXPECT_EQ(SymbolDigits(-3), QStringLiteral("-\u2462"));
}

// Latest draw yesterday's second draw (or today's first), lottery clock at a winter time.
struct StatusCase {
    const char* name;
    int32_t latestDate;
    int latestTirage;
    QTime lotteryTime;  // on 2024-01-10, winter: UTC+1
    int userOffsetSeconds;
    // The expected TiragesManquants, which goes negative when the latest row is dated ahead of the
    // clock.
    int missing;
    const char* caption;
    // Shrinks as the count gets longer: 11 for one or two digits, 9 for three, 7 for four.
    int sizeClass;
    // nullptr leaves the hint unchecked for that case.
    const char* hint;
};

// The table always starts with a draw on 2024-01-01 and ends with the case's latest draw. The
// count rises exactly at 13:05 and 20:05 lottery time. For "six days behind", the latest draw is
// the 4th's second, and the 5th to the 10th give 6 × 2 = 12 missing draws. For "Nepal", the draw
// at 13:05 UTC+1 is 12:05 UTC, which is 17h50 at UTC+5:45.
TEST(DrawStatus, TableOfCases) {
    const QString midi = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage vers 13h05");
    const QString soir = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage ce soir vers 20h05");
    const QString demain = QStringLiteral("Votre base de tirages est à jour !|Prochain tirage demain vers 13h05");
    const StatusCase cases[] = {
        {"yesterday 2nd, 10:00", 20240109, 2, QTime(10, 0), 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage vers 13h05 (UTC+1, votre fuseau horaire)"},
        {"yesterday 2nd, 13:04", 20240109, 2, QTime(13, 4), 3600, 0, "\u2611", 11, nullptr},
        {"yesterday 2nd, 13:05", 20240109, 2, QTime(13, 5), 3600, 1, "\u2460", 11,
         "Keno France : Il y a 1 tirage à télécharger ou saisir !"},
        {"yesterday 2nd, 15:00", 20240109, 2, QTime(15, 0), 3600, 1, "\u2460", 11,
         "Keno France : Il y a 1 tirage à télécharger ou saisir !"},
        {"yesterday 2nd, 21:00", 20240109, 2, QTime(21, 0), 3600, 2, "\u2461", 11, "Keno FR: 2 tirages à récupérer"},
        {"today 1st, 15:00", 20240110, 1, QTime(15, 0), 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage ce soir vers 20h05 (UTC+1, votre fuseau horaire)"},
        {"today 1st, 20:04", 20240110, 1, QTime(20, 4), -5 * 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage ce soir vers 20h05 (UTC+1; 14h05 de votre fuseau UTC-5)"},
        {"today 1st, 20:05", 20240110, 1, QTime(20, 5), -5 * 3600, 1, "\u2460", 11, nullptr},
        {"today 1st, 20:30", 20240110, 1, QTime(20, 30), 3600, 1, "\u2460", 11, nullptr},
        {"today 2nd, 20:05", 20240110, 2, QTime(20, 5), -5 * 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage demain vers 13h05 (UTC+1; 14h05 de votre fuseau UTC-5)"},
        {"today 2nd, 20:06", 20240110, 2, QTime(20, 6), -5 * 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage demain vers 13h05 (UTC+1; 7h05 de votre fuseau UTC-5)"},
        {"UTC-5 morning", 20240109, 2, QTime(9, 0), -5 * 3600, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage vers 13h05 (UTC+1; 7h05 de votre fuseau UTC-5)"},
        {"Nepal", 20240109, 2, QTime(9, 0), 20700, 0, "\u2611", 11,
         "Votre base de tirages est à jour !|Prochain tirage vers 13h05 (UTC+1; 17h50 de votre fuseau UTC+5:45)"},
        {"six days behind", 20240104, 2, QTime(21, 0), 3600, 12, "\u2460\u2461", 11, "Keno FR: 12 tirages à récupérer"},
        {"sixty days behind", 20231111, 2, QTime(21, 0), 3600, 120, "\u2460\u2461\u24EA", 9, nullptr},
        {"600 days behind", 20220520, 2, QTime(21, 0), 3600, 1200, "\u2460\u2461\u24EA\u24EA", 7, nullptr},
        {"latest dated tomorrow", 20240111, 1, QTime(21, 0), 3600, -1, "-\u2460", 11, "Keno FR: -1 tirages à récupérer"},
    };
    for (const StatusCase& c : cases) {
        DrawTable table;
        table.Append(MakeDraw(20240101, 1));
        table.Append(MakeDraw(c.latestDate, c.latestTirage));
        // January is winter, so converting at offset 1 must give back the same wall time, which
        // the ASSERT below checks before the status is computed.
        const QDateTime local(QDate(2024, 1, 10), c.lotteryTime, QTimeZone(3600));
        const LotteryTime now = LotteryLocalTime(local.toUTC(), 1);
        ASSERT_EQ(now.Local.time(), c.lotteryTime);
        const DrawStatus s = UpdateDrawStatus(table, now, QTimeZone(c.userOffsetSeconds));
        EXPECT_EQ(s.TiragesManquants, c.missing) << c.name;
        EXPECT_EQ(s.Caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(s.CaptionSizeClass, c.sizeClass) << c.name;
        if (c.hint) {
            EXPECT_EQ(s.Hint, QString::fromUtf8(c.hint)) << c.name;
        }
        // In these cases the status depends only on the lottery time, with cut-offs at 13:05 and
        // 20:05, and not on the table or the user's zone.
        const QString& expectedStatus = c.lotteryTime < QTime(13, 5) ? midi : c.lotteryTime < QTime(20, 5) ? soir : demain;
        EXPECT_EQ(s.Status, expectedStatus) << c.name;
        // In winter the zone label is the bare standard offset, whatever the user's zone.
        EXPECT_EQ(s.ZoneLabel, QStringLiteral("1"));
    }
}

// In July, offset 1 runs the lottery clock at UTC+2 with the flag set, so the zone label and note
// gain " DST". A user whose offset equals the lottery's gets the "votre fuseau horaire" form.
TEST(DrawStatus, SummerTimeZoneNote) {
    DrawTable table;
    table.Append(MakeDraw(20240709, 2));
    // The latest draw is the 9th's second, so at 10:00 on the 10th nothing is missing.
    const LotteryTime now = LotteryLocalTime(Utc(2024, 7, 10, 8, 0), 1);  // 10:00 lottery time
    ASSERT_EQ(now.HeureEteLoterie, 1);
    const DrawStatus home = UpdateDrawStatus(table, now, QTimeZone(7200));
    EXPECT_EQ(home.ZoneLabel, QStringLiteral("2 DST"));
    EXPECT_EQ(home.TimeNote, QStringLiteral(" (UTC+2 DST, votre fuseau horaire)"));
    EXPECT_EQ(home.TiragesManquants, 0);
    // A user at UTC+1 in summer is not in the lottery's zone: 11:05 UTC is 12h05 for him.
    const DrawStatus london = UpdateDrawStatus(table, now, QTimeZone(3600));
    EXPECT_EQ(london.TimeNote, QStringLiteral(" (UTC+2 DST; 12h05 de votre fuseau UTC+1)"));
}

}  // namespace
