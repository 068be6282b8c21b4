#pragma once

#include "app/Outcome.h"
#include "widgets/PrintJob.h"

#include <QString>
#include <QStringList>
#include <vector>

class DialogService;
class QPrinter;

// The printer set-up before a print; tests answer it.
class GapPrintSetup {
public:
    virtual ~GapPrintSetup() = default;
    // false: cancelled.
    virtual bool Setup(QPrinter& printer) = 0;
};

// The printer set-up dialog; a print server that does not answer as it applies a queue is told
// with `notPrinted` (see PrintDialog).
class DialogPrintSetup final : public GapPrintSetup {
public:
    DialogPrintSetup(DialogService& dialogs, QString notPrinted, PrintStatusSink status);
    bool Setup(QPrinter& printer) override;

private:
    DialogService& m_dialogs;
    QString m_notPrinted;
    PrintStatusSink m_status;
};

// Prints lines in a fixed-width font on the printer, long lines broken between words; a line
// between the markup pair prints in bold without it. A printer that fails gives the message of
// what failed.
PrintEnd PrintGapLines(QPrinter& printer, const QStringList& lines);

// The word-processor file (.odt): the cells as one table.
Outcome WriteGapDocument(const QString& path, const std::vector<QStringList>& rows);
