#include "app/MainStatusBarNames.h"
#include "analyses/AnalysesTab.h"
#include "app/AppTexts.h"
#include "comblists/CurrentCombPanel.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "gapstudy/GapPrinting.h"
#include "grids/BulletinsTab.h"
#include "grids/SlipPicture.h"
#include "../../support/HistoriquesWindow.h"
#include "../../support/PaintedText.h"
#include "grids/BulletinsTabNames.h"
#include "graphs/GraphesTab.h"
#include "graphs/GraphesTabNames.h"
#include "analyses/AnalysesTabNames.h"
#include "comblists/CurrentCombPanelNames.h"
#include "../../support/PrintedPages.h"
#include "../../support/FileNodes.h"
#include "../../support/FakePrintServer.h"
#include "../../support/FileSizeLimit.h"
#include "../../support/FullDisk.h"
#include "../../support/NoMemoryFiles.h"
#include "gapstudy/GapExport.h"
#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QTimer>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Presses "Imprimer" on every print dialog shown, met from the event loop (window-modal or in a
// loop of its own) while `timer` runs; `before` sees the dialog first.
void PressImprimerWhileRunning(QTimer& timer, const std::function<void()>& before = {}) {
    QObject::connect(&timer, &QTimer::timeout, [before] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(top);
            if (!dialog || !dialog->isVisible()) continue;
            if (before) before();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    timer.start(20);
}

// The texts that the status panel paints whole, in order: at each of its paints, the text it
// holds when the panel is wide enough for it.
class PanelPaints : public QObject {
public:
    explicit PanelPaints(QLabel* panel) : m_panel(panel) { panel->installEventFilter(this); }
    QStringList Texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_panel && event->type() == QEvent::Paint) {
            const QString text = m_panel->text();
            if (!text.isEmpty() && m_panel->contentsRect().width() >= m_panel->fontMetrics().horizontalAdvance(text))
                Texts << text;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_panel;
};

// Every printer asked for writes a PDF file into the test's folder, or at `path` when it is set.
class PdfPrinters final : public GapPrintSetup, public SlipPrinterChoice {
public:
    explicit PdfPrinters(const QTemporaryDir& dir) : m_dir(dir) {}
    QString path;
    bool Setup(QPrinter& printer) override { return To(printer); }
    bool Choose(QPrinter& printer, int, QWidget*) override { return To(printer); }
    bool To(QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path.isEmpty() ? m_dir.filePath(QStringLiteral("%1.pdf").arg(++m_count)) : path);
        return true;
    }

private:
    const QTemporaryDir& m_dir;
    int m_count = 0;
};

// The window with every print path at hand: the printers asked for write PDF files into the
// test's folder (else the program asks them with its print dialogs), a grid for the slips, the
// combination statistics panel and the report.
struct PrintingWindow {
    HistoriquesWindow t;
    QTemporaryDir dir;
    PdfPrinters printers{dir};
    QLabel* panel = nullptr;
    AnalysesTab* analyses = nullptr;
    CurrentCombPanel* comb = nullptr;
    GraphesTab* graphes = nullptr;
    bool ready = false;

    explicit PrintingWindow(bool pdfPrinters = true) {
        if (!t.ready) return;
        if (pdfPrinters) {
            t.w.EtudeEcarts()->SetPrintSetup(printers);
            t.w.Bulletins()->SetPrinterChoice(printers);
        }
        if (!t.p->ImportGrilles(List({Grille(1, {1, 11, 70})}))) return;
        panel = Widget<QLabel>(t.w.statusBar(), MainStatusBarNames::Work);
        analyses = t.w.findChild<AnalysesTab*>();
        comb = t.w.findChild<CurrentCombPanel*>();
        graphes = t.w.findChild<GraphesTab*>();
        ready = analyses && comb && graphes;
    }
};

using SteadyClock = std::chrono::steady_clock;

// When the hand-over of the job the test's print server made began, as the server saw it: the
// question about the queue that came just before the job was made. None before the job.
std::optional<SteadyClock::time_point> HandOverStart(const FakePrintServer& server) {
    std::optional<SteadyClock::time_point> asked;
    for (const FakePrintServer::Request& r : server.Requests()) {
        if (r.Operation == FakePrintServer::kCreateJob) return asked ? asked : r.At;
        if (r.Operation == FakePrintServer::kGetPrinterAttributes) asked = r.At;
    }
    return std::nullopt;
}

// Stops the test's print server once `after` has passed since what `from` tells (none: not yet),
// unless called off first: a window that waits for a silent server then gets its answer at once,
// and the test goes on to tell how long it waited.
class ServerStopper {
public:
    ServerStopper(FakePrintServer& server, std::chrono::milliseconds after,
                  std::function<std::optional<SteadyClock::time_point>()> from)
        : m_thread([this, &server, after, from = std::move(from)] {
              std::unique_lock hold(m_lock);
              for (;;) {
                  const std::optional<SteadyClock::time_point> start = from();
                  if (start && SteadyClock::now() >= *start + after) {
                      server.Stop();
                      return;
                  }
                  const SteadyClock::time_point next =
                      start ? *start + after : SteadyClock::now() + std::chrono::milliseconds(50);
                  if (m_calledOff.wait_until(hold, next, [this] { return m_off; })) return;
              }
          }) {}
    ~ServerStopper() {
        {
            const std::lock_guard hold(m_lock);
            m_off = true;
        }
        m_calledOff.notify_one();
        m_thread.join();
    }
    ServerStopper(const ServerStopper&) = delete;
    ServerStopper& operator=(const ServerStopper&) = delete;

private:
    std::mutex m_lock;
    std::condition_variable m_calledOff;
    bool m_off = false;
    std::thread m_thread;
};

}  // namespace

class TestWorkStatus : public QObject {
    Q_OBJECT
private slots:
    void textsArePaintedWhileTheWorkRuns();
    void aFailedPrintIsToldOnEveryPath();
    void everyPrintNamesItsDocument();
    void everyPrintDialogProposesItsDocumentsName();
    void aSilentPrintServerIsToldOnEveryPath();
    void aQuitDuringAHandOverIsAsked();
    void theQuitQuestionGoesOnceThePrintEnds();
    void aQuitDuringALoginIsAsked();
};

