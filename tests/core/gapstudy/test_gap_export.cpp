/*
 * Tests the export of a gap table to text, HTML, CSV, print lines and a workbook, as well as the
 * row and column views of the screen table. Most tests build one Small study and turn chosen gap
 * rows into a header row and data rows with GapExportCells, then pass those rows to each writer.
 * Golden files pin the text, HTML and CSV bytes. The workbook is checked by unzipping it and
 * reading its shared strings and first sheet back into cells.
 */
#include "gapstudy/GapExport.h"
#include "gapstudy/GapStudyState.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTableView.h"

#include "GapStudyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <functional>
#include <map>
#include <vector>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The worked study {0:1, 2:2}, E = 1, over eight draws of January 2010, ratios as bars.
struct Small {
    // Outputs on draws 1, 4 and 7 of eight, so the current gap is 1.
    gaptest::Study study = gaptest::StudyOf(gaptest::Occurs("x..x..x."));
    DrawTable draws = gaptest::DatedTable(8);
    GapTable table = BuildGapTable(study.Input, study.Source(), draws, RatioMode::G);
    GapExportHeader header{U("Étude globale détaillée des sorties (Écart 0); intervalle [1,8]"),
                           U("Item 7 <sorti> & \"suivi\"\nseconde ligne"),
                           GapLabelsLine({U("Ecart\nActuel"), U("1"), U("Ecart\nMax"), U("2"), U("Ecart\nMoyen"), U("1,33"),
                                          U("Suite\nActuelle"), U("0"), U("Suite\nMax"), U("1")})};
    // By default every row from 0 to 2 is exported, with the relative columns.
    GapExportRows Rows(std::vector<int> gaps = {0, 1, 2}, bool relatifs = true) const {
        return GapExportCells(table, gaps, relatifs);
    }
};

QByteArray Golden(const char* name) {
    QFile f(QStringLiteral(KENO_TEST_DIR "/golden/") + QLatin1String(name));
    // An unreadable golden file yields a marker text instead of an empty array, so the comparison
    // fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing golden file");
}

}  // namespace

