#include "TabViews.h"

// The Systèmes tab of test_placement_tabs.cpp on a desktop whose fonts are set for 120 pixels per
// inch (its screen here says so), where the fonts its screen sets in points are a quarter larger
// than at 96: every caption whole, no control over another, on the small screens.
class TestTabsPlacement120Dpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(DesktopPixelsPerInch(), 120); }

    void theSystemesTabFitsWithLargerFonts_data() {
        AddScreenColumns();
        for (const SupportedScreen& s : SupportedScreens)
            if (s.width == 800) QTest::newRow(s.name) << s.width << s.height << s.theme;
    }
    void theSystemesTabFitsWithLargerFonts() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        SystemesViews(p);
    }
};

QTEST_MAIN(TestTabsPlacement120Dpi)
#include "test_placement_tabs_120dpi.moc"
