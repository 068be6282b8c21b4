#include "CombSearchTestSupport.h"

#include "combsearch/BoundsCache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace combtest;

namespace {

constexpr uint64_t kPrint = 0x0123456789abcdefull;

// The state that tests/core/combsearch/data/bornes.dat holds, for 100 draws.
SearchEngineState GoldenState() {
    SearchEngineState s;
    const int32_t n[] = {100, 100, -10, 100, -10, 100, 100, -10, 100};
    const BornePair b[] = {{3, 17}, {0, 9}, {0, 2}, {0, 4}, {0, 0}, {0, 2}, {0, 2}, {0, 0}, {0, 1}};
    for (int k = 2; k <= 10; ++k) {
        s.Set(k, n[k - 2], b[k - 2]);
    }
    return s;
}

QByteArray Golden() {
    QFile f(QStringLiteral(KENO_TEST_DIR "/data/bornes.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QByteArray WithLine(QByteArray text, int line, const QByteArray& replacement) {
    QList<QByteArray> lines = text.split('\n');
    lines[line - 1] = replacement + '\r';
    return lines.join('\n');
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

}  // namespace

TEST(BoundsCache, TheWriterGivesTheNineLinesThenTheDrawsLine) {
    EXPECT_EQ(WriteBoundsCache(GoldenState(), 100, kPrint), Golden());
}

TEST(BoundsCache, TheReaderTakesAWellFormedFileWhateverItsLineEnds) {
    const QByteArray golden = Golden();
    QByteArray lf = golden;
    lf.replace("\r\n", "\n");
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"CR LF", golden},
        {"LF", lf},
        {"no end on the last line", golden.chopped(2)},
        {"LF, no end on the last line", lf.chopped(1)},
        {"blank lines after the last one", golden + "\r\n  \r\n"},
    };
    const SearchEngineState expected = GoldenState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutcomeOf<BoundsCacheContent> read = ParseBoundsCache(c.text, 100, kPrint, "bornes.dat");
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        EXPECT_TRUE(read.value().ForTheseDraws);
        EXPECT_EQ(read.value().Bornes, expected.Bornes());
    }
}

TEST(BoundsCache, AFileOfOtherDrawsOrWithoutItsDrawsLineIsReadButHoldsForNothing) {
    const QByteArray golden = Golden();
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"nine lines, no draws line", golden.left(golden.lastIndexOf("100 0123"))},
        {"another fingerprint", WithLine(golden, 10, "100 0123456789abcdee")},
        {"more draws", WithLine(golden, 10, "16947 0123456789abcdef")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutcomeOf<BoundsCacheContent> read = ParseBoundsCache(c.text, 100, kPrint, "bornes.dat");
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        EXPECT_FALSE(read.value().ForTheseDraws);
    }
}

