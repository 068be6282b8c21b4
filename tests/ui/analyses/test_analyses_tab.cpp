#include "analyses/AnalysesTab.h"
#include "analyses/AnalysesTabNames.h"
#include "analyses/ReportNavigation.h"
#include "analyses/ReportRenderer.h"
#include "app/ShellButtons.h"
#include "app/TKenoMainForm.h"
#include "widgets/EditContextMenu.h"
#include "widgets/SpinEdit.h"
#include "../../support/ProgramFixture.h"
#include "ReportMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

// One user action on an edit, and what the edits and the report read afterwards.
struct Step {
    enum Edit { Inf, Sup } edit;
    enum Kind { SelectAllAndType, Type, Key, Up } kind;
    QString text = {};
    Qt::Key key = Qt::Key_unknown;
    QString inf, sup;  // the edits' texts afterwards
    int first, last;   // the report's draws afterwards (counted from 1)
};

struct Script {
    const char* name;
    int inf, sup;  // at the start
    std::vector<Step> steps;
};

Step Typed(Step::Edit e, const char* text, const char* inf, const char* sup, int first, int last, bool selectAll = false) {
    return {e, selectAll ? Step::SelectAllAndType : Step::Type, QString::fromUtf8(text), Qt::Key_unknown,
            QString::fromUtf8(inf), QString::fromUtf8(sup), first, last};
}
Step Pressed(Step::Edit e, Qt::Key key, const char* inf, const char* sup, int first, int last) {
    return {e, Step::Key, {}, key, QString::fromUtf8(inf), QString::fromUtf8(sup), first, last};
}
Step SpinUp(Step::Edit e, const char* inf, const char* sup, int first, int last) {
    return {e, Step::Up, {}, Qt::Key_unknown, QString::fromUtf8(inf), QString::fromUtf8(sup), first, last};
}

struct TabFixture : ProgramFixture {
    AnalysesTab tab{session, Get()};
    TabFixture() {
        session.Draws().LoadBuiltIn();
        tab.ShowFirstReport();
    }
    std::pair<int, int> Shown() const {
        const auto doc = session.Analyses().Rapport();
        return doc ? std::pair{doc->LowerRow + 1, doc->UpperRow + 1} : std::pair{0, 0};
    }
    SpinEdit* Lower() const { return Widget<SpinEdit>(&tab, AnalysesTabNames::LowerDrawEdit); }
    SpinEdit* Upper() const { return Widget<SpinEdit>(&tab, AnalysesTabNames::UpperDrawEdit); }
};

// A mouse click on the link as the report shows it (the view scrolled to it first).
void ClickLink(QTextBrowser* view, int link) {
    const QString href = ReportLinkHref(link);
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            if (!piece.charFormat().isAnchor() || piece.charFormat().anchorHref() != href) continue;
            QTextCursor c(view->document());
            c.setPosition(piece.position() + piece.length() / 2);
            view->setTextCursor(c);
            view->ensureCursorVisible();
            // Inside the character (or picture) after the cursor.
            const QRect r = view->cursorRect(c);
            const QPoint at(r.left() + 3, r.center().y());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    QFAIL("no such link in the report");
}

}  // namespace

class TestAnalysesTab : public QObject {
    Q_OBJECT
private slots:
    void firstReportIsTheLastThirtyDraws() {
        MainWindowFixture f;
        QVERIFY(f.w.FormCreate());
        const int last = f.session.Draws().NbTirages();
        const auto doc = f.session.Analyses().Rapport();
        QVERIFY(doc);
        QCOMPARE(doc->UpperRow, last - 1);
        QCOMPARE(doc->LowerRow, last - 30);
        QCOMPARE(doc->SummaryEntries, 10);
        auto* inf = Widget<SpinEdit>(&f.w, AnalysesTabNames::LowerDrawEdit);
        auto* sup = Widget<SpinEdit>(&f.w, AnalysesTabNames::UpperDrawEdit);
        QCOMPARE(inf->text(), QString::number(last - 29));
        QCOMPARE(sup->text(), QString::number(last));
        QCOMPARE(sup->Maximum(), last);
        const auto* report = Widget<QTextBrowser>(&f.w, AnalysesTabNames::ReportView);
        QVERIFY(report->toPlainText().startsWith("ANALYSES SUR 30 TIRAGES"));
    }

