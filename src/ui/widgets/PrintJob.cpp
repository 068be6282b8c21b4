#include "widgets/PrintJob.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileSave.h"
#include "app/MemoryFile.h"
#include "app/PrintedFile.h"

#include <QDir>
#include <QPrinter>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

PrintJob::PrintJob(QPrinter& printer, PrintQueue& queue)
    : m_printer(printer), m_queue(queue), m_file(printer.outputFileName()) {
    if (!m_file.isEmpty()) {
        m_refusal = WriteRefusal(m_file);
        if (!m_refusal.isEmpty()) {
            m_failed = PrintFailurePoint::Start;
            return;
        }
    } else if (const std::optional<int> accepting = m_queue.Accepting(printer)) {
        // A queue that refuses jobs is told before anything is drawn.
        m_toQueue = true;
        m_queueRefusal = PrintQueueRefusal(printer.printerName(), PrintFailurePoint::Start, *accepting);
        if (!m_queueRefusal.isEmpty()) {
            m_failed = PrintFailurePoint::Start;
            return;
        }
    }
    if (!m_file.isEmpty() || m_toQueue) {
        // The printer writes into a file of memory, under its name in /proc: nothing reaches the
        // file asked for, nor the queue, before the document is whole. Qt's engine for a queue
        // writes there as it writes a file asked for, and hands nothing over itself.
        m_memory = std::make_unique<MemoryFile>();
        if (!m_memory->IsOpen()) {
            if (m_toQueue)
                m_queueRefusal =
                    PrintFailureText({{}, printer.printerName()}, PrintFailurePoint::Start, m_memory->Refusal());
            else m_refusal = m_memory->Refusal();
            m_failed = PrintFailurePoint::Start;
            return;
        }
        m_printer.setOutputFileName(m_memory->Name());
    }
    if (!m_painter.begin(&printer)) m_failed = PrintFailurePoint::Start;
}

PrintJob::~PrintJob() {
    if (m_painter.isActive()) m_painter.end();
    if (m_memory && m_memory->IsOpen()) m_printer.setOutputFileName(m_file);
}

bool PrintJob::NewPage() {
    if (!Running()) return false;
    if (m_printer.newPage()) return true;
    m_failed = PrintFailurePoint::NewPage;
    return false;
}

Outcome PrintJob::Finish() {
    const bool ended = !m_painter.isActive() || m_painter.end();
    if (!m_failed && (!ended || m_printer.printerState() == QPrinter::Error)) m_failed = PrintFailurePoint::End;
    if (m_memory && m_memory->IsOpen()) {
        m_printer.setOutputFileName(m_file);
        return m_toQueue ? HandOver() : SaveFile();
    }
    if (!m_failed) return Outcome::Ok();
    if (!m_queueRefusal.isEmpty()) return Outcome::Failure(m_queueRefusal);
    return Outcome::Failure(PrintFailureText({m_file, m_printer.printerName()}, *m_failed, m_refusal));
}

Outcome PrintJob::HandOver() {
    const PrintTarget printer{{}, m_printer.printerName()};
    // A job the printer stopped is not handed over, whole or not; why, when the place it was made
    // in says it.
    if (m_failed) return Outcome::Failure(PrintFailureText(printer, *m_failed, m_memory->ShortReason()));
    if (const QString cut = PrintedFileFault(*m_memory); !cut.isEmpty())
        return Outcome::Failure(PrintFailureText(printer, PrintFailurePoint::End, cut));
    const QString refused =
        PrintQueueRefusal(printer.Printer, PrintFailurePoint::End, m_queue.Submit(m_printer, *m_memory));
    return refused.isEmpty() ? Outcome::Ok() : Outcome::Failure(refused);
}

Outcome PrintJob::SaveFile() {
    const QString failure = T(AppTexts::PrintFileNotSaved).arg(QDir::toNativeSeparators(m_file));
    // The document is checked where it was made, then copied from there: it is never held whole.
    QString cut = PrintedFileFault(*m_memory);
    if (m_failed && cut.isEmpty()) cut = SaveReason(0);
    if (!cut.isEmpty()) return Outcome::Failure(SaveFailureMessage(failure, cut, SaveFindsFile(m_file)));
    return SaveFileWith(m_file, failure, [this](QIODevice& device) { return m_memory->CopyTo(device); });
}

void ShowPrintFailure(DialogService& dialogs, const QString& notPrinted, const Outcome& failure,
                      const PrintStatusSink& status) {
    if (status) status(QString());
    dialogs.ShowInfoDialog(notPrinted, T(AppTexts::MessageTitle), failure.message());
}

bool RunPrint(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
              const std::function<Outcome()>& print) {
    return RunPrint(dialogs, [&notPrinted] { return notPrinted; }, status, print);
}

bool RunPrint(DialogService& dialogs, const std::function<QString()>& notPrinted, const PrintStatusSink& status,
              const std::function<Outcome()>& print) {
    status(T(AppTexts::PrintingStarted));
    const Outcome printed = print();
    if (!printed) {
        ShowPrintFailure(dialogs, notPrinted(), printed, status);
        return false;
    }
    status(T(AppTexts::PrintingDone));
    return true;
}
