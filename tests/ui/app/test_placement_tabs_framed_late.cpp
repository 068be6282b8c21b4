#include "TabViews.h"

// The window of test_placement_tabs.cpp framed, once shown, by a window manager whose title bar
// takes more room than the scaling left: laid out again for that frame, on each screen the
// program supports.
class TestTabsPlacementFramedLate : public QObject {
    Q_OBJECT
private slots:
    // Its minimum and the frame fit the work area.
    void theWindowFitsItsScreenOnceFramedLate_data() { AddScreenRows(); }
    void theWindowFitsItsScreenOnceFramedLate() {
        const ScreenRow row = ScreenRow::Current();
        PlacedWindow p(row, TallFrame);
        QVERIFY(p.ready);
        const QSize smallest = p.w.minimumSize();
        QVERIFY2(smallest.width() + TallFrame.left() + TallFrame.right() <= row.width &&
                     smallest.height() + TallFrame.top() + TallFrame.bottom() <= row.height - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    }

    // Every tab but the board in each of its views, as at the start size.
    void everyTabFitsOnceFramedLate_data() { AddTabRows(); }
    void everyTabFitsOnceFramedLate() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current(), TallFrame);
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }
};

QTEST_MAIN(TestTabsPlacementFramedLate)
#include "test_placement_tabs_framed_late.moc"