TEST(GapExport, CellsFollowTheScreenRowsTheTrioAndTextRatios) {
    const Small s;
    ASSERT_TRUE(s.table.Rows[0].BarE);
    struct Case {
        bool relatifs;
        std::vector<int> gaps;
    };
    // The cases cover relative columns, absolute columns with rows out of order, and no rows at
    // all, which still leaves the header row.
    for (const Case& c : {Case{true, {0, 1, 2}}, Case{false, {2, 0}}, Case{true, {}}}) {
        const GapExportRows rows = s.Rows(c.gaps, c.relatifs);
        ASSERT_EQ(rows.size(), c.gaps.size() + 1);
        const std::vector<int> columns = GapExportColumns(c.relatifs);
        ASSERT_EQ(columns.size(), 17u);
        for (size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(rows[0][static_cast<qsizetype>(i)], U(GapStudyTexts::EnTetes[columns[i]]));
        // Position 10 is the first of the columns that change with the flag: relative Ra or
        // absolute Aa.
        EXPECT_EQ(rows[0][10], c.relatifs ? U("Ra") : U("Aa"));
        for (size_t r = 0; r < c.gaps.size(); ++r) {
            const GapTableRow& row = s.table.Rows[static_cast<size_t>(c.gaps[r])];
            const QStringList& cells = rows[r + 1];
            EXPECT_EQ(cells[0], QString::number(c.gaps[r]));
            // The bar value v is written as the percentage v hundredths.
            EXPECT_EQ(cells[2], RatioText(row.Cells[GapColumn::PourcentE].toInt() * 0.01));
            EXPECT_EQ(cells[8], RatioText(row.Cells[GapColumn::PourcentB].toInt() * 0.01));
            EXPECT_EQ(cells[16], row.Cells[GapColumn::Descriptif]);
        }
    }
    // Rows()[1] is gap 0 and Rows()[3] is gap 2, since row 0 holds the headers.
    EXPECT_EQ(s.Rows()[3][2], U("25,00% "));
    EXPECT_EQ(s.Rows()[3][8], U("100,00% "));
    EXPECT_EQ(s.Rows()[1][8], U("33,33% "));
}

TEST(GapExport, LabelsLineJoinsNamesAndValuesOnOneLine) {
    // Line breaks inside a name become blanks, each name is joined to its value by =, and pairs
    // are separated by a comma and a blank.
    EXPECT_EQ(Small().header.Labels,
              U("Ecart Actuel=1, Ecart Max=2, Ecart Moyen=1,33, Suite Actuelle=0, Suite Max=1"));
}

// The files of formats 1, 2 and 5 byte for byte.
TEST(GapExport, GoldenFiles) {
    const Small s;
    // The rows are out of gap order, so the golden files also pin that the writers keep the order
    // they are given.
    const GapExportRows rows = s.Rows({2, 0, 1});
    EXPECT_EQ(GapTextFile(s.header, rows), Golden("ecarts.txt"));
    EXPECT_EQ(GapHtmlFile(s.header, rows), Golden("ecarts.htm"));
    EXPECT_EQ(GapCsvFile(rows), Golden("ecarts.csv"));
}

TEST(GapExport, FixedWidthColumnsAndCsvQuoting) {
    const GapExportRows rows{{U("Ecarts"), U("TE"), U("Descriptif")},
                             {U("7"), U("1234567"), U("a, b")},
                             {U("10"), U("1"), U("dit \"oui\"")},
                             {U("100"), U(""), U("x")}};
    // Each column is as wide as its widest cell plus one blank. In these lines the first column is
    // centred, with the odd blank going to the right (7 in width 6 is two blanks, 7, then three
    // blanks), and the other columns start at the left.
    const QStringList lines = GapFixedWidthLines(rows);
    const QStringList expected{U("Ecarts TE      Descriptif "), U("  7    1234567 a, b       "),
                               U("  10   1       dit \"oui\"  "), U(" 100           x          ")};
    EXPECT_EQ(lines, expected);
    // CSV lines end with CR LF. A field holding a comma or a quote is quoted, with its quotes
    // doubled, and an empty field stays empty.
    EXPECT_EQ(GapCsvFile(rows),
              QByteArray("Ecarts,TE,Descriptif\r\n7,1234567,\"a, b\"\r\n10,1,\"dit \"\"oui\"\"\"\r\n100,,x\r\n"));
}

TEST(GapExport, PrintLinesHaveTitleNoteAndTableWithoutFigures) {
    const Small s;
    const GapExportRows rows = s.Rows();
    const QStringList lines = GapPrintLines(s.header, rows);
    const QStringList table = GapFixedWidthLines(rows);
    // Five lines come before the table: the title, a blank, the two note lines and another blank.
    // The labels line is not printed.
    ASSERT_EQ(lines.size(), 5 + table.size());
    EXPECT_EQ(lines[0], U("<B>") + s.header.Titre + U("</B>"));
    EXPECT_EQ(lines[1], U(" "));
    // The note's markup characters are printed as they are, and each of its lines is wrapped in
    // its own bold tags.
    EXPECT_EQ(lines[2], U("<B>Item 7 <sorti> & \"suivi\"</B>"));
    EXPECT_EQ(lines[3], U("<B>seconde ligne</B>"));
    EXPECT_EQ(lines[4], U(" "));
    EXPECT_EQ(lines.mid(5), table);
    for (const QString& line : lines) EXPECT_FALSE(line.contains(u'\n'));
}

// A printed line breaks after the last word that fits the width, the blanks at the break left
// out and the first line's indent kept; only a word wider than the line is cut, after its last
// character that fits. Measured in characters, as in the fixed-width print, and by another measure.
TEST(GapExport, PrintedLinesBreakAfterTheLastWordThatFits) {
    const auto characters = [](QStringView text) { return static_cast<int>(text.size()); };
    // 'M' twice as wide as the other characters.
    const auto wideM = [](QStringView text) { return static_cast<int>(text.size() + text.count(u'M')); };
    const struct {
        const char* what;
        const char* line;
        int width;
        bool wide;
        std::vector<const char*> pieces;
    } cases[] = {
        {"tient entière", "un deux trois", 13, false, {"un deux trois"}},
        {"après le dernier mot qui tient", "un deux trois quatre", 10, false, {"un deux", "trois", "quatre"}},
        {"mot fini au bord", "un deux trois", 7, false, {"un deux", "trois"}},
        {"blancs de la coupure ôtés", "un   deux", 4, false, {"un", "deux"}},
        {"retrait de la première ligne gardé", "  7    1234567 a, b", 10, false, {"  7", "1234567 a,", "b"}},
        {"blancs de fin", "un deux  ", 7, false, {"un deux"}},
        {"mot plus long que la ligne", "Descriptif des écarts", 5, false, {"Descr", "iptif", "des", "écart", "s"}},
        {"mot long seul sur sa ligne", "a Descriptif", 6, false, {"a", "Descri", "ptif"}},
        {"ligne vide", "", 5, false, {""}},
        {"selon la largeur mesurée", "MM mm MMM", 5, true, {"MM", "mm", "MM", "M"}},
        {"caractère en deux moitiés entier",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         1,
         false,
         {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const char* piece : c.pieces) expected << U(piece);
        // The lambda is wrapped so that both branches of the conditional have the same type.
        const std::function<int(QStringView)> measure = c.wide ? std::function<int(QStringView)>(wideM) : characters;
        EXPECT_EQ(WrapAtWords(U(c.line), c.width, measure), expected) << c.what;
    }
}

TEST(GapExport, FailedWritesKeepWhatWasThere) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    ASSERT_TRUE(WriteGapFile(old, "ancien").ok());
    // A folder where the file should be, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const GapExportRows rows = Small().Rows();
    // One path is an existing folder and the other lies inside a folder that does not exist, so
    // both writers must fail.
    for (const auto& [path, reason] : {std::pair{dir.filePath(QStringLiteral("dossier")), "c'est un dossier, pas un fichier"},
                                       std::pair{dir.filePath(QStringLiteral("absent/e.txt")), "le dossier n'existe pas"}}) {
        const Outcome text = WriteGapFile(path, "x");
        ASSERT_FALSE(text.ok());
        // The message gives the path with native separators, followed by the reason in French.
        EXPECT_EQ(text.message(), U("Impossible d'enregistrer l'étude des écarts dans le fichier « %1 » : %2.")
                                      .arg(QDir::toNativeSeparators(path), U(reason)));
        EXPECT_FALSE(WriteGapWorkbook(path, rows).ok());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("dossier"))).isDir());
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));
    // Nothing left beside the files by a failed workbook.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.txt")});
}

