#include "app/MemoryFile.h"
#include "app/PrintFailure.h"
#include "app/QtDialogService.h"
#include "app/TaskDialogNames.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include "../../support/FakePrintServer.h"
#include "../../support/FakeServices.h"
#include "../../support/PaintedText.h"
#include "../../support/Widgets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <cups/cups.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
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
    void anOrientationReachesTheJobAsItsValue();
    void aSlowServerGetsTheWholeDocumentWhileTheWindowAnswers();
    void aLoginTheServerAsksForIsTypedInABox();
    void theProgramEndsWithinTheWaitWhateverTheServerDoes();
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
// never as having printed; a job made whose document was not taken is cancelled. A document sent
// whole whose answer was lost is told failed only on the server's word that its job failed; the
// questions about its job are asked in English, whose messages are read, on a French desktop too.
void TestPrintQueue::aDocumentIsHandedOverWithItsSettingsAndItsAnswerRead() {
    // CUPS takes its language from LANG where the messages' locale is C's.
    const QByteArray language = qgetenv("LANG");
    const QByteArray messages = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    qputenv("LANG", "fr_FR.UTF-8");
    const auto restore = qScopeGuard([&] {
        if (language.isNull()) qunsetenv("LANG");
        else qputenv("LANG", language);
        std::setlocale(LC_MESSAGES, messages.constData());
    });
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    const QString noService = unfinished + QStringLiteral(" : le service d'impression ne répond pas.");
    const QString sent =
        QStringLiteral("L'impression a été envoyée à l'imprimante « Bureau », mais son résultat n'est pas connu : ");
    const QString forbidden = unfinished + QStringLiteral(" : accès refusé.");
    using Unknown = HandOverOutcome::Unknown;
    const HandOverOutcome printed = HandOverOutcome::Printed();
    const auto failed = [](int status) { return HandOverOutcome::Failure(status); };
    // The document's answer lost on its way, the server answering what follows.
    const auto lost = [](FakePrintServer& server) { server.LoseAnswersTo(FakePrintServer::kSendDocument); };
    const struct Case {
        const char* what;
        Server then;                             // the server once drawn
        std::optional<int> answer;               // its answer to the document, when not its answer to the rest
        std::optional<HandOverOutcome> outcome;  // none: any failure that tells the same
        QString told;
        bool cancelled;  // the job made is cancelled
        std::function<void(FakePrintServer&)> also = {};
    } cases[] = {
        {"a document taken", Server::TakesJobs, {}, printed, {}, false},
        {"a server that says it cannot serve", Server::TakesJobs, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         failed(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE), noService, true},
        {"a server gone once drawn",
         Server::Stopped,
         {},
         failed(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE),
         noService,
         false},
        {"a server hung once drawn",
         Server::NeverAnswers,
         {},
         failed(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE),
         noService,
         false},
        {"a server hung as the job is made",
         Server::SilentAtTheJob,
         {},
         failed(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE),
         noService,
         false},
        // The whole document went: it may have printed, and nothing tells.
        {"a server hung once the job is made",
         Server::SilentAfterTheJob,
         {},
         HandOverOutcome::SentNotKnown(Unknown::ServerSilent),
         sent + QStringLiteral("le service d'impression ne répond plus."),
         false},
        {"an answer lost, the job printed",
         Server::TakesJobs,
         {},
         printed,
         {},
         false,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.JobState(IPP_JSTATE_COMPLETED, "job-completed-successfully");
         }},
        {"an answer lost, the job printing",
         Server::TakesJobs,
         {},
         printed,
         {},
         false,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.JobState(IPP_JSTATE_PROCESSING, "job-printing");
         }},
        {"an answer lost, the cancel saying the job completed",
         Server::TakesJobs,
         {},
         printed,
         {},
         true,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.AnswerOperation(FakePrintServer::kCancelJob, IPP_STATUS_ERROR_NOT_POSSIBLE,
                                    "Job #1 is already completed - can't cancel.");
         }},
        {"an answer lost, the cancel saying the job was cancelled",
         Server::TakesJobs,
         {},
         failed(IPP_STATUS_ERROR_INTERNAL),
         unfinished + QStringLiteral("."),
         true,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.AnswerOperation(FakePrintServer::kCancelJob, IPP_STATUS_ERROR_NOT_POSSIBLE,
                                    "Job #1 is already canceled - can't cancel.");
         }},
        // A server that keeps no history forgot the job once it ended: it printed, or not.
        {"an answer lost, the job forgotten",
         Server::TakesJobs,
         {},
         HandOverOutcome::SentNotKnown(Unknown::JobForgotten),
         sent + QStringLiteral("le service d'impression n'en garde plus trace."),
         true,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.ForgetJobs();
         }},
        {"an answer lost, the job's state and its cancel refused",
         Server::TakesJobs,
         {},
         HandOverOutcome::SentNotKnown(Unknown::NotTold),
         sent + QStringLiteral("le service d'impression ne dit pas ce qu'elle est devenue."),
         true,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.AnswerOperation(FakePrintServer::kGetJobAttributes, IPP_STATUS_ERROR_NOT_AUTHORIZED);
             server.AnswerOperation(FakePrintServer::kCancelJob, IPP_STATUS_ERROR_NOT_AUTHORIZED);
         }},
        {"an answer lost, the job still waiting for its document",
         Server::TakesJobs,
         {},
         failed(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE),
         noService,
         true,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.JobState(IPP_JSTATE_HELD, "job-incoming");
         }},
        {"an answer lost, the job aborted",
         Server::TakesJobs,
         {},
         failed(IPP_STATUS_ERROR_INTERNAL),
         unfinished + QStringLiteral("."),
         false,
         [&lost](FakePrintServer& server) {
             lost(server);
             server.JobState(IPP_JSTATE_ABORTED, "job-aborted-by-system");
         }},
        {"the document refused for want of rights",
         Server::TakesJobs,
         {},
         failed(IPP_STATUS_ERROR_FORBIDDEN),
         forbidden,
         true,
         [](FakePrintServer& server) { server.RefuseDocuments("403 Forbidden"); }},
        // Any status that tells the same: CUPS reads a refused login as one of three.
        {"the document refused for want of a login",
         Server::TakesJobs,
         {},
         {},
         forbidden,
         true,
         [](FakePrintServer& server) { server.RefuseDocuments("401 Unauthorized"); }},
        {"a server that failed and still answers", Server::TakesJobs, IPP_STATUS_ERROR_INTERNAL,
         failed(IPP_STATUS_ERROR_INTERNAL), unfinished + QStringLiteral("."), true},
        {"a queue that stopped taking jobs",
         Server::RefusesJobs,
         {},
         failed(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS),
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
        if (c.also) c.also(server);
        CupsPrintQueue queue(kWait);
        QElapsedTimer asked;
        asked.start();
        const HandOverOutcome outcome = queue.Submit(printer, document);
        QVERIFY2(asked.elapsed() < kFrozenMs, c.what);
        QVERIFY2(c.outcome ? outcome == *c.outcome : outcome.What() == HandOverOutcome::Kind::Failed,
                 qPrintable(QStringLiteral("%1: %2, 0x%3")
                                .arg(c.what)
                                .arg(int(outcome.What()))
                                .arg(outcome.Status(), 4, 16, QLatin1Char('0'))));
        QCOMPARE(HandOverText(kQueue, outcome), c.told);
        // The jobs the server made, and those it was asked to cancel.
        const std::vector<FakePrintServer::Request> requests = server.Requests();
        QList<QByteArray> made, cancelled;
        for (const FakePrintServer::Request& r : requests) {
            if (r.Job > 0) made << QByteArray::number(r.Job);
            if (r.Operation == FakePrintServer::kCancelJob) cancelled << r.Attributes.value("job-id");
            if (r.Operation == FakePrintServer::kCancelJob || r.Operation == FakePrintServer::kGetJobAttributes)
                QCOMPARE(r.Attributes.value("attributes-natural-language"), QByteArray("en"));
        }
        QVERIFY2(cancelled == (c.cancelled ? made : QList<QByteArray>{}),
                 qPrintable(
                     QStringLiteral("%1: made %2, cancelled %3")
                         .arg(c.what, QString::fromLatin1(made.join(',')), QString::fromLatin1(cancelled.join(',')))));
        if (c.cancelled) QVERIFY2(made.size() == 1, c.what);
        if (c.then == Server::Stopped || c.then == Server::NeverAnswers) continue;
        // Every document the server read went whole, answered or not.
        const bool wasPrinted = outcome == printed;
        std::vector<QByteArray> taken = server.DocumentsTaken();
        if (c.also && wasPrinted)
            for (const FakePrintServer::Request& r : requests)
                if (r.Operation == FakePrintServer::kSendDocument && r.Status < 0) taken.push_back(r.Document);
        QVERIFY2(taken == (wasPrinted ? std::vector<QByteArray>{kDocument} : std::vector<QByteArray>{}), c.what);
        if (!wasPrinted) continue;
        // The job carries what Qt's own engine gives it.
        const auto created = std::find_if(requests.begin(), requests.end(), [](const FakePrintServer::Request& r) {
            return r.Operation == FakePrintServer::kCreateJob;
        });
        QVERIFY(created != requests.end());
        QCOMPARE(created->Attributes.value("job-name"), QByteArray("Graphe Keno"));
        QCOMPARE(created->Attributes.value("copies"), QByteArray("2"));
        QCOMPARE(created->Attributes.value("media"), printer.pageLayout().pageSize().key().toUtf8());
        QCOMPARE(created->Attributes.value("sides"), QByteArray("one-sided"));
        // Landscape as its IPP value.
        QCOMPARE(created->Attributes.value("orientation-requested"), QByteArray("4"));
        QVERIFY(!created->Attributes.contains("landscape"));
    }
}

