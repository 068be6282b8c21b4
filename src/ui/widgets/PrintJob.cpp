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
        if (m_refusal.isEmpty()) {
            // The printer writes into a file of memory, under its name in /proc: nothing reaches
            // the file asked for before the document is whole.
            m_memory = std::make_unique<MemoryFile>();
            if (m_memory->IsOpen()) m_printer.setOutputFileName(m_memory->Name());
            else m_refusal = m_memory->Refusal();
        }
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
    NoteSpoolRoom();
    return false;
}

void PrintJob::NoteSpoolRoom() {
    if (m_toQueue && m_spoolCut.isEmpty()) m_spoolCut = TempFolderShortReason();
}

Outcome PrintJob::Finish() {
    // Qt's engine removes a queue's document once it handed it over: the room it had is read before.
    if (m_painter.isActive()) NoteSpoolRoom();
    const bool ended = !m_painter.isActive() || m_painter.end();
    if (!m_failed && (!ended || m_printer.printerState() == QPrinter::Error)) m_failed = PrintFailurePoint::End;
    if (!m_failed && m_toQueue) {
        // The job went to the queue as painting ended; the printer's state does not say how it was taken.
        m_queueRefusal =
            PrintQueueRefusal(m_printer.printerName(), PrintFailurePoint::End, m_queue.JobAnswer(m_printer));
        if (!m_queueRefusal.isEmpty()) m_failed = PrintFailurePoint::End;
    }
    if (m_memory && m_memory->IsOpen()) {
        m_printer.setOutputFileName(m_file);
        return SaveFile();
    }
    if (!m_failed) return Outcome::Ok();
    // A queue's document cut short by a full temporary folder: that folder is why, not the queue.
    if (*m_failed != PrintFailurePoint::Start) NoteSpoolRoom();
    if (!m_spoolCut.isEmpty())
        return Outcome::Failure(PrintFailureText({{}, m_printer.printerName()}, *m_failed, m_spoolCut));
    if (!m_queueRefusal.isEmpty()) return Outcome::Failure(m_queueRefusal);
    return Outcome::Failure(PrintFailureText({m_file, m_printer.printerName()}, *m_failed, m_refusal));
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
