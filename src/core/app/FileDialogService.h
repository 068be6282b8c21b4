#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;

// The program's open and save dialogs, behind an interface so that tests answer them.
// The path chosen in a save dialog and the filter picked there (from 1; 0 on cancel).
struct SaveChoice {
    QString Path;
    int FilterIndex = 0;
};

// Filters are written as pairs "description|pattern|description|pattern..."; the filter index
// counts from 1. Every call returns the chosen absolute path, or an empty string on cancel.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The file must exist.
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                 int filterIndex = 1) = 0;
    // Asks before replacing a file; a name typed without extension gets defaultSuffix.
    virtual QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                                 const QString& defaultSuffix, int filterIndex = 1) = 0;
    // The same, for a save whose format is the filter picked: the default extension, first
    // defaultSuffix, follows the filter picked.
    virtual SaveChoice SaveFileChoice(const QString& title, const QString& folder, const QString& filter,
                                      const QString& defaultSuffix, int filterIndex) = 0;
};

// "Fichiers Grilles (*.grl)|*.grl|..." as the dialog's name filters, one per pair, each the
// description followed by its patterns when the description does not show them already.
QStringList DialogNameFilters(const QString& filter);

// The extension of the filter at `index` (from 1): its first pattern's, "htm" for "*.htm;*.html";
// empty for a pattern that names no extension or an index out of the filter.
QString FilterExtension(const QString& filter, int index);
// `path` with "." + extension added when its name has no extension.
QString WithDefaultExtension(const QString& path, const QString& extension);

// A file's type as the file dialogs show it, in French whatever the system's language, the way a
// file manager names it: "Dossier", "Fichier GRL" (the extension in capitals), "Fichier" without
// one; "Disque" for the root, "Raccourci" for a link that leads nowhere, "Inconnu" otherwise.
QString FileTypeText(const QFileInfo& info);
