#include "../../support/DrawTestSupport.h"

#include "draws/BoardModel.h"
#include "numbers/SelectionListFile.h"
#include "numbers/SelectionText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<int> FirstNumbers(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(70 - i);
    return v;
}

// The text of RichEdit1 read back gives the numbers and the tag it was written with, whatever
// the line break after the 28th number.
TEST(SelectionText, RoundTrips) {
    for (int n : {2, 27, 28, 29, 55}) {
        for (bool tag : {false, true}) {
            const QString text = SelectionPlainText(FirstNumbers(n), tag);
            const auto parsed = ReadSelectionText(text);
            ASSERT_TRUE(parsed.ok()) << n << " " << parsed.message().toStdString();
            EXPECT_EQ(parsed.value().Numbers, FirstNumbers(n)) << n;
            EXPECT_EQ(parsed.value().RandomTag, tag) << n;
            EXPECT_EQ(text.count(u'\n'), (n > 28 ? 1 : 0) + (tag && n < 28 ? 1 : 0)) << n << tag;
        }
    }
}

TEST(SelectionText, BreaksAndTagPlaces) {
    const QString tag = QString::fromUtf8("[Sel Aléatoire]");
    const QString t27 = SelectionPlainText(FirstNumbers(27), true);
    EXPECT_TRUE(t27.endsWith(" 44 \n" + tag));
    const QString t28 = SelectionPlainText(FirstNumbers(28), true);
    EXPECT_TRUE(t28.endsWith(" 43 " + tag));
    EXPECT_FALSE(t28.contains(u'\n'));
    const QString t29 = SelectionPlainText(FirstNumbers(29), true);
    EXPECT_TRUE(t29.startsWith("29 N:  70 69"));
    EXPECT_TRUE(t29.endsWith(" 43 \n42 " + tag));
    EXPECT_EQ(SelectionPlainText({5, 61}, false), "2 N:  5 61");
}

TEST(SelectionText, ColoursFollowTheNumberSelection) {
    std::array<qint16, 70> marks{};
    marks[4] = 1;   // 5 green
    marks[60] = 2;  // 61 grey
    const auto segments = SelectionTextSegments({5, 61, 7}, marks, true);
    const std::vector<TextSegment> expected = {{"3 N: ", SelectionColor::Blue},
                                               {" 5", SelectionColor::Green},
                                               {" 61", SelectionColor::Purple},
                                               {" 7", SelectionColor::Blue},
                                               {QString::fromUtf8(" \n[Sel Aléatoire]"), SelectionColor::Blue}};
    EXPECT_EQ(segments, expected);
    EXPECT_EQ(SelectionTextSegments({7, 5}, marks, true).back().Color, SelectionColor::Green);
}

TEST(SelectionText, RefusedTexts) {
    const char* bad[] = {
        "",                           // no count
        "1 N:  5",                    // fewer than 2
        "3 N:  5 6",                  // fewer numbers than announced
        "2 N:  5 71",                 // out of range
        "2 N:  0 5",                  // out of range
        "2 N:  5 x",                  // not a number
    };
    for (const char* t : bad) EXPECT_FALSE(ReadSelectionText(QString::fromUtf8(t)).ok()) << t;
    EXPECT_FALSE(ReadSelectionText(SelectionPlainText(FirstNumbers(56), false)).ok());
}

TEST(SelectionLine, FormatAndParse) {
    EXPECT_EQ(FormatSelectionLine({5, 61}), QString::fromUtf8("05 61  (2 N°)"));
    EXPECT_EQ(FormatSelectionLine({5, 12, 44}), QString::fromUtf8("05 12 44  (3 N°)"));
    for (int n : {2, 10, 55}) {
        const auto parsed = ParseSelectionLine(FormatSelectionLine(FirstNumbers(n)));
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(parsed.value(), FirstNumbers(n));
    }
    // Leading zeros and the count in parentheses are not checked.
    EXPECT_EQ(ParseSelectionLine("005 7 (9)").value(), (std::vector<int>{5, 7}));
    const char* bad[] = {"", "05 12", "05  (1 N°)", "05 71  (2 N°)", "05 xx  (2 N°)", "(2 N°)", "00 05  (2 N°)"};
    for (const char* line : bad) EXPECT_FALSE(ParseSelectionLine(QString::fromUtf8(line)).ok()) << line;
    EXPECT_FALSE(ParseSelectionLine(FormatSelectionLine(FirstNumbers(56))).ok());
    // The board writes the free choice's line itself: the same text for ascending numbers.
    const std::vector<int> ascending = {1, 9, 10, 70};
    EXPECT_EQ(SelectionLine(MaskOfNumbers(std::span<const int>(ascending))), FormatSelectionLine(ascending));
}

