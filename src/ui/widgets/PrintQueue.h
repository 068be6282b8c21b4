#pragma once

#include "app/PrintFailure.h"
#include "app/PrintLogin.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class MemoryFile;
class QPrinter;

// How a hand-over is given up from another thread: once set, it hands over no more, the connection
// it waits on is broken off, so that it does not wait out an answer that no longer matters (a
// document sitting whole in the connection's buffers would otherwise go on to print), and what it
// waits for from the window's thread is no longer waited for.
class HandOverStop {
public:
    explicit operator bool() const { return m_set; }
    void Set();
    // The connection the hand-over waits on from now on, broken off once set; false when already
    // set. Forget() before the connection is closed or made again: its number may be given to
    // another.
    bool Watch(int fd);
    void Forget();
    // Waits, with no bound, until `ready` (read under the stop's lock) holds or the stop is set:
    // false once set.
    bool WaitFor(const std::function<bool()>& ready);
    // Makes `change` under the stop's lock, and wakes WaitFor.
    void Notify(const std::function<void()>& change);

private:
    std::atomic<bool> m_set{false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_fd = -1;
};

// What a print knows of its server's login as one of its questions starts: the login typed for the
// print, given where the server asks it without asking again, or that the user declined it, for the
// whole print.
struct KnownLogin {
    std::optional<PrintLogin> Typed;
    bool Declined = false;
};

// Where a hand-over gets the login a print server asks for, from its own thread: the user is asked
// on the window's thread while it waits, as long as it takes, unless `stop` is set meanwhile.
class LoginSource {
public:
    virtual ~LoginSource() = default;
    // None when the user declined, nobody can be asked, or the hand-over was given up. `user`: the
    // name proposed; `lastRefused`: the server refused the last login given.
    virtual std::optional<PrintLogin> Login(const QString& user, bool lastRefused, HandOverStop& stop) = 0;
    // What the print knew as the hand-over started, taken once, on the hand-over's thread.
    virtual KnownLogin Known() { return {}; }
};

// Nobody to ask: every login is declined.
class NoLogins final : public LoginSource {
public:
    std::optional<PrintLogin> Login(const QString&, bool, HandOverStop&) override { return std::nullopt; }
};

// The login a print server asks for during one print, as the window's thread keeps it, from the
// print's first question to its hand-over: Qt's printer and print dialog ask the server on the
// window's thread, the check before drawing off it, then the hand-over. The user is asked in the
// program's box, on the window's thread, where the server first asks about a queue; that login is
// given wherever the server asks it during the print, and asked anew only once the server refused
// it. Declined, it is declined for the rest of the print. Used on the window's thread only.
class PrintLogins {
public:
    // Asks the user for the login of the queue `printer`, `user` proposed; `lastRefused`: the server
    // refused the last one. None when declined.
    using Ask = std::function<std::optional<PrintLogin>(const QString& printer, const QString& user, bool lastRefused)>;
    explicit PrintLogins(Ask ask) : m_ask(std::move(ask)) {}
    bool Typed() const { return m_typed.has_value(); }
    bool Declined() const { return m_declined; }
    // A copy of what a question of the print starts with.
    KnownLogin Known() const;
    // What the hand-over starts with, none left here.
    KnownLogin Take();
    // The user asked for a login: false when declined, or not asked (declined before, or the box
    // already open, as a question asked from within it).
    bool AskUser(const QString& printer, bool lastRefused);

private:
    Ask m_ask;
    std::optional<PrintLogin> m_typed;
    bool m_declined = false;
    bool m_asking = false;
};

// A print begins, on the window's thread, before it makes its printer: its logins are asked through
// `ask` (see PrintLogins). From then on a login the server asks of the window's thread is asked in
// the program's box, never in Qt's.
void BeginPrintLogins(PrintLogins::Ask ask);
// The logins of the print begun, none when it ended or none began.
std::shared_ptr<PrintLogins> CurrentPrintLogins();
// The print whose logins are `logins` ended, or its job was made: its logins are no longer kept on
// the window's thread.
void EndPrintLogins(const std::shared_ptr<PrintLogins>& logins);

// The print system, as a print asks it; its answers are IPP status codes (see IppStatus). A job for
// a print queue asks whether the queue takes jobs before it starts; its document is made in memory
// meanwhile, then handed to the queue once known whole, and the queue's answer to it is read.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;
    // Whether the print server answers a question: false for one that took the connection, or could
    // not be reached, and said nothing within the wait. Where nothing listens there is no server to
    // wait for: true.
    virtual bool ServerAnswers() = 0;
    // Whether the queue `printer` prints on takes jobs now; none when the printer's job does not go
    // to this print system (a file, or a printer that paints elsewhere). A login the server asks for
    // comes from `logins` (none: refused).
    virtual std::optional<int> Accepting(const QPrinter& printer, PrintLogins* logins = nullptr) = 0;
    // What hands a document, whole, to the queue `printer` prints on, with the settings Qt's own
    // engine would give it: everything it needs of the printer is read here, on the window's
    // thread, and it may run on another. It gives what became of the document. Once `stop` is set
    // it hands over no more, and a job it made is cancelled. A login the server asks for comes
    // from `logins`.
    using HandOver =
        std::function<HandOverOutcome(const MemoryFile& document, HandOverStop& stop, LoginSource& logins)>;
    virtual HandOver HandOverTo(const QPrinter& printer) = 0;
    // The same, at once on the calling thread, with nobody to ask for a login.
    HandOverOutcome Submit(const QPrinter& printer, const MemoryFile& document) {
        HandOverStop stop;
        NoLogins none;
        return HandOverTo(printer)(document, stop, none);
    }
};

