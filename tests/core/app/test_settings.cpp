/*
 * Tests Settings, which loads an INI-style settings file and writes single keys back into it. Most
 * cases build a file with MakeFile in a temporary directory, from kBase plus per-case overrides,
 * and write it with WriteBytes. They then either expect Settings::Load to throw a SettingsError
 * naming the first bad key, or check the loaded fields and Lookup into the pay-table section. The
 * writer tests compare the bytes before and after, expecting exactly one change and a file that
 * still loads. Other tests cover unusual line ends and encodings, two child processes writing
 * concurrently, refused writes and the file shipped with the sources.
 */
#include "../../support/People.h"
#include "app/FileSave.h"
#include "app/Settings.h"
#include "app/SettingsTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

// The line ends and encoding of a generated file. CrLfCp1252 swaps the multibyte currency value
// for a single byte, and BomLf puts a byte-order mark before LF-ended lines.
enum class Format { CrLfUtf8, LfUtf8, CrLfCp1252, BomLf };

// Lines of the general section before the overrides of a case; a pay-table section follows it.
const std::vector<std::pair<std::string, std::string>> kBase = {
    {"NbMises", "5"},        {"Mises", "1;2;3;5;10"},  {"Devise", "\xE2\x82\xAC"}, {"Taux", "6,55957"},
    {"DecalageHaut", "0"},   {"DecalageGauche", "0"},  {"N", "1;2;3;4;5;6;7;8;9;10;11;12"},
    {"Theme", "0"},          {"Disposition", "0"},
};

// A key mapped to nullopt is left out of the file; keys not in kBase are added after it.
using Overrides = std::map<std::string, std::optional<std::string>>;

// Builds, in order: a comment line, the section header, the kBase keys with overrides replacing or
// dropping them, override keys absent from kBase, a blank line, and a [Gains1] section holding G0
// and G1. Passing another section name leaves the file without a General section.
QByteArray MakeFile(const Overrides& overrides, Format format, const char* section = "General") {
    // The chosen line end is used for every line, including the blank one before [Gains1].
    const QByteArray nl = format == Format::LfUtf8 || format == Format::BomLf ? "\n" : "\r\n";
    QByteArray out = format == Format::BomLf ? "\xEF\xBB\xBF" : "";
    out += "; commentaire=ignoré" + nl + "[" + section + "]" + nl;
    for (const auto& [key, value] : kBase) {
        auto it = overrides.find(key);
        // An override wins over the base value, and a nullopt override means the key is not
        // written at all.
        const std::optional<std::string> v = it == overrides.end() ? std::optional<std::string>(value) : it->second;
        if (v) out += QByteArray::fromStdString(key + "=" + *v) + nl;
    }
    // Extra keys come out in the map's byte-wise order, so "MISES" is written before "nbmises" in
    // the case-insensitive keys case.
    for (const auto& [key, value] : overrides) {
        const std::string& name = key;  // a lambda may not capture a structured binding in C++20
        const bool inBase = std::any_of(kBase.begin(), kBase.end(), [&](const auto& kv) { return kv.first == name; });
        if (!inBase && value) out += QByteArray::fromStdString(key + "=" + *value) + nl;
    }
    out += nl + "[Gains1]" + nl + "G0=0" + nl + "G1=2" + nl;
    // The replacement runs over the whole output, so it also reaches any override value that
    // contains the same bytes.
    if (format == Format::CrLfCp1252) out.replace("\xE2\x82\xAC", "\x80");
    return out;
}

// Returns false when the file cannot be opened or fewer bytes than given were written; QFile
// closes the file when it goes out of scope.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An unreadable file yields an empty array, which the shipped-file test treats as a failure.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Euro() { return QString::fromUtf8("€"); }

}  // namespace

