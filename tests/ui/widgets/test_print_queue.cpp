#include "app/MemoryFile.h"
#include "app/PrintFailure.h"
#include "widgets/PrintQueue.h"

#include "../../support/FakePrintServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QtTest>

#include <cups/cups.h>

#include <algorithm>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QString kQueue = QStringLiteral("Bureau");
// Short, so that a server that never answers costs the test little.
constexpr std::chrono::milliseconds kWait = 300ms;
// A question that waited for such a server would take minutes.
constexpr qint64 kFrozenMs = 10000;

// How the test's print server stands when it is asked; silent at the job once it answered the
// queue's question, silent after the job once it made it.
enum class Server { TakesJobs, RefusesJobs, NoSuchQueue, Stopped, NeverAnswers, SilentAtTheJob, SilentAfterTheJob };

void Put(FakePrintServer& server, Server state) {
    switch (state) {
    case Server::TakesJobs: server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{kQueue.toUtf8(), true}); break;
    case Server::RefusesJobs: server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{kQueue.toUtf8(), false}); break;
    case Server::NoSuchQueue: server.Answer(IPP_STATUS_ERROR_NOT_FOUND); break;
    case Server::Stopped: server.Stop(); break;
    case Server::NeverAnswers: server.Silence(); break;
    case Server::SilentAtTheJob: server.FallSilentAfter(FakePrintServer::kGetPrinterAttributes); break;
    case Server::SilentAfterTheJob: server.FallSilentAfter(FakePrintServer::kCreateJob); break;
    }
}

// The threads of this process.
int Threads() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A whole document, as a printer makes it.
const QByteArray kDocument =
    "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 2\n0000000000 65535 f \n"
    "0000000009 00000 n \ntrailer\n<< /Root 1 0 R >>\nstartxref\n45\n%%EOF\n";

}  // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void aQueueIsAskedBeforeTheJobWithinItsWait();
    void aQuestionNobodyWaitsForEnds();
    void aServerThatKeepsSilentIsToldFromNone();
    void aDocumentIsHandedOverWithItsSettingsAndItsAnswerRead();
};

// Before a job, the print system is asked whether the queue takes jobs: its own answers give
// their sentence, and a server stopped, or one that takes the connection and never answers, is
// told as not answering once the wait is over, never as a queue not found.
void TestPrintQueue::aQueueIsAskedBeforeTheJobWithinItsWait() {
    const QString refused = QStringLiteral("L'imprimante « Bureau » n'a pas accepté l'impression");
    const struct Case {
        const char* what;
        Server server;
        int status;
        QString told;
    } cases[] = {
        {"a queue that takes jobs", Server::TakesJobs, IPP_STATUS_OK, {}},
        {"a queue that refuses jobs", Server::RefusesJobs, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
         refused + QStringLiteral(" : elle refuse les travaux d'impression pour le moment.")},
        {"no such queue", Server::NoSuchQueue, IPP_STATUS_ERROR_NOT_FOUND,
         refused + QStringLiteral(" : elle est introuvable.")},
        {"a server stopped", Server::Stopped, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         refused + QStringLiteral(" : le service d'impression ne répond pas.")},
        {"a server that never answers", Server::NeverAnswers, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         refused + QStringLiteral(" : le service d'impression ne répond pas.")},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, c.server);
        CupsPrintQueue queue(kWait);
        QElapsedTimer asked;
        asked.start();
        const int status = queue.QueueAccepting(kQueue);
        QVERIFY2(asked.elapsed() < kFrozenMs, c.what);
        QVERIFY2(status == c.status,
                 qPrintable(QStringLiteral("%1: 0x%2").arg(c.what).arg(status, 4, 16, QLatin1Char('0'))));
        QCOMPARE(PrintQueueRefusal(kQueue, PrintFailurePoint::Start, status), c.told);
    }
}

// A question the window gave up waiting for ends soon after on its own thread: it asks the one
// attribute on the connection whose waits give up, never on a connection of CUPS's own, which would
// wait for the silent server a minute at a time.
void TestPrintQueue::aQuestionNobodyWaitsForEnds() {
    FakePrintServer server;
    QVERIFY2(server.Port() > 0, "no loopback server could be made");
    const ServerInUse inUse(server);
    server.Silence();
    const int before = Threads();
    CupsPrintQueue queue(kWait);
    QCOMPARE(queue.QueueAccepting(kQueue), int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE));
    QCOMPARE(queue.QueueAccepting(QString()), int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE));
    QVERIFY2(QTest::qWaitFor([&] { return Threads() <= before; }, int(kFrozenMs)),
             qPrintable(QStringLiteral("%1 threads left").arg(Threads() - before)));
}

// Before a print makes its printer and its dialog, the print server is asked whether it answers at
// all: a refusal is an answer; one that took the connection and keeps silent is told once the
// wait is over; where nothing listens there is no server to wait for.
void TestPrintQueue::aServerThatKeepsSilentIsToldFromNone() {
    const struct Case {
        const char* what;
        Server server;
        bool answers;
    } cases[] = {
        {"a server with a queue", Server::TakesJobs, true},
        {"a server without queues", Server::NoSuchQueue, true},
        {"a server that never answers", Server::NeverAnswers, false},
        {"no server", Server::Stopped, true},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, c.server);
        CupsPrintQueue queue(kWait);
        QElapsedTimer asked;
        asked.start();
        QVERIFY2(queue.ServerAnswers() == c.answers, c.what);
        QVERIFY2(asked.elapsed() < kFrozenMs, c.what);
    }
}

