/*
 * Moves system files into and out of ZIP form entirely in memory. ReadMember hands the archive
 * work to ZipMember and turns each failure kind into a French message naming the file. Build
 * writes a one-member archive into a byte array through QuaZip over a QBuffer. Both return an
 * OutcomeOf that carries either the bytes or that message.
 */
#include "grids/SystemeArchive.h"

#include "app/ZipMember.h"
#include "grids/SystemeTexts.h"

#include <QBuffer>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace {

// The fixed texts are UTF-8 char arrays; this converts them without any translation lookup before
// QString::arg fills them.
QString Tr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

namespace SystemeArchive {

QString MemberName(const QString& archivePath) {
    // completeBaseName keeps everything up to the last dot: "/x/K02-N05-X02-Y03-B0.syr" gives
    // "K02-N05-X02-Y03-B0.dat", and "a.b.syr" gives "a.b.dat".
    return QFileInfo(archivePath).completeBaseName() + Tr(SystemeTexts::MemberSuffix);
}

OutcomeOf<QByteArray> ReadMember(const QByteArray& archive, const QString& memberName, qint64 maxSize,
                                 const QString& fileName) {
    using Result = OutcomeOf<QByteArray>;
    // The suffix is passed so ZipMember can fall back to the single renamed member ending with it.
    ZipMember::Read read = ZipMember::ReadMember(archive, memberName, maxSize, Tr(SystemeTexts::MemberSuffix));
    switch (read.Error) {
    case ZipMember::Failure::None:
        return std::move(read.Content);
    case ZipMember::Failure::NotZip:
        return Result::Failure(Tr(SystemeTexts::SyrNotZip).arg(fileName));
    case ZipMember::Failure::NoMember:
        return Result::Failure(Tr(SystemeTexts::SyrNoMember).arg(fileName, memberName));
    case ZipMember::Failure::TooLarge:
        return Result::Failure(Tr(SystemeTexts::SyrMemberTooLarge).arg(fileName));
    case ZipMember::Failure::Encrypted:
        return Result::Failure(Tr(SystemeTexts::SyrMemberEncrypted).arg(fileName));
    case ZipMember::Failure::Damaged:
        // Damaged shares the closing return with any value outside the listed cases, so an
        // unexpected failure kind still yields a message.
        break;
    }
    return Result::Failure(Tr(SystemeTexts::SyrMemberDamaged).arg(fileName));
}

OutcomeOf<QByteArray> Build(const QString& memberName, const QByteArray& content, const QDateTime& time,
                            const QString& fileName) {
    using Result = OutcomeOf<QByteArray>;
    const auto failed = [&] { return Result::Failure(Tr(SystemeTexts::SyrCannotBuild).arg(fileName)); };
    QByteArray bytes;
    {
        // The inner scope destroys the QuaZipFile, QuaZip and QBuffer before `bytes` is returned,
        // so nothing still refers to the array when it leaves.
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate)) return failed();
        QuaZipFile file(&zip);
        QuaZipNewInfo info(memberName);
        info.dateTime = time;
        info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        // No password is given, so the member is not encrypted; it is deflated at zlib's highest
        // level.
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION)) return failed();
        // A short write counts as failure.
        if (file.write(content) != content.size()) return failed();
        file.close();
        // close() returns nothing, so its outcome is read from the error code, for the member
        // first and then for the whole archive.
        if (file.getZipError() != ZIP_OK) return failed();
        zip.close();
        if (zip.getZipError() != ZIP_OK) return failed();
    }
    return bytes;
}

}  // namespace SystemeArchive