// A study or a printing runs without going back to the event loop: the texts it gives the first
// status panel are painted, whole, while it runs. The end of a printing stays until a hint takes
// the panel's place.
void TestWorkStatus::textsArePaintedWhileTheWorkRuns() {
    PrintingWindow pw;
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    PdfPrinters& printers = pw.printers;
    QLabel* panel = pw.panel;
    AnalysesTab* analyses = pw.analyses;
    CurrentCombPanel* comb = pw.comb;
    PanelPaints paints(panel);

    const QString done = T(AppTexts::PrintingDone);
    const struct {
        const char* work;
        std::function<void()> run;
        QStringList painted;  // while it runs, in this order, among others
        QString after;
    } cases[] = {
        {"étude de l'historique", [&] { t.Study(t.Number(1, 100), 1, 100); }, {T("En traitement...")}, QString()},
        {"rapport des analyses",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             printers.To(printer);
             analyses->PrintReport(printer);
         },
         {T("Pagination..."), T("Impression en cours..."), T("Impression page 1..."), T("Impression page 2...")},
         QString()},
        {"table des écarts",
         [&] { Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Print)->click(); },
         {T("Impression en cours...")},
         done},
        {"statistiques de la combinaison",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             printers.To(printer);
             QVERIFY(comb->Imprimer(printer));
         },
         {T("Impression en cours...")},
         done},
        {"bulletins",
         [&] { Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer)->click(); },
         {T("Impression en cours...")},
         done},
    };
    for (const auto& c : cases) {
        paints.Texts.clear();
        c.run();
        QStringList seen = paints.Texts;
        seen.removeDuplicates();
        qsizetype from = 0;
        for (const QString& text : c.painted) {
            const qsizetype at = seen.indexOf(text, from);
            QVERIFY2(at >= 0,
                     qPrintable(QStringLiteral("%1: « %2 » non peint (%3)").arg(T(c.work), text, seen.join(u'|'))));
            from = at + 1;
        }
        QCOMPARE(panel->text(), c.after);
    }

    // A hint shown in the status bar takes the place of "Impression terminée".
    t.w.repaint();
    QVERIFY(PaintedTexts(panel).contains(done));
    auto* printButton = Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer);
    QVERIFY(!printButton->statusTip().isEmpty());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(printButton, &enter);
    QCOMPARE(t.w.statusBar()->currentMessage(), printButton->statusTip());
    QVERIFY(!PaintedTexts(panel).contains(done));
    // Leaving the button does not bring it back.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(printButton, &leave);
    QVERIFY(!PaintedTexts(panel).contains(done));
}