TEST(SelectionListFile, ByteExactWriteAndRoundTrip) {
    const QStringList lines = {FormatSelectionLine({3, 17, 42}), FormatSelectionLine({5, 61})};
    const QByteArray expected("03 17 42  (3 N\xB0)\r\n05 61  (2 N\xB0)\r\n");
    EXPECT_EQ(SelectionListFile::Format(lines), expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.sel");
    ASSERT_TRUE(SelectionListFile::Save(path, lines).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    const auto loaded = SelectionListFile::Load(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), lines);
    // A failed save keeps the old file and says so.
    EXPECT_FALSE(SelectionListFile::Save(dir.filePath("absent/liste.sel"), lines).ok());
}

// A comment that Windows-1252 cannot hold, or whose bytes would read back as UTF-8, comes back
// as it was: the file is then written as UTF-8 with a BOM; the program's own lines stay 1252.
TEST(SelectionListFile, ReSavingKeepsEveryCharacterOfTheLines) {
    const QString plain = QStringLiteral("05 61  (2)");
    struct Case {
        QString comment;
        bool utf8;
    } cases[] = {
        {QString::fromUtf8("03 17 42  (3 N° € →)"), true},
        {QString::fromUtf8("03 17 42  (3 Ã©)"), true},  // in 1252 the bytes C3 A9, read back as UTF-8 "é"
        {QString::fromUtf8("03 17 42  (3 N° €)"), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QStringList lines = {c.comment, plain};
        const QString path = dir.filePath("liste.sel");
        ASSERT_TRUE(SelectionListFile::Save(path, lines).ok());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), c.utf8) << c.comment.toStdString();
        if (c.utf8) {
            EXPECT_EQ(bytes, "\xEF\xBB\xBF" + c.comment.toUtf8() + "\r\n" + plain.toUtf8() + "\r\n");
        }
        const auto loaded = SelectionListFile::Load(path);
        ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
        EXPECT_EQ(loaded.value(), lines) << c.comment.toStdString();
    }
}

TEST(SelectionListFile, ReadsLineEndsAndRefusesBadFiles) {
    const QStringList two = {QString::fromUtf8("03 17 42  (3 N°)"), QString::fromUtf8("05 61  (2 N°)")};
    for (const char* data : {"03 17 42  (3 N\xB0)\r\n05 61  (2 N\xB0)\r\n", "03 17 42  (3 N\xB0)\n05 61  (2 N\xB0)",
                             "03 17 42  (3 N\xB0)\r05 61  (2 N\xB0)\r", "03 17 42  (3 N\xC2\xB0)\n05 61  (2 N\xC2\xB0)\n"}) {
        const auto parsed = SelectionListFile::Parse(QByteArray(data), "l.sel");
        ASSERT_TRUE(parsed.ok()) << data;
        EXPECT_EQ(parsed.value(), two) << data;
    }
    EXPECT_TRUE(SelectionListFile::Parse(QByteArray(), "vide.sel").value().isEmpty());

    QString fiftySix;
    for (int i = 1; i <= 56; ++i) fiftySix += QString::number(i) + ' ';
    struct Bad {
        QByteArray data;
        const char* why;
    };
    const Bad bad[] = {
        {"05 61  (2 N\xB0)\r\n\r\n03 17 42  (3 N\xB0)\r\n", "an empty line"},
        {"05 61\r\n", "no parenthesis"},
        {(fiftySix + " (56 N\xB0)").toLatin1(), "56 numbers"},
        {"05 71  (2 N\xB0)\r\n", "71"},
        {"07  (1 N\xB0)\r\n", "one number"},
        {"05 6a  (2 N\xB0)\r\n", "not a number"},
    };
    for (const Bad& b : bad) {
        const auto parsed = SelectionListFile::Parse(b.data, "l.sel");
        EXPECT_FALSE(parsed.ok()) << b.why;
        EXPECT_TRUE(parsed.message().contains("l.sel")) << b.why;
    }
    QTemporaryDir dir;
    EXPECT_FALSE(SelectionListFile::Load(dir.filePath("absent.sel")).ok());
}

}  // namespace
