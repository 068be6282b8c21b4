/*
 * Tests the draw filter: the rules that keep its range of draws consistent while either end is
 * edited, the button actions, and the 55-value .flt text format with its folder and file
 * functions. An IntervalleFiltre holds the allowed bounds followed by the lower and upper ends,
 * where 0 stands for an empty edit. FirstShow sets the bounds from the draw count. WriteFlt and
 * ReadFlt convert a whole DrawFilter to and from text, with ReadFlt starting from the current
 * filter. SaveFltFile and OpenFltFile do the same through a file, returning an OutcomeOf that
 * carries a message on failure.
 */
#include "draws/DrawFilter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fields run minimum, maximum, lower end, upper end, matching FirstShow's result {1, count, 1,
// count}.
IntervalleFiltre Range100(int inf, int sup) { return {1, 100, inf, sup}; }

// The two edits' rules, one keystroke result at a time.
TEST(DrawFilterInterval, EditRules) {
    // InfChange and SupChange take the range before a keystroke and the edit's new text. A value
    // is clamped to the bounds, and the other end follows it so that lower never exceeds upper.
    // Empty text stores 0 for that end only.
    struct Case {
        const char* what;
        bool upper;  // the edit changed
        IntervalleFiltre before;
        const char* text;
        IntervalleFiltre after;
    } cases[] = {
        {"lower inside", false, Range100(1, 100), "40", Range100(40, 100)},
        {"lower above the upper pushes it up", false, Range100(1, 50), "60", Range100(60, 60)},
        {"lower 250 comes back to 100", false, Range100(1, 100), "250", Range100(100, 100)},
        {"lower 0 comes up to 1", false, Range100(5, 100), "0", Range100(1, 100)},
        {"lower empty: only the edit is empty", false, Range100(5, 100), "", Range100(0, 100)},
        {"lower with an empty upper is 1", false, Range100(5, 0), "30", Range100(1, 0)},
        {"upper inside", true, Range100(1, 100), "80", Range100(1, 80)},
        {"upper below the lower pulls it down", true, Range100(40, 100), "25", Range100(25, 25)},
        {"upper 250 comes back to 100", true, Range100(1, 50), "250", Range100(1, 100)},
        {"upper 0 comes up to 1 and pulls the lower", true, Range100(3, 50), "0", Range100(1, 1)},
        {"upper empty", true, Range100(3, 50), "", Range100(3, 0)},
        {"before the first show the range is 1..1", true, IntervalleFiltre{}, "50", IntervalleFiltre{}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const IntervalleFiltre r = c.upper ? SupChange(c.before, text) : InfChange(c.before, text);
        // Whole structs are compared, so the bounds must come out unchanged as well.
        EXPECT_EQ(r, c.after) << c.what << ": got " << r.Inf << ".." << r.Sup;
    }
}

TEST(DrawFilterInterval, ValidityAndButtons) {
    // A range is valid only with both ends non-zero and lower at most upper.
    EXPECT_TRUE(IntervalleValide(Range100(1, 100)));
    EXPECT_TRUE(IntervalleValide(Range100(7, 7)));
    EXPECT_FALSE(IntervalleValide(Range100(8, 7)));
    EXPECT_FALSE(IntervalleValide(Range100(5, 0)));  // an empty upper edit
    EXPECT_FALSE(IntervalleValide(Range100(0, 10)));  // an empty lower edit

    DrawFilter f;
    FirstShow(f, 16947);  // the range is the draw count, not a fixed 100
    EXPECT_EQ(f.Intervalle, (IntervalleFiltre{1, 16947, 1, 16947}));
    f.Intervalle = SetInterval(f.Intervalle, 50, 60);  // upper first: 60..60
    EXPECT_EQ(f.Intervalle, (IntervalleFiltre{1, 16947, 60, 60}));
    // "Combinaisons": an upper end of 1 (no interval yet) stands for the whole range.
    const struct {
        int inf, sup, expInf, expSup;
    } comb[] = {{1, 1, 1, 16947}, {-1, -1, 1, 16947}, {200, 900, 200, 900}, {30, 20000, 30, 16947}};
    for (const auto& c : comb) {
        CopierIntervalleCombinaisons(f, c.inf, c.sup);
        EXPECT_EQ(f.Intervalle.Inf, c.expInf) << c.inf << ".." << c.sup;
        EXPECT_EQ(f.Intervalle.Sup, c.expSup) << c.inf << ".." << c.sup;
    }
    // Sets a month, a date and a weekday so the reset below has something to clear; ChoisirTirage
    // then keeps only the chosen draw's flag.
    f.Mois[3] = f.Dates[30] = f.Jours[6] = true;
    ChoisirTirage(f, 2);
    EXPECT_EQ(f.Tirages, (std::array<bool, 3>{false, false, true}));
    // Reinitialiser must leave the filter equal to a fresh FirstShow with the same draw count,
    // range included.
    Reinitialiser(f);
    DrawFilter reset;
    FirstShow(reset, 16947);
    EXPECT_EQ(f, reset);
}

DrawFilter Reset100() {
    DrawFilter f;
    FirstShow(f, 100);
    return f;
}

// Golden texts: 55 values, one blank between them, none after the last, no line end.
TEST(DrawFilterFile, Write) {
    QByteArray zeros50;
    for (int i = 0; i < 50; ++i) zeros50 += " 0";
    // An upper end equal to the maximum is written as -1. Then come the lower end, the three draw
    // flags and 50 zeros for 12 months, 31 dates and 7 days: 2 + 3 + 50 = 55 values.
    EXPECT_EQ(WriteFlt(Reset100()), "-1 1 1 0 0" + zeros50);

    DrawFilter f = Reset100();
    // SetInterval sets the upper end first, then the lower; the file's first value is the upper
    // end.
    f.Intervalle = SetInterval(f.Intervalle, 99, 1);
    EXPECT_TRUE(WriteFlt(f).startsWith("99 1 1 0 0 "));

    f.Intervalle = SetInterval(f.Intervalle, 80, 12);
    ChoisirTirage(f, 1);
    f.Mois[0] = f.Mois[11] = true;
    f.Dates[0] = f.Dates[30] = true;
    f.Jours[6] = true;
    // Upper 80, lower 12, the second draw's flag, January and December, the 1st and 31st, and the
    // last weekday.
    const QByteArray expected = "80 12 0 1 0 "
                                "1 0 0 0 0 0 0 0 0 0 0 1 "
                                "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 "
                                "0 0 0 0 0 0 1";
    EXPECT_EQ(WriteFlt(f), expected);
    // Reading onto a default filter must restore every field that was written.
    const OutcomeOf<DrawFilter> back = ReadFlt(expected, Reset100(), QStringLiteral("f.flt"));
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    EXPECT_EQ(back.value(), f);
}

TEST(DrawFilterFile, ReadOntoTheCurrentFilter) {
    QByteArray zeros50;
    for (int i = 0; i < 50; ++i) zeros50 += " 0";
    // SetInterval(40, 20) gives 20..40. With the third draw chosen and June checked, the cases can
    // show what reading replaces and what it keeps.
    DrawFilter current = Reset100();
    current.Intervalle = SetInterval(current.Intervalle, 40, 20);
    ChoisirTirage(current, 2);
    current.Mois[5] = true;

    struct Case {
        const char* what;
        QByteArray text;
        int inf, sup;
        std::array<bool, 3> tirages;
    } cases[] = {
        {"-1 is the whole range's end", "-1 1 1 0 0" + zeros50, 1, 100, {true, false, false}},
        {"upper 50, lower 60: 60..60", "50 60 0 1 0" + zeros50, 60, 60, {false, true, false}},
        {"0 0 0 keeps the draw of the day", "70 3 0 0 0" + zeros50, 3, 70, {false, false, true}},
        {"values past the range are brought into it", "250 0 2 0 1" + zeros50, 1, 100, {false, false, true}},
        {"CR LF and several blanks", "-1\r\n1  1 0 0" + zeros50 + "\r\n", 1, 100, {true, false, false}},
    };
    // "50 60" applies upper then lower, as SetInterval does. Draw flags "0 0 0" keep the current
    // third draw, while "2 0 1" also picks the third because only 1 sets a flag. An upper 250 is
    // cut to 100, and a lower 0 is raised to 1.
    for (const Case& c : cases) {
        const OutcomeOf<DrawFilter> r = ReadFlt(c.text, current, QStringLiteral("f.flt"));
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.message().toStdString();
        EXPECT_EQ(r.value().Intervalle.Inf, c.inf) << c.what;
        EXPECT_EQ(r.value().Intervalle.Sup, c.sup) << c.what;
        EXPECT_EQ(r.value().Tirages, c.tirages) << c.what;
        EXPECT_FALSE(r.value().Mois[5]) << c.what;  // any value other than 1 unchecks
    }
    // "2" is not 1: the month stays unchecked; "1" checks it.
    QByteArray months = "-1 1 1 0 0 2 1";
    // 5 leading values + "2 1" + 48 zeros = 55.
    for (int i = 0; i < 48; ++i) months += " 0";
    const OutcomeOf<DrawFilter> r = ReadFlt(months, current, QStringLiteral("f.flt"));
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.value().Mois[0]);
    EXPECT_TRUE(r.value().Mois[1]);
}