// On each print path, and on the export of the gap study as a workbook, an output file that cannot
// be made or a printer that refuses is told in one box, which says what was not printed and what
// failed, and whether the file already there is kept; the status panel is left empty (never
// "Impression terminée" of an earlier print, nor a page in progress) and no file is written. The
// targets under a size limit, and those where no file of memory can be had, run in a process
// started as the program starts: it tells the failure and goes on to its normal end.
void TestWorkStatus::aFailedPrintIsToldOnEveryPath() {
    PrintingWindow pw;
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    const QTemporaryDir& dir = pw.dir;
    PdfPrinters& printers = pw.printers;
    QLabel* panel = pw.panel;
    AnalysesTab* analyses = pw.analyses;
    CurrentCombPanel* comb = pw.comb;
    GraphesTab* graphes = pw.graphes;
    comb->ShowCombinationStats({5, 12, 33});
    // A regular file where the output's folder should be.
    QFile notAFolder(dir.filePath(QStringLiteral("fichier")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly) && notAFolder.write("x") == 1);
    notAFolder.close();
    // A named pipe where the file should be: nothing is written into it, it stays a pipe.
    const QString pipe = dir.filePath(QStringLiteral("tube.pdf"));
    QVERIFY(filenodes::MakePipe(pipe));
    // Files already there: under a size limit, with a full temporary folder, on a disk that takes
    // no byte more, on a read-only disk.
    const QByteArray old = "ancien document\n";
    const QString keptUnderLimit = dir.filePath(QStringLiteral("limite.pdf"));
    QVERIFY(WriteFile(keptUnderLimit, old));
    const QString keptOverTemp = dir.filePath(QStringLiteral("temporaire.pdf"));
    QVERIFY(WriteFile(keptOverTemp, old));
    const QString full = dir.filePath(QStringLiteral("plein"));
    const bool fullDisk = FullDisk::Mount(full, {{QStringLiteral("ancien.pdf"), old}});
    const QString readOnly = dir.filePath(QStringLiteral("lecture"));
    const bool readOnlyDisk = FullDisk::MountReadOnly(readOnly, {{QStringLiteral("ancien.pdf"), old}});
    // Temporary folders: full, with 4 KiB left, and one a child process fills for itself.
    const QString fullTemp = dir.filePath(QStringLiteral("temp-plein"));
    const QString partTemp = dir.filePath(QStringLiteral("temp-presque"));
    const QString childTemp = dir.filePath(QStringLiteral("temp-enfant"));
    QVERIFY(QDir().mkpath(childTemp));
    const bool tempDisks = FullDisk::Mount(fullTemp, {}, "256k") && FullDisk::Mount(partTemp, {}, "256k", 4096);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList beforeFull = QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    using Refusal = RefusingPrinter::Refusal;
    const struct Path {
        const char* what;
        QString notStarted;  // the box's instruction for a print that could not start
        QString notWritten;  // ... and for one that began, then failed
        bool severalPages;
        std::function<void(QPrinter&)> print;  // on this printer; empty: through its button
        std::function<void()> click;
        bool workbook = false;  // the export to a workbook, whose box says the save failed
    } allPaths[] = {
        {"rapport des analyses",
         T("Impossible d'imprimer les analyses."),
         T("Impossible d'imprimer les analyses."),
         true,
         [&](QPrinter& printer) { QVERIFY(!analyses->PrintReport(printer)); },
         {}},
        {"statistiques de la combinaison",
         T("Impossible d'imprimer les statistiques de la combinaison."),
         T("Impossible d'imprimer les statistiques de la combinaison."),
         false,
         [&](QPrinter& printer) { QVERIFY(!comb->Imprimer(printer)); },
         {}},
        {"graphe",
         T("Impossible d'imprimer le graphe."),
         T("Impossible d'imprimer le graphe."),
         false,
         [&](QPrinter& printer) { QVERIFY(!graphes->PrintChart(printer)); },
         {}},
        {"table des écarts",
         T("Impossible d'imprimer l'étude des écarts."),
         T("Impossible d'imprimer l'étude des écarts."),
         false,
         {},
         [&] { Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Print)->click(); }},
        {"bulletins",
         T("Impossible de lancer l'impression des bulletins."),
         T("Les bulletins imprimés n'ont pas pu être écrits."),
         false,
         {},
         [&] { Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer)->click(); }},
        {"classeur des écarts",
         {},
         {},
         false,
         {},
         [&] {
             t.f.fileDialogs.answers.push_back(printers.path);
             t.f.fileDialogs.filterAnswers.push_back(int(GapExportFormat::Tableur));
             Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Save)->click();
         },
         true},
    };
    std::vector<const Path*> paths;
    for (const Path& path : allPaths)
        if (!path.workbook || GapWorkbookAvailable()) paths.push_back(&path);

    const QString notRegular =
        T("ce n'est pas un fichier ordinaire (tube, périphérique ou prise), rien n'est remplacé");
    const QString noRoom = T("plus de place dans le dossier temporaire « %1 »");
    const struct Target {
        const char* what;
        QString file;               // a PDF file, else a printer that refuses
        QString reason;             // why the file is not written
        bool startRefused = false;  // refused before the print begins
        bool kept = false;          // a file is there, and kept
        Refusal refusal = Refusal::Start;
        QString printerTold = {};
        QString temp = {};                 // TMPDIR while printing
        rlim_t sizeLimit = RLIM_INFINITY;  // on every file of the process while printing
        bool noMemoryFile = false;         // the process can make no file of memory, its TMPDIR full
        bool workbookOnly = false;         // where a print, made in memory, has nothing to fail
        bool ready = true;                 // the disks the target needs could be made
    } targets[] = {
        {"tube nommé", pipe, notRegular, true},
        {"disque plein, nouveau fichier",
         full + QStringLiteral("/nouveau.pdf"),
         T("plus de place sur le disque"),
         false,
         false,
         Refusal::Start,
         {},
         {},
         RLIM_INFINITY,
         false,
         false,
         fullDisk},
        {"disque plein, fichier déjà là",
         full + QStringLiteral("/ancien.pdf"),
         T("plus de place sur le disque"),
         false,
         true,
         Refusal::Start,
         {},
         {},
         RLIM_INFINITY,
         false,
         false,
         fullDisk},
        {"taille limitée, fichier déjà là",
         keptUnderLimit,
         T("le fichier dépasse la taille permise"),
         false,
         true,
         Refusal::Start,
         {},
         {},
         4 * 1024},
        {"disque en lecture seule, fichier déjà là",
         readOnly + QStringLiteral("/ancien.pdf"),
         T("le disque est en lecture seule"),
         true,
         true,
         Refusal::Start,
         {},
         {},
         RLIM_INFINITY,
         false,
         false,
         readOnlyDisk},
        {"dossier absent", dir.filePath(QStringLiteral("absent/sortie.pdf")), T("le dossier n'existe pas"), true},
        {"un fichier pour dossier", dir.filePath(QStringLiteral("fichier/sortie.pdf")), T("le dossier n'existe pas"),
         true},
        {"sans fichier de mémoire, dossier temporaire plein",
         keptOverTemp,
         noRoom.arg(childTemp),
         false,
         true,
         Refusal::Start,
         {},
         childTemp,
         RLIM_INFINITY,
         true},
        {"dossier temporaire plein",
         keptOverTemp,
         noRoom.arg(fullTemp),
         false,
         true,
         Refusal::Start,
         {},
         fullTemp,
         RLIM_INFINITY,
         false,
         true,
         tempDisks},
        {"dossier temporaire presque plein",
         keptOverTemp,
         noRoom.arg(partTemp),
         false,
         true,
         Refusal::Start,
         {},
         partTemp,
         RLIM_INFINITY,
         false,
         true,
         tempDisks},
        {"imprimante qui refuse",
         QString(),
         {},
         true,
         false,
         Refusal::Start,
         T("L'imprimante « Bureau » n'a pas accepté l'impression.")},
        {"imprimante qui refuse une page",
         QString(),
         {},
         false,
         false,
         Refusal::NewPage,
         T("L'imprimante « Bureau » a refusé une nouvelle page : l'impression est arrêtée.")},
        {"imprimante qui ne finit pas",
         QString(),
         {},
         false,
         false,
         Refusal::End,
         T("L'imprimante « Bureau » n'a pas pu terminer l'impression.")},
    };
    const QString kept = T(" Le fichier précédent est conservé.");
    const QByteArray tmpdirBefore = qgetenv("TMPDIR");
    const auto restoreTemp = [&] {
        if (tmpdirBefore.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdirBefore);
    };

    // What the user is left with after one path on one target: the number of boxes shown, the
    // last one's kind, instruction and content, and the texts the status panel paints.
    const auto attempt = [&](const Path& path, const Target& target) {
        t.f.Get().BarreEtat->ShowTextNow(T(AppTexts::PrintingDone));
        const size_t calls = t.f.dialogs.calls.size();
        if (!target.temp.isEmpty()) qputenv("TMPDIR", QFile::encodeName(target.temp));
        if (target.file.isEmpty()) {
            RefusingPrinter printer(QStringLiteral("Bureau"), target.refusal);
            path.print(printer);
        } else if (path.print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target.file);
            path.print(printer);
        } else {
            printers.path = target.file;
            path.click();
        }
        restoreTemp();
        t.w.statusBar()->layout()->activate();
        const FakeDialogService::Call box =
            t.f.dialogs.calls.size() > calls ? t.f.dialogs.calls.back() : FakeDialogService::Call{};
        return QStringList{QString::number(t.f.dialogs.calls.size() - calls), box.kind, box.instruction, box.content,
                           PaintedTexts(panel).join(QString()).trimmed()};
    };

    for (const Path* pathPointer : paths) {
        const Path& path = *pathPointer;
        for (const Target& target : targets) {
            // A page is refused on a print of several pages; the buttons' printers are PDF files.
            if (target.refusal == Refusal::NewPage && !path.severalPages) continue;
            if (target.file.isEmpty() && !path.print) continue;
            if (target.workbookOnly && !path.workbook) continue;
            if (!target.ready) continue;
            const QString where = T(path.what) + QStringLiteral(", ") + T(target.what);
            QStringList seen;
            if (target.sizeLimit != RLIM_INFINITY || target.noMemoryFile) {
                const ChildEnd end = UnderFileSizeLimit(
                    target.sizeLimit, [&] { return attempt(path, target).join(u'\x1f').toUtf8(); },
                    [&] {
                        return !target.noMemoryFile || (NoMemoryFiles() && FullDisk::Mount(target.temp, {}, "256k"));
                    });
                if (!end.Ran && target.noMemoryFile) continue;  // no such process can be made here
                QVERIFY2(end.Ran && end.ExitedNormally,
                         qPrintable(where + QStringLiteral(" : signal %1").arg(end.Signal)));
                seen = QString::fromUtf8(end.Output).split(u'\x1f');
            } else {
                seen = attempt(path, target);
            }
            QVERIFY2(seen.size() == 5, qPrintable(where));
            QString instruction, content;
            const QString keptOrNot = target.kept ? kept : QString();
            if (target.file.isEmpty()) {
                instruction = path.notStarted;
                content = target.printerTold;
            } else if (path.workbook) {
                instruction = T("Impossible d'enregistrer l'étude des écarts dans le fichier « %1 » : %2.")
                                  .arg(target.file, target.reason) +
                              keptOrNot;
            } else {
                instruction = target.startRefused ? path.notStarted : path.notWritten;
                content =
                    T("Le fichier « %1 » n'a pas pu être écrit : %2.").arg(target.file, target.reason) + keptOrNot;
            }
            QVERIFY2(seen[0] == QStringLiteral("1") && seen[1] == QStringLiteral("info"), qPrintable(where));
            QVERIFY2(seen[2] == instruction, qPrintable(where + QStringLiteral(" : ") + seen[2]));
            QVERIFY2(seen[3] == content, qPrintable(where + QStringLiteral(" : ") + seen[3]));
            if (!path.workbook) QVERIFY2(seen[4].isEmpty(), qPrintable(where + QStringLiteral(" : ") + seen[4]));
            QVERIFY2(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == before, qPrintable(where));
            QVERIFY2(QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) == beforeFull,
                     qPrintable(where));
            QVERIFY2(filenodes::KindAt(pipe) == 'p', qPrintable(where));
            QVERIFY2(ReadFile(keptUnderLimit) == old, qPrintable(where));
            QVERIFY2(ReadFile(keptOverTemp) == old, qPrintable(where));
            if (fullDisk) QVERIFY2(ReadFile(full + QStringLiteral("/ancien.pdf")) == old, qPrintable(where));
            if (readOnlyDisk) QVERIFY2(ReadFile(readOnly + QStringLiteral("/ancien.pdf")) == old, qPrintable(where));
            if (tempDisks) {
                QVERIFY2(QDir(fullTemp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
                             QStringList{QStringLiteral(".remplissage")},
                         qPrintable(where));
                QVERIFY2(QDir(partTemp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
                             QStringList{QStringLiteral(".remplissage")},
                         qPrintable(where));
            }
        }
    }
    printers.path.clear();
    for (const QString& disk : {full, readOnly, fullTemp, partTemp}) FullDisk::Unmount(disk);
    if (!fullDisk || !readOnlyDisk || !tempDisks)
        qWarning("no disk of the test's own could be made here: the cases on such disks were not run");
}

