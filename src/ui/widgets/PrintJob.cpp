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
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {
// A login asked of the window's thread for a hand-over, as the hand-over's thread waits for it.
struct LoginAnswer {
    bool Given = false;
    std::optional<PrintLogin> Login;
};
}  // namespace

// A document handed to a print queue on a thread of its own, as the window's thread knows it. The
// thread owns the document until it ends; the window's thread learns the answer through a queued
// call, and asks there for the login the print server wants meanwhile.
struct PrintHandOver final : LoginSource, std::enable_shared_from_this<PrintHandOver> {
    std::unique_ptr<MemoryFile> Document;
    QString Printer;
    std::shared_ptr<PrintTask<HandOverOutcome>> Task;
    // Set on the window's thread before the answer, or a login's question, can come back there.
    std::function<void(const HandOverOutcome&)> Answered;
    std::function<std::optional<PrintLogin>(const QString& user, bool lastRefused, const QuestionWithdrawal&)> AskLogin;
    QuestionWithdrawal* OpenLogin = nullptr;  // the login's question open now

    // On the hand-over's thread.
    std::optional<PrintLogin> Login(const QString& user, bool lastRefused, HandOverStop& stop) override;
    KnownLogin Known() override { return std::move(Print); }
    // On the window's.
    void AskForLogin(const QString& user, bool lastRefused, const std::shared_ptr<LoginAnswer>& answer);

    KnownLogin Print;  // what the print knew, set before the hand-over starts
};

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }

// The hand-overs under way, as the window's thread knows them.
std::vector<std::shared_ptr<PrintHandOver>>& UnderWay() {
    static std::vector<std::shared_ptr<PrintHandOver>> handOvers;
    return handOvers;
}

// The questions open about the hand-overs, and the logins that wait for them to close.
std::vector<PrintHandOverQuestion*>& OpenQuestions() {
    static std::vector<PrintHandOverQuestion*> questions;
    return questions;
}
std::vector<std::function<void()>>& WaitingLogins() {
    static std::vector<std::function<void()>> logins;
    return logins;
}
// The login boxes open now.
int& LoginBoxesOpen() {
    static int open = 0;
    return open;
}

// The logins that waited for the questions and boxes to close, asked once none is open.
void AskWaitingLogins() {
    if (!OpenQuestions().empty() || LoginBoxesOpen() > 0) return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(WaitingLogins());
    for (std::function<void()>& login : waiting) PostToWindow(std::move(login));
}

PrintEnd::Told TellOutcome(const QString& printer, const HandOverOutcome& outcome) {
    return {outcome.What() == HandOverOutcome::Kind::Printed, outcome.What() == HandOverOutcome::Kind::SentNotKnown,
            HandOverText(printer, outcome)};
}
}  // namespace

std::optional<PrintLogin> PrintHandOver::Login(const QString& user, bool lastRefused, HandOverStop& stop) {
    const auto answer = std::make_shared<LoginAnswer>();
    PostToWindow(
        [self = shared_from_this(), user, lastRefused, answer] { self->AskForLogin(user, lastRefused, answer); });
    // As long as the user takes: only a quit ends the wait.
    if (!stop.WaitFor([&answer] { return answer->Given; })) return std::nullopt;
    return std::move(answer->Login);
}

void PrintHandOver::AskForLogin(const QString& user, bool lastRefused, const std::shared_ptr<LoginAnswer>& answer) {
    // Not over a question about the prints, nor over another login's box: asked once they closed,
    // unless the print was given up.
    if (!OpenQuestions().empty() || LoginBoxesOpen() > 0) {
        WaitingLogins().push_back(
            [self = shared_from_this(), user, lastRefused, answer] { self->AskForLogin(user, lastRefused, answer); });
        return;
    }
    std::optional<PrintLogin> login;
    if (!Task->Stop() && AskLogin) {
        QuestionWithdrawal withdrawal;
        OpenLogin = &withdrawal;
        login = AskLogin(user, lastRefused, withdrawal);
        OpenLogin = nullptr;
    }
    Task->Stop().Notify([&] {
        answer->Given = true;
        answer->Login = std::move(login);
    });
}

PrintEnd::PrintEnd(std::shared_ptr<PrintHandOver> later) : m_later(std::move(later)) {}

