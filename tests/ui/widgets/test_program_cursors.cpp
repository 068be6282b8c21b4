#include "app/CursorSizes.h"
#include "app/KenoApplication.h"
#include "widgets/ProgramCursors.h"

#include <QPixmap>
#include <QtTest>

namespace {
int OpaquePixels(const QPixmap& p) {
    const QImage image = p.toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}
}  // namespace

class TestProgramCursors : public QObject {
    Q_OBJECT
private slots:
    // The own cursors are drawn at the size the screen asks for; the others come from the system.
    void tableFollowsTheScreen() {
        ProgramCursors::Load(1920, 1080);
        QCOMPARE(ProgramCursors::Get(CursorIndex::Main).pixmap().size(), QSize(48, 48));
        QCOMPARE(ProgramCursors::Get(CursorIndex::Theme).pixmap().size(), QSize(32, 32));
        QCOMPARE(ProgramCursors::Get(CursorIndex::GlisserUn).pixmap().size(), QSize(32, 32));
        QCOMPARE(ProgramCursors::Get(38).shape(), Qt::PointingHandCursor);
        QCOMPARE(ProgramCursors::Get(39).shape(), Qt::IBeamCursor);
        QCOMPARE(ProgramCursors::Get(40).shape(), Qt::ArrowCursor);  // never loaded
        ProgramCursors::Load(3840, 2160);
        QCOMPARE(ProgramCursors::Get(CursorIndex::Main).pixmap().size(), QSize(64, 64));
        // The hot spot stays inside the picture, near its top.
        const QPoint hot = ProgramCursors::Get(CursorIndex::Main).hotSpot();
        QVERIFY(hot.x() > 0 && hot.x() < 64 && hot.y() >= 0 && hot.y() < 16);
    }

    void everyOwnCursorHasAPicture() {
        for (int index : {CursorIndex::GlisserUn, CursorIndex::GlisserPlusieurs, CursorIndex::Main, CursorIndex::Theme})
            QVERIFY2(OpaquePixels(ProgramCursors::Picture(index, 32)) > 60, qPrintable(QString::number(index)));
        // One item and several items do not look alike.
        QVERIFY(ProgramCursors::Picture(CursorIndex::GlisserUn, 32).toImage() !=
                ProgramCursors::Picture(CursorIndex::GlisserPlusieurs, 32).toImage());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestProgramCursors t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_program_cursors.moc"
