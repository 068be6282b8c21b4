#pragma once

#include "app/Outcome.h"
#include "app/PrintFailure.h"
#include "widgets/PrintQueue.h"

#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DialogService;
class MemoryFile;
class QPrinter;

// The one way the program prints. The job starts on the printer as it is made; the caller draws
// with Painter() and asks NewPage() between two sheets; Finish() ends it. A printer that refuses
// to start, to turn a page or to end stops the job, and Finish() gives the French message of what
// failed.
//
// A job is told by what became of its document, which is made in a file of memory (see
// MemoryFile) and checked whole there: Qt's PDF writer goes on past a failed write. A print to a
// file is a save: the document is copied through the program's one save path, whole or not at all
// (a full disk, a read-only one, a pipe or a device in its place are told, and a file already
// there keeps every byte). A job for a print queue asks `queue` whether it takes jobs before it
// starts; its document, cut short, is not handed over and why is told (the temporary folder
// named where the document had to be made there); whole, it is handed to the queue, and the
// queue's answer is told as the printer's.
class PrintJob {
public:
    explicit PrintJob(QPrinter& printer, PrintQueue& queue = SystemPrintQueue());
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // False once the printer refused the job: nothing more is drawn.
    bool Running() const { return !m_failed && m_painter.isActive(); }
    QPainter& Painter() { return m_painter; }
    bool NewPage();
    Outcome Finish();
    // Whether the job began: false when the printer or the file asked for refused it at once.
    bool Started() const { return m_failed != PrintFailurePoint::Start; }

private:
    Outcome SaveFile();
    Outcome HandOver();

    QPrinter& m_printer;
    PrintQueue& m_queue;
    bool m_toQueue = false;  // the job goes to the print system, which answers it
    QPainter m_painter;
    std::optional<PrintFailurePoint> m_failed;
    QString m_file;     // the file asked for; empty when printing on a printer
    QString m_refusal;  // why that file cannot be written, found before the job starts
    QString m_queueRefusal;                // the print queue's refusal, told whole
    std::unique_ptr<MemoryFile> m_memory;  // where the document is made meanwhile
};

// Where a print tells its progress: the first panel of the status bar.
using PrintStatusSink = std::function<void(const QString& text)>;

// Tells a print that failed: the printing text of the status is emptied (nothing says
// "Impression terminée"), and one box says what was not printed (`notPrinted`) and why.
void ShowPrintFailure(DialogService& dialogs, const QString& notPrinted, const Outcome& failure,
                      const PrintStatusSink& status);

// A print as the user follows it: "Impression en cours..." while `print` runs, then
// "Impression terminée"; a failure is told by ShowPrintFailure. True when printed.
bool RunPrint(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
              const std::function<Outcome()>& print);
// The same where what was not printed is known only once the print ran (a job that began, then
// failed in its writing).
bool RunPrint(DialogService& dialogs, const std::function<QString()>& notPrinted, const PrintStatusSink& status,
              const std::function<Outcome()>& print);
