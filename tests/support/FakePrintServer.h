#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <atomic>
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
// when given one, a printer (its name and whether it takes jobs), or reads and never answers.
// Stopped, its port refuses connections.
class FakePrintServer {
public:
    struct Printer {
        QByteArray Name;
        bool Accepting;
    };

    FakePrintServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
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

    void Answer(int status, std::optional<Printer> printer = std::nullopt) {
        const std::lock_guard hold(m_lock);
        m_silent = false;
        m_status = status;
        m_printer = std::move(printer);
    }
    void Silence() {
        const std::lock_guard hold(m_lock);
        m_silent = true;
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
        QByteArray Read;
        bool Continued = false;  // "100 Continue" sent for the request being read
    };

    void Serve() {
        std::vector<Client> clients;
        while (!m_stopping) {
            std::vector<pollfd> polled{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Client& c : clients) polled.push_back({c.Fd, POLLIN, 0});
            if (::poll(polled.data(), polled.size(), -1) < 0) continue;
            if (polled[1].revents & POLLIN) {
                const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    clients.push_back({fd, {}});
                    ++m_connections;
                }
            }
            for (size_t i = 2; i < polled.size(); ++i) {
                if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                Client& c = clients[i - 2];
                char buffer[4096];
                const ssize_t n = ::read(c.Fd, buffer, sizeof buffer);
                if (n <= 0) {
                    ::close(c.Fd);
                    c.Fd = -1;
                    continue;
                }
                c.Read.append(buffer, n);
                while (Take(c)) {}
            }
            std::erase_if(clients, [](const Client& c) { return c.Fd < 0; });
        }
        for (const Client& c : clients) ::close(c.Fd);
    }

    // Answers the request read whole at the start of what the client sent, if there is one.
    bool Take(Client& c) {
        const qsizetype headEnd = c.Read.indexOf("\r\n\r\n");
        if (headEnd < 0) return false;
        const QByteArray head = c.Read.left(headEnd).toLower();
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
        if (m_silent) return false;
        if (end < 0) {
            if (head.contains("expect: 100-continue") && !c.Continued) {
                Send(c.Fd, "HTTP/1.1 100 Continue\r\n\r\n");
                c.Continued = true;
            }
            return false;
        }
        const QByteArray ipp = Ipp(m_status, body.mid(4, 4), m_printer);
        Send(c.Fd, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                       QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp);
        c.Read.remove(0, end);
        c.Continued = false;
        return true;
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

    // An IPP 2.0 response to the request numbered `requestId`.
    static QByteArray Ipp(int status, QByteArray requestId, const std::optional<Printer>& printer) {
        QByteArray out("\x02\x00", 2);
        out += char(status >> 8);
        out += char(status);
        out += requestId.leftJustified(4, '\0', true);
        out += '\x01';  // the operation's attributes
        Attribute(out, '\x47', "attributes-charset", "utf-8");
        Attribute(out, '\x48', "attributes-natural-language", "fr");
        if (printer) {
            out += '\x04';  // a printer's attributes
            Attribute(out, '\x42', "printer-name", printer->Name);
            Attribute(out, '\x22', "printer-is-accepting-jobs", QByteArray(1, printer->Accepting ? '\x01' : '\x00'));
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
    std::mutex m_lock;
    bool m_silent = false;
    int m_status = 0;
    std::optional<Printer> m_printer;
    std::thread m_thread;
};
