#pragma once

#include <QString>

#include <chrono>
#include <optional>

class MemoryFile;
class QPrinter;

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
    // Hands `document`, whole, to the queue `printer` prints on, with the settings Qt's own engine
    // would give it; the print system's answer.
    virtual int Submit(const QPrinter& printer, const MemoryFile& document) = 0;
};

// How long the window waits for the print server to answer one question, or to go on taking a
// document.
inline constexpr std::chrono::milliseconds kPrintServerWait{5000};

// CUPS, through which Qt prints on a queue. A question waits for the server no longer than `wait`:
// past it, the server is told as not answering and the window goes on (the question ends on its
// own thread at its next wait, and the program joins such threads before it ends). A document is
// handed over as long as the server takes some of it within `wait`.
class CupsPrintQueue final : public PrintQueue {
public:
    explicit CupsPrintQueue(std::chrono::milliseconds wait = kPrintServerWait) : m_wait(wait) {}
    bool ServerAnswers() override;
    std::optional<int> Accepting(const QPrinter& printer) override;
    int Submit(const QPrinter& printer, const MemoryFile& document) override;
    // The same for the queue named `queue` ("name" or "name/instance"; empty for the default one),
    // asked of the server this thread's CUPS settings name.
    int QueueAccepting(const QString& queue);

private:
    std::chrono::milliseconds m_wait;
};

// The one the program prints through.
PrintQueue& SystemPrintQueue();
