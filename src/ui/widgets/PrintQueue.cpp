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
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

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
static_assert(IppStatus::RequestTooLarge == IPP_STATUS_ERROR_REQUEST_ENTITY);
static_assert(IppStatus::RequestValue == IPP_STATUS_ERROR_REQUEST_VALUE);
static_assert(IppStatus::SentOutcomeUnknown > IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED);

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

// What a hand-over's connection has seen of the server taking its bytes.
struct Progress {
    const HandOverStop* Stop = nullptr;
    int Queued = -1;  // bytes sent and not yet taken by the server, at the last wait given up
};

// Asked by CUPS once a wait is over: give up, unless the server took some of what was sent
// meanwhile (a slow but steady server is still reading a document the system already holds for it)
// and the hand-over was not given up. Without it, some versions of libcups go on trying a write the
// server does not take.
int KeepWaiting(http_t* http, void* data) {
    auto* progress = static_cast<Progress*>(data);
    if (!progress || (progress->Stop && *progress->Stop)) return 0;
    int queued = 0;
    if (::ioctl(httpGetFd(http), SIOCOUTQ, &queued) != 0) return 0;
    // The last bytes taken within this wait count too: the server is given a whole wait from then
    // to answer, as long as it reads what it holds.
    const bool taken = progress->Queued < 0 ? queued > 0 : queued < progress->Queued;
    progress->Queued = queued;
    return taken ? 1 : 0;
}

// A connection whose every wait gives up past `msec` without a byte, reading or writing (the
// server taking bytes already sent counts as one, with `progress`).
http_t* Connect(const PrintServer& server, int connectMsec, int msec, Progress* progress = nullptr) {
    http_t* http = httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, server.Encryption, 1,
                                connectMsec, nullptr);
    if (http) httpSetTimeout(http, msec / 1000.0, KeepWaiting, progress);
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

// The threads the questions and hand-overs run on. One whose answer nobody waits for any more
// ends at its next wait given up. As the program ends, those ended are joined and the others let
// go: one may wait in libcups on a connection of its own, a minute at a time, and what it shares
// is kept alive by the thread itself.
class QuestionThreads {
public:
    QuestionThreads() = default;
    QuestionThreads(const QuestionThreads&) = delete;
    QuestionThreads& operator=(const QuestionThreads&) = delete;
    ~QuestionThreads() {
        const std::lock_guard hold(m_lock);
        for (Running& running : m_running) {
            if (*running.Ended) running.Thread.join();
            else running.Thread.detach();
        }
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

// Qt's engine for a queue keeps the options its dialog sets under this key of its own. The key is
// private to Qt, not part of its interface: a later Qt may change it, and the dialog's options
// would then no longer reach the job.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// What Qt's own engine for a queue gives CUPS with a job as painting ends: the queue (its instance
// apart), the document's name, the paper, the copies, the sides, the orientation and the options
// its dialog set.
struct JobSettings {
    QByteArray Queue;
    QByteArray Instance;
    QByteArray Title;
    QByteArray User;  // CUPS keeps it per thread, as Qt set it on the window's
    std::vector<std::pair<QByteArray, QByteArray>> Options;
};

JobSettings SettingsOf(const QPrinter& printer) {
    const QString name = printer.printerName();
    JobSettings job{name.section(QLatin1Char('/'), 0, 0).toLocal8Bit(),
                    name.section(QLatin1Char('/'), 1).toLocal8Bit(),
                    printer.docName().toLocal8Bit(),
                    QByteArray(cupsUser()),
                    {}};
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
    // Its IPP value: CUPS reads an empty "landscape" as false.
    options.emplace_back("orientation-requested", portrait ? "3" : "4");
    const QStringList set = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < set.size(); i += 2)
        options.emplace_back(set[i].toLocal8Bit(), set[i + 1].toLocal8Bit());
    return job;
}

// What a request whose answer did not come is told as: a server silent past the wait as not
// answering, else `status` when it says a failure (CUPS's own, or one the server gave), else a
// failure of the server.
int Unanswered(http_t* http, int status) {
    if (TimedOut(http)) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    return IppStatus::Done(status) ? IPP_STATUS_ERROR_INTERNAL : status;
}

// The job made on the queue as CUPS makes one, on `http`: its number, else 0 and why in `status`.
int CreateJob(http_t* http, const JobSettings& job, std::vector<cups_option_t>& options, int& status) {
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    AddQueueUri(request, job.Queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, job.User.constData());
    if (!job.Title.isEmpty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.Title.constData());
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cupsEncodeOptions2(request, int(options.size()), options.data(), group);
    ipp_t* answer = cupsDoRequest(http, request, ("/printers/" + job.Queue).constData());
    if (!answer) {
        status = Unanswered(http, cupsLastError());
        return 0;
    }
    status = ippGetStatusCode(answer);
    ipp_attribute_t* made = ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER);
    const int id = IppStatus::Done(status) && made ? ippGetInteger(made, 0) : 0;
    ippDelete(answer);
    if (id <= 0 && IppStatus::Done(status)) status = IPP_STATUS_ERROR_INTERNAL;
    return id;
}

