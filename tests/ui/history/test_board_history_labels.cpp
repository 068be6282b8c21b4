#include "draws/ResultatsTabNames.h"
#include "../../support/HistoriquesWindow.h"
#include "../../support/Widgets.h"

#include "graphs/PointageJumpsNames.h"
#include "history/BoardHistory.h"
#include "history/BoardHistoryLabels.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"
#include "history/HistoryTexts.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

struct BoardWindow : HistoriquesWindow {
    BoardHistoryLabels* b = nullptr;
    int number = 0;
    BoardWindow() {
        if (!ready) return;
        b = w.HistoLabels();
        number = Number(1, 100);
        Study(number, 1, 100);
        w.Pages()->setCurrentWidget(tab);
    }
    const HistoryStudy& S() const { return f.session.Historique(); }
    int Shown() const { return f.session.Board().LigneAffichee; }
    ShadowLabel* L(BoardHistoryLabel l) const {
        return Widget<ShadowLabel>(tab, BoardHistoryLabelsNames::Labels[static_cast<int>(l)]);
    }
    void TypePosition(const QString& text) {
        Widget<QLineEdit>(tab, BoardHistoryLabelsNames::EditHisto)->selectAll();
        QTest::keyClicks(Widget<QLineEdit>(tab, BoardHistoryLabelsNames::EditHisto), text);
    }
    void Release(BoardHistoryLabel l, Qt::MouseButton button) { QTest::mouseClick(L(l), button); }
};

}  // namespace

class TestBoardHistoryLabels : public QObject {
    Q_OBJECT
private slots:
    void labelsFollowTheDrawShown();
    void freeChoiceAndHisCopy();
    void clicksMoveTheBoard();
    void positionField();
};

void TestBoardHistoryLabels::labelsFollowTheDrawShown() {
    BoardWindow t;
    QVERIFY(t.ready);
    for (int i = 0; i < BoardHistoryLabelCount; ++i) QVERIFY(t.L(static_cast<BoardHistoryLabel>(i))->isHidden());
    Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
    for (int draw : {1, 2, 37, 64, 99, 100}) {
        t.TypeDraw(QString::number(draw));
        const HistoryLabels expected = ShowGapHistoryLabels(t.S(), draw - 1);
        for (int i = 0; i < BoardHistoryLabelCount; ++i) {
            const auto label = static_cast<BoardHistoryLabel>(i);
            QCOMPARE(t.L(label)->isVisible(), expected[label].Visible);
            if (expected[label].Visible) QCOMPARE(t.L(label)->text(), expected[label].Caption);
        }
    }
    // The last draw, pending: the current gap and a relative gap that waits.
    QVERIFY(t.L(BoardHistoryLabel::RxBESRHisto)->text().startsWith(T("EA ")));
    QVERIFY(t.L(BoardHistoryLabel::RxBRHisto)->text().endsWith(T(" ou 0")));
    // Hovering doubles the shadow.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(t.L(BoardHistoryLabel::RxEHisto), &enter);
    QCOMPARE(t.L(BoardHistoryLabel::RxEHisto)->ShadowSize(), 2);
    QApplication::sendEvent(t.L(BoardHistoryLabel::RxEHisto), &leave);
    QCOMPARE(t.L(BoardHistoryLabel::RxEHisto)->ShadowSize(), 1);
    // Unchecked: hidden; checked again: set for the draw shown.
    Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
    QVERIFY(t.L(BoardHistoryLabel::RxEHisto)->isHidden());
    Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
    QCOMPARE(t.L(BoardHistoryLabel::RxEHisto)->text(), ShowGapHistoryLabels(t.S(), 99)[BoardHistoryLabel::RxEHisto].Caption);
    // A draw outside the study hides them.
    t.Study(t.number, 10, 60);
    t.w.Pages()->setCurrentWidget(t.tab);
    t.TypeDraw(QStringLiteral("80"));
    QVERIFY(t.L(BoardHistoryLabel::RxEHisto)->isHidden());
    t.TypeDraw(QStringLiteral("30"));
    QVERIFY(t.L(BoardHistoryLabel::RxEHisto)->isVisible());
}