    // The report's "&Copier" enables "C&oller" of the window's edit menu for a number, and
    // disables it for an empty word.
    void copyEnablesTheWindowsPaste() {
        MainWindowFixture f;
        QVERIFY(f.w.FormCreate());
        AnalysesTab* tab = f.w.findChild<AnalysesTab*>();
        QVERIFY(tab);
        f.w.Pages()->setCurrentWidget(tab);
        QAction* coller = f.w.EditMenu()->PasteAction();
        QVERIFY(!coller->isEnabled());
        QTextBrowser* view = Widget<QTextBrowser>(tab, AnalysesTabNames::ReportView);
        const int at = view->document()->find(QRegularExpression(QStringLiteral("\\b17\\b"))).selectionStart();
        QVERIFY(at >= 0);
        QAction* copier = ReportMenuItem(*tab, AnalysesTabNames::CopyAction);
        auto rightClickAt = [view](int position) {
            QTextCursor c(view->document());
            c.setPosition(position);
            view->setTextCursor(c);
            view->ensureCursorVisible();
            const QRect r = view->cursorRect(c);
            return QPoint(r.right() + 3, r.center().y());
        };
        // "&Copier" without a selection copies the word.
        auto copy = [view, copier] {
            QTextCursor none = view->textCursor();
            none.clearSelection();
            view->setTextCursor(none);
            copier->trigger();
        };
        QVERIFY(RightClickReport(*tab, rightClickAt(at)));
        copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("17"));
        QVERIFY(coller->isEnabled());
        // A delimiter: an empty word.
        const int colon = view->document()->find(QStringLiteral(": ")).selectionStart();
        QVERIFY(colon >= 0);
        QVERIFY(RightClickReport(*tab, rightClickAt(colon)));
        QCOMPARE(ReportMenuItem(*tab, AnalysesTabNames::ClickedWordAction)->text(), QString());
        copy();
        QVERIFY(!coller->isEnabled());
    }

    // The keystrokes of the interval, each a change of its own that may push the other bound.
    void intervalKeystrokes() {
        using E = Step;
        const std::vector<Script> scripts = {
            {"0 over the lower bound", 71, 100, {Typed(E::Inf, "0", "1", "100", 1, 100, true)}},
            {"250 over the upper bound", 71, 100,
             {Typed(E::Sup, "2", "2", "2", 2, 2, true), Typed(E::Sup, "5", "2", "25", 2, 25),
              Typed(E::Sup, "0", "2", "100", 2, 100)}},
            {"4 then 0 over the upper bound", 71, 100,
             {Typed(E::Sup, "4", "4", "4", 4, 4, true), Typed(E::Sup, "0", "4", "40", 4, 40)}},
            {"the lower bound spun past the upper one", 71, 80,
             {SpinUp(E::Inf, "72", "80", 72, 80), SpinUp(E::Inf, "73", "80", 73, 80), SpinUp(E::Inf, "74", "80", 74, 80),
              SpinUp(E::Inf, "75", "80", 75, 80), SpinUp(E::Inf, "76", "80", 76, 80), SpinUp(E::Inf, "77", "80", 77, 80),
              SpinUp(E::Inf, "78", "80", 78, 80), SpinUp(E::Inf, "79", "80", 79, 80), SpinUp(E::Inf, "80", "80", 80, 80),
              SpinUp(E::Inf, "81", "81", 81, 81)}},
            {"the upper bound typed below the lower one", 71, 100, {Typed(E::Sup, "9", "9", "9", 9, 9, true)}},
            {"the lower bound typed above the upper one", 10, 50, {Typed(E::Inf, "6", "6", "50", 6, 50, true),
                                                                  Typed(E::Inf, "0", "60", "60", 60, 60)}},
            {"refused keys", 71, 100,
             {Pressed(E::Inf, Qt::Key_Delete, "71", "100", 71, 100), Pressed(E::Inf, Qt::Key_Backspace, "71", "100", 71, 100),
              Typed(E::Sup, "+", "71", "100", 71, 100), Typed(E::Sup, "-", "71", "100", 71, 100),
              Pressed(E::Sup, Qt::Key_Backspace, "71", "100", 71, 100)}},
        };
        for (const Script& s : scripts) {
            TabFixture f;
            f.Upper()->SetValue(s.sup);
            f.Lower()->SetValue(s.inf);
            QCOMPARE(f.Shown(), std::pair(s.inf, s.sup));
            for (const Step& step : s.steps) {
                SpinEdit* e = step.edit == Step::Inf ? f.Lower() : f.Upper();
                switch (step.kind) {
                case Step::SelectAllAndType: e->selectAll(); [[fallthrough]];
                case Step::Type:
                    if (step.kind == Step::Type) e->end(false);
                    QTest::keyClicks(e, step.text);
                    break;
                case Step::Key: QTest::keyClick(e, step.key); break;
                case Step::Up: e->UpButton()->click(); break;
                }
                const QByteArray where = QByteArray(s.name) + " after " + step.text.toUtf8();
                QVERIFY2(f.Lower()->text() == step.inf, where + " inf " + f.Lower()->text().toUtf8());
                QVERIFY2(f.Upper()->text() == step.sup, where + " sup " + f.Upper()->text().toUtf8());
                QVERIFY2(f.Shown() == std::pair(step.first, step.last), where);
            }
        }
    }

    void emptyTextKeepsTheReport() {
        TabFixture f;
        const auto before = f.session.Analyses().Rapport();
        f.Lower()->setText(QString());
        QCOMPARE(f.session.Analyses().Rapport(), before);
        // The variant recorded with the report is the one shown, whatever the edit reads now.
        QCOMPARE(f.session.Analyses().Rapport()->SummaryEntries, 10);
    }

    // A link scrolls its target's checkpoint to the top of the view.
    void linkScrollsToItsCheckpoint() {
        TabFixture f;
        f.tab.resize(1000, 700);
        f.tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.tab));
        QTextBrowser* view = Widget<QTextBrowser>(&f.tab, AnalysesTabNames::ReportView);
        const auto doc = f.session.Analyses().Rapport();
        // Link 57 is number 2 of the number grid.
        QCOMPARE(doc->LinkTargets[57], 31);
        ClickLink(view, 57);
        QTRY_VERIFY(view->verticalScrollBar()->value() > 0);
        const QTextBlock top = view->cursorForPosition(QPoint(20, 4)).block();
        QVERIFY2(top.text().contains(QStringLiteral("Rayonnement N°2")), top.text().toUtf8());
        // The final hotspot goes back to the first entry of the summary.
        const int last = doc->LinkCount() - 1;
        QCOMPARE(doc->LinkTargets[last], ReportDocument::VersSommaire);
        ClickLink(view, last);
        const QTextBlock entry = view->cursorForPosition(QPoint(40, 4)).block();
        QVERIFY2(entry.text().contains(QStringLiteral("Calcul du Maximum")), entry.text().toUtf8());
        if (qEnvironmentVariableIsSet("KENO_ANALYSES_SHOTS")) {
            for (int cp : {doc->CheckpointNumber("stats"), doc->CheckpointNumber("cases"), doc->CheckpointNumber("case1"),
                           doc->CheckpointNumber("rayonnement"), doc->CheckpointNumber("numero7")}) {
                view->scrollToAnchor(ReportAnchor(cp));
                f.tab.grab().save(QStringLiteral("/tmp/analyses-shots/cp%1.png").arg(cp));
            }
        }
    }
};

QTEST_MAIN(TestAnalysesTab)
#include "test_analyses_tab.moc"
