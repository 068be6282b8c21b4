#include "app/AppTexts.h"
#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include "../../support/FakeServices.h"
#include "../../support/PrintedPages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/ipp.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// A print queue that answers as the test says, and counts what it was asked.
class ScriptedQueue final : public PrintQueue {
public:
    std::optional<int> accepting;  // none: the printer's job is not this queue's
    int answer = 0;
    int asked = 0;
    int answered = 0;
    std::optional<int> Accepting(const QPrinter&) override {
        ++asked;
        return accepting;
    }
    int JobAnswer(const QPrinter&) override {
        ++answered;
        return answer;
    }
};

// Two sheets with a line each, as the program's prints draw them.
Outcome PrintTwoSheets(QPrinter& printer, PrintQueue& queue) {
    PrintJob job(printer, queue);
    if (!job.Running()) return job.Finish();
    job.Painter().drawText(100, 100, QStringLiteral("Première feuille"));
    if (!job.NewPage()) return job.Finish();
    job.Painter().drawText(100, 100, QStringLiteral("Seconde feuille"));
    return job.Finish();
}

}  // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void aQueuesAnswerIsToldInOneBox();
    void aPrintToAFileAsksNoQueue();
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
        PageImagePrinter printer([](const QImage&, const QRectF&, const std::vector<PrintedText>&) {});
        FakeDialogService dialogs;
        QStringList status;
        const bool printed = RunPrint(
            dialogs, notPrinted, [&status](const QString& text) { status << text; },
            [&] { return PrintTwoSheets(printer, queue); });
        QVERIFY2(printed == c.box.isEmpty(), c.what);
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
        QVERIFY2(printer.Sheets() == c.sheets, c.what);
        QVERIFY2(queue.asked == 1, c.what);
        QVERIFY2((queue.answered == 1) == c.answerRead, c.what);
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
    queue.accepting = IppStatus::NotAcceptingJobs;
    queue.answer = IppStatus::NotAcceptingJobs;
    QVERIFY(PrintTwoSheets(printer, queue));
    QCOMPARE(queue.asked + queue.answered, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    PageImagePrinter images([](const QImage&, const QRectF&, const std::vector<PrintedText>&) {});
    QVERIFY(!SystemPrintQueue().Accepting(images));
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
