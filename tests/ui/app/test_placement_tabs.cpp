#include "TabViews.h"

#include <QTabWidget>
#include <algorithm>
#include <iterator>

// Every tab but the board, in each of its views, on each screen the program supports: every
// caption whole in the font it is painted in, no control over another or beyond its tab, at the
// window's start size and at its minimum size.
class TestTabsPlacement : public QObject {
    Q_OBJECT
private slots:
    // The window's minimum, with the room of a window manager's frame, within the work area of its
    // screen, and no larger than the window at its start: every tab holds its controls in the room
    // the screen gives.
    void theWindowFitsItsScreen_data() { AddScreenRows(); }
    void theWindowFitsItsScreen() {
        const ScreenRow row = ScreenRow::Current();
        PlacedWindow p(row);
        QVERIFY(p.ready);
        const QSize frame =
            (p.w.frameGeometry().size() - p.w.size()).expandedTo(QSize(FrameAllowanceWidth, FrameAllowanceHeight));
        const QSize smallest = p.w.minimumSize();
        QVERIFY2(!smallest.isEmpty() && smallest.width() + frame.width() <= row.width &&
                     smallest.height() + frame.height() <= row.height - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
        QVERIFY2(smallest.width() <= p.w.width() && smallest.height() <= p.w.height(),
                 qPrintable(QStringLiteral("%1x%2 > %3x%4").arg(smallest.width()).arg(smallest.height()).arg(p.w.width()).arg(p.w.height())));
    }

    // A tab of the window that the checks miss is named here.
    void everyTabIsChecked() {
        MainWindowFixture f;
        QStringList missing;
        for (int i = 0; i < f.w.Pages()->count(); ++i) {
            if (MainTab(i) == MainTab::Resultats) continue;
            if (std::none_of(std::begin(TabChecks), std::end(TabChecks),
                             [i](const TabCheck& c) { return c.tab == MainTab(i); }))
                missing << f.w.Pages()->tabText(i);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("onglets sans test de placement : ") + missing.join(", ")));
    }

    void everyTabFits_data() { AddTabRows(); }
    void everyTabFits() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }
};

QTEST_MAIN(TestTabsPlacement)
#include "test_placement_tabs.moc"
