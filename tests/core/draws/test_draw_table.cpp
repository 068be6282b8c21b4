/*
 * Tests the draw storage layer: NumberMask set operations, parsing the draw CSV from text or from
 * a file, the fixed capacity of DrawTable, and the built-in block of masked draws. The CSV tests
 * put each body after one shared header. They check that every failure names its line and leaves
 * an empty table, and that valid quirks such as an empty joker field still load. The built-in
 * tests check that the unmasked block matches the last hundred rows of the real archive. They also
 * corrupt single words to check that a bad row is named by its draw and that the target table is
 * left as it was.
 */
#include "../../support/DrawTestSupport.h"

#include "draws/BuiltInDraws.h"
#include "draws/DrawCsv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

using namespace drawtest;

namespace {

// Compares the records byte by byte, so every field must match, not only the numbers.
bool SameDraw(const DrawRecord& a, const DrawRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Builds a mask by setting each listed number in turn; an empty list gives the empty mask.
NumberMask MaskOf(std::initializer_list<int> numbers) {
    NumberMask m;
    for (int n : numbers) m.Set(n);
    return m;
}

TEST(NumberMask, ClearAndCommonNumbers) {
    struct Case {
        std::initializer_list<int> a, b, both;
    };
    // Each case lists two sets and their expected intersection; the cases cover an empty side,
    // numbers on both sides of 64, disjoint sets and identical sets.
    const Case cases[] = {
        {{}, {1, 70}, {}},
        {{1, 2, 64, 65, 70}, {2, 64, 70}, {2, 64, 70}},
        {{5, 66}, {6, 67}, {}},
        {{1, 70}, {1, 70}, {1, 70}},
    };
    for (const Case& c : cases) {
        const NumberMask common = MaskOf(c.a) & MaskOf(c.b);
        EXPECT_EQ(common, MaskOf(c.both));
        // MatchCount of two masks must equal the size of their intersection, so both ways of
        // counting common numbers agree.
        EXPECT_EQ(MatchCount(MaskOf(c.a), MaskOf(c.b)), common.Size());
    }
    NumberMask m = MaskOf({1, 64, 65, 70});
    for (int n : {0, 2, 71}) m.Clear(n);  // not in the set, or outside 1..70: nothing changes
    EXPECT_EQ(m, MaskOf({1, 64, 65, 70}));
    // Clearing the members one by one must end on the same value as a default-constructed mask.
    for (int n : {1, 64, 65, 70}) {
        m.Clear(n);
        EXPECT_FALSE(m.Has(n)) << n;
    }
    EXPECT_EQ(m, NumberMask{});
    // Numbers outside 1..70 are never in a set, even a full one.
    NumberMask full;
    for (int n = 1; n <= 70; ++n) full.Set(n);
    // Setting out-of-range numbers on a full mask must neither add them nor change the count of
    // 70.
    for (int n : {-1, 0, 71, 200}) {
        full.Set(n);
        EXPECT_FALSE(full.Has(n)) << n;
    }
    EXPECT_EQ(full.Size(), 70);
}

TEST(DrawCsv, LoadsTheRealArchive) {
    // Reads the archive shipped in the source tree's data folder, so this test depends on that
    // file staying unchanged.
    const DrawCsvResult loaded = ReadDrawCsv(QStringLiteral(KENO_SOURCE_DIR "/data/keno-draws.csv"));
    ASSERT_TRUE(loaded.Ok()) << loaded.Error.toStdString();
    ASSERT_EQ(loaded.Table.Count(), 16947);
    const DrawRecord& first = loaded.Table.Row(0);
    EXPECT_EQ(first.Date, 19930916);
    EXPECT_EQ(first.AnneeJour, 1993259);
    // The first rows of the archive carry no joker value, so the parser stores the
    // JokerIndisponible marker.
    EXPECT_EQ(first.Joker, DrawRules::JokerIndisponible);
    const DrawRecord& last = loaded.Table.Row(16946);
    EXPECT_EQ(last.Date, 20221104);
    EXPECT_EQ(last.TirageDuJour, 2);
    EXPECT_EQ(last.Joker, 6872057);
    EXPECT_EQ(last.Multiplicateur, 2);
    EXPECT_EQ(loaded.Table.Row(16944).Joker, 86088);  // "0086088": leading zeros are digits of the number
    // CheckDrawTable returns an empty optional when the whole loaded table passes its checks.
    EXPECT_FALSE(CheckDrawTable(loaded.Table).has_value());
}

TEST(DrawCsv, RejectsBadLinesNamingThem) {
    const QByteArray header = "date,tirage,n1,n2,n3,n4,n5,n6,n7,n8,n9,n10,n11,n12,n13,n14,n15,n16,n17,n18,n19,n20,multiplicateur,joker\r\n";
    // A well-formed row with CRLF ending and a seven-digit joker; it is reused to build the
    // two-row cases.
    const QByteArray good = "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,0086088\r\n";
    struct Case {
        const char* name;
        QByteArray body;
        const char* expected;
    };
    // Each case expects a failure whose message contains the given text; several bodies leave the
    // joker field empty to show that only the named fault is rejected.
    const Case cases[] = {
        {"no header", good, "ligne 1 : l'en-tête"},
        {"missing field", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2\n", "ligne 2 : 23 champs"},
        {"not a number", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,x,2,\n", "ligne 2 : le champ 22"},
        {"negative", "20221103,1,-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : le champ 3"},
        {"number 71", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,71,2,\n", "ligne 2 : les numéros"},
        {"number 0", "20221103,1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : les numéros"},
        {"not ascending", "20221103,1,2,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : les numéros"},
        {"repeated", "20221103,1,1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : les numéros"},
        {"impossible date", "20230229,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : la date 20230229 n'existe pas"},
        {"tirage 3", "20221103,3,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 2 : le tirage du jour vaut 3"},
        {"second draw before 2003", "20020105,2,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,0,\n", "ligne 2 : un seul tirage"},
        {"multiplier 6", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,6,\n", "ligne 2 : le multiplicateur 6"},
        {"joker 6 digits", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,123456\n", "ligne 2 : le numéro JOKER+"},
        {"joker letters", "20221103,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,12a4567\n", "ligne 2 : le numéro JOKER+"},
        {"date going back", good + "20221102,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n", "ligne 3 : la date 20221102 précède"},
        {"two first draws", good + good, "ligne 3 : deux tirages le 20221103"},
        {"second then first", "20221103,2,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,2,\n" + good,
         "ligne 3 : deux tirages"},
        {"two draws a day before 2003",
         "20020105,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,0,\n"
         "20020105,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,0,\n",
         "ligne 3 : deux tirages"},
        {"empty", "", "aucun tirage"},
    };
    for (const Case& c : cases) {
        const QByteArray content = std::strcmp(c.name, "no header") == 0 ? c.body : header + c.body;
        const DrawCsvResult result = ParseDrawCsv(content);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_TRUE(result.Error.contains(QString::fromUtf8(c.expected))) << c.name << ": " << result.Error.toStdString();
        // A failed parse returns no rows at all, not the rows read before the bad line.
        EXPECT_EQ(result.Table.Count(), 0) << c.name;
    }
    // Mixes CRLF and LF endings and accepts a second draw on the same day, a multiplier of 10 and
    // an empty joker field.
    const DrawCsvResult lf = ParseDrawCsv(header + good + "20221103,2,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,21,10,\n");
    ASSERT_TRUE(lf.Ok()) << lf.Error.toStdString();
    EXPECT_EQ(lf.Table.Count(), 2);
    // An empty joker field loads as the JokerIndisponible marker rather than as zero.
    EXPECT_EQ(lf.Table.Row(1).Joker, DrawRules::JokerIndisponible);
}

TEST(DrawCsv, MissingFileIsReported) {
    const DrawCsvResult result = ReadDrawCsv(QStringLiteral("/nonexistent/tirages.csv"));
    EXPECT_FALSE(result.Ok());
    // A file that cannot be opened is reported through Error, with no exception thrown.
    EXPECT_TRUE(result.Error.startsWith(QStringLiteral("Impossible de lire")));
}

TEST(DrawTable, HoldsAtMostItsCapacity) {
    DrawTable table;
    const DrawRecord draw = MakeDraw(20221103, 1);
    // Filling to Capacity must succeed at every step; the next Append returns false instead of
    // growing, leaving 29500 rows.
    for (int i = 0; i < DrawTable::Capacity(); ++i) ASSERT_TRUE(table.Append(draw));
    EXPECT_FALSE(table.Append(draw));
    EXPECT_EQ(table.Count(), 29500);
    // The copy must keep its own rows after the original is cleared, including the number mask of
    // its last row.
    DrawTable copy = table;
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(copy.Count(), 29500);
    EXPECT_TRUE(copy.Mask(29499).Has(20));
    EXPECT_FALSE(copy.Mask(29499).Has(21));
}

TEST(BuiltInDraws, UnmaskToTheLastHundredRowsOfTheArchive) {
    DrawTable table;
    // LoadBuiltInDraws returns an empty optional on success.
    ASSERT_FALSE(LoadBuiltInDraws(table).has_value());
    ASSERT_EQ(table.Count(), 100);
    const DrawTable& real = RealDraws();
    ASSERT_EQ(real.Count(), 16947);
    // Draws are labelled from 1 in failure messages; row r matches archive row Count() - 100 + r.
    for (int r = 0; r < 100; ++r)
        EXPECT_TRUE(SameDraw(table.Row(r), real.Row(real.Count() - 100 + r))) << "draw " << r + 1;
    // Stored masked: the words as stored are not the draws.
    DrawRecord stored;
    // Reads the first record's worth of raw words, still masked, to show they differ from the
    // loaded draw.
    std::memcpy(&stored, kBuiltInDrawsMasked, sizeof stored);
    EXPECT_FALSE(SameDraw(stored, table.Row(0)));
}

// Each case overwrites one word of one record with an invalid value and expects the load to fail
// with the 1-based draw number and the matching complaint.
TEST(BuiltInDraws, ABadRowIsNamedAndChangesNothing) {
    struct Case {
        int draw;        // 1-based
        int word;        // index in the record
        int32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {57, 19, 71, "Tirage 57 : les numéros"},
        {1, 20, 2022001, "Tirage 1 : le jour de l'année"},
        {100, 25, 7, "Tirage 100 : le multiplicateur 7"},
        {42, 24, 10000000, "Tirage 42 : le numéro JOKER+"},
        {10, 21, 20221301, "Tirage 10 : la date 20221301"},
        {30, 23, 0, "Tirage 30 : le tirage du jour vaut 0"},
    };
    for (const Case& c : cases) {
        // Takes a fresh copy of the masked block for each case so that the changes do not carry
        // over.
        std::vector<uint32_t> words(kBuiltInDrawsMasked, kBuiltInDrawsMasked + kBuiltInDrawWords);
        // Unmasks, writes the plain value, then masks again; the test relies on a second
        // MaskDrawWords restoring the masked form.
        MaskDrawWords(words);
        // Records are 26 words long, so draw 57, word 19 is index 56 × 26 + 19 = 1475.
        words[static_cast<size_t>((c.draw - 1) * 26 + c.word)] = static_cast<uint32_t>(c.value);
        MaskDrawWords(words);
        DrawTable table;
        // A row already in the table shows that a failed load leaves the table unchanged rather
        // than cleared or partly filled.
        table.Append(MakeDraw(20200101, 1));
        const std::optional<QString> error = LoadMaskedDraws(words, table);
        ASSERT_TRUE(error.has_value()) << c.expected;
        EXPECT_TRUE(error->contains(QString::fromUtf8(c.expected))) << error->toStdString();
        EXPECT_EQ(table.Count(), 1);
    }
    DrawTable table;
    // One hundred words is not a whole number of 26-word records (3 × 26 = 78, 4 × 26 = 104), so
    // the load must fail and add nothing.
    const std::vector<uint32_t> truncated(kBuiltInDrawsMasked, kBuiltInDrawsMasked + 100);
    EXPECT_TRUE(LoadMaskedDraws(truncated, table).has_value());
    EXPECT_EQ(table.Count(), 0);
}

}  // namespace
