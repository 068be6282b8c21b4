#include "TabViews.h"

// The tabs of test_placement_tabs.cpp on a desktop whose fonts are set for 120 pixels per inch (its
// screen here says so), where a font given in points is a quarter larger than at 96 unless the
// window sizes it for the screen: every caption whole, no control over another, on the smallest
// screen (also in a strong theme) and on the largest.
class TestTabsPlacement120Dpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(DesktopPixelsPerInch(), 120); }

    void everyTabFitsWithTheDesktopsFonts_data() {
        AddScreenColumns();
        QTest::addColumn<int>("check");
        for (int c = 0; c < int(std::size(TabChecks)); ++c)
            for (const SupportedScreen& s : SupportedScreens)
                if (s.width == 800 || s.width == 1920)
                    QTest::addRow("%s %s", TabChecks[c].caption().toUtf8().constData(), s.name)
                        << s.width << s.height << s.theme << c;
    }
    void everyTabFitsWithTheDesktopsFonts() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }
};

QTEST_MAIN(TestTabsPlacement120Dpi)
#include "test_placement_tabs_120dpi.moc"