// The title a PDF file gives its document, as Qt's writer puts it: UTF-16 behind its mark.
QByteArray PdfTitle(const QString& name) {
    QByteArray title("/Title (\xfe\xff");
    for (const char16_t unit : name.toStdU16String()) {
        for (const char byte : {char(unit >> 8), char(unit & 0xff)}) {
            if (byte == '(' || byte == ')' || byte == '\\') title.append('\\');
            title.append(byte);
        }
    }
    return title + ')';
}

// Each print names its document: the print queues show that name, the print dialog proposes it
// for a file, and a PDF file carries it as its title.
void TestWorkStatus::everyPrintNamesItsDocument() {
    PrintingWindow pw;
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    GraphesTab* graphes = pw.graphes;
    pw.comb->ShowCombinationStats({5, 12, 33});
    const struct Case {
        const char* what;
        QString name;
        std::function<void(QPrinter&)> print;  // on this printer; empty: through its button
        std::function<void()> click;
    } cases[] = {
        {"rapport des analyses", T("Analyses Keno"), [&](QPrinter& p) { QVERIFY(pw.analyses->PrintReport(p)); }, {}},
        {"statistiques de la combinaison",
         T("Statistiques sur les Numéros"),
         [&](QPrinter& p) { QVERIFY(pw.comb->Imprimer(p)); },
         {}},
        {"graphe", T("Graphe Keno"), [&](QPrinter& p) { QVERIFY(graphes->PrintChart(p)); }, {}},
        {"table des écarts",
         T("Statistiques sur les Numéros"),
         {},
         [&] { Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Print)->click(); }},
        {"bulletins",
         T("Bulletins Keno"),
         {},
         [&] { Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer)->click(); }},
    };
    for (const Case& c : cases) {
        const QString file = pw.dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".pdf"));
        if (c.print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            c.print(printer);
        } else {
            pw.printers.path = file;
            c.click();
        }
        QVERIFY2(ReadFile(file).contains(PdfTitle(c.name)), c.what);
    }
    pw.printers.path.clear();
}

// The print dialog of each of the five prints knows the document's name as it opens, so that it
// proposes it for a file and for the print queue, never Qt's "print.pdf".
void TestWorkStatus::everyPrintDialogProposesItsDocumentsName() {
    PrintingWindow pw;
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    GraphesTab* graphes = pw.graphes;
    pw.comb->ShowCombinationStats({5, 12, 33});
    QPrinter printer(QPrinter::HighResolution);
    const struct Case {
        const char* what;
        QString name;
        std::function<void()> open;  // opens the dialog, window-modal or in a loop of its own
    } cases[] = {
        {"rapport des analyses", T("Analyses Keno"),
         [&] { Widget<QPushButton>(pw.analyses, AnalysesTabNames::PrintButton)->click(); }},
        {"statistiques de la combinaison", T("Statistiques sur les Numéros"),
         [&] { Widget<QToolButton>(pw.comb, CurrentCombPanelNames::PrintButton)->click(); }},
        {"graphe", T("Graphe Keno"), [&] { Widget<QPushButton>(graphes, GraphesTabNames::PrintButton)->click(); }},
        {"table des écarts", T("Statistiques sur les Numéros"),
         [&] { DialogPrintSetup(t.f.dialogs, {}, {}).Setup(printer); }},
        {"bulletins", T("Bulletins Keno"),
         [&] { DialogSlipPrinterChoice(t.f.dialogs, {}, {}).Choose(printer, 1, &t.w); }},
    };
    for (const Case& c : cases) {
        QString proposed;
        bool seen = false;
        // Read and closed from the event loop, whichever way the dialog runs.
        const auto readAndClose = [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QPrintDialog*>(top); dialog && dialog->isVisible()) {
                    // Qt proposes "<name>.pdf" from it on a desktop's display only, not offscreen.
                    proposed = dialog->printer()->docName();
                    seen = true;
                    dialog->reject();
                }
        };
        QTimer timer;
        connect(&timer, &QTimer::timeout, readAndClose);
        timer.start(20);
        c.open();
        QVERIFY2(QTest::qWaitFor([&] { return seen; }, 5000), c.what);
        timer.stop();
        QCOMPARE(proposed, c.name);
    }
}