// Case's defaults are the values the unchanged base file loads to, so each case spells out only
// the fields it changes.
TEST(Settings, LoadsTheGeneralSectionWithItsRules) {
    struct Case {
        const char* name;
        Overrides overrides;
        Format format = Format::CrLfUtf8;
        const char* errorKey = nullptr;  // the key the error is about; null when the load succeeds
        std::vector<double> stakes = {1, 2, 3, 5, 10};
        QString devise = QString::fromUtf8("€");
        double decalageHaut = 0;
        bool nMissing = false;
        int theme = 0;
    };
    // "first bad key in reading order wins" expects Taux rather than Theme, because Load reads
    // Taux first; a bad Disposition still loads because only ReadDisposition checks it.
    const Case cases[] = {
        {"valid, CR LF", {}},
        {"valid, LF", {}, Format::LfUtf8},
        {"valid, UTF-8 with BOM", {}, Format::BomLf},
        {"valid, Windows-1252 euro byte", {}, Format::CrLfCp1252},
        {"keys in another case", {{"NbMises", std::nullopt}, {"Mises", std::nullopt}, {"nbmises", "5"}, {"MISES", "1;2;3;5;10"}}},
        {"NbMises missing", {{"NbMises", std::nullopt}}, Format::CrLfUtf8, "NbMises"},
        {"NbMises not a number", {{"NbMises", "x"}}, Format::CrLfUtf8, "NbMises"},
        {"NbMises 4 is under the five stake buttons", {{"NbMises", "4"}}, Format::CrLfUtf8, "NbMises"},
        {"NbMises 6 with five amounts", {{"NbMises", "6"}}, Format::CrLfUtf8, "Mises"},
        {"six amounts for five", {{"Mises", "1;2;3;5;10;20"}}, Format::CrLfUtf8, "Mises"},
        {"trailing ';' is one too many", {{"Mises", "1;2;3;5;10;"}}, Format::CrLfUtf8, "Mises"},
        {"too few, ending with ';'", {{"Mises", "1;2;3;5;"}}, Format::CrLfUtf8, "Mises"},
        {"empty amount", {{"Mises", "1;;3;5;10"}}, Format::CrLfUtf8, "Mises"},
        {"empty stake list", {{"Mises", ""}}, Format::CrLfUtf8, "Mises"},
        {"stake list missing", {{"Mises", std::nullopt}}, Format::CrLfUtf8, "Mises"},
        {"stake 1,5", {{"Mises", "1,5;2;3;5;10"}}, Format::CrLfUtf8, nullptr, {1.5, 2, 3, 5, 10}},
        {"stake 1.5", {{"Mises", "1.5;2;3;5;10"}}, Format::CrLfUtf8, "Mises"},
        {"currency missing", {{"Devise", std::nullopt}}, Format::CrLfUtf8, nullptr, {1, 2, 3, 5, 10}, ""},
        {"rate missing", {{"Taux", std::nullopt}}, Format::CrLfUtf8, "Taux"},
        {"rate with a point", {{"Taux", "6.55957"}}, Format::CrLfUtf8, "Taux"},
        {"rate empty", {{"Taux", ""}}, Format::CrLfUtf8, "Taux"},
        {"top offset 2,5", {{"DecalageHaut", "2,5"}}, Format::CrLfUtf8, nullptr, {1, 2, 3, 5, 10}, Euro(), 2.5},
        {"top offset 2.5", {{"DecalageHaut", "2.5"}}, Format::CrLfUtf8, "DecalageHaut"},
        {"left offset missing", {{"DecalageGauche", std::nullopt}}, Format::CrLfUtf8, "DecalageGauche"},
        {"N missing", {{"N", std::nullopt}}, Format::CrLfUtf8, nullptr, {1, 2, 3, 5, 10}, Euro(), 0, true},
        {"theme not a number", {{"Theme", "a"}}, Format::CrLfUtf8, "Theme"},
        {"theme missing", {{"Theme", std::nullopt}}, Format::CrLfUtf8, "Theme"},
        {"theme out of range is kept raw", {{"Theme", "12"}}, Format::CrLfUtf8, nullptr, {1, 2, 3, 5, 10}, Euro(), 0, false, 12},
        {"first bad key in reading order wins", {{"Theme", "a"}, {"Taux", "x"}}, Format::CrLfUtf8, "Taux"},
        {"a bad layout does not stop the first reads", {{"Disposition", "x"}}},
        // Amounts no settings file can mean: a prize would stop being a number.
        {"stake 1e308", {{"Mises", "1e308;2;3;5;10"}}, Format::CrLfUtf8, "Mises"},
        {"stake 0", {{"Mises", "0;2;3;5;10"}}, Format::CrLfUtf8, "Mises"},
        {"negative stake", {{"Mises", "1;2;-3;5;10"}}, Format::CrLfUtf8, "Mises"},
        {"stake just over the bound", {{"Mises", "1;2;3;5;1000001"}}, Format::CrLfUtf8, "Mises"},
        {"stake at the bound", {{"Mises", "1;2;3;5;1000000"}}, Format::CrLfUtf8, nullptr, {1, 2, 3, 5, 1e6}},
        {"negative rate", {{"Taux", "-6,55957"}}, Format::CrLfUtf8, "Taux"},
        {"zero rate", {{"Taux", "0"}}, Format::CrLfUtf8, "Taux"},
        {"huge rate", {{"Taux", "1e300"}}, Format::CrLfUtf8, "Taux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("keno.ini");
        ASSERT_TRUE(WriteBytes(path, MakeFile(c.overrides, c.format)));
        // The message must begin with the parameter phrase for that key. ADD_FAILURE is reached
        // only when Load returns normally, and an exception of any other type ends the test with
        // an error.
        if (c.errorKey) {
            try {
                Settings::Load(path);
                ADD_FAILURE() << "no error";
            } catch (const SettingsError& e) {
                EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Paramètre « %1 »").arg(c.errorKey))) << e.what();
            }
            // Skips the field checks, which only apply to a successful load.
            continue;
        }
        const Settings s = Settings::Load(path);
        // After a successful load, NbMises equals the number of amounts parsed.
        EXPECT_EQ(s.NbMises, static_cast<int>(c.stakes.size()));
        EXPECT_EQ(s.StakeTable, c.stakes);
        EXPECT_EQ(s.Devise, c.devise);
        EXPECT_DOUBLE_EQ(s.Taux, 6.55957);
        EXPECT_DOUBLE_EQ(s.DecalageHaut, c.decalageHaut);
        EXPECT_DOUBLE_EQ(s.DecalageGauche, 0);
        EXPECT_EQ(s.NMissing(), c.nMissing);
        if (!c.nMissing) {
            EXPECT_EQ(s.N, QString("1;2;3;4;5;6;7;8;9;10;11;12"));
        }
        EXPECT_EQ(s.ThemeIndex, c.theme);
        // Lookup ignores the case of both section and key: "gains1"/"g1" finds G1=2, and a key
        // that is absent gives nullopt.
        EXPECT_EQ(s.Lookup("gains1", "g1"), QString("2"));
        EXPECT_EQ(s.Lookup("Gains1", "G5"), std::nullopt);
    }
}

// Both a missing file and a file with only an [Autre] section fail on NbMises, the first key read,
// rather than with an error of their own.
TEST(Settings, MissingFileOrSectionFailsOnTheStakeCount) {
    QTemporaryDir dir;
    const QString other = dir.filePath("autre.ini");
    ASSERT_TRUE(WriteBytes(other, MakeFile({}, Format::CrLfUtf8, "Autre")));
    for (const QString& path : {dir.filePath("absent.ini"), other}) {
        SCOPED_TRACE(path.toStdString());
        try {
            Settings::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8("« NbMises »"))) << e.what();
        }
    }
}

