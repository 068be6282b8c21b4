/*
 * Tests the ZIP wrapper that stores a system as a single deflated member: deriving the member name
 * from the archive name, building archives reproducibly, and reading back only the expected or
 * sole member under a size limit. Test archives are written into memory with QuaZip, sometimes
 * with header bytes patched. They check that path-like names, passwords, non-ZIP data, truncation,
 * false declared sizes, oversize content and corrupted data are refused. The last test opens such
 * a file through SystemeFile and checks that nothing is written beside it.
 */
#include "../../support/SystemeTestSupport.h"
#include "grids/SystemeArchive.h"
#include "grids/SystemeFile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <utility>
#include <vector>

namespace {

// A fixed timestamp makes archives built from the same input byte-identical.
const QDateTime kTime(QDate(2024, 3, 1), QTime(10, 30), Qt::UTC);
// The default size limit passed to ReadMember is 1 MiB.
constexpr qint64 kMax = 1024 * 1024;

// One archive entry to write; a non-null password makes QuaZip encrypt it.
struct Member {
    QString name;
    QByteArray content;
    const char* password = nullptr;
};

// An archive written by QuaZip itself, with whatever names it is given.
QByteArray Zip(const std::vector<Member>& members) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    // UTF-8 names let accented member names survive the round trip.
    zip.setUtf8Enabled(true);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const Member& m : members) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(m.name);
        info.dateTime = kTime;
        // The content's CRC-32 is passed to open, as QuaZip needs it for encrypted entries.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(m.content.constData()), uInt(m.content.size())));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, info, m.password, crc, Z_DEFLATED, Z_DEFAULT_COMPRESSION));
        file.write(m.content);
        file.close();
    }
    zip.close();
    return bytes;
}

OutcomeOf<QByteArray> Read(const QByteArray& archive, qint64 max = kMax) {
    // Every read here expects a member called systeme.dat and gives systeme.syr as the archive's
    // file name.
    return SystemeArchive::ReadMember(archive, "systeme.dat", max, "systeme.syr");
}

TEST(SystemeArchive, MemberIsTheArchiveNameWithoutItsExtensionAndTheSuffix) {
    // The folder and the last extension are dropped before .dat is appended. A name with inner
    // dots keeps them, and a name without an extension just gets the suffix.
    EXPECT_EQ(SystemeArchive::MemberName("/dossier/Mon système.syr"), QString("Mon système.dat"));
    EXPECT_EQ(SystemeArchive::MemberName("/dossier/a.b.syr"), QString("a.b.dat"));
    EXPECT_EQ(SystemeArchive::MemberName("sans extension"), QString("sans extension.dat"));
}

TEST(SystemeArchive, BuiltArchiveHoldsOneDeflatedMemberThatReadsBack) {
    const QByteArray content = QByteArray("contenu chiffré ").repeated(200);
    const auto built = SystemeArchive::Build("Mon système.dat", content, kTime, "Mon système.syr");
    ASSERT_TRUE(built.ok());

    QBuffer buffer;
    buffer.setData(built.value());
    QuaZip zip(&buffer);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    EXPECT_EQ(zip.getEntriesCount(), 1);
    ASSERT_TRUE(zip.goToFirstFile());
    QuaZipFileInfo64 info;
    ASSERT_TRUE(zip.getCurrentFileInfo(&info));
    EXPECT_EQ(info.name, QString("Mon système.dat"));
    // Method 8 is deflate in the ZIP format.
    EXPECT_EQ(info.method, 8);
    EXPECT_EQ(info.uncompressedSize, quint64(content.size()));
    // A ZIP entry has no time zone: the date and time fields are stored as given.
    EXPECT_EQ(info.dateTime.date(), kTime.date());
    EXPECT_EQ(info.dateTime.time(), kTime.time());

    const auto read = SystemeArchive::ReadMember(built.value(), "Mon système.dat", kMax, "Mon système.syr");
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(read.value(), content);
    // The same input gives the same bytes: the catalogue's files are reproducible.
    EXPECT_EQ(SystemeArchive::Build("Mon système.dat", content, kTime, "x").value(), built.value());
}

TEST(SystemeArchive, OnlyTheExpectedMemberIsRead) {
    // The first two names reach outside the folder or start from the root. ReadMember skips them
    // and takes only the exact expected name, even when other members exist.
    const auto read = Read(Zip({{"../systeme.dat", "hors du dossier"},
                                {"/etc/systeme.dat", "absolu"},
                                {"systeme.dat", "le bon"},
                                {"autre.txt", "autre"}}));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(read.value(), QByteArray("le bon"));
}

TEST(SystemeArchive, RenamedArchiveReadsItsOnlyMember) {
    // When the archive holds a single plain .dat member, its name need not match the expected one.
    const auto read = Read(Zip({{"ancien nom.dat", "contenu"}}));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(read.value(), QByteArray("contenu"));
}

