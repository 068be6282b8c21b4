#pragma once

#include <QString>

#include <chrono>
#include <optional>

class QPrinter;

// The print system, as a print job asks it; its answers are IPP status codes (see IppStatus).
// Qt hands a job to its print queue once painting ends and keeps the answer to itself, so the job
// asks the queue whether it takes jobs before it starts, and reads the answer once painting ended.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;
    // Whether the queue `printer` prints on takes jobs now; none when the printer's job does not go
    // to this print system (a file, or a printer that paints elsewhere).
    virtual std::optional<int> Accepting(const QPrinter& printer) = 0;
    // The answer to the job handed over as painting ended, asked right after on the thread that
    // ended it.
    virtual int JobAnswer(const QPrinter& printer) = 0;
};

// How long the window waits for the print server to answer one question.
inline constexpr std::chrono::milliseconds kPrintServerWait{5000};

// CUPS, through which Qt prints on a queue. A question waits for the server no longer than
// `wait`: past it, the server is told as not answering and the window goes on (the question ends
// on its own thread when CUPS gives up).
class CupsPrintQueue final : public PrintQueue {
public:
    explicit CupsPrintQueue(std::chrono::milliseconds wait = kPrintServerWait) : m_wait(wait) {}
    std::optional<int> Accepting(const QPrinter& printer) override;
    int JobAnswer(const QPrinter& printer) override;
    // The same for the queue named `queue` ("name" or "name/instance"; empty for the default one),
    // asked of the server this thread's CUPS settings name.
    int QueueAccepting(const QString& queue);
    // A job not taken is followed by the question asked before the job: a server gone meanwhile is
    // told as not answering, whatever CUPS made of it.
    int JobAnswerFor(const QString& queue);

private:
    std::chrono::milliseconds m_wait;
};

// The one the program prints through.
PrintQueue& SystemPrintQueue();