TEST(Settings, FilesWhoseLinesOrTextAreNotOursSayWhatTheyAre) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected;  // a part of the message; null when the file loads
    };
    // Turning every LF into CR leaves a file whose only line ends are lone CRs.
    QByteArray crOnly = MakeFile({}, Format::LfUtf8);
    crOnly.replace('\n', '\r');
    QByteArray bomCp1252 = MakeFile({}, Format::BomLf);
    // A byte-order mark followed by the single-byte currency value must still load and give the
    // euro sign.
    bomCp1252.replace("\xE2\x82\xAC", "\x80");
    // The general section last, its last line ended by a lone CR.
    const QByteArray lastLoneCr =
        "[Gains1]\nG0=0\nG1=2\n[General]\nNbMises=5\nMises=1;2;3;5;10\nDevise=\xE2\x82\xAC\nTaux=6,55957\n"
        "DecalageHaut=0\nDecalageGauche=0\nTheme=0\nDisposition=0\r";
    const QByteArray utf8 = MakeFile({}, Format::LfUtf8);
    const QString text = QString::fromUtf8(utf8);
    // The UTF-16 mark followed by the raw code units of the text; size() counts 16-bit units,
    // hence the factor 2.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const Case cases[] = {
        {"CR-only line ends", crOnly, nullptr},
        {"BOM then a Windows-1252 byte", bomCp1252, nullptr},
        {"a last line ending in a lone CR", lastLoneCr, nullptr},
        {"UTF-16", utf16, "UTF-16"},
        {"NUL bytes", utf8 + QByteArray(3, '\0'), "octets nuls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("keno.ini");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        // For bad encodings the message must name the problem and must not mention NbMises, so
        // loading has to stop before any key is read.
        if (c.expected) {
            try {
                Settings::Load(path);
                ADD_FAILURE() << "no error";
            } catch (const SettingsError& e) {
                EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.expected))) << e.what();
                EXPECT_FALSE(e.Message().contains("NbMises")) << e.what();
            }
            continue;
        }
        const Settings s = Settings::Load(path);
        EXPECT_EQ(s.StakeTable, (std::vector<double>{1, 2, 3, 5, 10}));
        EXPECT_EQ(s.Devise, Euro());
        EXPECT_EQ(s.Lookup("Gains1", "G1"), QString("2"));
        EXPECT_EQ(s.ReadDisposition(), 0);
    }
    // The lone CR stays a line end when another key is written.
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.ini");
    ASSERT_TRUE(WriteBytes(path, lastLoneCr));
    QString error;
    ASSERT_TRUE(Settings::WriteTheme(path, 3, &error)) << error.toStdString();
    const Settings back = Settings::Load(path);
    EXPECT_EQ(back.ThemeIndex, 3);
    EXPECT_EQ(back.ReadDisposition(), 0);
}

