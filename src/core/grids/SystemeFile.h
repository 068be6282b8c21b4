#pragma once

#include "app/ArchiveProgress.h"
#include "app/Outcome.h"
#include "app/Settings.h"
#include "grids/Systeme.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// System files ".syr": a ZIP archive whose one member is the system text, padded and enciphered
// with Blowfish-ECB. Opening and saving work in memory: no plain text ever reaches the disk, and
// a failed save leaves the old file whole.
namespace SystemeFile {

// A system file is at most a few hundred kilobytes; these bounds are checked before reading.
inline constexpr qint64 MaxFileSize = 8 * 1024 * 1024;
inline constexpr qint64 MaxMemberSize = 4 * 1024 * 1024;

// The cipher key: the UTF-8 bytes of the setting "CleSystemes" of the general section, or the
// program's default when the setting is absent. A value outside 1..56 bytes is refused.
OutcomeOf<QByteArray> KeyFromSettings(const Settings& settings);
OutcomeOf<QByteArray> CheckedKey(const QString& text);

// The archive's bytes to a checked system; `path` gives the member's name and the messages' file name.
OutcomeOf<Systeme> Decode(const QByteArray& archive, const QString& path, const QByteArray& key);
// The archive's progress is told to `events` while it is read or written.
OutcomeOf<Systeme> Open(const QString& path, const QByteArray& key,
                        ZipProgressEvents& events = NoZipProgressEvents::Instance());

// The archive's bytes for `systeme`, its member dated `time` (see SystemeArchive::Build).
OutcomeOf<QByteArray> Encode(const Systeme& systeme, const QString& path, const QByteArray& key,
                             const QDateTime& time);
// Only a sound system is written; a failed save leaves the old file whole.
Outcome Save(const QString& path, const Systeme& systeme, const QByteArray& key, const QDateTime& time,
             ZipProgressEvents& events = NoZipProgressEvents::Instance());

}  // namespace SystemeFile
