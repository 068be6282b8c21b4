#include "widgets/PrintQueue.h"

#include "app/PrintFailure.h"

#include <QPaintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <cstring>

// The core names the print system's answers without its header: they are CUPS's own.
static_assert(IppStatus::Ok == IPP_STATUS_OK);
static_assert(IppStatus::Forbidden == IPP_STATUS_ERROR_FORBIDDEN);
static_assert(IppStatus::NotAuthenticated == IPP_STATUS_ERROR_NOT_AUTHENTICATED);
static_assert(IppStatus::NotAuthorized == IPP_STATUS_ERROR_NOT_AUTHORIZED);
static_assert(IppStatus::NotFound == IPP_STATUS_ERROR_NOT_FOUND);
static_assert(IppStatus::Gone == IPP_STATUS_ERROR_GONE);
static_assert(IppStatus::ServiceUnavailable == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
static_assert(IppStatus::NotAcceptingJobs == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
static_assert(IppStatus::AuthenticationCanceled == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED);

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
        if (!dest) return ServerAnswers() ? IppStatus::NotFound : IppStatus::ServiceUnavailable;
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
        cupsFreeDests(1, dest);
        return refuses ? IppStatus::NotAcceptingJobs : IppStatus::Ok;
    }

    // The last answer CUPS had on this thread: Qt's engine submits the job and asks nothing after.
    int JobAnswer() override { return cupsLastError(); }

private:
    // Whether the print server can be reached at all: a queue not found may be a server stopped.
    static bool ServerAnswers() {
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
        if (!http) return false;
        httpClose(http);
        return true;
    }
};

}  // namespace

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}