TEST(Settings, ManyStakesAreRead) {
    // Reading once through the list: 80,000 amounts used to take most of a minute.
    std::string list;
    std::vector<double> expected;
    // i % 100 + 1 runs 2, 3, …, 100, 1, 2 …: i = 1 gives 2 and i = 100 gives 1, so every amount
    // stays within 1 to 100.
    for (int i = 1; i <= 80000; ++i) {
        list += (i > 1 ? ";" : "") + std::to_string(i % 100 + 1);
        expected.push_back(i % 100 + 1);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.ini");
    // NbMises must match the 80,000 amounts, otherwise Load reports Mises.
    ASSERT_TRUE(WriteBytes(path, MakeFile({{"NbMises", "80000"}, {"Mises", list}}, Format::CrLfUtf8)));
    EXPECT_EQ(Settings::Load(path).StakeTable, expected);
}

// Load succeeds whatever Disposition holds; a non-number, an empty value or a missing key only
// throws when ReadDisposition is called.
TEST(Settings, BoardLayoutIsReadLast) {
    struct Case {
        std::optional<std::string> value;
        std::optional<int> expected;  // nullopt: throws
    };
    const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"x", std::nullopt}, {"", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        QTemporaryDir dir;
        const QString path = dir.filePath("keno.ini");
        ASSERT_TRUE(WriteBytes(path, MakeFile({{"Disposition", c.value}}, Format::CrLfUtf8)));
        const Settings s = Settings::Load(path);
        if (c.expected) {
            EXPECT_EQ(s.ReadDisposition(), *c.expected);
        } else {
            EXPECT_THROW(s.ReadDisposition(), SettingsError);
        }
    }
}