namespace {

QByteArray ZipEntry(const QString& zip, const QString& name) {
    QuaZipFile file(zip, name);
    // An entry that cannot be opened reads as empty, which leaves the XML readers nothing to
    // parse.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The cells of the first sheet of a workbook, by (row, column), numbers as their decimal text.
std::map<std::pair<int, int>, QString> SheetCells(const QString& path) {
    QStringList shared;
    QXmlStreamReader strings(ZipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!strings.atEnd()) {
        strings.readNext();
        // A shared string may be split into several t runs. They are joined into one entry, which
        // is appended when its si element closes, so the indexes follow document order.
        if (strings.isStartElement() && strings.name() == QLatin1String("si")) current.clear();
        if (strings.isStartElement() && strings.name() == QLatin1String("t")) current += strings.readElementText();
        if (strings.isEndElement() && strings.name() == QLatin1String("si")) shared << current;
    }
    std::map<std::pair<int, int>, QString> cells;
    QXmlStreamReader sheet(ZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        // The reference and type of the c element are kept for the v element read inside it.
        if (sheet.isStartElement() && sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
        }
        if (sheet.isStartElement() && sheet.name() == QLatin1String("v")) {
            const QString v = sheet.readElementText();
            int col = 0, i = 0;
            while (i < ref.size() && ref[i].isLetter()) col = col * 26 + (ref[i++].unicode() - 'A' + 1);
            const int row = ref.mid(i).toInt();
            // A shared-string cell holds an index into shared, and value() gives an empty text for
            // an index that is out of range.
            cells[{row - 1, col - 1}] = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        }
    }
    return cells;
}

}  // namespace

TEST(GapExport, WorkbookHoldsTheSameCellsAndReplacesTheOldFile) {
    if (!GapWorkbookAvailable()) GTEST_SKIP() << "no workbook library in this build";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ecarts.xlsx"));
    // The workbook must replace the file that already exists at its path.
    ASSERT_TRUE(WriteGapFile(path, "ancien").ok());
    const GapExportRows rows = Small().Rows({2, 0, 1}, false);
    ASSERT_TRUE(WriteGapWorkbook(path, rows).ok());
    const auto cells = SheetCells(path);
    size_t filled = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].isEmpty()) continue;
            ++filled;
            const auto it = cells.find({static_cast<int>(r), static_cast<int>(c)});
            ASSERT_NE(it, cells.end()) << r << "," << c;
            EXPECT_EQ(it->second, rows[r][c]) << r << "," << c;
        }
    // Equal counts mean the sheet holds no cell beyond the filled ones.
    EXPECT_EQ(cells.size(), filled);
    // Only the workbook remains in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ecarts.xlsx")});
}

