#include "widgets/PrintQueue.h"

#include "app/MemoryFile.h"
#include "app/PrintFailure.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// CUPS would ask a password of a thread of its own on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

void UseServer(const PrintServer& server) {
    cupsSetServer(server.Host.constData());
    ippSetPort(server.Port);
    cupsSetEncryption(server.Encryption);
    cupsSetPasswordCB2(NoPassword, nullptr);
}

// Asked by CUPS once a wait is over: give up. Without it, some versions of libcups go on trying a
// write the server does not take.
int GiveUp(http_t*, void*) { return 0; }

// A connection whose every wait gives up past `msec` without a byte, reading or writing.
http_t* Connect(const PrintServer& server, int connectMsec, int msec) {
    http_t* http = httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, server.Encryption, 1,
                                connectMsec, nullptr);
    if (http) httpSetTimeout(http, msec / 1000.0, GiveUp, nullptr);
    return http;
}

// Whether the last request on `http` went unanswered for want of the server's answer in time.
bool TimedOut(http_t* http) {
    const int error = httpError(http);
    return error == ETIMEDOUT || error == EWOULDBLOCK || error == EAGAIN;
}

void AddQueueUri(ipp_t* request, const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
}

// Whether the server answers at all (a refusal is an answer), asked on the thread it runs on. A
// server out of reach is given up later than the window gives up its answer.
int AskServer(const PrintServer& server, int msec) {
    UseServer(server);
    http_t* http = Connect(server, 2 * msec, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippDelete(cupsDoRequest(http, request, "/"));
    httpClose(http);
    return cupsLastError();
}

// Whether the queue takes jobs, asked on the thread it runs on: the one attribute, on the
// connection whose waits give up. CUPS's own look-up of a queue would go on, past a silent server,
// to ask for the default queue on a connection of its own, which waits a minute at a time.
int AskQueue(const PrintServer& server, const QByteArray& queue, const QByteArray& instance, int msec) {
    UseServer(server);
    http_t* http = Connect(server, msec, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    ipp_t* request = ippNewRequest(queue.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
    if (!queue.isEmpty()) AddQueueUri(request, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = cupsDoRequest(http, request, "/");
    int status = cupsLastError();
    bool refuses = false;
    if (response) {
        ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        refuses = accepting && !ippGetBoolean(accepting, 0);
        ippDelete(response);
        if (status == IPP_STATUS_ERROR_NOT_FOUND && !queue.isEmpty()) {
            // Not one of the server's queues: maybe a printer of the network, of which CUPS makes a
            // queue once a job goes to it (Qt lists them). CUPS looks for it, the server having answered.
            if (cups_dest_t* dest =
                    cupsGetNamedDest(http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData())) {
                const char* taking = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
                refuses = taking && std::strcmp(taking, "false") == 0;
                status = IPP_STATUS_OK;
                cupsFreeDests(1, dest);
            }
        }
    } else if (status == IPP_STATUS_ERROR_INTERNAL) {
        // No answer: the connection broke, or the server kept silent.
        status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    }
    httpClose(http);
    if (!IppStatus::Done(status)) return status;
    return refuses ? IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS : IPP_STATUS_OK;
}

// The threads the questions run on. One whose answer nobody waits for any more ends at its next
// wait given up; those left are joined as the program ends, so that none outlives it.
class QuestionThreads {
public:
    QuestionThreads() = default;
    QuestionThreads(const QuestionThreads&) = delete;
    QuestionThreads& operator=(const QuestionThreads&) = delete;
    ~QuestionThreads() {
        const std::lock_guard hold(m_lock);
        for (Running& running : m_running) running.Thread.join();
    }
    // False when no thread could be had.
    bool Start(std::function<void()> body) {
        const std::lock_guard hold(m_lock);
        std::erase_if(m_running, [](Running& running) {
            if (!*running.Ended) return false;
            running.Thread.join();
            return true;
        });
        try {
            m_running.reserve(m_running.size() + 1);
            auto ended = std::make_shared<std::atomic<bool>>(false);
            m_running.push_back({std::thread([body = std::move(body), ended] {
                                     body();
                                     *ended = true;
                                 }),
                                 ended});
        } catch (const std::system_error&) {
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

private:
    struct Running {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Ended;
    };
    std::mutex m_lock;
    std::vector<Running> m_running;
};

QuestionThreads& Questions() {
    static QuestionThreads threads;
    return threads;
}

// `ask` run on a thread of its own, waited for no longer than `wait`: a server that took the
// connection and never answers would otherwise hold the window for minutes. None past the wait.
std::optional<int> WithinWait(std::function<int()> ask, std::chrono::milliseconds wait) {
    struct Answer {
        std::mutex Lock;
        std::condition_variable Given;
        std::optional<int> Status;
    };
    const auto answer = std::make_shared<Answer>();
    if (!Questions().Start([answer, ask = std::move(ask)] {
            const int status = ask();
            const std::lock_guard hold(answer->Lock);
            answer->Status = status;
            answer->Given.notify_one();
        }))
        return std::nullopt;
    std::unique_lock hold(answer->Lock);
    if (!answer->Given.wait_for(hold, wait, [&answer] { return answer->Status.has_value(); })) return std::nullopt;
    return answer->Status;
}

// Qt's engine for a queue keeps the options its dialog sets under this key of its own.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// What Qt's own engine for a queue gives CUPS with a job as painting ends: the queue without its
// instance, the document's name, the paper, the copies, the sides, the orientation and the
// options its dialog set.
struct JobSettings {
    QByteArray Queue;
    QByteArray Title;
    std::vector<std::pair<QByteArray, QByteArray>> Options;
};

JobSettings SettingsOf(const QPrinter& printer) {
    JobSettings job{
        printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit(), printer.docName().toLocal8Bit(), {}};
    auto& options = job.Options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toLocal8Bit());
    const int copies = printer.copyCount();
    if (copies > 1) options.emplace_back("copies", QByteArray::number(copies));
    if (copies > 1 && printer.collateCopies()) options.emplace_back("Collate", "True");
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    }
    if (!portrait) options.emplace_back("landscape", "");
    const QStringList set = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < set.size(); i += 2)
        options.emplace_back(set[i].toLocal8Bit(), set[i + 1].toLocal8Bit());
    return job;
}

// Hands the document to the queue as CUPS hands a file (a job, then its document; the job
// cancelled when its document was not taken), on the calling thread, whose user and way of asking
// a password Qt set. The document goes with its length, so that the server takes it whole or not
// at all; each wait gives up past `msec` without a byte.
int HandOver(const PrintServer& server, const JobSettings& job, const MemoryFile& document, int msec) {
    http_t* http = Connect(server, msec, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : job.Options)
        options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const int id =
        cupsCreateJob(http, job.Queue.constData(), job.Title.constData(), int(options.size()), options.data());
    int status = cupsLastError();
    if (id > 0) {
        const char* format = cupsGetOption("raw", int(options.size()), options.data())
                                 ? CUPS_FORMAT_RAW
                                 : cupsGetOption("document-format", int(options.size()), options.data());
        ipp_t* request = ippNewRequest(IPP_OP_SEND_DOCUMENT);
        AddQueueUri(request, job.Queue);
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        if (!job.Title.isEmpty())
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, job.Title.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     format ? format : CUPS_FORMAT_AUTO);
        ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
        const QByteArray resource = "/printers/" + job.Queue;
        const qint64 size = document.Size();
        // The length is the request's and the document's.
        bool sent = cupsSendRequest(http, request, resource.constData(), ippLength(request) + size_t(size)) ==
                    HTTP_STATUS_CONTINUE;
        ippDelete(request);
        constexpr qint64 kPiece = 1 << 20;
        for (qint64 at = 0; sent && at < size; at += kPiece) {
            const QByteArray piece = document.Read(at, std::min(kPiece, size - at));
            sent = piece.size() == std::min(kPiece, size - at) &&
                   cupsWriteRequestData(http, piece.constData(), size_t(piece.size())) == HTTP_STATUS_CONTINUE;
        }
        if (sent) ippDelete(cupsGetResponse(http, resource.constData()));
        status = cupsLastError();
        if (sent && IppStatus::Done(status)) {
            httpClose(http);
            return status;
        }
        if (!sent && IppStatus::Done(status)) status = IPP_STATUS_ERROR_INTERNAL;
    } else if (IppStatus::Done(status)) {
        status = IPP_STATUS_ERROR_INTERNAL;
    }
    const bool silent = TimedOut(http);
    httpClose(http);
    if (silent) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    if (id > 0) {
        // A request cut short leaves its connection unusable: the job is cancelled on another.
        if (http_t* again = Connect(server, msec, msec)) {
            cupsCancelJob2(again, job.Queue.constData(), id, 0);
            httpClose(again);
        }
    }
    return status;
}

}  // namespace

bool CupsPrintQueue::ServerAnswers() {
    const int msec = int(m_wait.count());
    return WithinWait([server = ThisThreadsServer(), msec] { return AskServer(server, msec); }, m_wait).has_value();
}

std::optional<int> CupsPrintQueue::Accepting(const QPrinter& printer) {
    // Qt's own engine for a queue is a PDF engine whose file goes to CUPS when painting ends.
    const QPaintEngine* engine = printer.paintEngine();
    if (!printer.outputFileName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat || !engine ||
        engine->type() != QPaintEngine::Pdf)
        return std::nullopt;
    return QueueAccepting(printer.printerName());
}

int CupsPrintQueue::Submit(const QPrinter& printer, const MemoryFile& document) {
    const QString queue = printer.printerName();
    // Qt's engine prints nothing without a queue's name.
    if (queue.isEmpty()) return IPP_STATUS_ERROR_NOT_FOUND;
    // Asked first within the wait, before anything is handed over: a server gone or silent since
    // the job began is told as not answering (CUPS's own look-up of the queue, as it makes the job,
    // would go on past a silent server to a connection of its own), a queue that stopped taking
    // jobs as refusing.
    const int accepting = QueueAccepting(queue);
    if (accepting != IPP_STATUS_OK) return accepting;
    const int answer = HandOver(ThisThreadsServer(), SettingsOf(printer), document, int(m_wait.count()));
    if (IppStatus::Done(answer) || answer == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return answer;
    // A document not taken for a broken connection: a server gone meanwhile is told as not
    // answering, whatever CUPS made of it.
    const int server = QueueAccepting(queue);
    return server == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? server : answer;
}

int CupsPrintQueue::QueueAccepting(const QString& queue) {
    // A queue's instance follows its name after a slash.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const int msec = int(m_wait.count());
    return WithinWait(
               [server = ThisThreadsServer(), name, instance, msec] { return AskQueue(server, name, instance, msec); },
               m_wait)
        .value_or(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
}

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}