TEST(BoundsCache, ABadFileIsRefusedWithItsLine) {
    const QByteArray golden = Golden();
    const QList<QByteArray> lines = golden.split('\n');
    const struct {
        const char* name;
        QByteArray text;
        int line;
        const char* says;
    } cases[] = {
        {"empty", "", 1, "avant la ligne des combinaisons de 2 numéros"},
        {"four lines", lines.mid(0, 4).join('\n') + '\n', 5, "avant la ligne des combinaisons de 6 numéros"},
        {"a word for a bound", WithLine(golden, 3, "-10 x 2"), 3, "« x » n'est pas un nombre entier"},
        {"a decimal value", WithLine(golden, 2, "100 0 9.5"), 2, "« 9.5 » n'est pas un nombre entier"},
        {"two values", WithLine(golden, 4, "100 0"), 4, "il faut trois nombres entiers"},
        {"four values", WithLine(golden, 4, "100 0 4 4"), 4, "il faut trois nombres entiers"},
        {"N above the draws", WithLine(golden, 2, "101 0 9"), 2, "le nombre de tirages 101 doit valoir -10"},
        {"N of 0", WithLine(golden, 6, "0 0 0"), 6, "le nombre de tirages 0 doit valoir -10"},
        {"Inf above Sup", WithLine(golden, 1, "100 18 17"), 1, "les bornes 18 et 17 doivent vérifier"},
        {"Sup above N", WithLine(golden, 1, "100 3 101"), 1, "les bornes 3 et 101 doivent vérifier"},
        {"negative Inf", WithLine(golden, 1, "100 -1 17"), 1, "les bornes -1 et 17"},
        {"a draws line without fingerprint", WithLine(golden, 10, "100"), 10, "la ligne des tirages"},
        {"a fingerprint that is not hexadecimal", WithLine(golden, 10, "100 0123456789abcdeg"), 10, "la ligne des tirages"},
        {"no draws", WithLine(golden, 10, "0 0123456789abcdef"), 10, "la ligne des tirages"},
        {"a line too many", golden + "100 0 1\r\n", 11, "données en trop"},
        {"the first bad line is named", WithLine(WithLine(golden, 10, "x"), 7, "100 0"), 7, "trois nombres"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutcomeOf<BoundsCacheContent> read = ParseBoundsCache(c.text, 100, kPrint, "bornes.dat");
        ASSERT_FALSE(read.ok());
        const QString prefix = QStringLiteral("Fichier des bornes « bornes.dat » invalide, ligne %1 : ").arg(c.line);
        EXPECT_TRUE(read.message().startsWith(prefix)) << read.message().toStdString();
        EXPECT_TRUE(read.message().contains(QString::fromUtf8(c.says))) << read.message().toStdString();
    }
}

TEST(BoundsCache, LoadingChangesTheStateOnlyForAGoodFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    SearchEngineState state;
    state.Set(3, 40, {5, 9});
    const SearchEngineState before = state;

    EXPECT_TRUE(LoadBoundsCache(path, 100, kPrint, state).ok());  // missing: silent
    EXPECT_EQ(state.BorneCacheN, before.BorneCacheN);
    EXPECT_EQ(state.BorneCache, before.BorneCache);

    ASSERT_TRUE(WriteFile(path, WithLine(Golden(), 5, "100 0 x")));
    const Outcome bad = LoadBoundsCache(path, 100, kPrint, state);
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.message().contains("ligne 5")) << bad.message().toStdString();
    EXPECT_EQ(state.BorneCacheN, before.BorneCacheN);
    EXPECT_EQ(state.BorneCache, before.BorneCache);

    ASSERT_TRUE(WriteFile(path, Golden()));
    EXPECT_TRUE(LoadBoundsCache(path, 100, kPrint + 1, state).ok());  // other draws: every size pending
    EXPECT_EQ(state.BorneCacheN, BorneCacheState().BorneCacheN);
    EXPECT_EQ(state.BorneCache, before.BorneCache);

    EXPECT_TRUE(LoadBoundsCache(path, 100, kPrint, state).ok());
    EXPECT_EQ(state.BorneCacheN, GoldenState().BorneCacheN);
    EXPECT_EQ(state.BorneCache, GoldenState().BorneCache);
}

TEST(BoundsCache, SavingWritesTheFileOrSaysWhyNot) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    ASSERT_TRUE(SaveBoundsCache(path, GoldenState(), 100, kPrint).ok());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Golden());

    for (const auto& [bad, reason] : {std::pair{dir.filePath("absent/bornes.dat"), "le dossier n'existe pas"},
                                      std::pair{dir.path(), "c'est un dossier, pas un fichier"}}) {
        const Outcome failed = SaveBoundsCache(bad, GoldenState(), 100, kPrint);
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(failed.message(),
                  QStringLiteral("Impossible d'enregistrer les bornes dans le fichier « %1 » : %2.")
                      .arg(bad, QString::fromUtf8(reason)));
    }
    EXPECT_TRUE(QDir(dir.path()).exists());
}

TEST(BoundsCache, TheFingerprintFollowsEveryNumberAndTheCount) {
    std::mt19937 rng(21);
    const DrawTable t = drawtest::RandomTable(50, rng);
    DrawTable same;
    DrawTable shorter;
    DrawTable changed;
    for (int r = 0; r < t.Count(); ++r) {
        same.Append(t.Row(r));
        if (r + 1 < t.Count()) shorter.Append(t.Row(r));
        DrawRecord d = t.Row(r);
        if (r == 30) d.Numeros[19] = d.Numeros[19] == 70 ? 69 : 70;
        changed.Append(d);
    }
    EXPECT_EQ(DrawsFingerprint(same), DrawsFingerprint(t));
    EXPECT_NE(DrawsFingerprint(shorter), DrawsFingerprint(t));
    EXPECT_NE(DrawsFingerprint(changed), DrawsFingerprint(t));
}
