#include "app/AppTexts.h"
#include "app/MemoryFile.h"
#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include "../../support/ChildProcess.h"
#include "../../support/FakePrintServer.h"
#include "../../support/FakeServices.h"
#include "../../support/FullDisk.h"
#include "../../support/NoMemoryFiles.h"
#include "../../support/PrintedPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <vector>

#include <cups/ipp.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// A print queue that answers as the test says, counts what it was asked and keeps the documents
// handed to it.
class ScriptedQueue final : public PrintQueue {
public:
    std::optional<int> accepting;  // none: the printer's job is not this queue's
    int answer = 0;
    int asked = 0;
    std::vector<QByteArray> documents;
    bool ServerAnswers() override { return true; }
    std::optional<int> Accepting(const QPrinter&, PrintLogins*) override {
        ++asked;
        return accepting;
    }
    HandOver HandOverTo(const QPrinter&) override {
        return [this](const MemoryFile& document, HandOverStop&, LoginSource&) {
            documents.push_back(document.Read(0, document.Size()));
            return IppStatus::Done(answer) ? HandOverOutcome::Printed() : HandOverOutcome::Failure(answer);
        };
    }
};

// The sheets of a PDF document.
int Sheets(const QByteArray& document) {
    static const QRegularExpression sheet(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(document).count(sheet));
}

// Whether a PDF document ends as its writer ends it.
bool Whole(const QByteArray& document) {
    return document.startsWith("%PDF-") && document.contains("startxref") && document.trimmed().endsWith("%%EOF");
}

// Two sheets with a line each, as the program's prints draw them.
PrintEnd PrintTwoSheets(QPrinter& printer, PrintQueue& queue) {
    PrintJob job(printer, queue);
    if (!job.Running()) return job.Finish();
    job.Painter().drawText(100, 100, QStringLiteral("Première feuille"));
    if (!job.NewPage()) return job.Finish();
    job.Painter().drawText(100, 100, QStringLiteral("Seconde feuille"));
    return job.Finish();
}

// `sheets` sheets, the first holding a picture far larger than a small disk (noise, which no
// compression makes small).
PrintEnd PrintPicture(QPrinter& printer, PrintQueue& queue, int sheets) {
    QImage picture(600, 600, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    PrintJob job(printer, queue);
    if (!job.Running()) return job.Finish();
    job.Painter().drawImage(QPointF(100, 100), picture);
    for (int sheet = 2; sheet <= sheets; ++sheet) {
        if (!job.NewPage()) return job.Finish();
        job.Painter().drawText(100, 100, QStringLiteral("Feuille suivante"));
    }
    return job.Finish();
}

}  // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void aQueuesAnswerIsToldInOneBox();
    void aPrintToAFileAsksNoQueue();
    void aQueuesDocumentIsHandedOverOnlyWhole();
};