// A print server that takes the connection and never answers holds no print path: pressed, the
// print button tells it in one box within the wait (plus a margin), before any printer or dialog
// is made (Qt's would wait for it a minute at a time), naming the print service alone as no
// printer is chosen yet; the same at the dialog's "Imprimer" on a queue, the dialog staying open.
// A server that hangs once it made the job is told within the wait for the document's answer and
// the one for the job's cancelling, the job cancelled. No print is made, never told as done, and
// the status panel is left empty. With no print server at all, the dialog opens at once, so that
// a print to a file stays possible. Where a job is made, its waits count from the hand-over's
// start: drawing the document before it is the window's own work, however long it takes (within a
// cap from the press, so that a print that fails unsaid fails its row). A queue that asks a login
// from its first question on (Qt's own, as the printer and its dialog are made) is asked once, in
// the program's box, never in Qt's, and prints; "Annuler" there tells the queue refused the print,
// no job made.
void TestWorkStatus::aSilentPrintServerIsToldOnEveryPath() {
    using namespace std::chrono_literals;
    PrintingWindow pw(false);
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    pw.comb->ShowCombinationStats({5, 12, 33});
    const struct Path {
        const char* what;
        QString notPrinted;
        QString notFinished;  // the box's instruction once the job was handed over
        QString done;         // the status once the queue took the document (the report tells its pages only)
        std::function<void()> press;
    } paths[] = {
        {"rapport des analyses", T("Impossible d'imprimer les analyses."), T("Impossible d'imprimer les analyses."),
         QString(), [&] { Widget<QPushButton>(pw.analyses, AnalysesTabNames::PrintButton)->click(); }},
        {"statistiques de la combinaison", T("Impossible d'imprimer les statistiques de la combinaison."),
         T("Impossible d'imprimer les statistiques de la combinaison."), T("Impression terminée"),
         [&] { Widget<QToolButton>(pw.comb, CurrentCombPanelNames::PrintButton)->click(); }},
        {"graphe", T("Impossible d'imprimer le graphe."), T("Impossible d'imprimer le graphe."),
         T("Impression terminée"), [&] { Widget<QPushButton>(pw.graphes, GraphesTabNames::PrintButton)->click(); }},
        {"table des écarts", T("Impossible d'imprimer l'étude des écarts."),
         T("Impossible d'imprimer l'étude des écarts."), T("Impression terminée"),
         [&] { Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Print)->click(); }},
        {"bulletins", T("Impossible de lancer l'impression des bulletins."),
         T("L'impression des bulletins n'a pas pu aller à son terme."), T("Impression terminée"),
         [&] { Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer)->click(); }},
    };
    // Beside the silences, a queue that takes the document and one that refuses it: their answer
    // comes back to the window after the hand-over, and the status never stays on the printing text.
    enum class Server {
        SilentBeforeTheDialog,
        SilentAtImprimer,
        SilentOnceTheJobIsMade,
        ForgetsTheJob,
        None,
        Prints,
        RefusesTheDocument,
        AsksALogin,
        AsksALoginAnnuler
    };
    const QString silent = T(" n'a pas accepté l'impression : le service d'impression ne répond pas.");
    const qint64 oneWait = (kPrintServerWait + 10s).count();
    const struct State {
        const char* what;
        Server server;
        QString box;  // empty: none
        qint64 bound;
    } states[] = {
        {"silencieux avant le dialogue", Server::SilentBeforeTheDialog, T("Le service d'impression ne répond pas."),
         oneWait},
        {"silencieux à « Imprimer »", Server::SilentAtImprimer, T("L'imprimante « Bureau »") + silent, oneWait},
        // The whole document went: never told as failed, nor cancelled unseen.
        {"silencieux une fois le travail créé", Server::SilentOnceTheJobIsMade,
         T("L'impression a été envoyée à l'imprimante « Bureau », mais son résultat n'est pas connu : le service "
           "d'impression ne répond plus."),
         (2 * kPrintServerWait + 10s).count()},
        // The answer to the whole document lost, the server keeping no history of its jobs: it may
        // have printed, and is never told as failed.
        {"travail oublié", Server::ForgetsTheJob,
         T("L'impression a été envoyée à l'imprimante « Bureau », mais son résultat n'est pas connu : le service "
           "d'impression n'en garde plus trace."),
         (2 * kPrintServerWait + 10s).count()},
        {"aucun serveur", Server::None, {}, oneWait},
        {"imprimé", Server::Prints, {}, oneWait},
        {"document refusé", Server::RefusesTheDocument,
         T("L'imprimante « Bureau » n'a pas pu terminer l'impression : accès refusé."), oneWait},
        {"identification dès la file", Server::AsksALogin, {}, oneWait},
        {"identification dès la file, Annuler", Server::AsksALoginAnnuler,
         T("L'imprimante « Bureau » n'a pas accepté l'impression : accès refusé."), oneWait},
    };
    // Drawing a document before its hand-over takes the window this long at most, under the
    // sanitizers on a loaded machine.
    constexpr std::chrono::milliseconds drawing = 120s;
    for (const State& state : states) {
        const bool pressesImprimer = state.server != Server::SilentBeforeTheDialog && state.server != Server::None;
        const bool jobMade =
            pressesImprimer && state.server != Server::SilentAtImprimer && state.server != Server::AsksALoginAnnuler;
        const bool login = state.server == Server::AsksALogin || state.server == Server::AsksALoginAnnuler;
        for (const Path& path : paths) {
            const QString where = T(path.what) + QStringLiteral(", ") + T(state.what);
            FakePrintServer server;
            QVERIFY2(server.Port() > 0, "no loopback server could be made");
            const ServerInUse inUse(server);
            server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{"Bureau", true});
            if (state.server == Server::None) server.Stop();
            if (state.server == Server::SilentBeforeTheDialog) server.Silence();
            if (state.server == Server::RefusesTheDocument) server.AnswerDocuments(IPP_STATUS_ERROR_FORBIDDEN);
            if (state.server == Server::ForgetsTheJob) {
                server.LoseAnswersTo(FakePrintServer::kSendDocument);
                server.ForgetJobs();
            }
            if (login) server.AskLogin("marie", "secret", FakePrintServer::LoginAt::Queue);
            t.f.dialogs.logins.clear();
            if (state.server == Server::AsksALogin)
                t.f.dialogs.logins = {std::pair{QStringLiteral("marie"), QStringLiteral("secret")}};
            t.f.Get().BarreEtat->ShowTextNow(T(AppTexts::PrintingDone));
            const size_t calls = t.f.dialogs.calls.size();
            bool opened = false, imprimerPressed = false, openAfterImprimer = false;
            qint64 imprimerMs = -1;
            // A box not the program's (Qt's own, in a loop of its own within the dialog's), closed
            // by a timer of its own, and its title kept.
            QStringList foreign;
            QTimer closeForeign;
            connect(&closeForeign, &QTimer::timeout, [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* other = qobject_cast<QDialog*>(top);
                    if (!other || !other->isVisible() || qobject_cast<QPrintDialog*>(other)) continue;
                    foreign << other->windowTitle();
                    other->reject();
                }
            });
            closeForeign.start(20);
            // The dialog, window-modal or in a loop of its own, is met from the event loop; at its
            // "Imprimer" the server falls silent, or goes on until it made the job.
            QTimer meet;
            connect(&meet, &QTimer::timeout, [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<QPrintDialog*>(top);
                    if (!dialog || !dialog->isVisible()) continue;
                    opened = true;
                    if (pressesImprimer && !imprimerPressed) {
                        imprimerPressed = true;
                        if (state.server == Server::SilentAtImprimer) server.Silence();
                        if (state.server == Server::SilentOnceTheJobIsMade)
                            server.FallSilentAfter(FakePrintServer::kCreateJob);
                        QElapsedTimer pressed;
                        pressed.start();
                        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                        imprimerMs = pressed.elapsed();
                        openAfterImprimer = dialog->isVisible();
                        if (!openAfterImprimer) continue;  // accepted: the print goes on
                    }
                    dialog->reject();
                }
            });
            meet.start(20);
            qint64 pressMs = 0;
            const std::chrono::milliseconds bound(state.bound);
            {
                const SteadyClock::time_point pressedAt = SteadyClock::now();
                const ServerStopper stopper(server, bound + 5s,
                                            [&server, jobMade, pressedAt]() -> std::optional<SteadyClock::time_point> {
                                                if (jobMade) return HandOverStart(server);
                                                return pressedAt;
                                            });
                QElapsedTimer pressed;
                pressed.start();
                path.press();
                pressMs = pressed.elapsed();
                // The hand-over's outcome comes back to the window once known.
                const auto met = [&] {
                    return opened && (!pressesImprimer || imprimerMs >= 0) && !PrintsHandedOver() &&
                           ((state.server != Server::SilentOnceTheJobIsMade && state.server != Server::ForgetsTheJob) ||
                            t.f.dialogs.calls.size() > calls);
                };
                if (jobMade) {
                    // The document is drawn first, for as long as it takes: met at once when the
                    // job fails before its hand-over, else waited for within the bound from its start.
                    const auto over = [&server, bound, pressedAt, cap = bound + drawing] {
                        const std::optional<SteadyClock::time_point> start = HandOverStart(server);
                        const SteadyClock::time_point now = SteadyClock::now();
                        return (start && now > *start + bound) || now > pressedAt + cap;
                    };
                    while (!met() && !over()) QTest::qWait(10);
                    const std::optional<SteadyClock::time_point> start = HandOverStart(server);
                    const auto since = [](SteadyClock::time_point from) {
                        return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - from).count();
                    };
                    QVERIFY2(start, qPrintable(where + QStringLiteral(" : no job %1 ms after the press, %2 boxes, %3")
                                                           .arg(since(pressedAt))
                                                           .arg(t.f.dialogs.calls.size() - calls)
                                                           .arg(foreign.join(u'/'))));
                    const qint64 took = since(*start);
                    QVERIFY2(met() && took < state.bound,
                             qPrintable(where + QStringLiteral(" : %1 ms from the hand-over's start").arg(took)));
                } else if (state.server != Server::SilentBeforeTheDialog) {
                    QVERIFY2(QTest::qWaitFor(met, int(state.bound)), qPrintable(where));
                }
            }
            meet.stop();
            closeForeign.stop();
            // Pressing the button, and "Imprimer", wait for the server; where a job is made, they
            // draw the document too.
            if (!jobMade) {
                QVERIFY2(pressMs < state.bound, qPrintable(where + QStringLiteral(" : %1 ms").arg(pressMs)));
                QVERIFY2(imprimerMs < state.bound, qPrintable(where + QStringLiteral(" : %1 ms").arg(imprimerMs)));
            }
            QVERIFY2(opened == (state.server != Server::SilentBeforeTheDialog), qPrintable(where));
            const bool prints = state.server == Server::Prints || state.server == Server::AsksALogin;
            QVERIFY2(server.DocumentsTaken().size() == (prints ? 1U : 0U), qPrintable(where));
            // The login asked once, in the program's box, naming the queue; never in Qt's.
            QVERIFY2(foreign.isEmpty(), qPrintable(where + QStringLiteral(" : ") + foreign.join(u'/')));
            QStringList logins;
            for (size_t i = calls; i < t.f.dialogs.calls.size(); ++i)
                if (t.f.dialogs.calls[i].kind == QStringLiteral("login")) logins << t.f.dialogs.calls[i].instruction;
            QCOMPARE(logins,
                     login ? QStringList{T("L'imprimante « Bureau » demande une identification.")} : QStringList{});
            const size_t boxes = t.f.dialogs.calls.size() - size_t(logins.size());
            // The job made, if any, is cancelled.
            QList<QByteArray> made, cancelled, makers;
            for (const FakePrintServer::Request& r : server.Requests()) {
                if (r.Job > 0) made << QByteArray::number(r.Job);
                if (r.Job > 0) makers << r.User;
                if (r.Operation == FakePrintServer::kCancelJob) cancelled << r.Attributes.value("job-id");
            }
            QVERIFY2(made.size() == (jobMade ? 1 : 0), qPrintable(where));
            if (login && jobMade) QCOMPARE(makers, QList<QByteArray>{"marie"});
            // A job whose document was refused is cancelled; one sent whole is left to the server, unless
            // it tells nothing of it (the cancel then says what it knows).
            const bool cancels = state.server == Server::RefusesTheDocument || state.server == Server::ForgetsTheJob;
            QVERIFY2(cancelled == (cancels || !jobMade ? made : QList<QByteArray>{}), qPrintable(where));
            if (state.box.isEmpty()) {
                QVERIFY2(boxes == calls, qPrintable(where));
                if (prints) {
                    t.w.statusBar()->layout()->activate();
                    QCOMPARE(PaintedTexts(pw.panel).join(QString()).trimmed(), path.done);
                }
                continue;
            }
            QVERIFY2(boxes == calls + 1, qPrintable(where));
            const FakeDialogService::Call& box = t.f.dialogs.calls.back();
            QCOMPARE(box.kind, QStringLiteral("info"));
            if (state.server == Server::SilentOnceTheJobIsMade || state.server == Server::ForgetsTheJob) {
                QCOMPARE(box.instruction, state.box);
                QCOMPARE(box.content, T("Regardez la file d'attente de l'imprimante avant d'imprimer de nouveau."));
            } else {
                QCOMPARE(box.instruction,
                         state.server == Server::RefusesTheDocument ? path.notFinished : path.notPrinted);
                QCOMPARE(box.content, state.box);
            }
            if (state.server == Server::SilentAtImprimer) QVERIFY2(openAfterImprimer, qPrintable(where));
            t.w.statusBar()->layout()->activate();
            QVERIFY2(PaintedTexts(pw.panel).join(QString()).trimmed().isEmpty(), qPrintable(where));
        }
    }
}