// The job's orientation is IPP's value, portrait as landscape: CUPS reads an empty option as false.
void TestPrintQueue::anOrientationReachesTheJobAsItsValue() {
    const struct Case {
        QPageLayout::Orientation orientation;
        QByteArray value;
    } cases[] = {{QPageLayout::Portrait, "3"}, {QPageLayout::Landscape, "4"}};
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, Server::TakesJobs);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(c.orientation);
        MemoryFile document;
        QVERIFY(document.IsOpen());
        QVERIFY(::pwrite(document.Descriptor(), kDocument.constData(), size_t(kDocument.size()), 0) ==
                kDocument.size());
        QVERIFY(CupsPrintQueue(kWait).Submit(printer, document) == HandOverOutcome::Printed());
        for (const FakePrintServer::Request& r : server.Requests())
            if (r.Operation == FakePrintServer::kCreateJob)
                QCOMPARE(r.Attributes.value("orientation-requested"), c.value);
    }
}

namespace {
// A print of `sheets` sheets of noise, which no compression makes small, through the program's job.
PrintEnd PrintNoise(QPrinter& printer, PrintQueue& queue, int sheets) {
    QImage picture(700, 700, QImage::Format_RGB32);
    quint32 seed = 12345;
    PrintJob job(printer, queue);
    for (int sheet = 1; sheet <= sheets && job.Running(); ++sheet) {
        if (sheet > 1 && !job.NewPage()) break;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
        job.Painter().drawImage(QPointF(100, 100), picture);
    }
    return job.Finish();
}
}  // namespace