// A print whose job goes to a print queue is told as the queue answered: a queue that refuses
// jobs is told before anything is drawn, and a job the queue did not take once painting ended
// (the queue refused it meanwhile, its server went away) is told as the printer's failure, in one
// box, the status bar no longer saying "Impression en cours..." and never "Impression terminée".
void TestPrintJob::aQueuesAnswerIsToldInOneBox() {
    const QString notPrinted = QStringLiteral("Les écarts n'ont pas été imprimés.");
    const QString started = T(AppTexts::PrintingStarted);
    const QString done = T(AppTexts::PrintingDone);
    const QString refused = QStringLiteral("L'imprimante choisie n'a pas accepté l'impression");
    const QString unfinished = QStringLiteral("L'imprimante choisie n'a pas pu terminer l'impression");
    const QString rejecting = QStringLiteral(" : elle refuse les travaux d'impression pour le moment.");
    const struct Case {
        const char* what;
        std::optional<int> accepting;
        int answer;
        QString box;  // empty: no box
        int sheets;
        bool answerRead;
    } cases[] = {
        {"a queue that takes the job", IPP_STATUS_OK, IPP_STATUS_OK, {}, 2, true},
        {"a queue that refuses jobs", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, IPP_STATUS_OK, refused + rejecting, 0,
         false},
        {"a queue gone before the job", IPP_STATUS_ERROR_NOT_FOUND, IPP_STATUS_OK,
         refused + QStringLiteral(" : elle est introuvable."), 0, false},
        {"a queue that refused the job once drawn", IPP_STATUS_OK, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
         unfinished + rejecting, 2, true},
        {"a print server that does not answer", IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, IPP_STATUS_OK,
         refused + QStringLiteral(" : le service d'impression ne répond pas."), 0, false},
        {"a print server gone once drawn", IPP_STATUS_OK, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         unfinished + QStringLiteral(" : le service d'impression ne répond pas."), 2, true},
        {"a printer that is not a queue's", std::nullopt, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, {}, 2, false},
    };
    for (const Case& c : cases) {
        ScriptedQueue queue;
        queue.accepting = c.accepting;
        queue.answer = c.answer;
        // A queue's printer is a PDF writer, as Qt's own for CUPS; another paints its sheets.
        PageImagePrinter images([](const QImage&, const QRectF&, const std::vector<PrintedText>&) {});
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        QPrinter& printer = c.accepting ? pdf : images;
        FakeDialogService dialogs;
        QStringList status;
        std::optional<bool> printed;
        RunPrint(
            nullptr, dialogs, notPrinted, [&status](const QString& text) { status << text; },
            [&] { return PrintTwoSheets(printer, queue); }, [&printed](bool done) { printed = done; });
        // A queue's answer comes back on this thread once its hand-over ended.
        QVERIFY2(QTest::qWaitFor([&] { return printed.has_value(); }, 5000), c.what);
        QVERIFY2(*printed == c.box.isEmpty(), c.what);
        if (c.box.isEmpty()) {
            QVERIFY2(dialogs.calls.empty(), c.what);
            QCOMPARE(status, (QStringList{started, done}));
        } else {
            QVERIFY2(dialogs.calls.size() == 1, c.what);
            QCOMPARE(dialogs.calls[0].kind, QStringLiteral("info"));
            QCOMPARE(dialogs.calls[0].instruction, notPrinted);
            QCOMPARE(dialogs.calls[0].title, T(AppTexts::MessageTitle));
            QCOMPARE(dialogs.calls[0].content, c.box);
            QCOMPARE(status, (QStringList{started, QString()}));
        }
        QVERIFY2(queue.asked == 1, c.what);
        // The document is handed over whole once drawn, and only then.
        QVERIFY2(queue.documents.size() == (c.answerRead ? 1u : 0u), c.what);
        if (!c.accepting) QVERIFY2(images.Sheets() == c.sheets, c.what);
        else if (c.answerRead) QVERIFY2(Whole(queue.documents[0]) && Sheets(queue.documents[0]) == c.sheets, c.what);
        else QVERIFY2(c.sheets == 0, c.what);
    }
}