// Closing the window while a document is being handed to a print queue asks first. "Annuler" keeps
// the window and the print, told once the queue answered; "OK" closes it, and the job is cancelled
// at the server while the program ends, no box shown afterwards; on a queue that asks a login, the
// cancel carries the one typed for the print, nobody asked again. With no print under way, the
// close asks what it always asked.
void TestWorkStatus::aQuitDuringAHandOverIsAsked() {
    enum class Print { HandedOver, None };
    const struct Case {
        const char* what;
        Print print;
        int answer;
        bool closes;
        bool login = false;  // the queue asks a login for its jobs, their cancels included
    } cases[] = {
        {"Annuler pendant l'envoi", Print::HandedOver, DialogResult::Second, false},
        {"Échap pendant l'envoi", Print::HandedOver, 2, false},
        {"OK pendant l'envoi", Print::HandedOver, DialogResult::Premier, true},
        {"OK pendant l'envoi, file avec identification", Print::HandedOver, DialogResult::Premier, true, true},
        {"aucune impression", Print::None, DialogResult::Second, false},
    };
    const QString question = T("Une impression est en cours d'envoi à l'imprimante.");
    for (const Case& c : cases) {
        PrintingWindow pw(false);
        QVERIFY(pw.ready);
        HistoriquesWindow& t = pw.t;
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{"Bureau", true});
        if (c.login) {
            server.AskLogin("marie", "secret");
            t.f.dialogs.logins = {std::pair{QStringLiteral("marie"), QStringLiteral("secret")}};
        }
        const PanelPaints paints(pw.panel);
        if (c.print == Print::HandedOver) {
            // At "Imprimer", the server starts taking bytes slowly: the document takes seconds to go,
            // and sits whole in the connection's buffers meanwhile.
            QTimer meet;
            PressImprimerWhileRunning(meet, [&server] { server.ReadSlowly(64, 20); });
            Widget<QPushButton>(pw.graphes, GraphesTabNames::PrintButton)->click();
            // The job is made and the server read part of its document.
            const auto sending = [&server] {
                bool made = false;
                for (const FakePrintServer::Request& r : server.Requests())
                    made = made || (r.Operation == FakePrintServer::kCreateJob && r.Job > 0);
                return made && server.PartlyRead() > 2048;
            };
            QVERIFY2(QTest::qWaitFor(sending, 20000) && PrintsHandedOver(), c.what);
            meet.stop();
        }
        // The login typed as the job was made, if asked.
        QVERIFY2(t.f.dialogs.logins.empty(), c.what);
        const size_t calls = t.f.dialogs.calls.size();
        t.f.dialogs.answers = {c.answer};
        QElapsedTimer closing;
        closing.start();
        t.w.close();
        QVERIFY2(closing.elapsed() < 2000, c.what);
        QCOMPARE(t.w.isVisible(), !c.closes);
        QVERIFY2(t.f.dialogs.calls.size() == calls + 1, c.what);
        const FakeDialogService::Call asked = t.f.dialogs.calls.back();
        if (c.print == Print::None) {
            // The quit question alone, as before any print.
            QCOMPARE(asked.kind, QStringLiteral("quitnow"));
            QCOMPARE(asked.instruction, T("Souhaitez-vous quitter l'application ?"));
            QCOMPARE(asked.content, T("Faites votre choix"));
            continue;
        }
        QCOMPARE(asked.kind, QStringLiteral("okcancel"));
        QCOMPARE(asked.instruction, question);
        QCOMPARE(asked.content,
                 T("Si vous quittez maintenant, l'impression est abandonnée. Souhaitez-vous quitter quand même ?"));
        if (!c.closes) {
            // The print goes on while the window answers, and is told once the whole document went.
            QVERIFY2(PrintsHandedOver(), c.what);
            QVERIFY2(QTest::qWaitFor([] { return !PrintsHandedOver(); }, 60000), c.what);
            QTest::qWait(50);
            QVERIFY2(t.f.dialogs.calls.size() == calls + 1, c.what);
            t.w.statusBar()->layout()->activate();
            QCOMPARE(PaintedTexts(pw.panel).join(QString()).trimmed(), T("Impression terminée"));
            QVERIFY2(paints.Texts.contains(T("Impression en cours...")), c.what);
            const std::vector<QByteArray> taken = server.DocumentsTaken();
            QVERIFY2(taken.size() == 1 && taken[0].startsWith("%PDF-") && taken[0].trimmed().endsWith("%%EOF"), c.what);
            continue;
        }
        // The program ends as it ends after its window closed: it waits for the print given up, at
        // most the wait, and its job is cancelled meanwhile.
        WaitForPrintHandOvers(kPrintServerWait);
        QVERIFY2(closing.elapsed() < kPrintServerWait.count() + 1000, c.what);
        // The cancel of the job made, taken by the server.
        QByteArray made;
        bool cancelled = false;
        for (const FakePrintServer::Request& r : server.Requests()) {
            if (r.Operation == FakePrintServer::kCreateJob && r.Job > 0) made = QByteArray::number(r.Job);
            cancelled = cancelled || (r.Operation == FakePrintServer::kCancelJob && r.Status == IPP_STATUS_OK &&
                                      r.Attributes.value("job-id") == made && r.User == (c.login ? "marie" : ""));
        }
        QVERIFY2(cancelled,
                 qPrintable(
                     QStringLiteral("%1: no Cancel-Job %2 ms after the close").arg(T(c.what)).arg(closing.elapsed())));
        QVERIFY2(server.DocumentsTaken().empty(), c.what);
        // Whatever the hand-over's thread still does, the window tells nothing more.
        QTest::qWait(300);
        QVERIFY2(t.f.dialogs.calls.size() == calls + 1, c.what);
        QVERIFY2(!PrintsHandedOver(), c.what);
    }
    // A close with nothing being printed asks one question, not about a print.
}

