#pragma once

#include "app/DialogService.h"
#include "app/Outcome.h"
#include "app/PrintFailure.h"
#include "widgets/PrintQueue.h"

#include <QPainter>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MemoryFile;
class QObject;
class QPrinter;
struct PrintHandOver;

// What a print came to once painting ended: known at once (a print to a file, or one that failed
// before its document went anywhere), or, for a document handed to a print queue, once the queue
// answered. That hand-over runs off the window's thread, and its answer comes back on it.
class PrintEnd {
public:
    PrintEnd(Outcome now) : m_now(std::move(now)) {}  // NOLINT(google-explicit-constructor): known at once
    explicit PrintEnd(std::shared_ptr<PrintHandOver> later);
    bool Known() const { return !m_later; }
    // Printed, and known at once.
    explicit operator bool() const { return Known() && m_now.ok(); }
    const Outcome& Now() const { return m_now; }
    // `told` gets what the print came to: at once when it is known, else on the window's thread once
    // the queue answered, unless `context` (when given) is gone meanwhile or the program gave the
    // print up. A login the print server asks for meanwhile is asked through `dialogs`, there.
    struct Told {
        bool Printed = false;
        bool Unknown = false;  // the document went whole; whether it printed is not known
        QString Message;       // why it was not printed, or the sentence that says it is not known
    };
    void WhenKnown(QObject* context, DialogService& dialogs, std::function<void(const Told&)> told) const;

private:
    Outcome m_now;
    std::shared_ptr<PrintHandOver> m_later;
};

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
// named where the document had to be made there); whole, it is handed to the queue off the
// window's thread, and the queue's answer is told as the printer's once it came. A login the server
// asks for is the print's (see PrintLogins), from its question before drawing to its hand-over.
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
    PrintEnd Finish();
    // Whether the job began: false when the printer or the file asked for refused it at once.
    bool Started() const { return m_failed != PrintFailurePoint::Start; }

private:
    Outcome SaveFile();
    PrintEnd HandOver();

    QPrinter& m_printer;
    PrintQueue& m_queue;
    bool m_toQueue = false;  // the job goes to the print system, which answers it
    QPainter m_painter;
    std::optional<PrintFailurePoint> m_failed;
    QString m_file;     // the file asked for; empty when printing on a printer
    QString m_refusal;  // why that file cannot be written, found before the job starts
    QString m_queueRefusal;                // the print queue's refusal, told whole
    std::unique_ptr<MemoryFile> m_memory;  // where the document is made meanwhile
    std::shared_ptr<PrintLogins> m_logins;  // the print's, handed over with the document
};

// Asks, through `dialogs`, for the login the print server wants for the queue `printer`, `user`
// proposed, saying so first when it refused the last one given; none for "Annuler", or once
// `withdrawal` took the question back. A login a document being handed over wants meanwhile is
// asked once this box closed.
std::optional<PrintLogin> AskPrintLogin(DialogService& dialogs, const QString& printer, const QString& user,
                                        bool lastRefused, const QuestionWithdrawal& withdrawal);

// Where a print tells its progress: the first panel of the status bar.
using PrintStatusSink = std::function<void(const QString& text)>;

// Tells a print that failed: the printing text of the status is emptied (nothing says
// "Impression terminée"), and one box says what was not printed (`notPrinted`) and why.
void ShowPrintFailure(DialogService& dialogs, const QString& notPrinted, const Outcome& failure,
                      const PrintStatusSink& status);

// Tells what a print came to: nothing more when printed; a failure by ShowPrintFailure; an outcome
// the print system could not tell in one box that says the document was sent, the status emptied.
// True when printed.
bool TellPrint(DialogService& dialogs, const QString& notPrinted, const PrintEnd::Told& told,
               const PrintStatusSink& status);

// A print as the user follows it: "Impression en cours..." while `print` runs and while its
// document is handed to a print queue, then "Impression terminée" once printed; else told by
// TellPrint. `then`, when given, gets whether it printed once that is known, on the window's
// thread (never once `context` is gone). True when printed and known at once; false when it failed
// or is still being handed over.
bool RunPrint(QObject* context, DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
              const std::function<PrintEnd()>& print, std::function<void(bool printed)> then = {});
// The same where what was not printed is known only once the print ran (a job that began, then
// failed in its writing).
bool RunPrint(QObject* context, DialogService& dialogs, const std::function<QString()>& notPrinted,
              const PrintStatusSink& status, const std::function<PrintEnd()>& print,
              std::function<void(bool printed)> then = {});

// Whether a document is being handed to a print queue now.
bool PrintsHandedOver();
// While it lives, a question about the prints being handed over is open (the quit's): it is
// withdrawn once the last of them ended, before that print is told, and a login a print server asks
// for meanwhile is asked once it closed.
class PrintHandOverQuestion {
public:
    PrintHandOverQuestion();
    ~PrintHandOverQuestion();
    PrintHandOverQuestion(const PrintHandOverQuestion&) = delete;
    PrintHandOverQuestion& operator=(const PrintHandOverQuestion&) = delete;
    QuestionWithdrawal& Withdrawal() { return m_withdrawal; }

private:
    QuestionWithdrawal m_withdrawal;
};
// Gives up every hand-over under way: none hands over more, each cancels its job, none is told,
// and a login asked for one of them is withdrawn.
void GiveUpPrintHandOvers();
// Waits for the hand-overs given up to end, at most `bound`: as the program ends, so that their
// jobs are cancelled where the server answers.
void WaitForPrintHandOvers(std::chrono::milliseconds bound);
