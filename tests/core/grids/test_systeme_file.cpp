/*
 * Tests that SystemeFile stores a Systeme as a ZIP archive whose member is the system's text,
 * padded and enciphered with SystemeCipher, and reads it back. Save and Open work on paths, while
 * Encode and Decode work on bytes and take the file name only for messages. A golden file pins the
 * exact bytes. Further tests check that failures name the file, that a failed save leaves the old
 * file in place, and that the key comes from the settings, with a default.
 */
#include "../../support/SystemeTestSupport.h"
#include "app/Settings.h"
#include "grids/SystemeCipher.h"
#include "grids/SystemeArchive.h"
#include "grids/SystemeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// These are the same bytes KeyFromSettings returns when the setting is absent or when the shipped
// settings file is used.
const QByteArray kKey = "KenoEtudes-SystemesReduits";
// The archive records a time, so a fixed one is needed for Encode to give the same bytes on every
// run.
const QDateTime kTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
const QString kGolden = QStringLiteral(KENO_TEST_DIR "/data/base3.syr");

// An ASSERT in a void helper returns only from the helper, so the calling test carries on after a
// failed open.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each system gets its own file name. If both were saved under one name, the second save would
// overwrite the first and the count below would be 1. The non-ASCII letter in the name checks that
// such paths are handled.
TEST(SystemeFile, SavedSystemOpensAsItWas) {
    QTemporaryDir dir;
    for (const Systeme& s : {Systeme5(), SystemeBase3()}) {
        const QString path = dir.filePath(QString("système %1.syr").arg(s.SystemeCharge.B));
        ASSERT_TRUE(SystemeFile::Save(path, s, kKey, kTime).ok());
        const auto opened = SystemeFile::Open(path, kKey);
        ASSERT_TRUE(opened.ok()) << opened.message().toStdString();
        EXPECT_EQ(opened.value(), s);
    }
    // Only the archives: no plain text and no member beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(SystemeFile, GoldenFileByteForByte) {
    const QByteArray golden = ReadAll(kGolden);
    // The old bytes were read just before this line, so an updating run still compares against
    // them. The new golden file is only checked on the next run.
    if (qEnvironmentVariableIsSet("KENO_UPDATE_GOLDEN")) Write(kGolden, SystemeFile::Encode(SystemeBase3(), kGolden, kKey, kTime).value());
    ASSERT_FALSE(golden.isEmpty());
    const auto opened = SystemeFile::Decode(golden, kGolden, kKey);
    ASSERT_TRUE(opened.ok()) << opened.message().toStdString();
    EXPECT_EQ(opened.value(), SystemeBase3());
    // Re-encoding must reproduce the golden bytes exactly, which depends on the fixed kTime.
    EXPECT_EQ(SystemeFile::Encode(SystemeBase3(), kGolden, kKey, kTime).value(), golden);

    // The member is the padded text enciphered block by block.
    const QByteArray member = SystemeArchive::ReadMember(golden, "base3.dat", 1 << 20, "base3.syr").value();
    // This unwinds the format by hand, with a member size limit of 1 << 20 bytes: deciphering,
    // then unpadding, must give exactly FormatSystemeText's output.
    EXPECT_EQ(SystemeCipher::Unpad(SystemeCipher::Decipher(kKey, member).value()), FormatSystemeText(SystemeBase3()));
}

// A different key, a member that is not whole blocks, bad padding and deciphered text that is not
// a system are each refused with a message.
TEST(SystemeFile, AnotherKeyOrADamagedCipherTextIsRefused) {
    const QByteArray golden = ReadAll(kGolden);
    const auto other = SystemeFile::Decode(golden, kGolden, "une autre clé");
    ASSERT_FALSE(other.ok());
    EXPECT_FALSE(other.message().isEmpty());

    // A member that is not whole blocks, and one whose padding is wrong.
    const QByteArray text = FormatSystemeText(Systeme5());
    const QByteArray badPadding = SystemeCipher::Encipher(kKey, text.left(16)).value();  // ends with a digit, no padding
    // Each bad member is wrapped in a valid archive, so the refusal has to come from deciphering
    // or unpadding. The message must still name the file.
    for (const QByteArray& member : {QByteArray("1234567"), badPadding}) {
        const QByteArray archive = SystemeArchive::Build("x.dat", member, kTime, "x.syr").value();
        const auto opened = SystemeFile::Decode(archive, "/d/x.syr", kKey);
        ASSERT_FALSE(opened.ok());
        EXPECT_TRUE(opened.message().contains(QString::fromUtf8("x.syr"))) << opened.message().toStdString();
    }
    // Deciphered but not a system.
    const QByteArray archive =
        SystemeArchive::Build("x.dat", SystemeCipher::Encipher(kKey, SystemeCipher::Pad("bonjour")).value(), kTime, "x").value();
    const auto notASystem = SystemeFile::Decode(archive, "/d/x.syr", kKey);
    ASSERT_FALSE(notASystem.ok());
    // This message comes from parsing the text. It shows that Decode got past deciphering and
    // unpadding and failed only on the first token.
    EXPECT_TRUE(notASystem.message().contains(QString::fromUtf8("« bonjour » n'est pas un nombre entier")));
}

