#pragma once

#include "app/ArchiveProgress.h"
#include "app/Outcome.h"
#include "comblists/CombList.h"

#include <QByteArray>
#include <QString>

class CombRankTable;

// A buffer-list file: a ZIP archive whose member, named after the archive, holds whitespace-
// separated integers: count, k, storage mode, first and last draw, then count records of
// CombRecordSize(mode, k) 16-bit values each. The member is read in memory only.
namespace BufferListFile {

// The largest archive and member read: well above the largest valid list.
inline constexpr qint64 MaxFileSize = qint64(64) * 1024 * 1024;

// The member read: the archive's file name without its extension, then the member suffix.
QString MemberName(const QString& archivePath);

// The list of a member's text, checked whole: k 2..10, mode 0..2, 0..CapaciteListe records, the
// interval inside the draw table (drawCount draws), every value a 16-bit one, the numbers of each
// record distinct, ascending and in 1..70, and exactly the values announced. Mode 1 records are
// cut with the pay table in force (ranks). fileName names the file in messages.
OutcomeOf<CombList> Parse(const QByteArray& text, const CombRankTable& ranks, int drawCount, const QString& fileName);

// The same from the archive's bytes.
OutcomeOf<CombList> ReadArchive(const QByteArray& archive, const QString& archivePath, const CombRankTable& ranks,
                                int drawCount);

// The same from the archive on disk, its reading told to `events`. Nothing is written anywhere.
OutcomeOf<CombList> Load(const QString& archivePath, const CombRankTable& ranks, int drawCount,
                         ZipProgressEvents& events = NoZipProgressEvents::Instance());

}  // namespace BufferListFile