TEST(SystemeArchive, HostileOrForeignArchivesAreRefused) {
    const struct {
        const char* what;
        QByteArray archive;
        const char* message;
    } cases[] = {
        {"a parent-folder name", Zip({{"../x.dat", "x"}}), "ne contient pas de système"},
        {"an absolute name", Zip({{"/tmp/x.dat", "x"}}), "ne contient pas de système"},
        {"a name in a folder", Zip({{"dossier/systeme.dat", "x"}}), "ne contient pas de système"},
        {"a Windows path", Zip({{"C:\\x.dat", "x"}}), "ne contient pas de système"},
        {"another suffix", Zip({{"systeme.txt", "x"}}), "ne contient pas de système"},
        {"two foreign members", Zip({{"a.dat", "x"}, {"b.dat", "y"}}), "ne contient pas de système"},
        {"no member", Zip({}), ""},
        {"a password", Zip({{"systeme.dat", "secret", "motdepasse"}}), "mot de passe"},
        {"not an archive", QByteArray("PK\x03\x04 ceci n'est pas une archive"), "n'est pas une archive ZIP"},
        {"nothing", QByteArray(), "n'est pas une archive ZIP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = Read(c.archive);
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.message().contains(QString::fromUtf8(c.message))) << read.message().toStdString();
    }
}

TEST(SystemeArchive, TruncatedArchiveIsRefused) {
    const QByteArray whole = Zip({{"systeme.dat", QByteArray("grille ").repeated(500)}});
    // Cuts that drop the end of the archive, half of it, or all but the first ten bytes must each
    // fail.
    for (const qsizetype size : {whole.size() - 30, whole.size() / 2, qsizetype(10)}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(Read(whole.left(size)).ok());
    }
}

TEST(SystemeArchive, HugeDeclaredSizeIsRefusedBeforeInflating) {
    // 5 MiB of zeros deflate to a few kilobytes.
    const auto read = Read(Zip({{"systeme.dat", QByteArray(5 * 1024 * 1024, '\0')}}));
    // The declared uncompressed size is above the 1 MiB limit, so the read fails with the size
    // message.
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.message().contains(QString::fromUtf8("trop volumineux"))) << read.message().toStdString();
}

// The sizes of the member rewritten in its local header and in the central directory.
QByteArray WithDeclaredSize(QByteArray archive, quint32 size) {
    const auto patch = [&](qsizetype at) {
        // This writes the size little-endian over four bytes.
        for (int i = 0; i < 4; ++i) archive[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    // Offset 22 is the uncompressed-size field of the local header at the start of the archive. In
    // the central directory entry, found by its signature, the same field sits at offset 24.
    patch(22);  // local header: uncompressed size
    const qsizetype central = archive.indexOf("PK\x01\x02");
    patch(central + 24);
    return archive;
}

TEST(SystemeArchive, DeclaredSizeThatLiesIsRefused) {
    const QByteArray content = QByteArray("1 2 3 ").repeated(100);
    const QByteArray archive = Zip({{"systeme.dat", content}});
    ASSERT_TRUE(Read(archive).ok());
    EXPECT_FALSE(Read(WithDeclaredSize(archive, 0xFFFFFFF0u)).ok());  // huge: refused before reading
    EXPECT_FALSE(Read(WithDeclaredSize(archive, 10)).ok());           // too small: the rest is never kept
    // A declared size larger than the real content must also fail.
    EXPECT_FALSE(Read(WithDeclaredSize(archive, quint32(content.size() + 50))).ok());
}

TEST(SystemeArchive, DamagedContentFailsItsCrc) {
    QByteArray archive = Zip({{"systeme.dat", QByteArray("texte du système ").repeated(50)}});
    // Flip a byte inside the compressed data, after the local header, its name and extra field.
    const auto word = [&](int at) { return int(quint8(archive[at])) | int(quint8(archive[at + 1])) << 8; };
    // A local header is 30 bytes long, then come the name and the extra field, whose lengths are
    // stored at offsets 26 and 28, so the data starts after their sum.
    const int data = 30 + word(26) + word(28);
    // XOR with 0x55 changes the byte whatever its value, so the stored CRC no longer matches.
    archive[data + 5] = char(archive[data + 5] ^ 0x55);
    EXPECT_FALSE(Read(archive).ok());
}

TEST(SystemeArchive, OpeningAHostileFileWritesNothingToDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("piege.syr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The archive mixes a parent-folder name, a member with no suffix and a plain .dat member
    // named after the archive.
    file.write(Zip({{"../evasion.dat", "x"}, {"piege", "texte en clair"}, {"piege.dat", "pas chiffré"}}));
    file.close();
    const QString before = QDir::currentPath();
    // The working directory moves into the temporary folder so that any relative extraction would
    // land where the checks below look.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const auto opened = SystemeFile::Open(path, "KenoEtudes-SystemesReduits");
    // The directory is restored before the expectations, so a failure does not leave later tests
    // in the temporary folder.
    QDir::setCurrent(before);
    EXPECT_FALSE(opened.ok());
    // Only the archive itself may remain in the folder, hidden files included, and nothing may
    // appear in its parent.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"piege.syr"});
    EXPECT_FALSE(QFile::exists(QFileInfo(dir.path()).dir().filePath("evasion.dat")));
}

}  // namespace
