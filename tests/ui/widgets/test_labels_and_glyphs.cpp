/*
 * Pixel-level tests for ShadowLabel, FitTextLabel and two button glyph icons. Render fixes the
 * palette, font and antialiasing so that text comes out pure black on white. PixelsOf then gives
 * the bounding box of one exact colour, and the tests compare the boxes of the text and shadow
 * colours. The fitting tests check the font chosen by DrawnFont against QFontMetricsF, and the
 * glyph test loads each icon at two sizes.
 */
#include "widgets/ButtonGlyphs.h"
#include "widgets/FitTextLabel.h"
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
    // Without auto-fill, the background would not be painted from the palette's white.
    label.setAutoFillBackground(true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    // Antialiasing is off so edge pixels are exactly black or the shadow colour. Blended pixels
    // would escape PixelsOf's exact match.
    f.setStyleStrategy(QFont::NoAntialias);
    label.setFont(f);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The 6-pixel margin in each direction keeps the offset shadow from being clipped at the right
    // or bottom edge.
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
        // Expected offsets come from size times scale. For example, 1 × 1.80712 gives 2, 1 × 0.4
        // still gives 1, and size 0 gives 0.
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
            // The offset is checked on its own before the rendered pixels confirm it.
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
            // Right and bottom move by exactly the offset. The left edge may lie anywhere from
            // text.left() to text.left() + offset because the text covers part of the shadow: with
            // offset 2 and text starting at 3, the shadow may start at 3, 4 or 5.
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
        // No blue may remain after the second render, so the new colour replaces the old one
        // rather than adding to it.
        QVERIFY(PixelsOf(image, qRgb(0, 0, 255)).isEmpty());
        QVERIFY(!PixelsOf(image, qRgb(0, 200, 0)).isEmpty());
    }

    void theSizeHintMakesRoomForTheShadow() {
        ShadowLabel label(QStringLiteral("Mode Gains"));
        label.SetShadowSize(0);
        const QSize bare = label.sizeHint();
        label.SetShadowSize(2);
        // The hint grows by the shadow size: size 2 adds 2 pixels to both width and height
        // compared with size 0.
        QCOMPARE(label.sizeHint(), bare + QSize(2, 2));
    }

    // The interval caption's three lines are drawn whole in the label's box: in the label's own
    // font when they fit, else in the largest smaller size that fits; the font itself stays.
    void aFittedLabelDrawsEveryLineInsideItsBox() {
        // One label serves every case, so the final check shows that repeated fitting never
        // changed its own 14-point font.
        FitTextLabel label;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(14);
        label.setFont(f);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QString caption = QStringLiteral("Stats sur 100 tirages\ndu #1 16/09/2022\nau #2 04/11/2022");
        struct Case {
            QString text;
            QSize box;
            bool shrinks;
        };
        // The three-line caption must shrink in 282×36 but fit at 14 points in 600×200. A single
        // line fits in 282×36.
        for (const Case& c : {Case{caption, QSize(282, 36), true}, Case{caption, QSize(600, 200), false},
                              Case{QStringLiteral("Stats sur 1 tirage"), QSize(282, 36), false}}) {
            label.setText(c.text);
            const QFont drawn = label.DrawnFont(c.box);
            QCOMPARE(drawn.pointSizeF() < 14, c.shrinks);
            const QRectF needed = QFontMetricsF(drawn).boundingRect(QRectF(QPointF(), QSizeF(c.box)),
                                                                     int(label.alignment()), c.text);
            // The half-pixel tolerance absorbs rounding in fractional font metrics.
            QVERIFY2(needed.height() <= c.box.height() + 0.5 && needed.width() <= c.box.width() + 0.5,
                     qPrintable(c.text));
            // Half a point larger would not fit: the largest size that does is chosen.
            if (c.shrinks) {
                QFont larger = drawn;
                // A size half a point larger must overflow, so the chosen size is within half a
                // point of the largest that fits.
                larger.setPointSizeF(drawn.pointSizeF() + 0.5);
                const QRectF over = QFontMetricsF(larger).boundingRect(QRectF(QPointF(), QSizeF(c.box)),
                                                                      int(label.alignment()), c.text);
                QVERIFY(over.height() > c.box.height() + 0.5 || over.width() > c.box.width() + 0.5);
            }
        }
        QCOMPARE(label.font().pointSizeF(), 14.0);
    }

    // A shadowed label too narrow for its centred text cuts it at both edges; asked to fit, it
    // draws the whole text, shadow included, inside its box.
    void aShadowLabelFitsItsTextWhenAsked() {
        for (bool fit : {false, true}) {
            ShadowLabel label(QStringLiteral("Statistiques sur 100 tirages"));
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(20);
            f.setStyleStrategy(QFont::NoAntialias);
            label.setFont(f);
            label.setAlignment(Qt::AlignCenter);
            label.SetShadowColor(Qt::red);
            label.SetFitText(fit);
            // At this width the centred text is expected to spill past both sides unless fitting
            // is on.
            label.resize(160, 30);
            QPalette p = label.palette();
            p.setColor(QPalette::WindowText, Qt::black);
            label.setPalette(p);
            QImage image(label.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            label.render(&image);
            // Black and red are joined so the shadow counts as ink too.
            const QRect ink = PixelsOf(image, qRgb(0, 0, 0)) | PixelsOf(image, qRgb(255, 0, 0));
            QVERIFY(!ink.isEmpty());
            // Clipped text reaches both column 0 and the last column. Fitted text must leave at
            // least one of them blank.
            const bool touchesBothEdges = ink.left() == 0 && ink.right() == image.width() - 1;
            QCOMPARE(touchesBothEdges, !fit);
        }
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
                // Either of two middle points may carry the opaque stroke, since the two glyph
                // shapes differ.
                QVERIFY(qAlpha(image.pixel(size / 2, size * 3 / 4)) > 200 || qAlpha(image.pixel(size / 2, size / 2)) > 200);
            }
        }
        // At 24 pixels the two icons must give different images.
        QVERIFY(ConsultationGlyph().pixmap(24).toImage() != ReInitGlyph().pixmap(24).toImage());
    }
};

// QTEST_MAIN creates a standard application object, unlike the alert test's own main.
QTEST_MAIN(TestLabelsAndGlyphs)
#include "test_labels_and_glyphs.moc"