// How long the window waits for the print server to answer one question, or to go on taking a
// document.
inline constexpr std::chrono::milliseconds kPrintServerWait{5000};

// CUPS, through which Qt prints on a queue. A question waits for the server no longer than `wait`:
// past it, the server is told as not answering and the window goes on (the question ends on its
// own thread at its next wait; one still waiting as the program ends does not hold it). A
// document is handed over as long as the server takes some of it within `wait`; the user typing a
// login the server asked for is not waited for within it: a question before drawing that wants
// one the user has not typed yet ends, the user is asked, and it is asked again.
class CupsPrintQueue final : public PrintQueue {
public:
    explicit CupsPrintQueue(std::chrono::milliseconds wait = kPrintServerWait) : m_wait(wait) {}
    bool ServerAnswers() override;
    std::optional<int> Accepting(const QPrinter& printer, PrintLogins* logins = nullptr) override;
    HandOver HandOverTo(const QPrinter& printer) override;
    // The same for the queue named `queue` ("name" or "name/instance"; empty for the default one),
    // asked of the server this thread's CUPS settings name.
    int QueueAccepting(const QString& queue);

private:
    std::chrono::milliseconds m_wait;
};

// The one the program prints through.
PrintQueue& SystemPrintQueue();

// Runs `body` on a thread of the print system's questions, which the program does not wait for as
// it ends; false when no thread could be had.
bool RunOffTheWindow(std::function<void()> body);
// Runs `call` on the window's thread, after what it is doing now, in the order posted.
void PostToWindow(std::function<void()> call);

// Work on a thread of the print system's questions, and what the window's thread knows of it: its
// result, waited for within a bound or told on the window's thread once it came, and its stop. The
// thread holds the task while it runs.
template <typename Result>
class PrintTask {
public:
    using Body = std::function<Result(HandOverStop& stop)>;
    // None when no thread could be had. With `told`, its result is told on the window's thread (see
    // WhenDone); else it is only waited for.
    static std::shared_ptr<PrintTask> Start(Body body, bool told = false) {
        auto task = std::make_shared<PrintTask>();
        const bool started = RunOffTheWindow([task, told, body = std::move(body)] {
            const Result result = body(task->m_stop);
            {
                const std::lock_guard hold(task->m_lock);
                task->m_result = result;
            }
            task->m_ended.notify_all();
            if (!told || task->m_stop) return;
            PostToWindow([task, result] {
                if (!task->m_stop && task->m_done) task->m_done(result);
            });
        });
        return started ? task : nullptr;
    }
    HandOverStop& Stop() { return m_stop; }
    // Its result, once it came before `deadline`; none past it.
    std::optional<Result> WaitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock hold(m_lock);
        m_ended.wait_until(hold, deadline, [this] { return m_result.has_value(); });
        return m_result;
    }
    // `done` gets the result on the window's thread once it came, unless the stop is set first.
    // Set on the window's thread, before the result can come there.
    void WhenDone(std::function<void(const Result&)> done) { m_done = std::move(done); }

private:
    HandOverStop m_stop;
    std::mutex m_lock;
    std::condition_variable m_ended;
    std::optional<Result> m_result;
    std::function<void(const Result&)> m_done;  // on the window's thread only
};