// An invalid system and an empty key both fail, and the file saved first is unchanged byte for
// byte. A missing folder is reported with the file's base name only.
TEST(SystemeFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("garde.syr");
    ASSERT_TRUE(SystemeFile::Save(path, Systeme5(), kKey, kTime).ok());
    const QByteArray before = ReadAll(path);

    Systeme broken = SystemeBase3();
    // A zero grid entry makes the system invalid, and Save is expected to refuse it before
    // anything is written.
    broken.SystemeGrilles[4] = 0;
    const Outcome invalid = SystemeFile::Save(path, broken, kKey, kTime);
    EXPECT_FALSE(invalid.ok());
    EXPECT_TRUE(invalid.message().contains("n'est pas un numéro")) << invalid.message().toStdString();
    // An empty key is outside the cipher's 1 to 56 byte range.
    EXPECT_FALSE(SystemeFile::Save(path, SystemeBase3(), QByteArray(), kTime).ok());
    EXPECT_EQ(ReadAll(path), before);

    const Outcome noFolder = SystemeFile::Save(dir.filePath("absent/x.syr"), Systeme5(), kKey, kTime);
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.message(),
              QString::fromUtf8("Impossible d'enregistrer le système dans le fichier « x.syr » : le dossier n'existe pas."));
}

// Three different refusals, each naming the file: a missing file, content that is not an archive,
// and a size one byte over MaxFileSize.
TEST(SystemeFile, FilesThatAreNotSystemsAreRefusedWithTheirName) {
    QTemporaryDir dir;
    EXPECT_EQ(SystemeFile::Open(dir.filePath("absent.syr"), kKey).message(),
              QString::fromUtf8("Impossible d'ouvrir le fichier système « absent.syr » : le fichier n'existe pas."));
    Write(dir.filePath("texte.syr"), "4 2 5 0 2 3");
    EXPECT_EQ(SystemeFile::Open(dir.filePath("texte.syr"), kKey).message(),
              QString::fromUtf8("Le fichier « texte.syr » n'est pas une archive ZIP lisible."));
    Write(dir.filePath("gros.syr"), QByteArray(SystemeFile::MaxFileSize + 1, 'P'));
    EXPECT_EQ(SystemeFile::Open(dir.filePath("gros.syr"), kKey).message(),
              QString::fromUtf8("Le fichier « gros.syr » est trop volumineux pour un fichier système."));
}

// A settings file with the required keys, and the key line when given.
Settings SettingsWith(const QTemporaryDir& dir, const QByteArray& keyLine) {
    // Every required key is written, so only the appended key line changes from call to call.
    const QString path = dir.filePath("keno.ini");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\r\nNbMises=5\r\nMises=1;2;3;5;10\r\nDevise=\xE2\x82\xAC\r\nTaux=6,55957\r\nDecalageHaut=0\r\n"
            "DecalageGauche=0\r\nTheme=0\r\nDisposition=0\r\n" + keyLine);
    // Closing flushes the data to disk before Settings::Load reads the file.
    f.close();
    return Settings::Load(path);
}

// The setting follows the cipher's length rules: an absent setting gives the default, a given one
// gives its bytes, and an empty, 57-byte or longer value is refused while 56 bytes is accepted.
TEST(SystemeFile, KeyIsASettingWithTheProgramsValueByDefault) {
    QTemporaryDir dir;
    EXPECT_EQ(SystemeFile::KeyFromSettings(SettingsWith(dir, "")).value(), kKey);
    EXPECT_EQ(SystemeFile::KeyFromSettings(SettingsWith(dir, "CleSystemes=Clé à moi\r\n")).value(), QByteArray("Clé à moi"));
    const auto empty = SystemeFile::KeyFromSettings(SettingsWith(dir, "CleSystemes=\r\n"));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.message(),
              QString::fromUtf8("La clé de chiffrement des systèmes (paramètre « CleSystemes ») doit compter de 1 à 56 octets."));
    EXPECT_FALSE(SystemeFile::KeyFromSettings(SettingsWith(dir, "CleSystemes=" + QByteArray(57, 'k') + "\r\n")).ok());
    EXPECT_TRUE(SystemeFile::KeyFromSettings(SettingsWith(dir, "CleSystemes=" + QByteArray(56, 'k') + "\r\n")).ok());

    // The shipped settings file holds the default.
    const Settings shipped = Settings::Load(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
    EXPECT_EQ(SystemeFile::KeyFromSettings(shipped).value(), kKey);
}

}  // namespace
