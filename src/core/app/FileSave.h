#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// The one way the program writes a file. The bytes go to a temporary file beside the target,
// which is flushed, checked for errors and synced before it replaces the target; on any failure
// the temporary file is removed and the target keeps every byte it had. (QSaveFile::commit() of
// the Qt we build on says yes when its last flush fails on a full disk.)
//
// `failure` is the saver's own sentence without its end, e.g. "Impossible d'enregistrer les
// grilles dans le fichier « x.grl »"; the message adds why and "Le fichier précédent est conservé.":
// "… : plus de place sur le disque. Le fichier précédent est conservé."
Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure);
// The same where `write` puts the bytes on the device (in pieces, with progress...); it returns
// false when the device took fewer than it was given.
Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write);

// For a file another library writes itself (a workbook): `written` was made whole beside `path`,
// in the same folder, and the library said it finished without error. It is synced and renamed
// over `path`; on failure it is removed and `path` stays as it was.
Outcome ReplaceWithWrittenFile(const QString& written, const QString& path, const QString& failure);

// Why the device failed, in French, from the error the system gave it; `lastError`, the error
// number left by the failed call, serves when the device kept no reason.
QString SaveReasonOf(const QFileDevice& file, int lastError = 0);
// The reason a save failed for the error number of the system (ENOSPC, EACCES...), in French.
QString SaveReason(int errorNumber);
// The message of a failed save: the saver's sentence, the reason and that the old file is kept.
QString SaveFailureMessage(const QString& failure, const QString& reason);

// A path that exists and is not a regular file nor a folder (a named pipe, a device, a socket)
// would block or never end when read: readers refuse it before opening it, with this message
// naming `shownName`. Fine (and silent) for a regular file, a folder or a missing path.
Outcome CheckReadableFile(const QString& path, const QString& shownName);