TEST(Settings, WritersChangeOnlyTheirKeys) {
    struct Case {
        const char* name;
        Format format;
        std::function<bool(const QString&, QString*)> write;
        Overrides before;
        QByteArray from, to;  // the one change expected in the bytes
    };
    // Twelve whole numbers, which WriteN is expected to join with ';' in the same order.
    const std::array<int, 12> colors = {16777215, 0, 255, 65280, 16711680, 1, 2, 3, 4, 5, 6, 7};
    const Case cases[] = {
        {"layout, CR LF", Format::CrLfUtf8, [](auto& p, auto* e) { return Settings::WriteDisposition(p, true, e); }, {},
         "Disposition=0", "Disposition=1"},
        {"layout, LF", Format::LfUtf8, [](auto& p, auto* e) { return Settings::WriteDisposition(p, true, e); }, {},
         "Disposition=0", "Disposition=1"},
        {"layout, Windows-1252 kept", Format::CrLfCp1252,
         [](auto& p, auto* e) { return Settings::WriteDisposition(p, true, e); }, {}, "Disposition=0", "Disposition=1"},
        {"theme", Format::CrLfUtf8, [](auto& p, auto* e) { return Settings::WriteTheme(p, 6, e); }, {}, "Theme=0",
         "Theme=6"},
        {"offsets with a comma", Format::CrLfUtf8,
         [](auto& p, auto* e) { return Settings::WriteDecalages(p, 2.5, -1.5, e); }, {},
         "DecalageHaut=0\r\nDecalageGauche=0", "DecalageHaut=2,5\r\nDecalageGauche=-1,5"},
        {"N added after the last key of the section", Format::CrLfUtf8,
         [&](auto& p, auto* e) { return Settings::WriteN(p, colors, e); }, {{"N", std::nullopt}}, "Disposition=0\r\n",
         "Disposition=0\r\nN=16777215;0;255;65280;16711680;1;2;3;4;5;6;7\r\n"},
    };
    // Each writer must change only its own key and keep the file's line ends and encoding,
    // including the single-byte currency of the Windows-1252 case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("keno.ini");
        const QByteArray original = MakeFile(c.before, c.format);
        ASSERT_TRUE(WriteBytes(path, original));
        QString error;
        ASSERT_TRUE(c.write(path, &error)) << error.toStdString();
        QByteArray expected = original;
        // Requiring exactly one occurrence keeps replace() from changing more than the expected
        // spot.
        ASSERT_EQ(original.count(c.from), 1);
        expected.replace(c.from, c.to);
        EXPECT_EQ(ReadBytes(path), expected);
        EXPECT_NO_THROW(Settings::Load(path));
    }
}

TEST(Settings, OffsetsWrittenAreReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.ini");
    ASSERT_TRUE(WriteBytes(path, MakeFile({}, Format::LfUtf8)));
    // The writes go one after another into the same file, and each load must see the last pair;
    // 0.1 + 0.2 has no short decimal form and must still round-trip within 1e-12.
    for (const auto& [haut, gauche] : {std::pair{2.5, -1.5}, std::pair{-200.0, 199.9}, std::pair{0.1 + 0.2, 0.0}}) {
        ASSERT_TRUE(Settings::WriteDecalages(path, haut, gauche));
        const Settings s = Settings::Load(path);
        EXPECT_NEAR(s.DecalageHaut, haut, 1e-12);
        EXPECT_NEAR(s.DecalageGauche, gauche, 1e-12);
    }
    // A NaN offset is refused and the call returns false.
    EXPECT_FALSE(Settings::WriteDecalages(path, std::nan(""), 0));
}

// Two runs of the program write different keys of one settings file again and again at once (the
// theme in one, the print offsets in the other): neither ever finds its key put back by the other,
// and each one's last value is in the file in the end.
TEST(Settings, TwoRunsWritingDifferentKeysKeepBoth) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.ini");
    ASSERT_TRUE(WriteBytes(path, MakeFile({}, Format::CrLfUtf8)));
    constexpr int kRounds = 150;
    // Each child reports its last value told saved and how often it found its own key changed.
    const auto writer = [&](bool theme) {
        // The first function of the pair only returns true; the second runs the rounds and returns
        // the bytes the test later splits as that child's Output.
        return std::pair<std::function<bool()>, std::function<QByteArray()>>{
            [] { return true; },
            [&, theme] {
                // last starts at 0, the value Theme and DecalageHaut both hold in the base file.
                int last = 0, lost = 0;
                for (int round = 1; round <= kRounds; ++round) {
                    try {
                        const Settings now = Settings::Load(path);
                        // lost counts the rounds where this writer's own key no longer holds the
                        // value it last saved; int() is exact because the offsets are whole round
                        // numbers.
                        if ((theme ? now.ThemeIndex : int(now.DecalageHaut)) != last) ++lost;
                    } catch (const SettingsError& e) {
                        // A failed load ends this child early and returns the error message
                        // instead of the two numbers.
                        return e.Message().toUtf8();
                    }
                    const bool saved =
                        theme ? Settings::WriteTheme(path, round) : Settings::WriteDecalages(path, round, -round);
                    // last moves forward only on writes reported saved, so a refused write never
                    // becomes the expected value.
                    if (saved) last = round;
                }
                return QByteArray::number(last) + ' ' + QByteArray::number(lost);
            }};
    };
    const std::vector<ChildEnd> children = RunTogether({writer(true), writer(false)});
    ASSERT_EQ(children.size(), 2u);
    const QList<QByteArray> theme = children[0].Output.split(' '), offsets = children[1].Output.split(' ');
    ASSERT_EQ(theme.size(), 2) << children[0].Output.toStdString();
    ASSERT_EQ(offsets.size(), 2) << children[1].Output.toStdString();
    EXPECT_EQ(theme[1].toInt(), 0) << "the theme put back";
    EXPECT_EQ(offsets[1].toInt(), 0) << "the offsets put back";
    const Settings end = Settings::Load(path);
    // The final file must hold each child's last saved value, DecalageGauche as its negation, and
    // both children must have saved at least once.
    EXPECT_EQ(end.ThemeIndex, theme[0].toInt());
    EXPECT_EQ(end.DecalageHaut, offsets[0].toDouble());
    EXPECT_EQ(end.DecalageGauche, -offsets[0].toDouble());
    EXPECT_GT(theme[0].toInt(), 0);
    EXPECT_GT(offsets[0].toInt(), 0);
}

