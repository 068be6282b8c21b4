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

#include <QEnterEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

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

// Every printer asked for writes a PDF file into the test's folder.
class PdfPrinters final : public GapPrintSetup, public SlipPrinterChoice {
public:
    explicit PdfPrinters(const QTemporaryDir& dir) : m_dir(dir) {}
    bool Setup(QPrinter& printer) override { return To(printer); }
    bool Choose(QPrinter& printer, int, QWidget*) override { return To(printer); }
    bool To(QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("%1.pdf").arg(++m_count)));
        return true;
    }

private:
    const QTemporaryDir& m_dir;
    int m_count = 0;
};

}  // namespace

class TestWorkStatus : public QObject {
    Q_OBJECT
private slots:
    void textsArePaintedWhileTheWorkRuns();
};

// A study or a printing runs without going back to the event loop: the texts it gives the first
// status panel are painted, whole, while it runs. The end of a printing stays until a hint takes
// the panel's place.
void TestWorkStatus::textsArePaintedWhileTheWorkRuns() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    QTemporaryDir dir;
    PdfPrinters printers(dir);
    t.w.EtudeEcarts()->SetPrintSetup(printers);
    t.w.Bulletins()->SetPrinterChoice(printers);
    QVERIFY(t.p->ImportGrilles(List({Grille(1, {1, 11, 70})})));
    auto* panel = Widget<QLabel>(t.w.statusBar(), MainStatusBarNames::Work);
    auto* analyses = t.w.findChild<AnalysesTab*>();
    auto* comb = t.w.findChild<CurrentCombPanel*>();
    QVERIFY(analyses && comb);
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

QTEST_MAIN(TestWorkStatus)
#include "test_work_status.moc"
