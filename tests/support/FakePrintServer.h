#pragma once

#include <QByteArray>
#include <QMap>
#include <QtEndian>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <utility>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A print server of the test's own on the loopback interface (127.0.0.1, on a port the system
// gives): it takes every connection, then either answers every IPP request with one status and,
// when given one, a printer (its name and whether it takes jobs), or reads and never answers; it
// may fall silent once it answered a request of a given operation, as a server that hangs serving
// a job. A job's request is given a job number, and the documents of jobs may be answered with a
// status of their own, or held unanswered until released; it may forget jobs as a server that
// keeps no history of them, and ask for a login as HTTP asks it. It keeps every request it read
// whole, with its document, answered or not, and those it refused for want of a login before their
// end. It answers no file asked for by name (a printer's description), but asks a login for it
// where it asks one for the queue. Stopped, its port refuses connections.
class FakePrintServer {
public:
    struct Printer {
        QByteArray Name;
        bool Accepting;
    };
    // A request read whole: its operation, its attributes (the values of one joined by commas),
    // the document that followed them, the status it was answered with and the job number given;
    // the connection it came on and when it was read (or refused).
    struct Request {
        int Operation = 0;  // 0: a file asked for by name
        QMap<QByteArray, QByteArray> Attributes;
        QByteArray Document;
        int Status = -1;  // -1: not answered
        int Job = 0;
        int Http = 200;      // 401: refused for want of the login asked for
        QByteArray User;     // the user of the login it carried, when it is the one asked for
        QByteArray Login;    // "user:password" of any Basic login it carried
        int Connection = 0;  // the connections numbered from 1 as they were taken
        std::chrono::steady_clock::time_point At;
    };
    static constexpr int kPrintJob = 0x0002;
    static constexpr int kCreateJob = 0x0005;
    static constexpr int kSendDocument = 0x0006;
    static constexpr int kCancelJob = 0x0008;
    static constexpr int kGetJobAttributes = 0x0009;
    static constexpr int kGetPrinterAttributes = 0x000b;

    FakePrintServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // A window of a network's size: what the server has not read stays with its client, as
        // over a slow network, rather than in the loopback's large buffers.
        const int window = 64 << 10;
        if (m_listener >= 0) ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        if (m_listener < 0 || ::pipe2(m_wake, O_CLOEXEC) != 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listener, 16) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakePrintServer() {
        Stop();
        for (const int fd : m_wake)
            if (fd >= 0) ::close(fd);
    }
    FakePrintServer(const FakePrintServer&) = delete;
    FakePrintServer& operator=(const FakePrintServer&) = delete;

    // 0 when no server could be made.
    int Port() const { return m_port; }
    // The connections taken so far.
    int Connections() const { return m_connections; }
    // The bytes read so far of a request not yet read whole, the most over the connections.
    qsizetype PartlyRead() const { return m_partlyRead; }