TEST(Settings, RefusedWritesAreReportedAndLeaveTheFileWhole) {
    QTemporaryDir dir;
    // A folder that is a regular file: no write can succeed there, whoever runs the test.
    const QString blocker = dir.filePath("fichier");
    ASSERT_TRUE(WriteBytes(blocker, "x"));
    QString error;
    // The parent path is a regular file, so the write must fail and fill in the error text.
    EXPECT_FALSE(Settings::WriteTheme(blocker + "/keno.ini", 3, &error));
    EXPECT_FALSE(error.isEmpty());

    const QString path = dir.filePath("keno.ini");
    const QByteArray original = MakeFile({}, Format::CrLfUtf8);
    ASSERT_TRUE(WriteBytes(path, original));
    // The read-only part is skipped when running as root, since root can write to a file whatever
    // its permissions.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        error.clear();
        EXPECT_FALSE(Settings::WriteDisposition(path, true, &error));
        // The words every saver uses for a file the user may not write.
        EXPECT_EQ(error, SaveFailureMessage(QString::fromUtf8("Impossible d'enregistrer le fichier « %1 »").arg(path),
                                            SaveReason(EACCES), true));
        // A refused write leaves the file's bytes unchanged.
        EXPECT_EQ(ReadBytes(path), original);
    }
}

TEST(Settings, ShippedFileLoadsWithAFullPayTable) {
    // KENO_SOURCE_DIR comes from the build, and the file name is the one the program uses.
    const QString path = QStringLiteral(KENO_SOURCE_DIR "/resources/program/") + SettingsTexts::FileName;
    const QByteArray bytes = ReadBytes(path);
    ASSERT_FALSE(bytes.isEmpty());
    // Equal counts of CR LF and LF mean every LF is preceded by a CR.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));  // CR LF throughout
    const Settings s = Settings::Load(path);
    EXPECT_EQ(s.StakeTable, (std::vector<double>{1, 2, 3, 5, 10}));
    EXPECT_EQ(s.Devise, Euro());
    EXPECT_DOUBLE_EQ(s.Taux, 6.55957);
    EXPECT_TRUE(s.NMissing());
    EXPECT_EQ(s.ThemeIndex, 0);
    EXPECT_EQ(s.ReadDisposition(), 0);
    // Each section Gains1 to Gains10 must hold keys G0 to Gn, and each must parse as a whole
    // number no lower than 0.
    for (int n = 1; n <= 10; ++n) {
        for (int m = 0; m <= n; ++m) {
            const auto value = s.Lookup(QStringLiteral("Gains%1").arg(n), QStringLiteral("G%1").arg(m));
            ASSERT_TRUE(value.has_value()) << n << " " << m;
            bool ok = false;
            EXPECT_GE(value->toInt(&ok), 0);
            EXPECT_TRUE(ok) << value->toStdString();
        }
    }
}