TEST(GapTableViews, HiddenRowsAndColumnsOfEachView) {
    const Small s;
    EXPECT_TRUE(GapHiddenRows(s.table, GapRowView::Tous).empty());
    EXPECT_EQ(GapHiddenRows(s.table, GapRowView::Brises), s.table.FiltreBrises);
    EXPECT_EQ(GapHiddenRows(s.table, GapRowView::Speciaux), s.table.FiltreSpeciaux);
    EXPECT_EQ(GapHiddenRows(s.table, GapRowView::SpeciauxBrises), s.table.FiltreSpeciauxBrises);
    // With the first flag set, only Ecarts and Descriptif (19) are shown, whatever the second
    // flag. Otherwise the second flag picks the relative columns 10 to 12 or the absolute columns
    // 13 to 15.
    EXPECT_EQ(GapShownColumns(true, true), (std::vector<int>{0, 19}));
    EXPECT_EQ(GapShownColumns(true, false), (std::vector<int>{0, 19}));
    EXPECT_EQ(GapShownColumns(false, true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18}));
    EXPECT_EQ(GapShownColumns(false, false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18}));
    // The absolute export columns are the shown ones plus Descriptif.
    EXPECT_EQ(GapExportColumns(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19}));
}

// "S" and "G" on every row, whatever the form each row had.
TEST(GapTableViews, RatioFormsRoundTrip) {
    const Small s;
    GapTable t = s.table;
    ConvertRatio(t, RatioMode::S);
    for (const GapTableRow& row : t.Rows) {
        EXPECT_FALSE(row.BarE || row.BarB);
        EXPECT_TRUE(row.Cells[GapColumn::PourcentE].endsWith(U("% ")));
    }
    const GapTable asText = t;
    ConvertRatio(t, RatioMode::S);
    // Converting to a form the rows already have changes nothing, and going back to G restores the
    // original table exactly.
    EXPECT_EQ(t, asText);
    ConvertRatio(t, RatioMode::G);
    EXPECT_EQ(t, s.table);
    ConvertRatio(t, RatioMode::G);
    EXPECT_EQ(t, s.table);
}
