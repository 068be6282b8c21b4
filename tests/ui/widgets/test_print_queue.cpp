#include "app/PrintFailure.h"
#include "widgets/PrintQueue.h"

#include "../../support/FakePrintServer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cups/cups.h>

namespace {

using namespace std::chrono_literals;

const QString kQueue = QStringLiteral("Bureau");
// Short, so that a server that never answers costs the test little.
constexpr std::chrono::milliseconds kWait = 300ms;
// A question that waited for such a server would take minutes.
constexpr qint64 kFrozenMs = 10000;

// How the test's print server stands when it is asked.
enum class Server { TakesJobs, RefusesJobs, NoSuchQueue, Stopped, NeverAnswers };

void Put(FakePrintServer& server, Server state) {
    switch (state) {
    case Server::TakesJobs: server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{kQueue.toUtf8(), true}); break;
    case Server::RefusesJobs: server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{kQueue.toUtf8(), false}); break;
    case Server::NoSuchQueue: server.Answer(IPP_STATUS_ERROR_NOT_FOUND); break;
    case Server::Stopped: server.Stop(); break;
    case Server::NeverAnswers: server.Silence(); break;
    }
}

// Hands a job to the queue as Qt's engine does once painting ended, the server answering it with
// `status`: what CUPS last had on this thread is then that answer.
void HandOverAJob(FakePrintServer& server, int status) {
    server.Answer(status);
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/printers/Bureau");
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/printers/Bureau"));
}

}  // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void aQueueIsAskedBeforeTheJobWithinItsWait();
    void aJobNotTakenAsksTheServerAgain();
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

// Once painting ended, the answer CUPS had to the job is read; a job not taken is followed by the
// same question as before the job, so that a server gone or hung meanwhile is told as not
// answering rather than as a failure without a reason. A job taken asks nothing more.
void TestPrintQueue::aJobNotTakenAsksTheServerAgain() {
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    const QString noService = unfinished + QStringLiteral(" : le service d'impression ne répond pas.");
    const struct Case {
        const char* what;
        int jobAnswer;  // the server's answer to the job
        Server then;    // the server when asked again
        int status;
        QString told;
    } cases[] = {
        {"a job taken", IPP_STATUS_OK, Server::TakesJobs, IPP_STATUS_OK, {}},
        {"a server that says it cannot serve", IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, Server::TakesJobs,
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, noService},
        {"a server gone once drawn", IPP_STATUS_ERROR_INTERNAL, Server::Stopped, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         noService},
        {"a server hung once drawn", IPP_STATUS_ERROR_INTERNAL, Server::NeverAnswers,
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, noService},
        {"a server that failed and still answers", IPP_STATUS_ERROR_INTERNAL, Server::TakesJobs,
         IPP_STATUS_ERROR_INTERNAL, unfinished + QStringLiteral(".")},
        {"a queue that refused the job", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, Server::RefusesJobs,
         IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
         unfinished + QStringLiteral(" : elle refuse les travaux d'impression pour le moment.")},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        HandOverAJob(server, c.jobAnswer);
        QVERIFY2(cupsLastError() == c.jobAnswer, c.what);
        const int connections = server.Connections();
        Put(server, c.then);
        CupsPrintQueue queue(kWait);
        QElapsedTimer asked;
        asked.start();
        const int status = queue.JobAnswerFor(kQueue);
        QVERIFY2(asked.elapsed() < kFrozenMs, c.what);
        QVERIFY2(status == c.status,
                 qPrintable(QStringLiteral("%1: 0x%2").arg(c.what).arg(status, 4, 16, QLatin1Char('0'))));
        QCOMPARE(PrintQueueRefusal(kQueue, PrintFailurePoint::End, status), c.told);
        if (c.status == IPP_STATUS_OK) QVERIFY2(server.Connections() == connections, c.what);
    }
}

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
