#include "widgets/ButtonGlyphs.h"
#include "widgets/ShadowLabel.h"

#include <QImage>
#include <QtTest>

namespace {
// The label as it draws itself on a white background, in black text, without antialiasing.
QImage Render(ShadowLabel& label) {
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(p);
    label.setAutoFillBackground(true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setStyleStrategy(QFont::NoAntialias);
    label.setFont(f);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(label.sizeHint() + QSize(6, 6));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

// Bounding box of the pixels of exactly this colour.
QRect PixelsOf(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

class TestLabelsAndGlyphs : public QObject {
    Q_OBJECT
private slots:
    void shadowFollowsTheTextBySizeTimesScale() {
        struct Case {
            const char* name;
            int size;
            double scale;
            int offset;
        } cases[] = {
            {"one design unit", 1, 1.0, 1},
            {"hovered", 2, 1.0, 2},
            {"scaled", 1, 1.80712, 2},
            {"small screen keeps one pixel", 1, 0.4, 1},
            {"size 0: no shadow", 0, 1.0, 0},
        };
        const QRgb red = qRgb(255, 0, 0);
        for (const Case& c : cases) {
            ShadowLabel label(QStringLiteral("Mode Normal"));
            label.SetShadowColor(QColor(red));
            label.SetShadowSize(c.size);
            label.SetShadowScale(c.scale);
            QCOMPARE(label.ShadowOffset(), c.offset);
            const QImage image = Render(label);
            const QRect text = PixelsOf(image, qRgb(0, 0, 0));
            const QRect shadow = PixelsOf(image, red);
            QVERIFY2(!text.isEmpty(), c.name);
            if (c.offset == 0) {
                QVERIFY2(shadow.isEmpty(), c.name);
                continue;
            }
            // The shadow is the text moved right and down; the text covers its top-left part.
            QVERIFY2(!shadow.isEmpty(), c.name);
            QCOMPARE(shadow.right(), text.right() + c.offset);
            QCOMPARE(shadow.bottom(), text.bottom() + c.offset);
            QVERIFY2(shadow.left() >= text.left() && shadow.left() <= text.left() + c.offset, c.name);
        }
    }

    void shadowColourChangesWithTheTheme() {
        ShadowLabel label(QStringLiteral("1 / 2024"));
        label.SetShadowColor(QColor(0, 0, 255));
        QVERIFY(!PixelsOf(Render(label), qRgb(0, 0, 255)).isEmpty());
        label.SetShadowColor(QColor(0, 200, 0));
        const QImage image = Render(label);
        QVERIFY(PixelsOf(image, qRgb(0, 0, 255)).isEmpty());
        QVERIFY(!PixelsOf(image, qRgb(0, 200, 0)).isEmpty());
    }

    void theSizeHintMakesRoomForTheShadow() {
        ShadowLabel label(QStringLiteral("Mode Gains"));
        label.SetShadowSize(0);
        const QSize bare = label.sizeHint();
        label.SetShadowSize(2);
        QCOMPARE(label.sizeHint(), bare + QSize(2, 2));
    }

    void bothGlyphsLoad() {
        const QIcon icons[] = {ConsultationGlyph(), ReInitGlyph()};
        for (const QIcon& icon : icons) {
            QVERIFY(!icon.isNull());
            for (int size : {24, 48}) {
                const QImage image = icon.pixmap(size, size).toImage();
                QCOMPARE(image.size(), QSize(size, size));
                // Drawn, not empty: transparent corners and opaque middle.
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
                QVERIFY(qAlpha(image.pixel(size / 2, size * 3 / 4)) > 200 || qAlpha(image.pixel(size / 2, size / 2)) > 200);
            }
        }
        QVERIFY(ConsultationGlyph().pixmap(24).toImage() != ReInitGlyph().pixmap(24).toImage());
    }
};

QTEST_MAIN(TestLabelsAndGlyphs)
#include "test_labels_and_glyphs.moc"
