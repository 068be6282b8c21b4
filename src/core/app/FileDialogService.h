#pragma once

#include <QString>
#include <QStringList>

// The program's open and save dialogs, behind an interface so that tests answer them.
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
};

// "Fichiers Grilles (*.grl)|*.grl|..." as the dialog's name filters, one per pair, each the
// description followed by its patterns when the description does not show them already.
QStringList DialogNameFilters(const QString& filter);
