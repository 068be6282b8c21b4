#include "app/AppTexts.h"
#include "app/MemoryFile.h"
#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include "../../support/FakeServices.h"
#include "../../support/FullDisk.h"
#include "../../support/PrintedPages.h"

#include <QDir>
#include <QFile>
#include <QPrintEngine>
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

// A printer whose job goes to a print queue, its document made meanwhile in the temporary folder
// as Qt's own engine for a queue makes it: a PDF engine writing a file there, behind an engine
// that names no output file.
class SpoolingPrinter : public QPrinter {
public:
    SpoolingPrinter() : QPrinter(QPrinter::HighResolution), m_pdf(QPrinter::HighResolution), m_queue(m_pdf) {
        m_pdf.setOutputFormat(QPrinter::PdfFormat);
        m_pdf.setOutputFileName(QDir(TempFolderPath()).filePath(QStringLiteral("travail.pdf")));
        setEngines(&m_queue, m_pdf.paintEngine());
    }

private:
    class QueueEngine final : public QPrintEngine {
    public:
        explicit QueueEngine(QPrinter& pdf) : m_pdf(pdf) {}
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            if (key != PPK_OutputFileName) m_pdf.printEngine()->setProperty(key, value);
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            return key == PPK_OutputFileName ? QVariant(QString()) : m_pdf.printEngine()->property(key);
        }
        bool newPage() override { return m_pdf.printEngine()->newPage(); }
        bool abort() override { return m_pdf.printEngine()->abort(); }
        int metric(QPaintDevice::PaintDeviceMetric id) const override { return m_pdf.printEngine()->metric(id); }
        QPrinter::PrinterState printerState() const override { return m_pdf.printEngine()->printerState(); }

    private:
        QPrinter& m_pdf;
    };

    QPrinter m_pdf;
    QueueEngine m_queue;
};

// `sheets` sheets, the first holding a picture far larger than a small disk (noise, which no
// compression makes small).
Outcome PrintPicture(QPrinter& printer, PrintQueue& queue, int sheets) {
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
    void aQueuesDocumentCutByAFullTemporaryFolderNamesIt();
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
    queue.accepting = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    queue.answer = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    QVERIFY(PrintTwoSheets(printer, queue));
    QCOMPARE(queue.asked + queue.answered, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    PageImagePrinter images([](const QImage&, const QRectF&, const std::vector<PrintedText>&) {});
    QVERIFY(!SystemPrintQueue().Accepting(images));
}

// A print to a queue is made in the temporary folder first: where that folder is on a full disk,
// the job that stops at a new page, or whose cut document the queue could not take, names the
// folder as the file prints do, not the printer. With room there, nothing of it is said.
void TestPrintJob::aQueuesDocumentCutByAFullTemporaryFolderNamesIt() {
    const QString stopped = QStringLiteral("L'imprimante choisie n'a pas pu continuer l'impression : %1.");
    const QString unfinished = QStringLiteral("L'imprimante choisie n'a pas pu terminer l'impression");
    const QString noRoom = QStringLiteral("plus de place dans le dossier temporaire « %1 »");
    const struct Case {
        const char* what;
        bool full;
        int sheets;
        int answer;   // the queue's answer to the job
        QString box;  // %1: the temporary folder; empty: printed
    } cases[] = {
        {"two sheets, the folder full", true, 2, IPP_STATUS_OK, stopped.arg(noRoom)},
        {"one sheet, the folder full, the cut document not taken", true, 1, IPP_STATUS_ERROR_INTERNAL,
         unfinished + QStringLiteral(" : ") + noRoom + QStringLiteral(".")},
        {"two sheets with room", false, 2, IPP_STATUS_OK, {}},
        {"one sheet with room, not taken", false, 1, IPP_STATUS_ERROR_INTERNAL, unfinished + QStringLiteral(".")},
    };
    const QByteArray tempBefore = qgetenv("TMPDIR");
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString temp = dir.filePath(QStringLiteral("temp"));
        if (c.full) {
            if (!FullDisk::Mount(temp, {})) QSKIP("no disk can be mounted here");
        } else {
            QVERIFY(QDir().mkpath(temp));
        }
        qputenv("TMPDIR", QFile::encodeName(temp));
        ScriptedQueue queue;
        queue.accepting = IPP_STATUS_OK;
        queue.answer = c.answer;
        FakeDialogService dialogs;
        bool printed = false;
        {
            SpoolingPrinter printer;
            printed = RunPrint(
                dialogs, QStringLiteral("Les bulletins n'ont pas été imprimés."), [](const QString&) {},
                [&] { return PrintPicture(printer, queue, c.sheets); });
        }
        if (tempBefore.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tempBefore);
        if (c.full) FullDisk::Unmount(temp);
        QVERIFY2(printed == c.box.isEmpty(), c.what);
        if (!c.box.isEmpty()) {
            QVERIFY2(dialogs.calls.size() == 1, c.what);
            QCOMPARE(dialogs.calls[0].content, QString(c.box).replace(QStringLiteral("%1"), temp));
        }
    }
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