// A server that takes the document slowly, a little within each wait, gets it whole, its answer is
// told, and the window answers all along: its timer never stops longer than the wait and a margin.
void TestPrintQueue::aSlowServerGetsTheWholeDocumentWhileTheWindowAnswers() {
    FakePrintServer server;
    QVERIFY2(server.Port() > 0, "no loopback server could be made");
    const ServerInUse inUse(server);
    Put(server, Server::TakesJobs);
    QPrinter printer(QPrinter::HighResolution);
    QCOMPARE(printer.printerName(), kQueue);
    // A wait long enough for the server to read, under load, what the system already holds for it
    // once the program has nothing more to send: that drain is not seen as progress.
    constexpr std::chrono::milliseconds wait = 1500ms;
    CupsPrintQueue queue(wait);
    FakeDialogService dialogs;
    QStringList status;
    std::optional<bool> printed;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longest = 0, printStarted = -1, printEnded = -1;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // Painting the document is the window's own work; the hand-over is not.
        if (printEnded >= 0 && lastTick >= printStarted)
            longest = std::max(longest, now - std::max(lastTick, printEnded));
        lastTick = now;
    });
    timer.start(10);
    // Bytes go at 800 kB/s: several waits for a document of 8 sheets (about 3.7 MB).
    server.ReadSlowly(16384, 20);
    QTimer::singleShot(50, [&] {
        printStarted = clock.elapsed();
        RunPrint(
            nullptr, dialogs, QStringLiteral("Le graphe n'a pas été imprimé."),
            [&status](const QString& text) { status << text; }, [&] { return PrintNoise(printer, queue, 8); },
            [&printed](bool done) { printed = done; });
        printEnded = clock.elapsed();
    });
    QVERIFY(QTest::qWaitFor([&] { return printed.has_value(); }, 60000));
    QVERIFY2(longest < wait.count() + 500, qPrintable(QStringLiteral("%1 ms without a tick").arg(longest)));
    QVERIFY2(*printed, qPrintable(dialogs.calls.empty() ? QString() : dialogs.calls.back().content));
    QCOMPARE(status, (QStringList{QStringLiteral("Impression en cours..."), QStringLiteral("Impression terminée")}));
    QVERIFY(dialogs.calls.empty());
    const std::vector<QByteArray> taken = server.DocumentsTaken();
    QCOMPARE(taken.size(), size_t(1));
    QVERIFY2(taken[0].size() > 500000 && taken[0].startsWith("%PDF-") && taken[0].trimmed().endsWith("%%EOF"),
             qPrintable(QString::number(taken[0].size())));
    QVERIFY2(clock.elapsed() - printEnded > 2 * wait.count(), "the document went at once");
}

