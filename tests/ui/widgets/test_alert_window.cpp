/*
 * Checks where an alert notice appears next to its parent window. For each case, a main window
 * with a label in its status bar is shown at a given size, and an AlertWindow is shown over it for
 * 5000 ms. The notice's frame is then compared with the status bar's global rectangle and with the
 * screen's available area. A full-screen window must push the notice up, while a small window
 * leaves it in the corner.
 */
#include "app/KenoApplication.h"
#include "widgets/AlertWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

class TestAlertWindow : public QObject {
    Q_OBJECT
private slots:
    // The notice rises at the bottom right of the screen, but above the status bar of a window
    // that fills the screen; beside a smaller window it keeps the corner.
    void noticeLeavesTheStatusBarReadable() {
        // Available geometry leaves out system panels, so the expected corner is taken from the
        // usable area.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const struct {
            const char* name;
            QRect window;
            bool raised;
        } cases[] = {{"fenêtre plein écran", area, true},
                     {"petite fenêtre en haut à gauche", QRect(area.topLeft(), QSize(400, 300)), false}};
        for (const auto& c : cases) {
            QMainWindow window;
            window.setGeometry(c.window);
            window.statusBar()->addWidget(new QLabel(QStringLiteral("Finalisation du calcul...")));
            window.show();
            // The window must be exposed before the status bar's global position is read, or that
            // rectangle may not match where it is finally drawn.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            AlertWindow alert({QStringLiteral("Adaptation de la liste en mémoire"), QStringLiteral("terminée !")}, 10,
                              &window);
            alert.ShowFor(5000);
            const QRect notice = alert.frameGeometry();
            // The status bar's top-left is mapped to screen coordinates to match the coordinates
            // of the notice's frame.
            const QRect bar(window.statusBar()->mapToGlobal(QPoint(0, 0)), window.statusBar()->size());
            QVERIFY2(!notice.intersects(bar), c.name);
            // Both cases expect a 16-pixel gap from the right edge of the available area.
            QVERIFY2(notice.x() == area.right() - notice.width() - 16, c.name);
            // A raised case must fail the bottom-corner equality, meaning the notice sits above
            // the 16-pixel margin. A corner case must meet it exactly.
            QVERIFY2((notice.y() == area.bottom() - notice.height() - 16) != c.raised, c.name);
            QVERIFY2(area.contains(notice), c.name);
        }
    }
};

int main(int argc, char** argv) {
    // The test uses the application's own object instead of QTEST_MAIN, so it is constructed
    // before qExec runs the slots.
    KenoApplication app(argc, argv);
    TestAlertWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_alert_window.moc"
