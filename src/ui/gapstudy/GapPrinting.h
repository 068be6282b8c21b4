#pragma once

#include "app/Outcome.h"

#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

// The printer set-up before a print; tests answer it.
class GapPrintSetup {
public:
    virtual ~GapPrintSetup() = default;
    // false: cancelled.
    virtual bool Setup(QPrinter& printer) = 0;
};

// The printer set-up dialog.
class DialogPrintSetup final : public GapPrintSetup {
public:
    bool Setup(QPrinter& printer) override;
};

// Prints lines in a fixed-width font on the printer, long lines wrapped; a line between the
// markup pair prints in bold without it. A printer that fails gives the message of what failed.
Outcome PrintGapLines(QPrinter& printer, const QStringList& lines);

// The word-processor file (.odt): the cells as one table.
Outcome WriteGapDocument(const QString& path, const std::vector<QStringList>& rows);
