#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The ZIP container of a system file, handled in memory only: nothing is extracted to disk and
// no name found in an archive is ever used as a path.
namespace SystemeArchive {

// The member's name: the archive's file name without its extension, then the member suffix.
QString MemberName(const QString& archivePath);

// The bytes of the member `memberName` of `archive`. When the archive has no member of that name
// but exactly one member whose name is a bare file name ending with the member suffix (the archive
// was renamed), that member is read. Other members are never read. The member's declared size and
// the bytes actually inflated are both held to `maxSize`; encrypted members, methods other than
// stored and deflate, a damaged or truncated archive and a CRC mismatch are refused.
// `fileName` names the archive in messages.
OutcomeOf<QByteArray> ReadMember(const QByteArray& archive, const QString& memberName, qint64 maxSize,
                                 const QString& fileName);

// An archive holding `content` as its one member, deflated, dated with the date and time fields
// of `time` as they stand (a ZIP entry has no time zone: give the user's local time).
OutcomeOf<QByteArray> Build(const QString& memberName, const QByteArray& content, const QDateTime& time,
                            const QString& fileName);

}  // namespace SystemeArchive
