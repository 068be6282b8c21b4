#include "widgets/PrintJob.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileSave.h"
#include "app/MemoryFile.h"
#include "app/PrintedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

// A document handed to a print queue on a thread of its own. The thread owns the document until
// it ends; the window's thread learns the answer through a queued call.
struct PrintHandOver {
    std::unique_ptr<MemoryFile> Document;
    QString Printer;
    HandOverStop Stop;
    std::mutex Lock;  // held while the answer is posted, so that one given up is never posted
    std::condition_variable Ended;
    bool Over = false;
    // Set on the window's thread before the answer can come back there.
    std::function<void(int status)> Answered;
};

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }

// The hand-overs under way, as the window's thread knows them.
std::vector<std::shared_ptr<PrintHandOver>>& UnderWay() {
    static std::vector<std::shared_ptr<PrintHandOver>> handOvers;
    return handOvers;
}

PrintEnd::Told TellStatus(const QString& printer, int status) {
    if (IppStatus::Done(status)) return {true, false, {}};
    return {false, status == IppStatus::SentOutcomeUnknown, PrintQueueRefusal(printer, PrintFailurePoint::End, status)};
}
}  // namespace

PrintEnd::PrintEnd(std::shared_ptr<PrintHandOver> later) : m_later(std::move(later)) {}

void PrintEnd::WhenKnown(QObject* context, std::function<void(const Told&)> told) const {
    if (!m_later) {
        if (told) told({m_now.ok(), false, m_now.message()});
        return;
    }
    m_later->Answered = [guard = QPointer<QObject>(context), guarded = context != nullptr, told = std::move(told),
                         printer = m_later->Printer](int status) {
        if ((guard || !guarded) && told) told(TellStatus(printer, status));
    };
}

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

PrintEnd PrintJob::Finish() {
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

PrintEnd PrintJob::HandOver() {
    const PrintTarget printer{{}, m_printer.printerName()};
    // A job the printer stopped is not handed over, whole or not; why, when the place it was made
    // in says it.
    if (m_failed) return Outcome::Failure(PrintFailureText(printer, *m_failed, m_memory->ShortReason()));
    if (const QString cut = PrintedFileFault(*m_memory); !cut.isEmpty())
        return Outcome::Failure(PrintFailureText(printer, PrintFailurePoint::End, cut));
    // Everything the hand-over needs of the printer is read here; the document goes with it.
    auto handOver = std::make_shared<PrintHandOver>();
    handOver->Printer = printer.Printer;
    handOver->Document = std::move(m_memory);
    const bool started = RunOffTheWindow([handOver, call = m_queue.HandOverTo(m_printer)] {
        const int status = call(*handOver->Document, handOver->Stop);
        const std::lock_guard hold(handOver->Lock);
        handOver->Over = true;
        handOver->Ended.notify_all();
        if (handOver->Stop) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handOver, status] {
                std::erase(UnderWay(), handOver);
                if (!handOver->Stop && handOver->Answered) handOver->Answered(status);
            },
            Qt::QueuedConnection);
    });
    if (!started) return Outcome::Failure(PrintFailureText(printer, PrintFailurePoint::End, SaveReason(EAGAIN)));
    UnderWay().push_back(handOver);
    return PrintEnd(handOver);
}

bool PrintsHandedOver() { return !UnderWay().empty(); }

void GiveUpPrintHandOvers() {
    for (const std::shared_ptr<PrintHandOver>& handOver : UnderWay()) {
        const std::lock_guard hold(handOver->Lock);
        handOver->Stop.Set();
    }
}

void WaitForPrintHandOvers(std::chrono::milliseconds bound) {
    GiveUpPrintHandOvers();
    const auto until = std::chrono::steady_clock::now() + bound;
    for (const std::shared_ptr<PrintHandOver>& handOver : UnderWay()) {
        std::unique_lock hold(handOver->Lock);
        handOver->Ended.wait_until(hold, until, [&handOver] { return handOver->Over; });
    }
    UnderWay().clear();
}

Outcome PrintJob::SaveFile() {
    const QString failure = T(AppTexts::PrintFileNotSaved).arg(QDir::toNativeSeparators(m_file));
    // The document is checked where it was made, then copied from there: it is never held whole.
    QString cut = PrintedFileFault(*m_memory);
    if (m_failed && cut.isEmpty()) cut = SaveReason(0);
    if (!cut.isEmpty()) return Outcome::Failure(SaveFailureMessage(failure, cut, SaveFindsFile(m_file)));
    return SaveFileWith(m_file, failure, [this](QIODevice& device) { return m_memory->CopyTo(device); });
}

bool TellPrint(DialogService& dialogs, const QString& notPrinted, const PrintEnd::Told& told,
               const PrintStatusSink& status) {
    if (told.Printed) return true;
    if (!told.Unknown) {
        ShowPrintFailure(dialogs, notPrinted, Outcome::Failure(told.Message), status);
        return false;
    }
    // Not a failure: the document went, and the user is told where to look.
    if (status) status(QString());
    dialogs.ShowInfoDialog(told.Message, T(AppTexts::MessageTitle), PrintSentAdvice());
    return false;
}

void ShowPrintFailure(DialogService& dialogs, const QString& notPrinted, const Outcome& failure,
                      const PrintStatusSink& status) {
    if (status) status(QString());
    dialogs.ShowInfoDialog(notPrinted, T(AppTexts::MessageTitle), failure.message());
}

bool RunPrint(QObject* context, DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
              const std::function<PrintEnd()>& print, std::function<void(bool)> then) {
    return RunPrint(
        context, dialogs, [notPrinted] { return notPrinted; }, status, print, std::move(then));
}

bool RunPrint(QObject* context, DialogService& dialogs, const std::function<QString()>& notPrinted,
              const PrintStatusSink& status, const std::function<PrintEnd()>& print, std::function<void(bool)> then) {
    status(T(AppTexts::PrintingStarted));
    const PrintEnd end = print();
    const auto printed = std::make_shared<bool>(false);
    // What was not printed is read once the print ran, before its caller's state may change.
    end.WhenKnown(context, [&dialogs, notPrinted = notPrinted(), status, then = std::move(then),
                            printed](const PrintEnd::Told& told) {
        *printed = TellPrint(dialogs, notPrinted, told, status);
        if (*printed) status(T(AppTexts::PrintingDone));
        if (then) then(*printed);
    });
    return end.Known() && *printed;
}
