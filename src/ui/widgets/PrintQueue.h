#pragma once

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
    virtual int JobAnswer() = 0;
};

// CUPS, through which Qt prints on a queue.
PrintQueue& SystemPrintQueue();
