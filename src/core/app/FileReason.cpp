/*
 * Words in French why a file operation failed, from a Qt file's error code or a system error
 * number; reasons shared with saving come from the program's text table, the rest are written
 * here.
 */
#include "app/FileReason.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

}  // namespace

QString FileReason(const QFileDevice& file) {
    const QFileInfo info(file.fileName());
    // A folder's name is answered first, whatever the error, so opening a folder is worded as
    // such.
    if (info.isDir()) return T(AppTexts::SaveIsFolder);
    switch (file.error()) {
    case QFileDevice::PermissionsError: return T(AppTexts::SaveDenied);
    case QFileDevice::OpenError:
        // A failed open is narrowed by looking at the path: missing file first, then unreadable,
        // else a generic text.
        if (!info.exists()) return T(AppTexts::FileMissing);
        if (!info.isReadable()) return T(AppTexts::SaveDenied);
        return QStringLiteral("ouverture impossible");
    case QFileDevice::ReadError:
        return QStringLiteral("erreur de lecture");
    case QFileDevice::WriteError:
        return QStringLiteral("erreur d'écriture (disque plein ?)");
    case QFileDevice::ResourceError:
        return QStringLiteral("ressources insuffisantes (disque plein ?)");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        return QStringLiteral("le fichier n'a pas pu être remplacé");
    case QFileDevice::AbortError:
        return QStringLiteral("opération interrompue");
    case QFileDevice::TimeOutError:
        return QStringLiteral("délai dépassé");
    default:
        return QStringLiteral("erreur du système de fichiers");
    }
}

QString OpenReason(int errorNumber) {
    return errorNumber == ENOENT ? T(AppTexts::FileMissing) : SaveReason(errorNumber);
}
