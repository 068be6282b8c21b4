#pragma once

#include <QString>

// Where a print job goes: the file it writes (a PDF, or a printer's output sent to a file), else
// the printer, by its name (empty for the one the system chose).
struct PrintTarget {
    QString File;
    QString Printer;
};

// Where a print job stopped: it could not start, a new page was refused, or it could not end.
enum class PrintFailurePoint { Start, NewPage, End };

// What stopped the print, in French: the file, with why it could not be written (`why`, else as
// far as its place tells: a missing folder, a refused access...) and, when a file is there, that
// it is kept; or the printer.
QString PrintFailureText(const PrintTarget& target, PrintFailurePoint when, const QString& why = {});
