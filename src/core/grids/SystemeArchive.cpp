#include "grids/SystemeArchive.h"

#include "grids/SystemeTexts.h"

#include <QBuffer>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflate = 8;
constexpr quint16 kFlagEncrypted = 0x1;

// A bare file name: no folder, no drive, not "." or "..".
bool IsBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           name != u"." && name != u"..";
}

}  // namespace

namespace SystemeArchive {

QString MemberName(const QString& archivePath) {
    return QFileInfo(archivePath).completeBaseName() + Tr(SystemeTexts::MemberSuffix);
}

OutcomeOf<QByteArray> ReadMember(const QByteArray& archive, const QString& memberName, qint64 maxSize,
                                 const QString& fileName) {
    using Result = OutcomeOf<QByteArray>;
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdUnzip)) return Result::Failure(Tr(SystemeTexts::SyrNotZip).arg(fileName));

    // Find the member by comparing names only.
    int entries = 0;
    bool exact = false;
    QString only;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        ++entries;
        const QString name = zip.getCurrentFileName();
        if (name == memberName) {
            exact = true;
            break;
        }
        only = name;
    }
    if (zip.getZipError() != UNZ_OK) return Result::Failure(Tr(SystemeTexts::SyrNotZip).arg(fileName));
    QString chosen = memberName;
    if (!exact) {
        const bool renamed = entries == 1 && IsBareName(only) &&
                             only.endsWith(Tr(SystemeTexts::MemberSuffix), Qt::CaseInsensitive);
        if (!renamed) return Result::Failure(Tr(SystemeTexts::SyrNoMember).arg(fileName, memberName));
        chosen = only;
    }
    if (!zip.setCurrentFile(chosen, QuaZip::csSensitive))
        return Result::Failure(Tr(SystemeTexts::SyrNotZip).arg(fileName));

    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) return Result::Failure(Tr(SystemeTexts::SyrNotZip).arg(fileName));
    if (info.flags & kFlagEncrypted) return Result::Failure(Tr(SystemeTexts::SyrMemberEncrypted).arg(fileName));
    if (info.method != kMethodStored && info.method != kMethodDeflate)
        return Result::Failure(Tr(SystemeTexts::SyrMemberDamaged).arg(fileName));
    if (info.uncompressedSize > quint64(maxSize))
        return Result::Failure(Tr(SystemeTexts::SyrMemberTooLarge).arg(fileName));

    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return Result::Failure(Tr(SystemeTexts::SyrMemberDamaged).arg(fileName));
    // The declared size may lie: never hold more than maxSize + 1 bytes.
    QByteArray content;
    content.reserve(qsizetype(info.uncompressedSize));
    char chunk[16384];
    bool failed = false;
    while (true) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0) break;
        content.append(chunk, qsizetype(got));
        if (content.size() > maxSize) {
            file.close();
            return Result::Failure(Tr(SystemeTexts::SyrMemberTooLarge).arg(fileName));
        }
    }
    file.close();  // checks the CRC once the whole member was read
    if (failed || file.getZipError() != UNZ_OK || quint64(content.size()) != info.uncompressedSize)
        return Result::Failure(Tr(SystemeTexts::SyrMemberDamaged).arg(fileName));
    return content;
}

OutcomeOf<QByteArray> Build(const QString& memberName, const QByteArray& content, const QDateTime& time,
                            const QString& fileName) {
    using Result = OutcomeOf<QByteArray>;
    const auto failed = [&] { return Result::Failure(Tr(SystemeTexts::SyrCannotBuild).arg(fileName)); };
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate)) return failed();
        QuaZipFile file(&zip);
        QuaZipNewInfo info(memberName);
        info.dateTime = time;
        info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION)) return failed();
        if (file.write(content) != content.size()) return failed();
        file.close();
        if (file.getZipError() != ZIP_OK) return failed();
        zip.close();
        if (zip.getZipError() != ZIP_OK) return failed();
    }
    return bytes;
}

}  // namespace SystemeArchive
