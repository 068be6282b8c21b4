#include "app/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kSample =
    "cle=hors section\r\n"
    "; [General] en commentaire\r\n"
    "[General]\r\n"
    "Mises=1;2=3\r\n"
    "  Devise  = EUR \r\n"
    "; Taux=1\r\n"
    "ligne sans egal\r\n"
    "Theme=1\r\n"
    "theme=2\r\n"
    "Vide=\r\n"
    "\r\n"
    " [ Gains1 ] fin\r\n"
    "G0=0\r\n"
    "[general]\r\n"
    "Autre=doublon\r\n";

}  // namespace

TEST(IniFile, LooksKeysUpLikeThePrivateProfileFunctions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    ASSERT_TRUE(WriteBytes(path, kSample));
    QString error;
    const IniFile ini = IniFile::Load(path, &error);
    ASSERT_TRUE(ini.IsLoaded()) << error.toStdString();
    struct Case {
        const char* section;
        const char* key;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"General", "Mises", QString("1;2=3")},      // everything after the first "="
        {"GENERAL", "mises", QString("1;2=3")},      // case-insensitive
        {"General", "Devise", QString(" EUR ")},     // key trimmed, value as written
        {"General", "Taux", std::nullopt},           // commented out
        {"General", "Theme", QString("1")},          // first occurrence wins
        {"General", "Vide", QString("")},
        {"General", "Absent", std::nullopt},
        {"General", "Autre", std::nullopt},          // a second section of the same name is not read
        {"General", "cle", std::nullopt},            // lines before any section belong to none
        {"Gains1", "G0", QString("0")},
        {"Gains2", "G0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.Lookup(c.section, c.key), c.expected);
        EXPECT_EQ(ini.ReadString(c.section, c.key), c.expected.value_or(QString()));
    }
    EXPECT_EQ(ini.ReadSection("general"),
              (QStringList{"Mises=1;2=3", "  Devise  = EUR ", "Theme=1", "theme=2", "Vide="}));
    EXPECT_TRUE(ini.ReadSection("Nulle").isEmpty());
}

TEST(IniFile, MissingFileReadsAsEmptyAndCanBeCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nouveau.ini");
    IniFile ini = IniFile::Load(path);
    EXPECT_TRUE(ini.IsLoaded());
    EXPECT_TRUE(ini.ReadSection("General").isEmpty());
    ASSERT_TRUE(ini.WriteString("General", "Theme", "3"));
    EXPECT_EQ(ReadBytes(path), "[General]\r\nTheme=3\r\n");
}

