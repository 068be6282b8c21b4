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
#include "../../support/PrintedPages.h"
#include "../../support/FileNodes.h"
#include "../../support/FileSizeLimit.h"
#include "../../support/FullDisk.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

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
// test's folder, a grid for the slips, the combination statistics panel and the report.
struct PrintingWindow {
    HistoriquesWindow t;
    QTemporaryDir dir;
    PdfPrinters printers{dir};
    QLabel* panel = nullptr;
    AnalysesTab* analyses = nullptr;
    CurrentCombPanel* comb = nullptr;
    bool ready = false;

    PrintingWindow() {
        if (!t.ready) return;
        t.w.EtudeEcarts()->SetPrintSetup(printers);
        t.w.Bulletins()->SetPrinterChoice(printers);
        if (!t.p->ImportGrilles(List({Grille(1, {1, 11, 70})}))) return;
        panel = Widget<QLabel>(t.w.statusBar(), MainStatusBarNames::Work);
        analyses = t.w.findChild<AnalysesTab*>();
        comb = t.w.findChild<CurrentCombPanel*>();
        ready = analyses && comb;
    }
};

}  // namespace

class TestWorkStatus : public QObject {
    Q_OBJECT
private slots:
    void textsArePaintedWhileTheWorkRuns();
    void aFailedPrintIsToldOnEveryPath();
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
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: « %2 » non peint (%3)")
                                             .arg(T(c.work), text, seen.join(u'|'))));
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