// Each refusal names the file and the problem: the value count, the offending token in « », or a
// value out of limits. A draw below -1 is refused, while out-of-range ends such as 250 are brought
// into range instead.
TEST(DrawFilterFile, MalformedFilesAreRefused) {
    QByteArray zeros50, zeros49;
    for (int i = 0; i < 50; ++i) zeros50 += " 0";
    for (int i = 0; i < 49; ++i) zeros49 += " 0";
    struct Case {
        const char* what;
        QByteArray text;
        const char* inMessage;
    } cases[] = {
        {"empty", "", "0 valeurs"},
        {"54 values", "-1 1 1 0 0" + zeros49, "54 valeurs"},
        {"56 values", "-1 1 1 0 0" + zeros50 + " 0", "plus de 55"},
        {"a word", "-1 1 x 0 0" + zeros50, "« x »"},
        {"a decimal", "-1 1.5 1 0 0" + zeros50, "« 1.5 »"},
        {"a draw below -1", "-2 1 1 0 0" + zeros50, "hors limites"},
        {"a huge draw", "-1 123456 1 0 0" + zeros50, "hors limites"},
        {"a huge item", "-1 1 1 0 9999999" + zeros50, "hors limites"},
    };
    for (const Case& c : cases) {
        const OutcomeOf<DrawFilter> r = ReadFlt(c.text, Reset100(), QStringLiteral("mauvais.flt"));
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.message().contains(QStringLiteral("mauvais.flt"))) << c.what;
        EXPECT_TRUE(r.message().contains(QString::fromUtf8(c.inMessage))) << c.what << ": " << r.message().toStdString();
    }
}

