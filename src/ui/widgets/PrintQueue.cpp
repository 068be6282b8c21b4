#include "widgets/PrintQueue.h"

#include "app/MemoryFile.h"
#include "app/PrintFailure.h"

#include <QByteArray>
#include <QCoreApplication>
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

namespace {

// The server a question goes to. CUPS keeps it per thread: the thread that asks takes the asking
// thread's.
struct PrintServer {
    QByteArray Host;  // a name, an address or a local socket's path
    int Port;
    http_encryption_t Encryption;
};

PrintServer ThisThreadsServer() { return {QByteArray(cupsServer()), ippPort(), cupsEncryption()}; }

// The login a hand-over's server asked for, as the hand-over keeps it while it runs: asked of the
// user, then given again where the server asks for it on another connection; asked again once the
// server refused it.
struct LoginAsking {
    LoginSource& Source;
    HandOverStop& Stop;
    QByteArray User;  // the name proposed, then the one given
    SecretBytes Password;
    int Typed = 0;          // the number of the last login typed; 0: none yet
    bool Declined = false;  // not asked again
    bool Asked = false;     // the server asked for a login in answer to the request just sent
};

// Whether a WWW-Authenticate field offers Basic among its schemes.
bool OffersBasic(const char* field) {
    if (!field) return false;
    for (const QByteArray& part : QByteArray(field).split(',')) {
        const QByteArray scheme = part.trimmed().toLower();
        if (scheme == "basic" || scheme.startsWith("basic ")) return true;
    }
    return false;
}

// CUPS asks for a password on a 401 it cannot answer itself (as it answers its local server). It is
// given none: once given one, CUPS sends it again, refused, before it asks anew. The hand-over's
// thread answers the server itself (AnswerLogin); elsewhere the request is refused, where CUPS
// would ask on a terminal.
const char* AskForLogin(const char*, http_t* http, const char*, const char*, void* data) {
    auto* asking = static_cast<LoginAsking*>(data);
    if (asking && OffersBasic(httpGetField(http, HTTP_FIELD_WWW_AUTHENTICATE))) asking->Asked = true;
    return nullptr;
}

// The asking starts with what the print knew: the login typed for it, given where the server asks
// it without asking again, or its decline.
void StartFrom(LoginAsking& asking, KnownLogin known) {
    asking.Declined = known.Declined;
    if (!known.Typed || known.Declined) return;
    asking.User = known.Typed->User.toUtf8();
    asking.Password = std::move(known.Typed->Password);
    asking.Typed = 1;
    // CUPS names this thread's user in some requests of its own making (a document's).
    cupsSetUser(asking.User.constData());
}

// The login given, sent with every later request on `http`: the server asked for it there.
void SetLogin(http_t* http, const LoginAsking& asking) {
    const qsizetype size = asking.User.size() + 1 + qsizetype(asking.Password.Size());
    std::vector<char> pair(size_t(size) + 1, '\0');
    std::memcpy(pair.data(), asking.User.constData(), size_t(asking.User.size()));
    pair[size_t(asking.User.size())] = ':';
    std::memcpy(pair.data() + asking.User.size() + 1, asking.Password.CString(), asking.Password.Size());
    std::vector<char> encoded(pair.size() * 4 / 3 + 8, '\0');
    httpEncode64_2(encoded.data(), int(encoded.size()), pair.data(), int(size));
    httpSetAuthString(http, "Basic", encoded.data());
    ::explicit_bzero(pair.data(), pair.size());
    ::explicit_bzero(encoded.data(), encoded.size());
}

// This thread's questions go to `server`; a login it asks for is asked through `asking`, else
// declined.
void UseServer(const PrintServer& server, LoginAsking* asking = nullptr) {
    cupsSetServer(server.Host.constData());
    ippSetPort(server.Port);
    cupsSetEncryption(server.Encryption);
    cupsSetPasswordCB2(AskForLogin, asking);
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
// server taking bytes already sent counts as one, with `progress`). It carries no login.
http_t* Connect(const PrintServer& server, int connectMsec, int msec, Progress* progress = nullptr) {
    http_t* http = httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, server.Encryption, 1,
                                connectMsec, nullptr);
    if (!http) return nullptr;
    httpSetTimeout(http, msec / 1000.0, KeepWaiting, progress);
    return http;
}

// A connection of a hand-over's, as its logins go: it carries one only once its server asked for it.
struct Link {
    http_t* Http = nullptr;
    int Msec = 0;                      // its waits
    Progress* Waits = nullptr;         // what it has seen of the server taking its bytes
    HandOverStop* Watching = nullptr;  // the stop that breaks it off
    int Carries = 0;                   // the number of the login typed it carries; 0: none
};

// The login for the request just refused on `link` because the server asked for one (see
// AskForLogin), set on the link made again, as CUPS makes it again once answered: the one typed,
// where the link did not carry it yet; else one the user types now, told the last was refused when
// the link carried it. Once the hand-over is given up nobody is asked, but the login typed still
// goes where it was not refused: the job's cancel carries it. False when none is to be given: the
// request stays refused. The request then goes again whole.
bool AnswerLogin(Link& link, LoginAsking* asking) {
    if (!asking || !std::exchange(asking->Asked, false) || asking->Declined) return false;
    const bool anew = asking->Typed == 0 || link.Carries == asking->Typed;
    if (anew && asking->Stop) return false;
    if (link.Watching) link.Watching->Forget();
    if (anew) {
        std::optional<PrintLogin> login =
            asking->Source.Login(QString::fromUtf8(asking->User), link.Carries > 0, asking->Stop);
        if (!login || asking->Stop) {
            asking->Declined = true;
            return false;
        }
        asking->User = login->User.toUtf8();
        asking->Password = std::move(login->Password);
        ++asking->Typed;
        // CUPS names this thread's user in some requests of its own making (a document's).
        cupsSetUser(asking->User.constData());
    }
    SetLogin(link.Http, *asking);
    link.Carries = asking->Typed;
    if (link.Waits) link.Waits->Queued = -1;
    if (httpReconnect2(link.Http, link.Msec, nullptr) != 0) return false;
    return !link.Watching || link.Watching->Watch(httpGetFd(link.Http));
}

// The request `make` makes, done on `link` as cupsDoRequest does it; refused for want of a login,
// it goes again with the one given in answer (see AnswerLogin).
ipp_t* DoRequest(Link& link, const std::function<ipp_t*()>& make, const char* resource, LoginAsking* asking) {
    for (;;) {
        if (asking) asking->Asked = false;
        ipp_t* answer = cupsDoRequest(link.Http, make(), resource);
        if (answer || !AnswerLogin(link, asking)) return answer;
    }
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

// Whether the queue takes jobs: the one attribute, on the connection whose waits give up. CUPS's
// own look-up of a queue would go on, past a silent server, to ask for the default queue on a
// connection of its own, which waits a minute at a time. A queue the server does not know may be
// a printer of the network (Qt lists them), which CUPS, the server having answered, looks for:
// with `makeQueue`, it then makes it a queue under the printer's name, as its own making of a job
// would; that look-up and that making wait on connections of CUPS's own.
int AskQueue(const PrintServer& server, const QByteArray& queue, const QByteArray& instance, int msec,
             LoginAsking* asking, bool makeQueue) {
    http_t* http = Connect(server, msec, msec);
    if (!http) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    Link link{http, msec};
    const auto make = [&queue] {
        ipp_t* request = ippNewRequest(queue.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
        if (!queue.isEmpty()) AddQueueUri(request, queue);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-is-accepting-jobs");
        return request;
    };
    ipp_t* response = DoRequest(link, make, "/", asking);
    int status = cupsLastError();
    bool refuses = false;
    if (response) {
        ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        refuses = accepting && !ippGetBoolean(accepting, 0);
        ippDelete(response);
        if (status == IPP_STATUS_ERROR_NOT_FOUND && !queue.isEmpty()) {
            if (cups_dest_t* dest =
                    cupsGetNamedDest(http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData())) {
                const char* taking = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
                refuses = taking && std::strcmp(taking, "false") == 0;
                status = IPP_STATUS_OK;
                if (makeQueue) {
                    cups_dinfo_t* made = cupsCopyDestInfo(http, dest);
                    if (made) cupsFreeDestInfo(made);
                    else status = IPP_STATUS_ERROR_NOT_FOUND;
                }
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
template <typename Result>
std::optional<Result> WithinWait(std::function<Result()> ask, std::chrono::milliseconds wait) {
    const auto task = PrintTask<Result>::Start([ask = std::move(ask)](HandOverStop&) { return ask(); });
    if (!task) return std::nullopt;
    return task->WaitUntil(std::chrono::steady_clock::now() + wait);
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

// The job made on the queue as CUPS makes one, on `link`: its number, else 0 and why in `status`.
int CreateJob(Link& link, const JobSettings& job, std::vector<cups_option_t>& options, int& status,
              LoginAsking& asking) {
    const auto make = [&job, &options] {
        ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
        AddQueueUri(request, job.Queue);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, job.User.constData());
        if (!job.Title.isEmpty())
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.Title.constData());
        for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
            cupsEncodeOptions2(request, int(options.size()), options.data(), group);
        return request;
    };
    ipp_t* answer = DoRequest(link, make, ("/printers/" + job.Queue).constData(), &asking);
    if (!answer) {
        status = Unanswered(link.Http, cupsLastError());
        return 0;
    }
    status = ippGetStatusCode(answer);
    ipp_attribute_t* made = ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER);
    const int id = IppStatus::Done(status) && made ? ippGetInteger(made, 0) : 0;
    ippDelete(answer);
    if (id <= 0 && IppStatus::Done(status)) status = IPP_STATUS_ERROR_INTERNAL;
    return id;
}

// What became of a document sent to a job: the server's status (its answer, or why the document
// was not all sent), its answer lost once the whole document went (the server fell silent or the
// connection broke, so the job may have printed), or the hand-over given up.
struct DocumentSent {
    enum class Kind { Told, AnswerLost, GivenUp };
    Kind What;
    int Status = IPP_STATUS_OK;
};

// Whether an answer that did not come was a refusal of the request, which CUPS reads from the
// HTTP status (401, 403, 413...): else it was lost.
bool Refused(int status) {
    return status != IPP_STATUS_ERROR_INTERNAL && status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
           !IppStatus::Done(status);
}

// The document sent to job `id` on `link`, and the server's answer read. The document goes whole,
// as long as the server takes some of it within each wait, unless `stop` is set meanwhile; refused
// for want of a login, it goes again whole with the one given in answer (see AnswerLogin).
DocumentSent SendDocument(Link& link, const JobSettings& job, std::vector<cups_option_t>& options, int id,
                          const MemoryFile& document, HandOverStop& stop, LoginAsking& asking) {
    constexpr DocumentSent kGivenUp{DocumentSent::Kind::GivenUp};
    const int count = int(options.size());
    const char* format = cupsGetOption("raw", count, options.data())
                             ? CUPS_FORMAT_RAW
                             : cupsGetOption("document-format", count, options.data());
    const QByteArray resource = "/printers/" + job.Queue;
    const qint64 size = document.Size();
    // Small pieces, so that a quit is heard soon.
    constexpr qint64 kPiece = 64 << 10;
    for (;;) {
        asking.Asked = false;
        http_t* http = link.Http;
        http_status_t went =
            cupsStartDocument(http, job.Queue.constData(), id, job.Title.isEmpty() ? nullptr : job.Title.constData(),
                              format ? format : CUPS_FORMAT_AUTO, 1);
        bool sent = went == HTTP_STATUS_CONTINUE;
        for (qint64 at = 0; sent && at < size; at += kPiece) {
            if (stop) return kGivenUp;
            const QByteArray piece = document.Read(at, std::min(kPiece, size - at));
            sent = piece.size() == std::min(kPiece, size - at);
            if (sent) went = cupsWriteRequestData(http, piece.constData(), size_t(piece.size()));
            sent = sent && went == HTTP_STATUS_CONTINUE;
        }
        // Given up, the connection was broken off: what it did not carry says nothing of the server.
        if (stop) return kGivenUp;
        int status = IPP_STATUS_OK;
        if (!sent) {
            // A login asked for as the document went, which CUPS leaves to its caller.
            if (went == HTTP_STATUS_UNAUTHORIZED && OffersBasic(httpGetField(http, HTTP_FIELD_WWW_AUTHENTICATE)))
                asking.Asked = true;
            status = Unanswered(http, cupsLastError());
        } else {
            // Read as cupsFinishDocument reads it, the answer kept: the status that one gives is this
            // thread's last, still Create-Job's when no answer came. Done only with the answer in hand.
            ipp_t* answer = cupsGetResponse(http, resource.constData());
            if (stop) {
                ippDelete(answer);
                return kGivenUp;
            }
            if (answer) {
                status = ippGetStatusCode(answer);
                ippDelete(answer);
                return {DocumentSent::Kind::Told, status};
            }
            // A login CUPS found itself (its local server's) makes the connection again and leaves
            // the 401: the document goes again with it. None to give, CUPS says it was cancelled.
            const http_status_t refused = httpGetStatus(http);
            if (refused == HTTP_STATUS_UNAUTHORIZED) {
                if (!stop.Watch(httpGetFd(http))) return kGivenUp;
                continue;
            }
            if (refused == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) {
                status = IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
            } else {
                status = cupsLastError();
                if (TimedOut(http) || !Refused(status)) return {DocumentSent::Kind::AnswerLost};
            }
        }
        if (!AnswerLogin(link, &asking)) return stop ? kGivenUp : DocumentSent{DocumentSent::Kind::Told, status};
    }
}

// One request about job `id` on a connection of its own whose waits give up: its answer, or none,
// with `silent` set when the server said nothing within the wait (else it refused the request). It
// is asked in English, whose status messages are read.
ipp_t* AskAboutJob(const PrintServer& server, const JobSettings& job, int id, ipp_op_t operation, int msec,
                   LoginAsking* asking, bool& silent) {
    silent = true;
    http_t* http = Connect(server, msec, msec);
    if (!http) return nullptr;
    Link link{http, msec};
    const auto make = [&job, id, operation] {
        ipp_t* request = ippNewRequest(operation);
        if (ipp_attribute_t* language = ippFindAttribute(request, "attributes-natural-language", IPP_TAG_LANGUAGE))
            ippSetString(request, &language, 0, "en");
        AddQueueUri(request, job.Queue);
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, job.User.constData());
        if (operation == IPP_OP_GET_JOB_ATTRIBUTES) {
            static const char* const kWanted[] = {"job-state", "job-state-reasons"};
            ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
        }
        return request;
    };
    ipp_t* answer = DoRequest(link, make, "/jobs/", asking);
    const int status = cupsLastError();
    silent = !answer && (TimedOut(http) || !Refused(status));
    httpClose(http);
    return answer;
}

// What the server said of job `id` as it was asked to cancel it.
enum class JobCancel {
    Cancelled,   // now: it will not print
    Completed,   // already printed
    Ended,       // already cancelled or aborted
    Forgotten,   // the server no longer knows it
    Refused,     // the cancel was refused, for a reason that does not say
    Unanswered,  // nothing within the wait
};

JobCancel CancelJob(const PrintServer& server, const JobSettings& job, int id, int msec, LoginAsking* asking) {
    bool silent = false;
    ipp_t* answer = AskAboutJob(server, job, id, IPP_OP_CANCEL_JOB, msec, asking, silent);
    if (!answer) return silent ? JobCancel::Unanswered : JobCancel::Refused;
    const int status = ippGetStatusCode(answer);
    ipp_attribute_t* said = ippFindAttribute(answer, "status-message", IPP_TAG_TEXT);
    const QByteArray message = said ? QByteArray(ippGetString(said, 0, nullptr)) : QByteArray();
    ippDelete(answer);
    if (IppStatus::Done(status)) return JobCancel::Cancelled;
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return JobCancel::Forgotten;
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE) {
        // CUPS: "Job #28 is already completed - can't cancel." (canceled, aborted).
        if (message.contains("completed")) return JobCancel::Completed;
        if (message.contains("canceled") || message.contains("aborted")) return JobCancel::Ended;
    }
    return JobCancel::Refused;
}

// What became of job `id`, whose whole document went and whose answer was lost, asked on a fresh
// connection within the wait: printing or printed is done, and is not cancelled; a job still
// waiting for its document is cancelled. A failure only on the server's word that the job failed;
// a job nothing tells of, the server silent or no longer knowing it, is told as sent with its
// outcome not known.
HandOverOutcome JobOutcome(const PrintServer& server, const JobSettings& job, int id, int msec, LoginAsking* asking) {
    bool silent = false;
    ipp_t* answer = AskAboutJob(server, job, id, IPP_OP_GET_JOB_ATTRIBUTES, msec, asking, silent);
    if (!answer && silent) return HandOverOutcome::SentNotKnown(HandOverOutcome::Unknown::ServerSilent);
    int value = 0;
    bool incoming = false;
    if (answer) {
        ipp_attribute_t* state = ippFindAttribute(answer, "job-state", IPP_TAG_ENUM);
        value = state && IppStatus::Done(ippGetStatusCode(answer)) ? ippGetInteger(state, 0) : 0;
        ipp_attribute_t* reasons = ippFindAttribute(answer, "job-state-reasons", IPP_TAG_KEYWORD);
        incoming = reasons && ippContainsString(reasons, "job-incoming");
        ippDelete(answer);
    }
    switch (value) {
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_COMPLETED: return HandOverOutcome::Printed();
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        if (!incoming) return HandOverOutcome::Printed();
        break;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return HandOverOutcome::Failure(IPP_STATUS_ERROR_INTERNAL);
    default: break;
    }
    // Its document not all taken, or its state not told: the cancel's answer says it.
    switch (CancelJob(server, job, id, msec, asking)) {
    case JobCancel::Cancelled: return HandOverOutcome::Failure(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    case JobCancel::Completed: return HandOverOutcome::Printed();
    case JobCancel::Ended: return HandOverOutcome::Failure(IPP_STATUS_ERROR_INTERNAL);
    case JobCancel::Forgotten: return HandOverOutcome::SentNotKnown(HandOverOutcome::Unknown::JobForgotten);
    case JobCancel::Refused: return HandOverOutcome::SentNotKnown(HandOverOutcome::Unknown::NotTold);
    case JobCancel::Unanswered: break;
    }
    return HandOverOutcome::SentNotKnown(HandOverOutcome::Unknown::ServerSilent);
}

// Makes the job and hands it the document, as CUPS hands a file, on the connection whose waits give
// up, so that the whole hand-over ends soon after a server falls silent (CUPS's own making of a
// job first looks the queue up, partly on a connection of its own that waits a minute at a time).
// A job whose document was not taken is cancelled, on a connection of its own: a request cut short
// leaves its connection unusable.
HandOverOutcome HandOverJob(const PrintServer& server, const JobSettings& job, const MemoryFile& document, int msec,
                            HandOverStop& stop, LoginAsking& asking) {
    Progress progress{&stop};
    http_t* http = Connect(server, msec, msec, &progress);
    if (!http) return HandOverOutcome::Failure(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    Link link{http, msec, &progress, &stop};
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : job.Options)
        options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    int status = IPP_STATUS_ERROR_JOB_CANCELED;
    int id = 0;
    DocumentSent sent{DocumentSent::Kind::GivenUp};
    if (stop.Watch(httpGetFd(http))) {
        id = CreateJob(link, job, options, status, asking);
        // CUPS may have made the connection again meanwhile.
        if (id > 0 && stop.Watch(httpGetFd(http))) sent = SendDocument(link, job, options, id, document, stop, asking);
    }
    stop.Forget();
    httpClose(http);
    if (id <= 0) return HandOverOutcome::Failure(stop ? IPP_STATUS_ERROR_JOB_CANCELED : status);
    switch (sent.What) {
    case DocumentSent::Kind::AnswerLost: return JobOutcome(server, job, id, msec, &asking);
    case DocumentSent::Kind::GivenUp:
        CancelJob(server, job, id, msec, &asking);
        return HandOverOutcome::Failure(IPP_STATUS_ERROR_JOB_CANCELED);
    case DocumentSent::Kind::Told: break;
    }
    if (IppStatus::Done(sent.Status)) return HandOverOutcome::Printed();
    CancelJob(server, job, id, msec, &asking);
    return HandOverOutcome::Failure(sent.Status);
}

// Where a question the window's thread waits for gets a login: the window cannot ask the user while
// it waits, so the question gives what the print knew, and only notes a new login as wanted.
class WantedLogin final : public LoginSource {
public:
    explicit WantedLogin(KnownLogin known) : m_known(std::move(known)) {}
    std::optional<PrintLogin> Login(const QString&, bool lastRefused, HandOverStop&) override {
        Wanted = true;
        LastRefused = lastRefused;
        return std::nullopt;
    }
    KnownLogin Known() override { return std::move(m_known); }
    bool Wanted = false;
    bool LastRefused = false;

private:
    KnownLogin m_known;
};

// Whether the queue takes jobs, and whether the server wants a login the user has not typed yet
// (`LastRefused`: the one given was refused).
struct QueueAnswer {
    int Status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    bool LoginWanted = false;
    bool LastRefused = false;
};

// Whether the queue takes jobs, asked of `server` within `wait`; a login the server asks for is what
// `known` holds (none: refused).
QueueAnswer QueueAcceptingOn(const PrintServer& server, const QString& queue, std::chrono::milliseconds wait,
                             std::optional<KnownLogin> known) {
    // A queue's instance follows its name after a slash.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const int msec = int(wait.count());
    // Held by the question's thread, which may outlive the wait.
    auto given = std::make_shared<std::optional<KnownLogin>>(std::move(known));
    return WithinWait<QueueAnswer>(
               [server, name, instance, msec, given] {
                   if (!*given) {
                       UseServer(server);
                       return QueueAnswer{AskQueue(server, name, instance, msec, nullptr, true)};
                   }
                   WantedLogin logins(std::move(**given));
                   HandOverStop unused;
                   LoginAsking asking{logins, unused, QByteArray(cupsUser()), {}};
                   StartFrom(asking, logins.Known());
                   UseServer(server, &asking);
                   const int status = AskQueue(server, name, instance, msec, &asking, true);
                   return QueueAnswer{status, logins.Wanted, logins.LastRefused};
               },
               wait)
        .value_or(QueueAnswer{});
}

// The queue a resource of the server names ("/printers/NAME", its description "/printers/NAME.ppd",
// or a class's); empty for none.
QString QueueOf(const char* resource) {
    const QByteArray path(resource ? resource : "");
    for (const char* prefix : {"/printers/", "/classes/"}) {
        if (!path.startsWith(prefix)) continue;
        QByteArray name = path.mid(qsizetype(std::strlen(prefix)));
        if (const qsizetype slash = name.indexOf('/'); slash >= 0) name.truncate(slash);
        if (name.endsWith(".ppd")) name.chop(4);
        return QString::fromUtf8(QByteArray::fromPercentEncoding(name));
    }
    return {};
}

// The logins of the print begun on the window's thread.
std::shared_ptr<PrintLogins>& PrintBegun() {
    static std::shared_ptr<PrintLogins> logins;
    return logins;
}

// CUPS's password callback on the window's thread, where Qt's printer and print dialog ask the
// server through libcups. libcups sends a password it was given again once refused before asking
// anew, and asks anew without end: it is given none, the question goes without it (Qt then shows
// the queue with what it knows). The user is asked instead in the program's box, once for the
// print, where the server first asks about a queue; the print's own questions give that login
// where the server asks it, once per login typed.
const char* WindowAsksForLogin(const char*, http_t* http, const char*, const char* resource, void*) {
    const std::shared_ptr<PrintLogins> logins = PrintBegun();
    const QString queue = QueueOf(resource);
    if (logins && !queue.isEmpty() && !logins->Typed() && !logins->Declined() &&
        OffersBasic(httpGetField(http, HTTP_FIELD_WWW_AUTHENTICATE)))
        logins->AskUser(queue, false);
    return nullptr;
}

}  // namespace

void HandOverStop::Set() {
    {
        const std::lock_guard hold(m_lock);
        m_set = true;
        if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
    }
    m_changed.notify_all();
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

bool HandOverStop::WaitFor(const std::function<bool()>& ready) {
    std::unique_lock hold(m_lock);
    m_changed.wait(hold, [&] { return m_set || ready(); });
    return !m_set;
}

void HandOverStop::Notify(const std::function<void()>& change) {
    {
        const std::lock_guard hold(m_lock);
        change();
    }
    m_changed.notify_all();
}

bool CupsPrintQueue::ServerAnswers() {
    const int msec = int(m_wait.count());
    return WithinWait<int>([server = ThisThreadsServer(), msec] { return AskServer(server, msec); }, m_wait)
        .has_value();
}

std::optional<int> CupsPrintQueue::Accepting(const QPrinter& printer, PrintLogins* logins) {
    // Qt's own engine for a queue is a PDF engine whose file goes to CUPS when painting ends.
    const QPaintEngine* engine = printer.paintEngine();
    if (!printer.outputFileName().isEmpty() || printer.outputFormat() != QPrinter::NativeFormat || !engine ||
        engine->type() != QPaintEngine::Pdf)
        return std::nullopt;
    const QString queue = printer.printerName();
    if (!logins) return QueueAccepting(queue);
    // The user is asked between two questions, neither waiting for the other.
    for (;;) {
        const QueueAnswer answer = QueueAcceptingOn(ThisThreadsServer(), queue, m_wait, logins->Known());
        if (!answer.LoginWanted) return answer.Status;
        if (!logins->AskUser(queue, answer.LastRefused)) return IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
    }
}

PrintQueue::HandOver CupsPrintQueue::HandOverTo(const QPrinter& printer) {
    const QString queue = printer.printerName();
    // Qt's engine prints nothing without a queue's name.
    if (queue.isEmpty())
        return [](const MemoryFile&, HandOverStop&, LoginSource&) {
            return HandOverOutcome::Failure(IPP_STATUS_ERROR_NOT_FOUND);
        };
    return [server = ThisThreadsServer(), job = SettingsOf(printer), msec = int(m_wait.count())](
               const MemoryFile& document, HandOverStop& stop, LoginSource& logins) {
        LoginAsking asking{logins, stop, job.User, {}};
        StartFrom(asking, logins.Known());
        UseServer(server, &asking);
        // Asked first, before anything is handed over: a server gone or silent since the job began
        // is told as not answering, a queue that stopped taking jobs as refusing.
        const int accepting = AskQueue(server, job.Queue, job.Instance, msec, &asking, true);
        if (accepting != IPP_STATUS_OK) return HandOverOutcome::Failure(accepting);
        const HandOverOutcome outcome = HandOverJob(server, job, document, msec, stop, asking);
        if (outcome.What() != HandOverOutcome::Kind::Failed ||
            outcome.Status() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || stop)
            return outcome;
        // A document not taken for a broken connection: a server gone meanwhile is told as not
        // answering, whatever CUPS made of it.
        const int answers = AskQueue(server, job.Queue, job.Instance, msec, &asking, false);
        return answers == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? HandOverOutcome::Failure(answers) : outcome;
    };
}

int CupsPrintQueue::QueueAccepting(const QString& queue) {
    return QueueAcceptingOn(ThisThreadsServer(), queue, m_wait, std::nullopt).Status;
}

KnownLogin PrintLogins::Known() const {
    if (!m_typed) return {std::nullopt, m_declined};
    return {PrintLogin{m_typed->User, SecretBytes(m_typed->Password.CString(), m_typed->Password.Size())}, m_declined};
}

KnownLogin PrintLogins::Take() {
    KnownLogin known{std::move(m_typed), m_declined};
    m_typed.reset();
    return known;
}

bool PrintLogins::AskUser(const QString& printer, bool lastRefused) {
    if (m_declined || m_asking || !m_ask) return false;
    m_asking = true;
    std::optional<PrintLogin> login =
        m_ask(printer, m_typed ? m_typed->User : QString::fromLocal8Bit(cupsUser()), lastRefused);
    m_asking = false;
    m_typed = std::move(login);
    m_declined = !m_typed;
    return !m_declined;
}

void BeginPrintLogins(PrintLogins::Ask ask) {
    // Qt's print support sets its own password callback, an English box, on the thread that first
    // loads it, as a printer is first made: loaded here first, with no server to ask, then replaced.
    static bool qtsLoaded = false;
    if (!qtsLoaded) {
        qtsLoaded = true;
        const PrintServer server = ThisThreadsServer();
        // Not a socket: every question is refused at once.
        cupsSetServer("/dev/null");
        { const QPrinter loading; }
        cupsSetServer(server.Host.constData());
        ippSetPort(server.Port);
        cupsSetEncryption(server.Encryption);
    }
    cupsSetPasswordCB2(WindowAsksForLogin, nullptr);
    PrintBegun() = std::make_shared<PrintLogins>(std::move(ask));
}

std::shared_ptr<PrintLogins> CurrentPrintLogins() { return PrintBegun(); }

void EndPrintLogins(const std::shared_ptr<PrintLogins>& logins) {
    if (logins && PrintBegun() == logins) PrintBegun().reset();
}

PrintQueue& SystemPrintQueue() {
    static CupsPrintQueue queue;
    return queue;
}

bool RunOffTheWindow(std::function<void()> body) { return Questions().Start(std::move(body)); }

void PostToWindow(std::function<void()> call) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}