// A print to a file goes to no queue: a queue that would refuse it is not asked, and the file is
// written as ever. Nor does the print system's own queue take a file's printer, or a printer that
// paints elsewhere, for its own.
void TestPrintJob::aPrintToAFileAsksNoQueue() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("écarts.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(!SystemPrintQueue().Accepting(printer));
    ScriptedQueue queue;
    queue.accepting = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    queue.answer = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    QVERIFY(PrintTwoSheets(printer, queue));
    QCOMPARE(queue.asked, 0);
    QVERIFY(queue.documents.empty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    PageImagePrinter images([](const QImage&, const QRectF&, const std::vector<PrintedText>&) {});
    QVERIFY(!SystemPrintQueue().Accepting(images));
}

// A print to a print queue, through Qt's own printer for the queue of the test's print server. Its
// document is made in memory, whatever room the temporary folder has, and handed to the queue
// once whole. Where it had to be made in that folder (no file of memory to be had) and the folder
// filled, it is cut short: it is not handed over, and the box names the folder. Whole, the queue's
// own answer is told, whatever room the folder has left.
void TestPrintJob::aQueuesDocumentIsHandedOverOnlyWhole() {
    enum class Room { Enough, Less, JustEnough };
    const QString notPrinted = QStringLiteral("Les bulletins n'ont pas été imprimés.");
    const QString unfinished = QStringLiteral("L'imprimante « Bureau » n'a pas pu terminer l'impression");
    const struct Case {
        const char* what;
        Room room;                  // in the temporary folder: room for the document or not, or under 64 KiB after it
        bool memoryFiles;           // whether the process can make files of memory
        std::optional<int> answer;  // the server's answer to the document, when not its answer to the rest
        QString box;                // %1: the temporary folder; empty: printed
    } cases[] = {
        {"room enough", Room::Enough, true, {}, {}},
        {"less room than the document", Room::Less, true, {}, {}},
        {"less room than the document, no file of memory",
         Room::Less,
         false,
         {},
         unfinished + QStringLiteral(" : plus de place dans le dossier temporaire « %1 ».")},
        {"under 64 KiB left after the document, the server failing at the end", Room::JustEnough, true,
         IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
         unfinished + QStringLiteral(" : le service d'impression ne répond pas.")},
    };
    FakePrintServer server;
    QVERIFY2(server.Port() > 0, "no loopback server could be made");
    const ServerInUse inUse(server);
    const QByteArray tempBefore = qgetenv("TMPDIR");
    qint64 documentSize = 0;
    for (const Case& c : cases) {
        server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{"Bureau", true});
        server.AnswerDocuments(c.answer);
        const size_t takenBefore = server.DocumentsTaken().size();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString temp = dir.filePath(QStringLiteral("temp"));
        const qint64 room = c.room == Room::Less ? 16 * 1024 : ((documentSize + 32 * 1024) / 4096 + 1) * 4096;
        const auto mount = [&] {
            return c.room == Room::Enough ? QDir().mkpath(temp) : FullDisk::Mount(temp, {}, "8m", room);
        };
        if (c.room == Room::JustEnough) QVERIFY2(documentSize > 0, c.what);
        // What the user is left with: whether it printed, the box's instruction and content, the
        // status texts.
        const auto print = [&] {
            QPrinter printer(QPrinter::HighResolution);
            FakeDialogService dialogs;
            QStringList status;
            qputenv("TMPDIR", QFile::encodeName(temp));
            std::optional<bool> told;
            RunPrint(
                nullptr, dialogs, notPrinted, [&status](const QString& text) { status << text; },
                [&] { return PrintPicture(printer, SystemPrintQueue(), 2); }, [&told](bool done) { told = done; });
            (void)QTest::qWaitFor([&] { return told.has_value(); }, 20000);
            const bool printed = told.value_or(false);
            if (tempBefore.isNull()) qunsetenv("TMPDIR");
            else qputenv("TMPDIR", tempBefore);
            const FakeDialogService::Call box =
                dialogs.calls.empty() ? FakeDialogService::Call{} : dialogs.calls.back();
            QStringList seen;
            seen << printer.printerName() << QString::number(printed) << QString::number(dialogs.calls.size());
            return seen << box.instruction << box.content << status.join(u'|');
        };
        QStringList seen;
        if (c.memoryFiles) {
            if (!mount()) QSKIP("no disk can be mounted here");
            seen = print();
            if (c.room != Room::Enough) FullDisk::Unmount(temp);
        } else {
            const ChildEnd end =
                RunInChild([&] { return NoMemoryFiles() && mount(); }, [&] { return print().join(u'\x1f').toUtf8(); });
            if (!end.Ran) continue;  // no such process can be made here
            QVERIFY2(end.ExitedNormally, c.what);
            seen = QString::fromUtf8(end.Output).split(u'\x1f');
        }
        QVERIFY2(seen.size() == 6, c.what);
        QCOMPARE(seen[0], QStringLiteral("Bureau"));
        const std::vector<QByteArray> taken = server.DocumentsTaken();
        // Nothing cut short reaches the queue.
        for (const QByteArray& document : taken) QVERIFY2(Whole(document), c.what);
        if (c.box.isEmpty()) {
            QVERIFY2(seen[1] == QStringLiteral("1") && seen[2] == QStringLiteral("0"), qPrintable(seen.join(u'|')));
            QCOMPARE(seen[5], T(AppTexts::PrintingStarted) + u'|' + T(AppTexts::PrintingDone));
            QVERIFY2(taken.size() == takenBefore + 1 && Sheets(taken.back()) == 2, c.what);
            documentSize = taken.back().size();
        } else {
            QVERIFY2(seen[1] == QStringLiteral("0") && seen[2] == QStringLiteral("1"), c.what);
            QCOMPARE(seen[3], notPrinted);
            QCOMPARE(seen[4], QString(c.box).replace(QStringLiteral("%1"), temp));
            QCOMPARE(seen[5], T(AppTexts::PrintingStarted) + u'|');
            QVERIFY2(taken.size() == takenBefore, c.what);
        }
    }
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