TEST(DrawFilterFile, FolderSaveAndOpen) {
    QTemporaryDir data;
    // The folder lies under the given data path and is not created until EnsureFiltresFolder runs.
    const QString folder = FiltresFolder(data.path());
    EXPECT_FALSE(QDir(folder).exists());
    ASSERT_TRUE(EnsureFiltresFolder(data.path()).ok());
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(EnsureFiltresFolder(data.path()).ok());  // already there

    DrawFilter f = Reset100();
    f.Jours[2] = true;
    // A name containing a space checks that the path is used as given.
    const QString path = QDir(folder).filePath(QStringLiteral("mon filtre.flt"));
    ASSERT_TRUE(SaveFltFile(path, f).ok());
    const OutcomeOf<DrawFilter> back = OpenFltFile(path, Reset100());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), f);

    // A save into a missing folder fails; a missing file is refused with its name.
    EXPECT_FALSE(SaveFltFile(data.filePath(QStringLiteral("absent/x.flt")), f).ok());
    const OutcomeOf<DrawFilter> missing = OpenFltFile(data.filePath(QStringLiteral("absent.flt")), f);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().contains(QStringLiteral("absent.flt")));
    // A file too large for a filter is not read.
    QFile big(data.filePath(QStringLiteral("gros.flt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(10000, '1'));
    big.close();
    // The size alone causes the refusal; the content is a single run of digits.
    EXPECT_FALSE(OpenFltFile(big.fileName(), f).ok());
    // A folder that cannot be made: a file stands in its place.
    QTemporaryDir blocked;
    // A plain file at the folder's path makes creating the folder fail.
    QFile blocker(FiltresFolder(blocked.path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(EnsureFiltresFolder(blocked.path()).ok());
}

}  // namespace