// The question « Une impression est en cours d'envoi à l'imprimante. » open, the last print under
// way ends: the question goes, and the close goes on as with no print, asking what it asks then.
// The print is told after the question went, never over it: printed, in the status panel; refused,
// in its box, before the quit question.
void TestWorkStatus::theQuitQuestionGoesOnceThePrintEnds() {
    const QString question = T("Une impression est en cours d'envoi à l'imprimante.");
    const QString quit = T("Souhaitez-vous quitter l'application ?");
    const struct Case {
        const char* what;
        int documentAnswer;
        int quitAnswer;
        QString box;     // the print's, between the two questions; empty: none
        QString status;  // the status panel, painted, once the program stays open
    } cases[] = {
        {"imprimé, puis quitter", IPP_STATUS_OK, DialogResult::Premier, {}, {}},
        {"imprimé, puis rester", IPP_STATUS_OK, DialogResult::Second, {}, T("Impression terminée")},
        {"refusé, puis rester",
         IPP_STATUS_ERROR_FORBIDDEN,
         DialogResult::Second,
         T("L'imprimante « Bureau » n'a pas pu terminer l'impression : accès refusé."),
         {}},
    };
    for (const Case& c : cases) {
        PrintingWindow pw(false);
        QVERIFY(pw.ready);
        HistoriquesWindow& t = pw.t;
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{"Bureau", true});
        server.AnswerDocuments(c.documentAnswer);
        // The whole document read, its answer held until the question is open.
        server.HoldDocuments();
        QTimer meet;
        PressImprimerWhileRunning(meet);
        Widget<QPushButton>(pw.graphes, GraphesTabNames::PrintButton)->click();
        QVERIFY2(QTest::qWaitFor([&server] { return server.HeldDocuments() == 1; }, 20000) && PrintsHandedOver(),
                 c.what);
        meet.stop();
        const size_t calls = t.f.dialogs.calls.size();
        t.f.dialogs.answers = {c.quitAnswer};
        // As the question is shown, the server answers the document, and the window goes on.
        bool ended = false;
        t.f.dialogs.onShow = [&] {
            if (t.f.dialogs.calls.back().instruction != question) return;
            server.ReleaseDocuments();
            ended = QTest::qWaitFor([] { return !PrintsHandedOver(); }, 20000);
        };
        t.w.close();
        t.f.dialogs.onShow = nullptr;
        QVERIFY2(ended, c.what);
        QStringList asked;
        for (size_t i = calls; i < t.f.dialogs.calls.size(); ++i) asked << t.f.dialogs.calls[i].instruction;
        QStringList expected{question};
        if (!c.box.isEmpty()) expected << T("Impossible d'imprimer le graphe.");
        expected << quit;
        QCOMPARE(asked, expected);
        if (!c.box.isEmpty()) {
            const FakeDialogService::Call& box = t.f.dialogs.calls[calls + 1];
            QCOMPARE(box.content, c.box);
            QVERIFY2(box.over.isEmpty(), qPrintable(box.over.join(u'|')));
        }
        QCOMPARE(t.w.isVisible(), c.quitAnswer != DialogResult::Premier);
        if (t.w.isVisible()) {
            t.w.statusBar()->layout()->activate();
            QCOMPARE(PaintedTexts(pw.panel).join(QString()).trimmed(), c.status);
        }
        QCOMPARE(server.DocumentsTaken().size(), c.documentAnswer == IPP_STATUS_OK ? size_t(1) : size_t(0));
    }
}