namespace {
// Types `text` into `field`, a key for each character, accents too.
void Type(QWidget* field, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// `text` as written, the no-break spaces a box puts in it plain.
QString Plain(QString text) { return text.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' '); }
}  // namespace

// A queue that asks for a login (HTTP 401, "WWW-Authenticate: Basic") has the user asked for it in a
// box of the program's, on the window's thread, naming the queue; the hand-over waits for the
// answer however long it takes, then the request the server refused goes again with it: the job
// made, or its document sent again whole, the server seeing the user typed. "Annuler" tells the
// print refused. The login goes only where the server asked for it: a connection carries it only
// once the server refused a request on it, the one typed given again on a later connection without
// asking. A login refused is sent once, and asked again, the box saying the last was refused.
// Asked while a question about the prints is open, it waits for that one to close. A queue that
// asks it from its first question on (Qt's own, as its printer is made) is asked once, in the
// program's box, never in Qt's, and the login goes with the check before drawing and the hand-over;
// "Annuler" there tells the queue refused the print before anything is drawn, no job made.
void TestPrintQueue::aLoginTheServerAsksForIsTypedInABox() {
    using LoginAt = FakePrintServer::LoginAt;
    const QByteArray user = "marie";
    const QString password = QStringLiteral("s3crét");
    const QString asked = QStringLiteral("L'imprimante « Bureau » demande une identification.");
    const QString refused = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression : accès refusé.");
    const QString refusedAtStart =
        QStringLiteral("L'imprimante « Bureau » n'a pas accepté l'impression : accès refusé.");
    const QString notAccepted = QStringLiteral("Le nom d'utilisateur ou le mot de passe saisi n'a pas été accepté.");
    // A login typed (none: "Annuler"), after `afterMs`.
    struct Typed {
        std::optional<QString> password;
        int afterMs = 0;
    };
    // The document's answer lost: its job is asked about on a connection of its own.
    const auto lost = [](FakePrintServer& server) {
        server.LoseAnswersTo(FakePrintServer::kSendDocument);
        server.JobState(IPP_JSTATE_COMPLETED, "job-completed-successfully");
    };
    const struct Case {
        const char* what;
        std::vector<Typed> typed;
        bool printed;
        LoginAt at = LoginAt::Jobs;
        bool questionOpen = false;  // a question about the prints open as the login is asked for
        std::function<void(FakePrintServer&)> also = {};
    } cases[] = {
        {"typed", {{password}}, true},
        {"typed after more than the wait", {{password, int(4 * kWait.count())}}, true},
        {"Annuler", {{std::nullopt}}, false},
        {"refused, then typed again", {{QStringLiteral("faux")}, {password}}, true},
        {"asked while a question about the prints is open", {{password}}, true, LoginAt::Jobs, true},
        {"asked for the document alone", {{password}}, true, LoginAt::Documents},
        {"asked for the document once read whole", {{password}}, true, LoginAt::DocumentsRead},
        {"asked for the document once read whole, Annuler", {{std::nullopt}}, false, LoginAt::DocumentsRead},
        {"asked for the document once read whole, refused, then typed again",
         {{QStringLiteral("faux")}, {password}},
         true,
         LoginAt::DocumentsRead},
        {"asked again on a connection of its own", {{password}}, true, LoginAt::Jobs, false, lost},
        {"asked from the queue's first question", {{password}}, true, LoginAt::Queue},
        {"asked from the queue's first question, Annuler", {{std::nullopt}}, false, LoginAt::Queue},
        {"asked from the queue's first question, refused, then typed again",
         {{QStringLiteral("faux")}, {password}},
         true,
         LoginAt::Queue},
    };
    for (const Case& c : cases) {
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, Server::TakesJobs);
        server.AskLogin(user, password.toUtf8(), c.at);
        if (c.also) c.also(server);
        // A question of the queue's own goes twice there, the second time with the login: it is given
        // the program's wait.
        CupsPrintQueue queue(c.at == LoginAt::Queue ? kPrintServerWait : kWait);
        QtDialogService dialogs;
        // Every box met as it opens: a login's is typed into (its painted texts kept), another's read;
        // one not the program's (Qt's own) is noted and closed.
        QStringList proposed, boxes, foreign;
        QList<QStringList> loginTexts;
        size_t next = 0;
        bool typing = false;
        QTimer meet;
        connect(&meet, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<TaskDialog*>(modal);
            if (!box && modal && modal->isVisible() && qobject_cast<QDialog*>(modal)) {
                foreign << modal->windowTitle();
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            if (!box || !box->isVisible() || typing) return;
            const QString instruction = box->findChild<QLabel*>(QLatin1String(TaskDialogNames::Instruction))->text();
            if (!box->Field(1)) {
                boxes << Plain(instruction + QLatin1Char('|') +
                               box->findChild<QLabel*>(QLatin1String(TaskDialogNames::Content))->text());
                Widget<QPushButton>(box, TaskDialogNames::Button(DialogResult::Premier))->click();
                return;
            }
            const Typed typed = next < c.typed.size() ? c.typed[next] : Typed{};
            ++next;
            proposed << box->Field(0)->text();
            typing = true;
            if (typed.afterMs > 0) QTest::qWait(typed.afterMs);
            if (typed.password) {
                box->Field(0)->clear();
                Type(box->Field(0), QString::fromUtf8(user));
                Type(box->Field(1), *typed.password);
            }
            loginTexts << PaintedTexts(box);
            typing = false;
            Widget<QPushButton>(box,
                                TaskDialogNames::Button(typed.password ? DialogResult::Premier : DialogResult::Second))
                ->click();
        });
        meet.start(20);
        // As the program begins a print: its printer is made once the server answered.
        QStringList status;
        QVERIFY2(PrintServerAnswers(dialogs, QStringLiteral("Le graphe n'a pas été imprimé."),
                                    [&status](const QString& text) { status << text; }),
                 c.what);
        QPrinter printer(QPrinter::HighResolution);
        QCOMPARE(printer.printerName(), kQueue);
        std::optional<PrintHandOverQuestion> question;
        if (c.questionOpen) question.emplace();
        std::optional<bool> printed;
        RunPrint(
            nullptr, dialogs, QStringLiteral("Le graphe n'a pas été imprimé."),
            [&status](const QString& text) { status << text; }, [&] { return PrintNoise(printer, queue, 1); },
            [&printed](bool done) { printed = done; });
        if (c.questionOpen) {
            // The server asked, and the hand-over waits: nothing is asked over the question.
            const auto loginAsked = [&server] {
                for (const FakePrintServer::Request& r : server.Requests())
                    if (r.Http == 401) return true;
                return false;
            };
            QVERIFY2(QTest::qWaitFor(loginAsked, 20000), c.what);
            QTest::qWait(300);
            QVERIFY2(proposed.isEmpty() && PrintsHandedOver(), c.what);
            question.reset();
        }
        QVERIFY2(QTest::qWaitFor([&] { return printed.has_value(); }, 60000), c.what);
        meet.stop();
        QVERIFY2(*printed == c.printed, qPrintable(QStringLiteral("%1: %2").arg(c.what, boxes.join(u'/'))));
        QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(c.what, foreign.join(u'/'))));
        // Asked on the window, naming the queue, the desktop's user proposed first; the password
        // painted as dots only; a box asked again says the last login was refused.
        QVERIFY2(proposed.size() == int(c.typed.size()), c.what);
        QCOMPARE(proposed.value(0), QString::fromLocal8Bit(cupsUser()));
        for (qsizetype n = 0; n < loginTexts.size(); ++n) {
            const QString painted = Plain(loginTexts[n].join(u' '));
            QVERIFY2(painted.contains(asked), qPrintable(loginTexts[n].join(u'|')));
            QVERIFY2(painted.contains(notAccepted) == (n > 0), qPrintable(loginTexts[n].join(u'|')));
            const std::optional<QString> typed = c.typed[size_t(n)].password;
            QVERIFY2(!painted.contains(password) &&
                         (!typed || loginTexts[n].contains(QString(typed->size(), QChar(0x25cf)))),
                     qPrintable(loginTexts[n].join(u'|')));
        }
        const std::vector<FakePrintServer::Request> requests = server.Requests();
        // No request carries a login before the server asked for one: it comes on a connection
        // that carried it already, or goes again once the server refused it for want of one. Each
        // login typed goes on once per request refused, a wrong one once in all.
        std::set<int> carrying;
        const FakePrintServer::Request* last = nullptr;
        for (const FakePrintServer::Request& r : requests) {
            const bool again = last && last->Http == 401 && last->Operation == r.Operation;
            QVERIFY2(r.Login.isEmpty() || carrying.count(r.Connection) > 0 || again,
                     qPrintable(QStringLiteral("%1: 0x%2 on connection %3 carries a login unasked")
                                    .arg(c.what)
                                    .arg(r.Operation, 4, 16, QLatin1Char('0'))
                                    .arg(r.Connection)));
            if (!r.Login.isEmpty()) carrying.insert(r.Connection);
            last = &r;
        }
        for (const Typed& typed : c.typed) {
            if (!typed.password || *typed.password == password) continue;
            const QByteArray wrong = user + ':' + typed.password->toUtf8();
            QVERIFY2(std::count_if(requests.begin(), requests.end(),
                                   [&wrong](const FakePrintServer::Request& r) { return r.Login == wrong; }) == 1,
                     c.what);
        }
        // The job made, with the login typed where the server asked for it there, and the document
        // received whole with it.
        QList<QByteArray> users;
        std::vector<QByteArray> documents;
        for (const FakePrintServer::Request& r : requests) {
            if (r.Job > 0) users << r.User;
            if (r.Operation == FakePrintServer::kSendDocument && r.User == user) documents.push_back(r.Document);
        }
        // Asked for the job itself, or for the queue's every question.
        const bool jobAsks = c.at == LoginAt::Jobs || c.at == LoginAt::Queue;
        if (c.printed) {
            const QList<QByteArray> maker{jobAsks ? user : QByteArray()};
            QVERIFY2(users == maker, qPrintable(QString::fromLatin1(users.join(','))));
            QVERIFY2(boxes.isEmpty(), c.what);
            QCOMPARE(status,
                     (QStringList{QStringLiteral("Impression en cours..."), QStringLiteral("Impression terminée")}));
            QVERIFY2(
                documents.size() == 1 && documents[0].startsWith("%PDF-") && documents[0].trimmed().endsWith("%%EOF"),
                c.what);
            if (!c.also) QCOMPARE(server.DocumentsTaken(), documents);
        } else {
            QVERIFY2(users.size() == (jobAsks ? 0 : 1), c.what);
            QVERIFY2(documents.empty() && server.DocumentsTaken().empty(), c.what);
            // Asked from the queue's first question on, refused before anything is drawn.
            QCOMPARE(boxes, QStringList{QStringLiteral("Le graphe n'a pas été imprimé.|") +
                                        (c.at == LoginAt::Queue ? refusedAtStart : refused)});
        }
    }
}