    void Answer(int status, std::optional<Printer> printer = std::nullopt) {
        const std::lock_guard hold(m_lock);
        m_silent = false;
        m_silentAfter.reset();
        m_status = status;
        m_printer = std::move(printer);
    }
    void Silence() {
        const std::lock_guard hold(m_lock);
        m_silent = true;
    }
    // Answers as it stands up to the next request of `operation`, that one included, then falls
    // silent.
    void FallSilentAfter(int operation) {
        const std::lock_guard hold(m_lock);
        m_silentAfter = operation;
    }
    // Requests of `operation` are answered with `status` and `message`, whatever the rest.
    void AnswerOperation(int operation, int status, QByteArray message = {}) {
        const std::lock_guard hold(m_lock);
        m_byOperation[operation] = {status, std::move(message)};
    }
    // Requests of `operation` are read and never answered; the others are, on other connections:
    // an answer lost on its way.
    void LoseAnswersTo(int operation) {
        const std::lock_guard hold(m_lock);
        m_lost = operation;
    }
    // Jobs are not known once made, as a server that keeps no history of ended jobs: their
    // attributes asked for, and their cancel, are answered client-error-not-found.
    void ForgetJobs() {
        const std::lock_guard hold(m_lock);
        m_byOperation[kGetJobAttributes] = {IPP_STATUS_ERROR_NOT_FOUND, {}};
        m_byOperation[kCancelJob] = {IPP_STATUS_ERROR_NOT_FOUND, {}};
    }
    // Which requests are asked for a login: those of jobs, or their documents alone (Print-Job,
    // Send-Document), refused once their operation is read, before their document (a request that
    // waits for "100 Continue" gets it only once its operation is read); or their documents once
    // read whole, as CUPS answers a request its policy asks a login for; or every request about the
    // queue, its attributes and its description (a file asked for under /printers/) included, as
    // CUPS asks it for a queue kept for some users.
    enum class LoginAt { Jobs, Documents, DocumentsRead, Queue };
    // Those requests are refused with HTTP 401 and "WWW-Authenticate: Basic" unless they carry this
    // login.
    void AskLogin(QByteArray user, QByteArray password, LoginAt at = LoginAt::Jobs) {
        const std::lock_guard hold(m_lock);
        m_login = user + ':' + password;
        m_loginAt = at;
    }
    // The documents of jobs are read whole, then answered only once released.
    void HoldDocuments() {
        const std::lock_guard hold(m_lock);
        m_holding = true;
    }
    void ReleaseDocuments() {
        {
            const std::lock_guard hold(m_lock);
            m_holding = false;
            m_releasing = true;
        }
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], "r", 1);
    }
    // The documents read whole and held unanswered now.
    int HeldDocuments() const { return m_held; }
    // A job's attributes asked for say it is in `state` (IPP's job-state), for `reason`.
    void JobState(int state, QByteArray reason = "none") {
        const std::lock_guard hold(m_lock);
        m_jobState = {state, std::move(reason)};
    }
    // The documents of jobs are refused with that HTTP status, once read whole.
    void RefuseDocuments(QByteArray httpStatus) {
        const std::lock_guard hold(m_lock);
        m_documentRefusal = std::move(httpStatus);
    }
    // Reads at most `bytes` of each connection every `everyMs`: a slow but steady server.
    void ReadSlowly(int bytes, int everyMs) {
        m_slowBytes = bytes;
        m_slowEveryMs = everyMs;
    }
    // The documents of jobs (Print-Job, Send-Document) are answered with `status`; none: as the rest.
    void AnswerDocuments(std::optional<int> status) {
        const std::lock_guard hold(m_lock);
        m_documentStatus = status;
    }
    std::vector<Request> Requests() const {
        const std::lock_guard hold(m_lock);
        return m_requests;
    }
    // The documents the server took: those of jobs it answered with a status that says done.
    std::vector<QByteArray> DocumentsTaken() const {
        std::vector<QByteArray> taken;
        for (const Request& r : Requests())
            if ((r.Operation == kPrintJob || r.Operation == kSendDocument) && r.Status >= 0 && r.Status < 0x0100)
                taken.push_back(r.Document);
        return taken;
    }
    // Closes the port and every connection.
    void Stop() {
        if (m_thread.joinable()) {
            m_stopping = true;
            [[maybe_unused]] const ssize_t n = ::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        if (m_listener >= 0) ::close(m_listener);
        m_listener = -1;
    }

private:
    struct Client {
        int Fd;
        int Serial;
        QByteArray Read;
        bool Continued = false;  // "100 Continue" sent for the request being read
        bool Refused = false;    // refused before its end: what the client still sends is dropped
        QByteArray Held;         // the answer of a document held, and its request's place
        size_t HeldRequest = 0;
        int HeldStatus = -1;
    };

    void Serve() {
        std::vector<Client> clients;
        while (!m_stopping) {
            std::vector<pollfd> polled{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Client& c : clients) polled.push_back({c.Fd, POLLIN, 0});
            if (::poll(polled.data(), polled.size(), -1) < 0) continue;
            if (polled[0].revents & POLLIN) {
                char wake[16];
                [[maybe_unused]] const ssize_t n = ::read(m_wake[0], wake, sizeof wake);
            }
            if (polled[1].revents & POLLIN) {
                const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    clients.push_back(Client{fd, ++m_connections, {}, false, false, {}, 0, -1});
                }
            }
            const int slow = m_slowBytes;
            if (slow > 0) ::usleep(useconds_t(m_slowEveryMs) * 1000);
            for (size_t i = 2; i < polled.size(); ++i) {
                if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                Client& c = clients[i - 2];
                char buffer[65536];
                const ssize_t n =
                    ::read(c.Fd, buffer, slow > 0 ? std::min<size_t>(size_t(slow), sizeof buffer) : sizeof buffer);
                if (n <= 0) {
                    ::close(c.Fd);
                    c.Fd = -1;
                    continue;
                }
                if (c.Refused) continue;
                c.Read.append(buffer, n);
                while (Take(c)) {}
            }
            std::erase_if(clients, [](const Client& c) { return c.Fd < 0; });
            Release(clients);
            qsizetype partly = 0;
            for (const Client& c : clients) partly = std::max(partly, c.Read.size());
            m_partlyRead = partly;
        }
        for (const Client& c : clients) ::close(c.Fd);
    }

    // The documents held, answered once released.
    void Release(std::vector<Client>& clients) {
        const std::lock_guard hold(m_lock);
        int held = 0;
        for (Client& c : clients) {
            if (c.Held.isEmpty()) continue;
            if (!m_releasing) {
                ++held;
                continue;
            }
            m_requests[c.HeldRequest].Status = c.HeldStatus;
            Send(c.Fd, c.Held);
            c.Held.clear();
        }
        m_releasing = false;
        m_held = held;
    }

    // The Basic login `head` carries, "user:password"; empty for none.
    static QByteArray Login(const QByteArray& head) {
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray field = line.trimmed();
            if (field.toLower().startsWith("authorization: basic "))
                return QByteArray::fromBase64(field.mid(21).trimmed());
        }
        return {};
    }
    // The user of a login `head` carries, when it is the one asked for; empty otherwise.
    QByteArray LoginUser(const QByteArray& head) const {
        const QByteArray login = Login(head);
        return !m_login.isEmpty() && login == m_login ? login.left(login.indexOf(':')) : QByteArray();
    }
    // Whether a request of `operation` that `head` begins is refused for want of the login asked for,
    // read `whole` or not yet.
    bool WantsLogin(const QByteArray& head, int operation, bool whole) const {
        if (m_login.isEmpty() || !LoginUser(head).isEmpty()) return false;
        const bool document = operation == kPrintJob || operation == kSendDocument;
        switch (m_loginAt) {
        case LoginAt::Jobs:
            return document || operation == kCreateJob || operation == kCancelJob || operation == kGetJobAttributes;
        case LoginAt::Documents: return document;
        case LoginAt::DocumentsRead: return document && whole;
        case LoginAt::Queue:
            return document || operation == kCreateJob || operation == kCancelJob || operation == kGetJobAttributes ||
                   operation == kGetPrinterAttributes;
        }
        return false;
    }
    // The operation of the IPP request whose body begins at `at` in `read`, once read; -1 before.
    static int OperationSoFar(const QByteArray& read, qsizetype at, bool chunked) {
        if (chunked) {
            const qsizetype line = read.indexOf("\r\n", at);
            if (line < 0) return -1;
            at = line + 2;
        }
        if (read.size() < at + 4) return -1;
        return (uchar(read[at + 2]) << 8) | uchar(read[at + 3]);
    }
    static QByteArray LoginAsked() {
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n";
    }
    // `request` refused for want of a login: kept, and answered so.
    void RefuseForLogin(const Client& c, Request request) {
        request.Http = 401;
        m_requests.push_back(std::move(request));
        Send(c.Fd, LoginAsked());
    }
    // The request whose head `c` read, refused for want of a login before its body (`operation`:
    // its own, or 0 for a file asked for by name).
    void RefuseHeadForLogin(const Client& c, const QByteArray& rawHead, int operation) {
        Request refused;
        refused.Operation = operation;
        refused.Login = Login(rawHead);
        refused.Connection = c.Serial;
        refused.At = std::chrono::steady_clock::now();
        RefuseForLogin(c, std::move(refused));
    }

    // Answers the request read whole at the start of what the client sent, if there is one.
    bool Take(Client& c) {
        const qsizetype headEnd = c.Read.indexOf("\r\n\r\n");
        if (headEnd < 0) return false;
        const QByteArray rawHead = c.Read.left(headEnd);
        const QByteArray head = rawHead.toLower();
        const qsizetype bodyAt = headEnd + 4;
        qsizetype end = -1;
        QByteArray body;
        if (head.contains("transfer-encoding: chunked")) {
            for (qsizetype at = bodyAt;;) {
                const qsizetype line = c.Read.indexOf("\r\n", at);
                if (line < 0) break;
                const qsizetype size = c.Read.mid(at, line - at).trimmed().toLongLong(nullptr, 16);
                if (size == 0) {
                    if (c.Read.size() >= line + 4) end = line + 4;
                    break;
                }
                if (c.Read.size() < line + 2 + size + 2) break;
                body += c.Read.mid(line + 2, size);
                at = line + 2 + size + 2;
            }
        } else {
            const qsizetype field = head.indexOf("content-length:");
            const qsizetype length =
                field < 0 ? 0 : head.mid(field + 15, head.indexOf('\r', field) - field - 15).trimmed().toLongLong();
            if (c.Read.size() >= bodyAt + length) {
                end = bodyAt + length;
                body = c.Read.mid(bodyAt, length);
            }
        }
        const std::lock_guard hold(m_lock);
        if (end < 0) {
            const int operation = OperationSoFar(c.Read, bodyAt, head.contains("transfer-encoding: chunked"));
            const bool expects = !m_silent && head.contains("expect: 100-continue") && !c.Continued;
            if (expects && operation < 0 && !m_login.isEmpty() && m_loginAt != LoginAt::DocumentsRead) return false;
            if (expects && operation >= 0 && WantsLogin(rawHead, operation, false)) {
                RefuseHeadForLogin(c, rawHead, operation);
                c.Refused = true;
                c.Read.clear();
                return false;
            }
            if (expects) {
                Send(c.Fd, "HTTP/1.1 100 Continue\r\n\r\n");
                c.Continued = true;
            }
            return false;
        }
        c.Read.remove(0, end);
        c.Continued = false;
        if (!head.startsWith("post")) {
            if (m_silent) return true;
            if (m_loginAt == LoginAt::Queue && !m_login.isEmpty() && head.contains(" /printers/") &&
                LoginUser(rawHead).isEmpty()) {
                RefuseHeadForLogin(c, rawHead, 0);
                return true;
            }
            Send(c.Fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return true;
        }
        Request request = Read(body);
        request.User = LoginUser(rawHead);
        request.Login = Login(rawHead);
        request.Connection = c.Serial;
        request.At = std::chrono::steady_clock::now();
        if (!m_silent && WantsLogin(rawHead, request.Operation, true)) {
            RefuseForLogin(c, std::move(request));
            return true;
        }
        if (m_silent || m_lost == request.Operation) {
            m_requests.push_back(std::move(request));
            return true;
        }
        if (m_silentAfter == request.Operation) {
            m_silent = true;
            m_silentAfter.reset();
        }
        const bool document = request.Operation == kPrintJob || request.Operation == kSendDocument;
        if (document && !m_documentRefusal.isEmpty()) {
            m_requests.push_back(std::move(request));
            Send(c.Fd, "HTTP/1.1 " + m_documentRefusal + "\r\nContent-Length: 0\r\n\r\n");
            return true;
        }
        request.Status = document && m_documentStatus ? *m_documentStatus : m_status;
        const auto special = m_byOperation.find(request.Operation);
        if (special != m_byOperation.end()) request.Status = special->second.first;
        if (request.Operation == kPrintJob || request.Operation == kCreateJob) request.Job = ++m_jobs;
        QByteArray ipp = Ipp(request.Status, body.mid(4, 4), m_printer, request.Job,
                             special != m_byOperation.end() ? special->second.second : QByteArray(),
                             request.Operation == kGetJobAttributes ? m_jobState : std::nullopt);
        QByteArray answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size()) +
            "\r\n\r\n" + ipp;
        if (document && m_holding) {
            c.Held = std::move(answer);
            c.HeldRequest = m_requests.size();
            c.HeldStatus = request.Status;
            request.Status = -1;
            m_requests.push_back(std::move(request));
            return true;
        }
        m_requests.push_back(std::move(request));
        Send(c.Fd, answer);
        return true;
    }

    // The operation, the attributes and the document of an IPP request.
    static Request Read(const QByteArray& body) {
        Request request;
        if (body.size() < 8) return request;
        const auto number = [&body](qsizetype at) { return (uchar(body[at]) << 8) | uchar(body[at + 1]); };
        request.Operation = number(2);
        QByteArray name;
        for (qsizetype at = 8; at < body.size();) {
            const uchar tag = uchar(body[at++]);
            if (tag == 0x03) {
                request.Document = body.mid(at);
                break;
            }
            if (tag < 0x10) continue;  // a group begins
            if (at + 2 > body.size()) break;
            const int nameSize = number(at);
            if (at + 2 + nameSize + 2 > body.size()) break;
            if (nameSize > 0) name = body.mid(at + 2, nameSize);
            at += 2 + nameSize;
            const int valueSize = number(at);
            QByteArray value = body.mid(at + 2, valueSize);
            at += 2 + valueSize;
            if (tag == 0x21 || tag == 0x23) value = QByteArray::number(qFromBigEndian<qint32>(value.constData()));
            QByteArray& kept = request.Attributes[name];
            kept = nameSize > 0 || kept.isEmpty() ? value : kept + ',' + value;
        }
        return request;
    }

    static void Attribute(QByteArray& out, char tag, const QByteArray& name, const QByteArray& value) {
        out += tag;
        out += char(name.size() >> 8);
        out += char(name.size());
        out += name;
        out += char(value.size() >> 8);
        out += char(value.size());
        out += value;
    }

    // An IPP 2.0 response to the request numbered `requestId`, with a job when given its number, a
    // status message and a job's state when given them.
    QByteArray Ipp(int status, QByteArray requestId, const std::optional<Printer>& printer, int job,
                   const QByteArray& message = {},
                   const std::optional<std::pair<int, QByteArray>>& state = std::nullopt) const {
        QByteArray out("\x02\x00", 2);
        out += char(status >> 8);
        out += char(status);
        out += requestId.leftJustified(4, '\0', true);
        out += '\x01';  // the operation's attributes
        Attribute(out, '\x47', "attributes-charset", "utf-8");
        Attribute(out, '\x48', "attributes-natural-language", "fr");
        if (!message.isEmpty()) Attribute(out, '\x41', "status-message", message);
        if (state) {
            out += '\x02';
            Attribute(out, '\x23', "job-state", QByteArray(3, '\0') + char(state->first));
            Attribute(out, '\x44', "job-state-reasons", state->second);
        }
        if (printer) {
            out += '\x04';  // a printer's attributes
            Attribute(out, '\x42', "printer-name", printer->Name);
            // This server's own address: a client that follows it asks no other.
            Attribute(out, '\x45', "printer-uri-supported",
                      "ipp://127.0.0.1:" + QByteArray::number(m_port) + "/printers/" + printer->Name);
            Attribute(out, '\x22', "printer-is-accepting-jobs", QByteArray(1, printer->Accepting ? '\x01' : '\x00'));
        }
        if (job > 0) {
            out += '\x02';  // a job's attributes
            Attribute(out, '\x21', "job-id", QByteArray(1, '\0') + char(job >> 16) + char(job >> 8) + char(job));
        }
        out += '\x03';  // the end
        return out;
    }

    static void Send(int fd, const QByteArray& bytes) {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += n;
        }
    }

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_lock;
    bool m_silent = false;
    std::optional<int> m_silentAfter;  // the operation after whose answer it falls silent
    int m_status = 0;
    std::optional<Printer> m_printer;
    std::optional<int> m_documentStatus;
    std::map<int, std::pair<int, QByteArray>> m_byOperation;
    std::optional<int> m_lost;
    std::optional<std::pair<int, QByteArray>> m_jobState;
    QByteArray m_documentRefusal;
    std::atomic<int> m_slowBytes{0};
    std::atomic<int> m_slowEveryMs{0};
    std::atomic<qsizetype> m_partlyRead{0};
    int m_jobs = 0;
    QByteArray m_login;  // "user:password"
    LoginAt m_loginAt = LoginAt::Jobs;
    bool m_holding = false;
    bool m_releasing = false;
    std::atomic<int> m_held{0};
    std::vector<Request> m_requests;
    std::thread m_thread;
};

// This thread's CUPS talks to the test's server while it lives, then to the system's own again:
// the questions the program asks on threads of their own take the asking thread's server.
class ServerInUse {
public:
    explicit ServerInUse(const FakePrintServer& server) {
        cupsSetServer(("127.0.0.1:" + QByteArray::number(server.Port())).constData());
    }
    ~ServerInUse() { cupsSetServer(nullptr); }
    ServerInUse(const ServerInUse&) = delete;
    ServerInUse& operator=(const ServerInUse&) = delete;
};
