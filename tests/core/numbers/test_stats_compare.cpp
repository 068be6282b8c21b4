#include "numbers/NumbersTexts.h"
#include "numbers/StatsCompare.h"
#include "numbers/StatsDates.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace {

const QString kNeverOut = QString::fromUtf8(NumbersTexts::NeverOut);

// Sorts ascending with the comparator, as a table's header sort does.
QStringList Sorted(QStringList cells, const QString& neverOut = kNeverOut) {
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const QString& a, const QString& b) { return CleTriStats(a, b, neverOut) < 0; });
    return cells;
}

TEST(CleTriStats, DateColumnOrder) {
    const QStringList cells = {
        "mardi 12 mai 2020",       "Pas encore sorti ",     "mardi 5 mai 2020",      "jeudi 1 janvier 2004",
        "mercredi 31 décembre 2003", " Pas encore sorti",   "samedi 29 février 2020", "dimanche 1 mars 2020",
    };
    const QStringList want = {
        "Pas encore sorti ",     " Pas encore sorti",    "mercredi 31 décembre 2003", "jeudi 1 janvier 2004",
        "samedi 29 février 2020", "dimanche 1 mars 2020", "mardi 5 mai 2020",          "mardi 12 mai 2020",
    };
    EXPECT_EQ(Sorted(cells), want);
}

TEST(CleTriStats, Pairs) {
    struct Case {
        const char* a;
        const char* b;
        int res;
        const char* neverOut;
    } cases[] = {
        {"mardi 5 mai 2020", "mardi 12 mai 2020", -1, NumbersTexts::NeverOut},  // one-digit day
        {"mercredi 31 décembre 2003", "jeudi 1 janvier 2004", -1, NumbersTexts::NeverOut},
        {"5 mai 2020", "mardi 5 mai 2020", 0, NumbersTexts::NeverOut},  // the day name does not count
        {"Pas encore sorti ", "  Pas encore sorti\t", 0, NumbersTexts::NeverOut},
        {"Pas encore sorti ", "lundi 1 janvier 1990", -1, NumbersTexts::NeverOut},
        {"Jamais sorti ", "lundi 1 janvier 1990", -1, NumbersTexts::NeverOutCombinations},
        {"", "Pas encore sorti ", -1, NumbersTexts::NeverOut},  // a row not yet filled sorts lowest
        {"", "", 0, NumbersTexts::NeverOut},
        {"9  (3 45)", "12  (1 80)", -1, NumbersTexts::NeverOut},  // 9 below 12, unlike the texts
        {"12  (1 80)", "12  (2 40)", -1, NumbersTexts::NeverOut},
        {"12  (2 40)", "12  (2 39)", 1, NumbersTexts::NeverOut},
        {"12  (2 40)", "12  (2 40)", 0, NumbersTexts::NeverOut},
        // Ties and draws past the widths of fixed keys, as at 29,500 draws.
        {"1  (99 100)", "1  (100 50)", -1, NumbersTexts::NeverOut},
        {"1  (4000 29500)", "1  (4000 9999)", 1, NumbersTexts::NeverOut},
        {"123456  (1 1)", "99999  (1 1)", 1, NumbersTexts::NeverOut},
        // Each text on its own: an odd text meets a maximum or a date without stopping the sort.
        {"", "12  (1 80)", -1, NumbersTexts::NeverOut},
        {"12  (1 80)", "abc", 1, NumbersTexts::NeverOut},
        {"12  (x 80)", "0  (1 0)", -1, NumbersTexts::NeverOut},
        {"32 mai 2020", "lundi 1 janvier 1990", -1, NumbersTexts::NeverOut},
        {"Mai 2020", "lundi 1 janvier 1990", -1, NumbersTexts::NeverOut},  // months are case-sensitive
        {"abc", "xyz", 0, NumbersTexts::NeverOut},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b), never = QString::fromUtf8(c.neverOut);
        EXPECT_EQ(CleTriStats(a, b, never), c.res) << c.a << " / " << c.b;
        EXPECT_EQ(CleTriStats(b, a, never), -c.res) << c.b << " / " << c.a;
    }
}

TEST(StatsDates, RoundTripOverTheYears) {
    // Every day from the first archived draw on: the written date reads back as itself.
    for (QDate d(1993, 9, 1); d <= QDate(2030, 12, 31); d = d.addDays(1)) {
        const QString text = FrenchLongDate(d);
        const std::optional<QDate> back = ParseStatsDate(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        ASSERT_EQ(*back, d) << text.toStdString();
    }
}

TEST(StatsDates, Texts) {
    EXPECT_EQ(FrenchLongDate(QDate(2020, 5, 5)), QString::fromUtf8("mardi 5 mai 2020"));
    EXPECT_EQ(FrenchLongDate(QDate(2004, 8, 15)), QString::fromUtf8("dimanche 15 août 2004"));
    EXPECT_EQ(FrenchLongDate(QDate(2003, 2, 1)), QString::fromUtf8("samedi 1 février 2003"));
    EXPECT_EQ(FrenchLongDate(QDate()), QString());
    EXPECT_EQ(ParseStatsDate("05/12/2020"), QDate(2020, 12, 5));
    EXPECT_EQ(ParseStatsDate("31 février 2020"), std::nullopt);
    EXPECT_EQ(ParseStatsDate("lundi 1 janvier 20"), std::nullopt);
}

TEST(CompareAlphaNumeric, NumbersAndTexts) {
    struct Case {
        const char* a;
        const char* b;
        int res;
    } cases[] = {
        {"9", "12", -1},          // as numbers
        {"-1", "0", -1},
        {"7,25", "7,3", -1},      // decimal comma
        {"6.5", "6,5", 0},
        {"09,00% ", "100,00% ", -1},
        {"99,99% ", "100,00% ", -1},
        {"1\u00A0234,50", "999", 1},  // thousands groups
        {"abc", "abd", -1},       // texts
        {"B", "a", -1},           // case-sensitive
        {"12", "12a", -1},        // a number against a text compares as texts
        {"", "0", -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(CompareAlphaNumeric(a, b), c.res) << c.a << " / " << c.b;
        EXPECT_EQ(CompareAlphaNumeric(b, a), -c.res) << c.b << " / " << c.a;
    }
}

}  // namespace