// A printer of the network that Qt lists and the server has no queue for yet: CUPS makes it one, as
// its own making of a job would, under the printer's name. Asked on the thread it runs on: the
// look-up and the making wait for the server on connections of CUPS's own, a minute at a time.
int MakeNetworkQueue(const PrintServer& server, const QByteArray& queue, const QByteArray& instance, int msec) {
    UseServer(server);
    http_t* http = Connect(server, msec, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    int status = IPP_STATUS_ERROR_NOT_FOUND;
    if (cups_dest_t* dest =
            cupsGetNamedDest(http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData())) {
        if (cups_dinfo_t* info = cupsCopyDestInfo(http, dest)) {
            status = IPP_STATUS_OK;
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(1, dest);
    }
    httpClose(http);
    return status;
}

// SendDocument's own answers: the whole document went, and its answer did not come (the server
// fell silent or the connection broke), so the job may have printed; or the hand-over was given up.
constexpr int kAnswerLost = -2;
constexpr int kGivenUp = -3;

// Whether an answer that did not come was a refusal of the request, which CUPS reads from the
// HTTP status (401, 403, 413...): else it was lost.
bool Refused(int status) {
    return status != IPP_STATUS_ERROR_INTERNAL && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           !IppStatus::Done(status);
}

// The document sent to job `id` on `http`, and the server's answer read. The document goes whole,
// as long as the server takes some of it within each wait, unless `stop` is set meanwhile.
int SendDocument(http_t* http, const JobSettings& job, std::vector<cups_option_t>& options, int id,
                 const MemoryFile& document, const HandOverStop& stop) {
    const int count = int(options.size());
    const char* format = cupsGetOption("raw", count, options.data())
                             ? CUPS_FORMAT_RAW
                             : cupsGetOption("document-format", count, options.data());
    bool sent =
        cupsStartDocument(http, job.Queue.constData(), id, job.Title.isEmpty() ? nullptr : job.Title.constData(),
                          format ? format : CUPS_FORMAT_AUTO, 1) == HTTP_STATUS_CONTINUE;
    const qint64 size = document.Size();
    // Small pieces, so that a quit is heard soon.
    constexpr qint64 kPiece = 64 << 10;
    for (qint64 at = 0; sent && at < size; at += kPiece) {
        if (stop) return kGivenUp;
        const QByteArray piece = document.Read(at, std::min(kPiece, size - at));
        sent = piece.size() == std::min(kPiece, size - at) &&
               cupsWriteRequestData(http, piece.constData(), size_t(piece.size())) == HTTP_STATUS_CONTINUE;
    }
    // Given up, the connection was broken off: what it did not carry says nothing of the server.
    if (stop) return kGivenUp;
    if (!sent) return Unanswered(http, cupsLastError());
    // Read as cupsFinishDocument reads it, the answer kept: the status that one gives is this
    // thread's last, still Create-Job's when no answer came. Done only with the answer in hand.
    ipp_t* answer = cupsGetResponse(http, ("/printers/" + job.Queue).constData());
    if (stop) {
        ippDelete(answer);
        return kGivenUp;
    }
    if (!answer) {
        const int status = cupsLastError();
        return !TimedOut(http) && Refused(status) ? status : kAnswerLost;
    }
    const int status = ippGetStatusCode(answer);
    ippDelete(answer);
    return status;
}

// One request about job `id` on a connection of its own whose waits give up: its answer, or none
// when the server said nothing within the wait.
ipp_t* AskAboutJob(const PrintServer& server, const JobSettings& job, int id, ipp_op_t operation, int msec) {
    http_t* http = Connect(server, msec, msec);
    if (!http) return nullptr;
    ipp_t* request = ippNewRequest(operation);
    AddQueueUri(request, job.Queue);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, job.User.constData());
    if (operation == IPP_OP_GET_JOB_ATTRIBUTES) {
        static const char* const kWanted[] = {"job-state", "job-state-reasons"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
    }
    ipp_t* answer = cupsDoRequest(http, request, "/jobs/");
    httpClose(http);
    return answer;
}

// Job `id` cancelled: what became of it as the cancel's answer says it. A job the server says
// already completed printed; one cancelled now, or already ended otherwise, did not.
int CancelJob(const PrintServer& server, const JobSettings& job, int id, int msec, int notTaken) {
    ipp_t* answer = AskAboutJob(server, job, id, IPP_OP_CANCEL_JOB, msec);
    if (!answer) return IppStatus::SentOutcomeUnknown;
    const int status = ippGetStatusCode(answer);
    ipp_attribute_t* said = ippFindAttribute(answer, "status-message", IPP_TAG_TEXT);
    const QByteArray message = said ? QByteArray(ippGetString(said, 0, nullptr)) : QByteArray();
    ippDelete(answer);
    // CUPS: "Job #28 is already completed - can't cancel."
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE && message.contains("completed")) return IPP_STATUS_OK;
    return IppStatus::Done(status) ? notTaken : IPP_STATUS_ERROR_INTERNAL;
}

// What became of job `id`, whose whole document went and whose answer was lost, asked on a fresh
// connection within the wait: printing or printed is done, and is not cancelled; a job still
// waiting for its document is cancelled; nothing answering leaves it unknown.
int JobOutcome(const PrintServer& server, const JobSettings& job, int id, int msec) {
    ipp_t* answer = AskAboutJob(server, job, id, IPP_OP_GET_JOB_ATTRIBUTES, msec);
    if (!answer) return IppStatus::SentOutcomeUnknown;
    ipp_attribute_t* state = ippFindAttribute(answer, "job-state", IPP_TAG_ENUM);
    const int value = state && IppStatus::Done(ippGetStatusCode(answer)) ? ippGetInteger(state, 0) : 0;
    ipp_attribute_t* reasons = ippFindAttribute(answer, "job-state-reasons", IPP_TAG_KEYWORD);
    const bool incoming = reasons && ippContainsString(reasons, "job-incoming");
    ippDelete(answer);
    switch (value) {
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_COMPLETED: return IPP_STATUS_OK;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        if (!incoming) return IPP_STATUS_OK;
        break;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return IPP_STATUS_ERROR_INTERNAL;
    default: break;
    }
    // Its document not all taken, or its state not told: the cancel's answer says it.
    return CancelJob(server, job, id, msec, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
}

// Makes the job and hands it the document, as CUPS hands a file, on the connection whose waits give
// up, so that the whole hand-over ends soon after a server falls silent (CUPS's own making of a
// job first looks the queue up, partly on a connection of its own that waits a minute at a time).
// A job whose document was not taken is cancelled, on a connection of its own: a request cut short
// leaves its connection unusable.
int HandOverJob(const PrintServer& server, const JobSettings& job, const MemoryFile& document,
                std::chrono::milliseconds wait, HandOverStop& stop) {
    UseServer(server);
    const int msec = int(wait.count());
    Progress progress{&stop};
    http_t* http = Connect(server, msec, msec, &progress);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    if (!stop.Watch(httpGetFd(http))) {
        httpClose(http);
        return IPP_STATUS_ERROR_JOB_CANCELED;
    }
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : job.Options)
        options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    int status = IPP_STATUS_OK;
    int id = CreateJob(http, job, options, status);
    if (status == IPP_STATUS_ERROR_NOT_FOUND && !stop &&
        WithinWait([server, job, msec] { return MakeNetworkQueue(server, job.Queue, job.Instance, msec); }, wait) ==
            IPP_STATUS_OK)
        id = CreateJob(http, job, options, status);
    if (id > 0) status = SendDocument(http, job, options, id, document, stop);
    stop.Forget();
    httpClose(http);
    if (id <= 0) return status;
    if (status == kAnswerLost) return JobOutcome(server, job, id, msec);
    if (status == kGivenUp) {
        CancelJob(server, job, id, msec, IPP_STATUS_OK);
        return IPP_STATUS_ERROR_JOB_CANCELED;
    }
    if (!IppStatus::Done(status)) CancelJob(server, job, id, msec, status);
    return status;
}

// Whether the queue takes jobs, asked of `server` within `wait`.
int QueueAcceptingOn(const PrintServer& server, const QString& queue, std::chrono::milliseconds wait) {
    // A queue's instance follows its name after a slash.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const int msec = int(wait.count());
    return WithinWait([server, name, instance, msec] { return AskQueue(server, name, instance, msec); }, wait)
        .value_or(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
}

}  // namespace

void HandOverStop::Set() {
    const std::lock_guard hold(m_lock);
    m_set = true;
    if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
}

bool HandOverStop::Watch(int fd) {
    const std::lock_guard hold(m_lock);
    if (m_set) return false;
    m_fd = fd;
    return true;
}

void HandOverStop::Forget() {
    const std::lock_guard hold(m_lock);
    m_fd = -1;
}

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

PrintQueue::HandOver CupsPrintQueue::HandOverTo(const QPrinter& printer) {
    const QString queue = printer.printerName();
    // Qt's engine prints nothing without a queue's name.
    if (queue.isEmpty()) return [](const MemoryFile&, HandOverStop&) { return IPP_STATUS_ERROR_NOT_FOUND; };
    return [server = ThisThreadsServer(), job = SettingsOf(printer), queue, wait = m_wait](const MemoryFile& document,
                                                                                           HandOverStop& stop) {
        // Asked first within the wait, before anything is handed over: a server gone or silent
        // since the job began is told as not answering, a queue that stopped taking jobs as
        // refusing.
        const int accepting = QueueAcceptingOn(server, queue, wait);
        if (accepting != IPP_STATUS_OK) return accepting;
        const int answer = HandOverJob(server, job, document, wait, stop);
        if (IppStatus::Done(answer) || answer == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
            answer == IppStatus::SentOutcomeUnknown || stop)
            return answer;
        // A document not taken for a broken connection: a server gone meanwhile is told as not
        // answering, whatever CUPS made of it.
        const int answers = QueueAcceptingOn(server, queue, wait);
        return answers == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? answers : answer;
    };
}

int CupsPrintQueue::QueueAccepting(const QString& queue) {
    return QueueAcceptingOn(ThisThreadsServer(), queue, m_wait);
}

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}

bool RunOffTheWindow(std::function<void()> body) { return Questions().Start(std::move(body)); }
