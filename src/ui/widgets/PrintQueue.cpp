#include "widgets/PrintQueue.h"

#include "app/PrintFailure.h"

#include <QByteArray>
#include <QPaintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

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

// The server a question goes to. CUPS keeps it per thread: the thread that asks takes the asking
// thread's.
struct PrintServer {
    QByteArray Host;  // a name, an address or a local socket's path
    int Port;
    http_encryption_t Encryption;
};

PrintServer ThisThreadsServer() { return {QByteArray(cupsServer()), ippPort(), cupsEncryption()}; }

http_t* Connect(const PrintServer& server, int msec) {
    return httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, server.Encryption, 1, msec, nullptr);
}

// Whether the queue takes jobs, asked on the thread it runs on.
int AskQueue(const PrintServer& server, const QByteArray& queue, const QByteArray& instance, int msec) {
    cupsSetServer(server.Host.constData());
    ippSetPort(server.Port);
    cupsSetEncryption(server.Encryption);
    http_t* http = Connect(server, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    // Each wait gives up too, so that a question nobody waits for any more ends.
    httpSetTimeout(http, 2 * msec / 1000.0, nullptr, nullptr);
    cups_dest_t* dest = cupsGetNamedDest(http, queue.isEmpty() ? nullptr : queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    httpClose(http);
    if (!dest) {
        // A queue not found may be a server stopped meanwhile.
        http_t* again = Connect(server, msec);
        if (!again) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        httpClose(again);
        return IPP_STATUS_ERROR_NOT_FOUND;
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return refuses ? IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS : IPP_STATUS_OK;
}

// `ask` run on a thread of its own, waited for no longer than `wait`: a server that took the
// connection and never answers would otherwise hold the window for minutes.
int WithinWait(std::function<int()> ask, std::chrono::milliseconds wait) {
    struct Answer {
        std::mutex Lock;
        std::condition_variable Given;
        std::optional<int> Status;
    };
    const auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, ask = std::move(ask)] {
            const int status = ask();
            const std::lock_guard hold(answer->Lock);
            answer->Status = status;
            answer->Given.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    }
    std::unique_lock hold(answer->Lock);
    if (!answer->Given.wait_for(hold, wait, [&answer] { return answer->Status.has_value(); }))
        return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    return *answer->Status;
}

}  // namespace

std::optional<int> CupsPrintQueue::Accepting(const QPrinter& printer) {
    // Qt's own engine for a queue is a PDF engine whose file goes to CUPS when painting ends.
    const QPaintEngine* engine = printer.paintEngine();
    if (!printer.outputFileName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat || !engine ||
        engine->type() != QPaintEngine::Pdf)
        return std::nullopt;
    return QueueAccepting(printer.printerName());
}

int CupsPrintQueue::JobAnswer(const QPrinter& printer) { return JobAnswerFor(printer.printerName()); }

int CupsPrintQueue::QueueAccepting(const QString& queue) {
    // A queue's instance follows its name after a slash.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const int msec = int(m_wait.count());
    return WithinWait(
        [server = ThisThreadsServer(), name, instance, msec] { return AskQueue(server, name, instance, msec); },
        m_wait);
}

int CupsPrintQueue::JobAnswerFor(const QString& queue) {
    // The last answer CUPS had on this thread: Qt's engine submits the job and asks nothing after.
    const int answer = cupsLastError();
    if (IppStatus::Done(answer)) return answer;
    const int server = QueueAccepting(queue);
    return server == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? server : answer;
}

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}
