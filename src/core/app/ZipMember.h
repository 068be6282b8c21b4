#pragma once

#include <QByteArray>
#include <QString>

// One member of a ZIP archive read in memory: nothing is extracted to disk and no name found in
// the archive is used as a path. The callers turn the failures into their own messages.
namespace ZipMember {

enum class Failure { None, NotZip, NoMember, TooLarge, Damaged, Encrypted };

struct Read {
    Failure Error = Failure::None;
    QByteArray Content;
};

// The bytes of the member `memberName`. With `renamedSuffix` given, an archive with no member of
// that name but exactly one member whose name is a bare file name ending with that suffix (the
// archive was renamed) gives that member. No other member is read. The declared size and the
// bytes inflated are both held to `maxSize`; encrypted members, methods other than stored and
// deflate, a damaged or truncated archive and a CRC mismatch are refused.
Read ReadMember(const QByteArray& archive, const QString& memberName, qint64 maxSize,
                const QString& renamedSuffix = QString());

// A bare file name: no folder, no drive, not "." or "..".
bool IsBareName(const QString& name);

}  // namespace ZipMember
