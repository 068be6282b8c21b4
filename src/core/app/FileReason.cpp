#include "app/FileReason.h"

#include <QFileDevice>
#include <QFileInfo>

QString FileReason(const QFileDevice& file) {
    const QFileInfo info(file.fileName());
    if (info.isDir()) return QStringLiteral("c'est un dossier, pas un fichier");
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("accès refusé");
    case QFileDevice::OpenError:
        if (!info.exists()) return QStringLiteral("le fichier n'existe pas");
        if (!info.isReadable()) return QStringLiteral("accès refusé");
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
