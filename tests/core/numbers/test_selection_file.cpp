/*
 * Tests reading and writing a selection file: a count followed by one value for each of the 70
 * numbers, where 1 marks green and 2 marks grey. Format writes the count of all marked numbers,
 * with or without a blank after the last value. Parse keeps the first value as Count without using
 * it to decide the marks, takes any whitespace and a leading BOM, and refuses the wrong number of
 * values or a non-integer with a French message naming the file. Save and Load go through the disk
 * and report a missing file, an oversized file and a missing folder.
 */
#include "numbers/SelectionFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// Makes gtest print a QString in quotes when an assertion fails.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Number n goes to index n-1. Grey is written after green, so a number listed in both ends up
// grey.
SelectionFile::Values Marks(std::initializer_list<int> green, std::initializer_list<int> grey) {
    SelectionFile::Values v{};
    for (int n : green) v[std::size_t(n - 1)] = SelectionFile::Green;
    for (int n : grey) v[std::size_t(n - 1)] = SelectionFile::Grey;
    return v;
}

// Writes each mark as its digit; last adds a separator after the final value too, so {1, 0} with "
// " gives "1 0 " or "1 0".
QByteArray Values(const SelectionFile::Values& marks, const char* separator, bool last) {
    QByteArray out;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        out += char('0' + marks[i]);
        if (last || i + 1 < marks.size()) out += separator;
    }
    return out;
}

TEST(SelectionFile, WritesTheMarkedCountThenSeventyValuesOnOneLine) {
    // One green and two grey numbers make the leading count 3: both colours are counted.
    const auto marks = Marks({70}, {5, 12});
    EXPECT_EQ(SelectionFile::Format(marks, SelectionFile::Layout::BlankAfterEach), "3 " + Values(marks, " ", true));
    EXPECT_EQ(SelectionFile::Format(marks, SelectionFile::Layout::NoFinalBlank), "3 " + Values(marks, " ", false));
    EXPECT_EQ(SelectionFile::Format(SelectionFile::Values{}, SelectionFile::Layout::NoFinalBlank).left(4), "0 0 ");
}

TEST(SelectionFile, FirstValueIsKeptButDoesNotDecideTheMarks) {
    const auto marks = Marks({1, 2}, {69});
    // The Combinaisons tab used to write the green count, the Systèmes tab the marked count.
    for (const QByteArray& count : {QByteArray("2"), QByteArray("3"), QByteArray("0")}) {
        const auto parsed = SelectionFile::Parse(count + " " + Values(marks, " ", false), "s.slt");
        ASSERT_TRUE(parsed.ok()) << parsed.message().toStdString();
        EXPECT_EQ(parsed.value().Marks, marks);
        EXPECT_EQ(parsed.value().Count, count.toInt());
    }
}

TEST(SelectionFile, AnyWhiteSpaceAndValuesOtherThanOneOrTwoReadAsNone) {
    QByteArray text = "\xEF\xBB\xBF 4\r\n";
    // The text starts with a BOM and uses CR LF and tabs as separators; 7 and -1 read as unmarked,
    // leaving only 3 green and 4 grey.
    for (int n = 1; n <= 70; ++n) text += (n == 3 ? "1" : n == 4 ? "2" : n == 5 ? "7" : n == 6 ? "-1" : "0") + QByteArray(n % 10 ? "\t" : "\r\n");
    const auto parsed = SelectionFile::Parse(text, "s.slt");
    ASSERT_TRUE(parsed.ok()) << parsed.message().toStdString();
    EXPECT_EQ(parsed.value().Marks, Marks({3}, {4}));
}

TEST(SelectionFile, ShortLongOrNonNumericFilesAreRefused) {
    // Seventy zeros joined by spaces; dropping the last two characters removes one value, so "0 "
    // plus 69 values makes the 70 that the message reports.
    const QByteArray seventy = Values(SelectionFile::Values{}, " ", false);
    const struct {
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"", "il contient 0 valeurs au lieu de 71"},
        {"0 " + seventy.left(seventy.size() - 2), "il contient 70 valeurs"},
        {"0 " + seventy + " 1", "il contient 72 valeurs"},
        {"0 " + seventy.left(seventy.size() - 1) + "x", "« x » n'est pas un nombre entier"},
        {"2,5 " + seventy, "« 2,5 » n'est pas un nombre entier"},
        {"1234567890 " + seventy, "« 1234567890 » n'est pas un nombre entier"},
    };
    for (const auto& c : cases) {
        const auto parsed = SelectionFile::Parse(c.text, "choix.slt");
        ASSERT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.message().startsWith(QString::fromUtf8("Fichier de sélection « choix.slt » invalide : ")));
        EXPECT_TRUE(parsed.message().contains(QString::fromUtf8(c.reason))) << parsed.message().toStdString();
    }
}

TEST(SelectionFile, SaveAndLoadThroughTheDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("choix.slt");
    const auto marks = Marks({10, 20}, {30});
    ASSERT_TRUE(SelectionFile::Save(path, marks, SelectionFile::Layout::BlankAfterEach).ok());
    const auto loaded = SelectionFile::Load(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().Marks, marks);
    EXPECT_EQ(loaded.value().Count, 3);

    EXPECT_EQ(
        SelectionFile::Load(dir.filePath("absent.slt")).message(),
        QString::fromUtf8("Impossible d'ouvrir le fichier de sélection « absent.slt » : le fichier n'existe pas."));
    QFile big(dir.filePath("gros.slt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over MaxFileSize is enough for Load to refuse the file.
    big.write(QByteArray(SelectionFile::MaxFileSize + 1, ' '));
    big.close();
    EXPECT_FALSE(SelectionFile::Load(dir.filePath("gros.slt")).ok());
    EXPECT_EQ(SelectionFile::Save(dir.filePath("absent/x.slt"), marks, SelectionFile::Layout::NoFinalBlank).message(),
              QString::fromUtf8("Impossible d'enregistrer la sélection dans le fichier « x.slt » : le dossier n'existe pas."));
}

}  // namespace