// The program ends within the wait after its user quits: during a hand-over, given up (its job
// cancelled where the server answers), and after a job the server said it had no queue for, once it
// fell silent. Each runs in a process of its own, which ends as the program ends.
void TestPrintQueue::theProgramEndsWithinTheWaitWhateverTheServerDoes() {
    enum class Then { ReadsSlowly, NoQueueThenSilent };
    for (const Then then : {Then::ReadsSlowly, Then::NoQueueThenSilent}) {
        const char* what = then == Then::ReadsSlowly ? "a hand-over under way" : "a queue not found, then silence";
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        Put(server, Server::TakesJobs);
        if (then == Then::NoQueueThenSilent) {
            server.AnswerOperation(FakePrintServer::kCreateJob, IPP_STATUS_ERROR_NOT_FOUND);
            server.FallSilentAfter(FakePrintServer::kCreateJob);
        }
        // About 9 MB at 800 kB/s: a hand-over of several seconds.
        if (then == Then::ReadsSlowly) server.ReadSlowly(16384, 20);
        int report[2];
        QVERIFY(::pipe(report) == 0);
        QElapsedTimer quit;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(report[0]);
            QPrinter printer(QPrinter::HighResolution);
            CupsPrintQueue queue(kWait);
            const PrintEnd end = PrintNoise(printer, queue, then == Then::ReadsSlowly ? 6 : 1);
            if (then == Then::ReadsSlowly) {
                QTest::qWait(500);
            } else {
                (void)QTest::qWaitFor([] { return !PrintsHandedOver(); }, 20000);
            }
            // The user quits: the window is gone, then the program ends as it ends.
            [[maybe_unused]] const ssize_t n = ::write(report[1], "q", 1);
            WaitForPrintHandOvers(kWait);
            std::exit(0);
        }
        ::close(report[1]);
        char byte = 0;
        const bool quitting = ::read(report[0], &byte, 1) == 1;
        quit.start();
        ::close(report[0]);
        int ended = 0;
        const bool endedInTime =
            QTest::qWaitFor([&] { return ::waitpid(child, &ended, WNOHANG) == child; }, int(kWait.count() + 3000));
        const qint64 took = quit.elapsed();
        if (!endedInTime) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &ended, 0);
        }
        QVERIFY2(quitting, what);
        QVERIFY2(endedInTime, qPrintable(QStringLiteral("%1: still running %2 ms after the quit").arg(what).arg(took)));
        if (then == Then::ReadsSlowly) {
            // The job made is cancelled, its document not all taken.
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             for (const FakePrintServer::Request& r : server.Requests())
                                 if (r.Operation == FakePrintServer::kCancelJob) return true;
                             return false;
                         },
                         3000),
                     what);
            QVERIFY2(server.DocumentsTaken().empty(), what);
        }
    }
}

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
