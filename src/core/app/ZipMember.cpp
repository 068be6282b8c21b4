/*
 * Reads one named member of a ZIP archive held in memory and returns its bytes, or the reason it
 * could not. ReadMember opens the bytes through a QBuffer with QuaZip and walks the central
 * directory comparing names only. A single bare-named member ending with the given suffix may
 * stand in for a missing name. The member's header is then checked for encryption, method and
 * declared size before any byte is inflated. The read stops once the inflated bytes pass maxSize,
 * and closing the file verifies the CRC.
 */
#include "app/ZipMember.h"

#include <QBuffer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <zlib.h>

namespace ZipMember {

namespace {
// ZIP method codes; any other method, even one zlib could handle, is refused as Damaged.
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflate = 8;
// General-purpose flag bit 0, set on encrypted entries.
constexpr quint16 kFlagEncrypted = 0x1;

// Every failure carries an empty Content, so callers never see partial bytes.
Read Failed(Failure f) { return {f, QByteArray()}; }
}  // namespace

// "list.txt" passes; "a/b", "c:x", "." and ".." fail.
bool IsBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           name != u"." && name != u"..";
}

Read ReadMember(const QByteArray& archive, const QString& memberName, qint64 maxSize, const QString& renamedSuffix) {
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdUnzip)) return Failed(Failure::NotZip);

    // Find the member by comparing names only.
    int entries = 0;
    // `only` ends as the last name seen; it is used only when the archive has exactly one member.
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
    // A walk that stopped on a read error rather than at the end of the directory counts as not a
    // ZIP.
    if (zip.getZipError() != UNZ_OK) return Failed(Failure::NotZip);
    QString chosen = memberName;
    if (!exact) {
        const bool renamed = !renamedSuffix.isEmpty() && entries == 1 && IsBareName(only) &&
                             only.endsWith(renamedSuffix, Qt::CaseInsensitive);
        if (!renamed) return Failed(Failure::NoMember);
        chosen = only;
    }
    if (!zip.setCurrentFile(chosen, QuaZip::csSensitive)) return Failed(Failure::NotZip);

    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) return Failed(Failure::NotZip);
    if (info.flags & kFlagEncrypted) return Failed(Failure::Encrypted);
    if (info.method != kMethodStored && info.method != kMethodDeflate) return Failed(Failure::Damaged);
    // Checked before any reservation or inflation, so an announced huge size costs nothing.
    if (info.uncompressedSize > quint64(maxSize)) return Failed(Failure::TooLarge);

    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return Failed(Failure::Damaged);
    // The declared size may lie: never hold more than maxSize + 1 bytes.
    QByteArray content;
    // The declared size has already been held to maxSize, so this reservation is bounded.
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
        // Checked after each chunk, so a member whose declared size is small but whose data
        // inflates further is still stopped.
        if (content.size() > maxSize) {
            file.close();
            return Failed(Failure::TooLarge);
        }
    }
    file.close();  // checks the CRC once the whole member was read
    // A short read, a CRC error reported at close, or a length other than the declared one all
    // give Damaged.
    if (failed || file.getZipError() != UNZ_OK || quint64(content.size()) != info.uncompressedSize)
        return Failed(Failure::Damaged);
    return {Failure::None, std::move(content)};
}

}  // namespace ZipMember