// On each print path, an output file that cannot be made or a printer that refuses is told in one
// box, which says what was not printed and what failed; the status panel is left empty (never
// "Impression terminée" of an earlier print, nor a page in progress) and no file is written.
void TestWorkStatus::aFailedPrintIsToldOnEveryPath() {
    PrintingWindow pw;
    QVERIFY(pw.ready);
    HistoriquesWindow& t = pw.t;
    const QTemporaryDir& dir = pw.dir;
    PdfPrinters& printers = pw.printers;
    QLabel* panel = pw.panel;
    AnalysesTab* analyses = pw.analyses;
    CurrentCombPanel* comb = pw.comb;
    auto* graphes = t.w.findChild<GraphesTab*>();
    QVERIFY(graphes);
    comb->ShowCombinationStats({5, 12, 33});
    // A regular file where the output's folder should be.
    QFile notAFolder(dir.filePath(QStringLiteral("fichier")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly) && notAFolder.write("x") == 1);
    notAFolder.close();
    // A named pipe where the file should be: nothing is written into it, it stays a pipe.
    const QString pipe = dir.filePath(QStringLiteral("tube.pdf"));
    QVERIFY(filenodes::MakePipe(pipe));
    // A file already there, on a disk that takes no byte more, and one under a size limit.
    const QByteArray old = "ancien document\n";
    const QString keptUnderLimit = dir.filePath(QStringLiteral("limite.pdf"));
    QVERIFY(WriteFile(keptUnderLimit, old));
    const QString full = dir.filePath(QStringLiteral("plein"));
    const bool fullDisk = FullDisk::Mount(full, {{QStringLiteral("ancien.pdf"), old}});
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList beforeFull = QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    using Refusal = RefusingPrinter::Refusal;
    const struct Path {
        const char* what;
        QString notPrinted;
        bool severalPages;
        std::function<void(QPrinter&)> print;  // on this printer; empty: through its button
        std::function<void()> click;
    } paths[] = {
        {"rapport des analyses",
         T("Impossible d'imprimer les analyses."),
         true,
         [&](QPrinter& printer) { QVERIFY(!analyses->PrintReport(printer)); },
         {}},
        {"statistiques de la combinaison",
         T("Impossible d'imprimer les statistiques de la combinaison."),
         false,
         [&](QPrinter& printer) { QVERIFY(!comb->Imprimer(printer)); },
         {}},
        {"graphe",
         T("Impossible d'imprimer le graphe."),
         false,
         [&](QPrinter& printer) { QVERIFY(!graphes->PrintChart(printer)); },
         {}},
        {"table des écarts",
         T("Impossible d'imprimer l'étude des écarts."),
         false,
         {},
         [&] { Widget<QPushButton>(t.w.EtudeEcarts(), EtudeEcartsTabNames::Print)->click(); }},
        {"bulletins",
         T("Impossible de lancer l'impression des bulletins."),
         false,
         {},
         [&] { Widget<QPushButton>(t.w.Bulletins(), BulletinsTabNames::Imprimer)->click(); }},
    };
    const QString noFolder = T("Le fichier « %1 » n'a pas pu être écrit : le dossier n'existe pas.");
    const QString notWritten = T("Le fichier « %1 » n'a pas pu être écrit : %2.");
    const QString kept = T(" Le fichier précédent est conservé.");
    const struct Target {
        const char* what;
        QString file;  // a PDF file, else a printer that refuses
        Refusal refusal = Refusal::Start;
        QString told;
        rlim_t sizeLimit = 0;  // on every file of the process while printing; 0: none
        bool needsFullDisk = false;
    } targets[] = {
        {"tube nommé", pipe, Refusal::Start,
         notWritten.arg(pipe, T("ce n'est pas un fichier ordinaire (tube, périphérique ou prise), rien n'est "
                                "remplacé"))},
        {"disque plein, nouveau fichier", full + QStringLiteral("/nouveau.pdf"), Refusal::Start,
         notWritten.arg(full + QStringLiteral("/nouveau.pdf"), T("plus de place sur le disque")), 0, true},
        {"disque plein, fichier déjà là", full + QStringLiteral("/ancien.pdf"), Refusal::Start,
         notWritten.arg(full + QStringLiteral("/ancien.pdf"), T("plus de place sur le disque")) + kept, 0, true},
        {"taille limitée, fichier déjà là", keptUnderLimit, Refusal::Start,
         notWritten.arg(keptUnderLimit, T("le fichier dépasse la taille permise")) + kept, 8 * 1024},
        {"dossier absent", dir.filePath(QStringLiteral("absent/sortie.pdf")), Refusal::Start,
         noFolder.arg(dir.filePath(QStringLiteral("absent/sortie.pdf")))},
        {"un fichier pour dossier", dir.filePath(QStringLiteral("fichier/sortie.pdf")), Refusal::Start,
         noFolder.arg(dir.filePath(QStringLiteral("fichier/sortie.pdf")))},
        {"imprimante qui refuse", QString(), Refusal::Start,
         T("L'imprimante « Bureau » n'a pas accepté l'impression.")},
        {"imprimante qui refuse une page", QString(), Refusal::NewPage,
         T("L'imprimante « Bureau » a refusé une nouvelle page : l'impression est arrêtée.")},
        {"imprimante qui ne finit pas", QString(), Refusal::End,
         T("L'imprimante « Bureau » n'a pas pu terminer l'impression.")},
    };
    for (const Path& path : paths) {
        for (const Target& target : targets) {
            // A page is refused on a print of several pages; the buttons' printers are PDF files.
            if (target.refusal == Refusal::NewPage && !path.severalPages) continue;
            if (target.file.isEmpty() && !path.print) continue;
            if (target.needsFullDisk && !fullDisk) continue;
            const QString where = T(path.what) + QStringLiteral(", ") + T(target.what);
            t.f.Get().BarreEtat->ShowTextNow(T(AppTexts::PrintingDone));
            QVERIFY(PaintedTexts(panel).contains(T(AppTexts::PrintingDone)));
            const size_t calls = t.f.dialogs.calls.size();
            std::optional<FileSizeLimit> limit;
            if (target.sizeLimit > 0) QVERIFY(limit.emplace(target.sizeLimit).Applied());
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
            limit.reset();
            QVERIFY2(t.f.dialogs.calls.size() == calls + 1, qPrintable(where));
            const FakeDialogService::Call& box = t.f.dialogs.calls.back();
            QVERIFY2(box.kind == QStringLiteral("info") && box.instruction == path.notPrinted,
                     qPrintable(where + QStringLiteral(" : ") + box.instruction));
            QVERIFY2(box.content == target.told, qPrintable(where + QStringLiteral(" : ") + box.content));
            t.w.statusBar()->layout()->activate();
            const QStringList painted = PaintedTexts(panel);
            QVERIFY2(painted.join(QString()).trimmed().isEmpty(),
                     qPrintable(where + QStringLiteral(" : ") + painted.join(u'|')));
            QVERIFY2(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == before, qPrintable(where));
            QVERIFY2(QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) == beforeFull,
                     qPrintable(where));
            QVERIFY2(filenodes::KindAt(pipe) == 'p', qPrintable(where));
            QVERIFY2(ReadFile(keptUnderLimit) == old, qPrintable(where));
            if (fullDisk) QVERIFY2(ReadFile(full + QStringLiteral("/ancien.pdf")) == old, qPrintable(where));
        }
    }
    printers.path.clear();
    if (fullDisk) FullDisk::Unmount(full);
    if (!fullDisk) qWarning("no full disk could be made here: the full-disk cases were not run");
}

QTEST_MAIN(TestWorkStatus)
#include "test_work_status.moc"