// While a print waits for the login its server asked for, a quit is still asked about the print:
// "OK" gives it up, the login's box goes, and the program ends at once, nothing told afterwards;
// "Annuler" keeps the window and the box, and the print goes on with the login typed.
void TestWorkStatus::aQuitDuringALoginIsAsked() {
    const QString question = T("Une impression est en cours d'envoi à l'imprimante.");
    const struct Case {
        const char* what;
        int answer;
        bool closes;
    } cases[] = {
        {"OK pendant l'identification", DialogResult::Premier, true},
        {"Annuler pendant l'identification", DialogResult::Second, false},
    };
    for (const Case& c : cases) {
        PrintingWindow pw(false);
        QVERIFY(pw.ready);
        HistoriquesWindow& t = pw.t;
        FakePrintServer server;
        QVERIFY2(server.Port() > 0, "no loopback server could be made");
        const ServerInUse inUse(server);
        server.Answer(IPP_STATUS_OK, FakePrintServer::Printer{"Bureau", true});
        server.AskLogin("marie", "secret");
        QTimer meet;
        PressImprimerWhileRunning(meet);
        const size_t calls = t.f.dialogs.calls.size();
        t.f.dialogs.answers = {c.answer};
        t.f.dialogs.logins = {std::pair{QStringLiteral("marie"), QStringLiteral("secret")}};
        // The user quits as the login's box is shown.
        QElapsedTimer closing;
        t.f.dialogs.onShow = [&] {
            if (t.f.dialogs.calls.back().kind != QStringLiteral("login")) return;
            closing.start();
            t.w.close();
        };
        Widget<QPushButton>(pw.graphes, GraphesTabNames::PrintButton)->click();
        QVERIFY2(QTest::qWaitFor(
                     [&] { return closing.isValid() && (c.closes ? !t.w.isVisible() : !PrintsHandedOver()); }, 30000),
                 c.what);
        meet.stop();
        t.f.dialogs.onShow = nullptr;
        QStringList asked;
        for (size_t i = calls; i < t.f.dialogs.calls.size(); ++i) asked << t.f.dialogs.calls[i].kind;
        QCOMPARE(t.w.isVisible(), !c.closes);
        if (c.closes) {
            // The program ends as it ends after its window closed: the print given up waits for nothing.
            QElapsedTimer ending;
            ending.start();
            WaitForPrintHandOvers(kPrintServerWait);
            QVERIFY2(ending.elapsed() < kPrintServerWait.count(), qPrintable(QString::number(ending.elapsed())));
            QTest::qWait(300);
            QCOMPARE(asked.size(), 2);
        } else {
            t.w.statusBar()->layout()->activate();
            QCOMPARE(PaintedTexts(pw.panel).join(QString()).trimmed(), T("Impression terminée"));
        }
        QCOMPARE(asked, (QStringList{QStringLiteral("login"), QStringLiteral("okcancel")}));
        QCOMPARE(t.f.dialogs.calls[calls + 1].instruction, question);
        QList<QByteArray> users;
        for (const FakePrintServer::Request& r : server.Requests())
            if (r.Job > 0) users << r.User;
        QCOMPARE(users, c.closes ? QList<QByteArray>{} : QList<QByteArray>{"marie"});
    }
}

QTEST_MAIN(TestWorkStatus)
#include "test_work_status.moc"
