#include "widgets/PrintQueue.h"

#include "app/PrintFailure.h"

#include <QPaintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <cstring>

namespace {

class CupsPrintQueue final : public PrintQueue {
public:
    std::optional<int> Accepting(const QPrinter& printer) override {
        // Qt's own engine for a queue is a PDF engine whose file goes to CUPS when painting ends.
        const QPaintEngine* engine = printer.paintEngine();
        if (!printer.outputFileName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat || !engine ||
            engine->type() != QPaintEngine::Pdf)
            return std::nullopt;
        // A queue's instance follows its name after a slash.
        const QString name = printer.printerName();
        const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
        const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : queue.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData());
        if (!dest) {
            const int status = cupsLastError();
            return status >= IppStatus::Ok && status < 0x0100 ? IppStatus::NotFound : status;
        }
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
        cupsFreeDests(1, dest);
        return refuses ? IppStatus::NotAcceptingJobs : IppStatus::Ok;
    }

    // The last answer CUPS had on this thread: Qt's engine submits the job and asks nothing after.
    int JobAnswer() override { return cupsLastError(); }
};

}  // namespace

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}