void TestBoardHistoryLabels::freeChoiceAndHisCopy() {
    BoardWindow t;
    QVERIFY(t.ready);
    Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
    QVERIFY(t.L(BoardHistoryLabel::RxEHisto)->isVisible());
    QWidget* tversG = t.w.findChild<QWidget*>(QLatin1String(PointageJumpsNames::TversG));
    QVERIFY(tversG && tversG->isVisible() && Widget<QPushButton>(t.tab, BoardHistoryLabelsNames::TversH)->isVisible());
    t.Click(Widget<QPushButton>(t.tab, ResultatsTabNames::ReInit));
    for (QWidget* w : std::initializer_list<QWidget*>{
             Widget<QLabel>(t.tab, BoardHistoryLabelsNames::LabelHisto),
             Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto),
             Widget<TUpDown>(t.tab, BoardHistoryLabelsNames::UpDown),
             Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos), t.L(BoardHistoryLabel::RxEHisto),
             Widget<QPushButton>(t.tab, BoardHistoryLabelsNames::TversH), tversG})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // "His" presses the studied number alone.
    t.Click(Widget<QPushButton>(t.tab, ResultatsTabNames::HistoCL));
    NumberMask only;
    only.Set(t.number);
    QCOMPARE(t.Pressed(), only);
    t.Click(Widget<QPushButton>(t.tab, ResultatsTabNames::ReInit));
    QVERIFY(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->isVisible());
    QVERIFY(t.L(BoardHistoryLabel::RxEHisto)->isVisible());
    QVERIFY(tversG->isVisible() && Widget<QPushButton>(t.tab, BoardHistoryLabelsNames::TversH)->isVisible());
}

void TestBoardHistoryLabels::clicksMoveTheBoard() {
    BoardWindow t;
    QVERIFY(t.ready);
    Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->click();
    // The first break row of the study: nothing broke before it.
    const int first = t.S().HistoSuiteRelative.FirstKey();
    t.TypeDraw(QString::number(first + 1));
    const int infos = t.Infos();
    t.Release(BoardHistoryLabel::RxEHisto, Qt::LeftButton);
    QCOMPARE(t.Infos(), infos + 1);
    QCOMPARE(t.LastInfo(), T(HistoryTexts::FirstBrokenReached));
    QCOMPARE(t.Shown(), first);
    // Every label, both ways, goes where the navigation says, or says why it cannot.
    for (int i = 0; i < BoardHistoryLabelCount; ++i) {
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
            const auto label = static_cast<BoardHistoryLabel>(i);
            if (!t.L(label)->isVisible()) continue;
            const int before = t.Shown();
            const HistoryMove move = NavigateHistoryLabel(t.S(), before + 1, label, button == Qt::RightButton);
            const int count = t.Infos();
            t.Release(label, button);
            if (move.Message.isEmpty()) {
                QCOMPARE(t.Shown(), move.Draw - 1);
                QCOMPARE(t.Infos(), count);
            } else {
                QCOMPARE(t.Shown(), before);
                QCOMPARE(t.LastInfo(), move.Message);
            }
        }
    }
    // Right on the last draw of the study with nothing broken after it.
    t.TypeDraw(QStringLiteral("100"));
    t.Release(BoardHistoryLabel::RxEHisto, Qt::RightButton);
    QCOMPARE(t.LastInfo(), T(HistoryTexts::CurrentGapReached));
    QCOMPARE(t.Shown(), 99);
}

void TestBoardHistoryLabels::positionField() {
    BoardWindow t;
    QVERIFY(t.ready);
    const int outputs = t.S().HistoMap1.Count();
    QCOMPARE(Widget<TUpDown>(t.tab, BoardHistoryLabelsNames::UpDown)->Max(), outputs);
    // Typed positions show the listed draw; 0 becomes 1 and too much the last position.
    const struct {
        bool ep;
        const char* typed;
        int position;
    } cases[] = {{false, "3", 3}, {false, "0", 1}, {false, "999", outputs}, {true, "3", 3}, {true, "2", 2}};
    for (const auto& c : cases) {
        if (Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->isChecked() != c.ep)
            Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->click();
        t.TypePosition(QString::fromLatin1(c.typed));
        const std::optional<HistoryPositionMove> move = HistoryDrawAtPosition(t.S(), c.position);
        QVERIFY(move);
        QCOMPARE(t.Shown(), move->Draw - 1);
        // The draw shown writes its own position back.
        QCOMPARE(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->text(),
                 QString::number(HistoryPositionOf(t.S(), t.Shown())));
    }
    // A draw chosen on the board gives its position.
    t.TypeDraw(QStringLiteral("50"));
    QCOMPARE(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->text(),
             QString::number(HistoryPositionOf(t.S(), 49)));
    // A date without a draw leaves no position; entering the field shows the nearest earlier draw.
    Widget<QDateEdit>(t.tab, ResultatsTabNames::Picker)->setDate(QDate(2022, 11, 10));
    QCOMPARE(t.Shown(), -1);
    QVERIFY(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->text().isEmpty());
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto), &in);
    QCOMPARE(t.Shown(), 99);
    QCOMPARE(Widget<QLineEdit>(t.tab, ResultatsTabNames::EditTirGlob)->text(), QString("100"));
    QCOMPARE(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->text(),
             QString::number(HistoryPositionOf(t.S(), 99)));
}

QTEST_MAIN(TestBoardHistoryLabels)
#include "test_board_history_labels.moc"
