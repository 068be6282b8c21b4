#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class MemoryFile;
class QPrinter;

// How a hand-over is given up from another thread: once set, it hands over no more, and the
// connection it waits on is broken off, so that it does not wait out an answer that no longer
// matters (a document sitting whole in the connection's buffers would otherwise go on to print).
class HandOverStop {
public:
    explicit operator bool() const { return m_set; }
    void Set();
    // The connection the hand-over waits on from now on, broken off once set; false when already
    // set. Forget() before the connection is closed: its number may be given to another.
    bool Watch(int fd);
    void Forget();

private:
    std::atomic<bool> m_set{false};
    std::mutex m_lock;
    int m_fd = -1;
};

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
    // to this print system (a file, or a printer that paints elsewhere).
    virtual std::optional<int> Accepting(const QPrinter& printer) = 0;
    // What hands a document, whole, to the queue `printer` prints on, with the settings Qt's own
    // engine would give it: everything it needs of the printer is read here, on the window's
    // thread, and it may run on another. It gives the print system's answer, or
    // IppStatus::SentOutcomeUnknown. Once `stop` is set it hands over no more, and a job it made is
    // cancelled.
    using HandOver = std::function<int(const MemoryFile& document, HandOverStop& stop)>;
    virtual HandOver HandOverTo(const QPrinter& printer) = 0;
    // The same, at once on the calling thread.
    int Submit(const QPrinter& printer, const MemoryFile& document) {
        HandOverStop stop;
        return HandOverTo(printer)(document, stop);
    }
};

// How long the window waits for the print server to answer one question, or to go on taking a
// document.
inline constexpr std::chrono::milliseconds kPrintServerWait{5000};

// CUPS, through which Qt prints on a queue. A question waits for the server no longer than `wait`:
// past it, the server is told as not answering and the window goes on (the question ends on its
// own thread at its next wait; one still waiting as the program ends does not hold it). A
// document is handed over as long as the server takes some of it within `wait`.
class CupsPrintQueue final : public PrintQueue {
public:
    explicit CupsPrintQueue(std::chrono::milliseconds wait = kPrintServerWait) : m_wait(wait) {}
    bool ServerAnswers() override;
    std::optional<int> Accepting(const QPrinter& printer) override;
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