void PrintEnd::WhenKnown(QObject* context, DialogService& dialogs, std::function<void(const Told&)> told) const {
    if (!m_later) {
        if (told) told({m_now.ok(), false, m_now.message()});
        return;
    }
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    m_later->Answered = [guard, guarded, told = std::move(told),
                         printer = m_later->Printer](const HandOverOutcome& outcome) {
        if ((guard || !guarded) && told) told(TellOutcome(printer, outcome));
    };
    m_later->AskLogin = [guard, guarded, &dialogs, printer = m_later->Printer](
                            const QString& user, bool lastRefused,
                            const QuestionWithdrawal& withdrawal) -> std::optional<PrintLogin> {
        if (guarded && !guard) return std::nullopt;
        return AskPrintLogin(dialogs, printer, user, lastRefused, withdrawal);
    };
}

std::optional<PrintLogin> AskPrintLogin(DialogService& dialogs, const QString& printer, const QString& user,
                                        bool lastRefused, const QuestionWithdrawal& withdrawal) {
    QString content = T(AppTexts::PrintLoginContent);
    if (lastRefused) content.prepend(T(AppTexts::PrintLoginRefused) + QLatin1Char(' '));
    ++LoginBoxesOpen();
    std::optional<PrintLogin> login = dialogs.AskLogin(T(AppTexts::PrintLoginAsked).arg(printer),
                                                       T(AppTexts::QuestionTitle), content, user, withdrawal);
    --LoginBoxesOpen();
    AskWaitingLogins();
    return login;
}

PrintJob::PrintJob(QPrinter& printer, PrintQueue& queue)
    : m_printer(printer), m_queue(queue), m_file(printer.outputFileName()), m_logins(CurrentPrintLogins()) {
    if (!m_file.isEmpty()) {
        m_refusal = WriteRefusal(m_file);
        if (!m_refusal.isEmpty()) {
            m_failed = PrintFailurePoint::Start;
            return;
        }
    } else if (const std::optional<int> accepting = m_queue.Accepting(printer, m_logins.get())) {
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
    EndPrintLogins(m_logins);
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
    if (m_logins) handOver->Print = m_logins->Take();
    handOver->Task = PrintTask<HandOverOutcome>::Start(
        [handOver, call = m_queue.HandOverTo(m_printer)](HandOverStop& stop) {
            return call(*handOver->Document, stop, *handOver);
        },
        true);
    if (!handOver->Task) return Outcome::Failure(PrintFailureText(printer, PrintFailurePoint::End, SaveReason(EAGAIN)));
    handOver->Task->WhenDone([weak = std::weak_ptr<PrintHandOver>(handOver)](const HandOverOutcome& outcome) {
        const std::shared_ptr<PrintHandOver> self = weak.lock();
        if (!self) return;
        std::erase(UnderWay(), self);
        // A question about the prints under way no longer stands once the last ended: it goes
        // before this one is told.
        if (UnderWay().empty())
            for (PrintHandOverQuestion* question : OpenQuestions()) question->Withdrawal().Withdraw();
        if (self->Answered) self->Answered(outcome);
    });
    UnderWay().push_back(handOver);
    return PrintEnd(handOver);
}

bool PrintsHandedOver() { return !UnderWay().empty(); }

PrintHandOverQuestion::PrintHandOverQuestion() { OpenQuestions().push_back(this); }

PrintHandOverQuestion::~PrintHandOverQuestion() {
    std::erase(OpenQuestions(), this);
    AskWaitingLogins();
}

void GiveUpPrintHandOvers() {
    for (const std::shared_ptr<PrintHandOver>& handOver : UnderWay()) {
        handOver->Task->Stop().Set();
        if (handOver->OpenLogin) handOver->OpenLogin->Withdraw();
    }
}

void WaitForPrintHandOvers(std::chrono::milliseconds bound) {
    GiveUpPrintHandOvers();
    const auto until = std::chrono::steady_clock::now() + bound;
    for (const std::shared_ptr<PrintHandOver>& handOver : UnderWay()) handOver->Task->WaitUntil(until);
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
    end.WhenKnown(
        context, dialogs,
        [&dialogs, notPrinted = notPrinted(), status, then = std::move(then), printed](const PrintEnd::Told& told) {
            *printed = TellPrint(dialogs, notPrinted, told, status);
            if (*printed) status(T(AppTexts::PrintingDone));
            if (then) then(*printed);
        });
    return end.Known() && *printed;
}