// Once painting ended and the document is known whole, it is handed to the queue with the
// printer's settings, and the server's answer is read: a document taken asks nothing more. The
// queue is asked first, so that a server gone or hung meanwhile is told as not answering before
// anything is handed over, and a queue that stopped taking jobs as refusing; a document the server
// failed is followed by the same question, so that a server gone is told as such. A server that
// hangs as the job is made, or once it made it, is told as not answering once the wait is over,
// never as having printed; a job made whose document was not taken is cancelled.
void TestPrintQueue::aDocumentIsHandedOverWithItsSettingsAndItsAnswerRead() {
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    const QString noService = unfinished + QStringLiteral(" : le service d'impression ne répond pas.");
    const struct Case {
        const char* what;
        Server then;                // the server once drawn
        std::optional<int> answer;  // its answer to the document, when not its answer to the rest
        int status;
        QString told;
        bool cancelled;  // the job made is cancelled
    } cases[] = {
        {"a document taken", Server::TakesJobs, {}, IPP_STATUS_OK, {}, false},
        {"a server that says it cannot serve", Server::TakesJobs, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, noService, true},
        {"a server gone once drawn", Server::Stopped, {}, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, noService, false},
        {"a server hung once drawn", Server::NeverAnswers, {}, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, noService, false},
        {"a server hung as the job is made",
         Server::SilentAtTheJob,
         {},
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         noService,
         false},
        {"a server hung once the job is made",
         Server::SilentAfterTheJob,
         {},
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         noService,
         true},
        {"a server that failed and still answers", Server::TakesJobs, IPP_STATUS_ERROR_INTERNAL,
         IPP_STATUS_ERROR_INTERNAL, unfinished + QStringLiteral("."), true},
        {"a queue that stopped taking jobs",
         Server::RefusesJobs,
         {},
         IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
         unfinished + QStringLiteral(" : elle refuse les travaux d'impression pour le moment."),
         false},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, Server::TakesJobs);
        QPrinter printer(QPrinter::HighResolution);
        QCOMPARE(printer.printerName(), kQueue);
        printer.setDocName(QStringLiteral("Graphe Keno"));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setCopyCount(2);
        MemoryFile document;
        QVERIFY(document.IsOpen());
        QVERIFY(::pwrite(document.Descriptor(), kDocument.constData(), size_t(kDocument.size()), 0) ==
                kDocument.size());
        Put(server, c.then);
        server.AnswerDocuments(c.answer);
        CupsPrintQueue queue(kWait);
        QElapsedTimer asked;
        asked.start();
        const int status = queue.Submit(printer, document);
        QVERIFY2(asked.elapsed() < kFrozenMs, c.what);
        QVERIFY2(status == c.status,
                 qPrintable(QStringLiteral("%1: 0x%2").arg(c.what).arg(status, 4, 16, QLatin1Char('0'))));
        QCOMPARE(PrintQueueRefusal(kQueue, PrintFailurePoint::End, status), c.told);
        // The jobs the server made, and those it was asked to cancel.
        const std::vector<FakePrintServer::Request> requests = server.Requests();
        QList<QByteArray> made, cancelled;
        for (const FakePrintServer::Request& r : requests) {
            if (r.Job > 0) made << QByteArray::number(r.Job);
            if (r.Operation == FakePrintServer::kCancelJob) cancelled << r.Attributes.value("job-id");
        }
        QVERIFY2(cancelled == (c.cancelled ? made : QList<QByteArray>{}),
                 qPrintable(
                     QStringLiteral("%1: made %2, cancelled %3")
                         .arg(c.what, QString::fromLatin1(made.join(',')), QString::fromLatin1(cancelled.join(',')))));
        if (c.cancelled) QVERIFY2(made.size() == 1, c.what);
        if (c.then == Server::Stopped || c.then == Server::NeverAnswers) continue;
        const std::vector<QByteArray> taken = server.DocumentsTaken();
        QVERIFY2(taken == (c.status == IPP_STATUS_OK ? std::vector<QByteArray>{kDocument} : std::vector<QByteArray>{}),
                 c.what);
        if (c.status != IPP_STATUS_OK) continue;
        // The job carries what Qt's own engine gives it.
        const auto created = std::find_if(requests.begin(), requests.end(), [](const FakePrintServer::Request& r) {
            return r.Operation == FakePrintServer::kCreateJob;
        });
        QVERIFY(created != requests.end());
        QCOMPARE(created->Attributes.value("job-name"), QByteArray("Graphe Keno"));
        QCOMPARE(created->Attributes.value("copies"), QByteArray("2"));
        QCOMPARE(created->Attributes.value("media"), printer.pageLayout().pageSize().key().toUtf8());
        QCOMPARE(created->Attributes.value("sides"), QByteArray("one-sided"));
        QVERIFY(created->Attributes.contains("landscape") ||
                created->Attributes.value("orientation-requested") == QByteArray("4"));
    }
}

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