TEST(IniFile, OneKeyWriteKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    const Case cases[] = {
        {"existing key keeps its spelling", "[General]\r\n  theme = 1\r\nX=y\r\n", "General", "Theme", "4",
         "[General]\r\n  theme =4\r\nX=y\r\n"},
        {"new key after the last line of its section", "[General]\nA=1\n\n[Gains1]\nG0=0\n", "general", "B", "2",
         "[General]\nA=1\nB=2\n\n[Gains1]\nG0=0\n"},
        {"new key in an empty last section", "[A]\r\nx=1\r\n[General]\r\n", "General", "B", "2",
         "[A]\r\nx=1\r\n[General]\r\nB=2\r\n"},
        {"new section at the end", "[A]\nx=1\n", "General", "B", "2", "[A]\nx=1\n[General]\nB=2\n"},
        {"no final line ending stays so", "[General]\r\nA=1", "General", "B", "2", "[General]\r\nA=1\r\nB=2"},
        {"changed last line without ending", "[General]\nA=1", "General", "A", "5", "[General]\nA=5"},
        {"Windows-1252 file stays Windows-1252", "[General]\r\nDevise=\x80\r\nA=1\r\n", "General", "A", "\xC3\xA9",
         "[General]\r\nDevise=\x80\r\nA=\xE9\r\n"},
        {"BOM kept", "\xEF\xBB\xBF[General]\r\nA=1\r\n", "General", "A", "2", "\xEF\xBB\xBF[General]\r\nA=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        ASSERT_TRUE(WriteBytes(path, c.before));
        QString error;
        IniFile ini(path);
        ASSERT_TRUE(ini.WriteString(c.section, c.key, QString::fromUtf8(c.value), &error)) << error.toStdString();
        EXPECT_EQ(ReadBytes(path), c.after);
        EXPECT_EQ(IniFile::Load(path).ReadString(c.section, c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(ini.ReadString(c.section, c.key), QString::fromUtf8(c.value));
    }
}

TEST(IniFile, UnsafeWritesAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"line break in the value", "[General]\r\nA=1\r\n", "General", "A", "1\r\n[Autre]"},
        {"'=' in the key", "[General]\r\nA=1\r\n", "General", "A=B", "1"},
        {"empty key", "[General]\r\nA=1\r\n", "General", "", "1"},
        {"']' in the section", "[General]\r\nA=1\r\n", "Gen]eral", "A", "1"},
        {"comment as key", "[General]\r\nA=1\r\n", "General", ";A", "1"},
        {"character outside Windows-1252", "[General]\r\nDevise=\x80\r\n", "General", "Devise", "\xE4\xB8\xAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        ASSERT_TRUE(WriteBytes(path, c.before));
        IniFile ini = IniFile::Load(path);
        QString error;
        EXPECT_FALSE(ini.WriteString(c.section, c.key, QString::fromUtf8(c.value), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ReadBytes(path), c.before);
        EXPECT_EQ(ini.ReadSection("General"), IniFile::Load(path).ReadSection("General"));
    }
}

TEST(IniFile, ReadFailuresAreReportedAndBlockSaving) {
    QTemporaryDir dir;
    // A folder in place of the file cannot be read as one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("dossier.ini"));
    QString error;
    IniFile ini = IniFile::Load(dir.filePath("dossier.ini"), &error);
    EXPECT_FALSE(ini.IsLoaded());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(ini.Save(&error));
    EXPECT_FALSE(error.isEmpty());

    const QString big = dir.filePath("gros.ini");
    ASSERT_TRUE(WriteBytes(big, QByteArray(IniFile::kMaxFileSize + 1, 'a')));
    error.clear();
    EXPECT_FALSE(IniFile::Load(big, &error).IsLoaded());
    EXPECT_TRUE(error.contains(QString::fromUtf8("volumineux"))) << error.toStdString();
}

// A write that would make the file too large to be read at the next start is refused, with the
// save's words, and leaves the file and the values in memory as they were; up to the limit itself
// the write is made and reads back.
TEST(IniFile, AWriteThatWouldPassTheReadersLimitIsRefused) {
    constexpr qsizetype limit = IniFile::kMaxFileSize;
    const QByteArray head = "[General]\r\nA=";
    const QByteArray tail = "\r\nB=1\r\n";
    // A file of `size` bytes whose key A holds the padding.
    const auto fileOf = [&](qsizetype size) { return head + QByteArray(size - head.size() - tail.size(), 'a') + tail; };
    // "Ã©" kept as the two bytes of "é" in UTF-8 and one Windows-1252 "é": once the "é" goes, the
    // file is written again as UTF-8 and each "Ã©" takes four bytes.
    const QByteArray recoded = "[General]\r\nB=\xE9\r\nA=" + QByteArray(limit / 2 - 100, 'x').replace("x", "\xC3\xA9");
    const struct Case {
        const char* name;
        QByteArray before;
        const char* key;
        QByteArray value;
        bool written;
    } cases[] = {
        {"a longer value one byte past the limit", fileOf(limit - 3), "B", "12345", false},
        {"a longer value up to the limit", fileOf(limit - 3), "B", "1234", true},
        {"a new key one byte past the limit", fileOf(limit - 4), "C", "1", false},
        {"a new key up to the limit", fileOf(limit - 4), "C", "", true},
        {"a file written again as UTF-8", recoded, "B", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("keno.ini");
        ASSERT_TRUE(WriteBytes(path, c.before));
        IniFile ini = IniFile::Load(path);
        ASSERT_TRUE(ini.IsLoaded());
        const QString valueBefore = ini.ReadString("General", c.key);
        QString error;
        EXPECT_EQ(ini.WriteString("General", c.key, QString::fromLatin1(c.value), &error), c.written);
        if (c.written) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(ReadBytes(path).size(), limit);
            QString unread;
            const IniFile back = IniFile::Load(path, &unread);
            ASSERT_TRUE(back.IsLoaded()) << unread.toStdString();
            EXPECT_EQ(back.ReadString("General", c.key), QString::fromLatin1(c.value));
            continue;
        }
        EXPECT_EQ(error, QString::fromUtf8("Impossible d'enregistrer le fichier « %1 » : il dépasserait la taille "
                                           "permise pour un fichier de paramètres (4 Mio), qui ne pourrait plus être "
                                           "lu. Le fichier précédent est conservé.")
                             .arg(path));
        EXPECT_EQ(ReadBytes(path), c.before);
        EXPECT_EQ(ini.ReadString("General", c.key), valueBefore);
        // The same file in memory with the value set cannot be saved either.
        IniFile edited = ini;
        ASSERT_TRUE(edited.SetString("General", c.key, QString::fromLatin1(c.value)));
        EXPECT_FALSE(edited.FitsReader());
        EXPECT_FALSE(edited.Save());
        EXPECT_EQ(ReadBytes(path), c.before);
    }
}

TEST(IniFile, AWriteNeverChangesWhatTheOtherValuesSay) {
    // Windows-1252 only because of the value being replaced: "Ã©" elsewhere would read as "é" once
    // the file became valid UTF-8.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain", "[General]\r\nA=\xC3\xA9\r\nB=\xE9\r\n"},
        {"with a BOM", "\xEF\xBB\xBF[General]\r\nA=\xC3\xA9\r\nB=\xE9\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("k.ini");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        IniFile ini = IniFile::Load(path);
        ASSERT_EQ(ini.ReadString("General", "A"), QString::fromUtf8("Ã©"));
        ASSERT_TRUE(ini.WriteString("General", "B", "x"));
        const IniFile back = IniFile::Load(path);
        EXPECT_EQ(back.ReadString("General", "A"), QString::fromUtf8("Ã©"));
        EXPECT_EQ(back.ReadString("General", "B"), "x");
    }
    // A Windows-1252 file that stays Windows-1252 keeps its bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath("k.ini");
    ASSERT_TRUE(WriteBytes(path, "[General]\r\nA=\xE9\r\nB=\xE9\r\n"));
    ASSERT_TRUE(IniFile::Load(path).WriteString("General", "B", "x"));
    EXPECT_EQ(ReadBytes(path), QByteArray("[General]\r\nA=\xE9\r\nB=x\r\n"));
}

TEST(IniFile, ReasonsAreFrench) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("dossier.ini"));
    QString error;
    EXPECT_FALSE(IniFile::Load(dir.filePath("dossier.ini"), &error).IsLoaded());
    EXPECT_TRUE(error.contains(QString::fromUtf8("c'est un dossier"))) << error.toStdString();
    EXPECT_FALSE(error.contains("directory", Qt::CaseInsensitive)) << error.toStdString();
}

TEST(IniFile, RunsOfBlankLinesKeepEveryByte) {
    const QByteArray bytes = "\r\n\r\n\n\n\r\r[General]\r\n\r\n\r\nA=1\r\n\r\n\r\n[Autre]\nB=2";
    IniFile ini;
    ASSERT_TRUE(ini.ReadBytes(bytes));
    EXPECT_EQ(ini.Bytes(), bytes);
    EXPECT_EQ(ini.ReadString("General", "A"), "1");
    ASSERT_TRUE(ini.SetString("General", "C", "3"));
    EXPECT_EQ(ini.Bytes(), QByteArray("\r\n\r\n\n\n\r\r[General]\r\n\r\n\r\nA=1\r\nC=3\r\n\r\n\r\n[Autre]\nB=2"));
}
