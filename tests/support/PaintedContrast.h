#pragma once

#include "draws/Contrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

// The colours painted in an area of a picture: its ground (the most frequent colour) and its
// text (the most frequent of the other colours, leaving out the given ones, such as a label's
// shadow). The edges of anti-aliased glyphs each take a colour of their own, so the text's solid
// core is what counts most often.
struct PaintedColours {
    QRgb Ground = 0;
    QRgb Text = 0;
    int TextPixels = 0;

    static uint32_t Bgr(QRgb c) { return uint32_t(qRed(c)) | (uint32_t(qGreen(c)) << 8) | (uint32_t(qBlue(c)) << 16); }
    double Contrast() const { return TextPixels > 0 ? ContrastRatio(Bgr(Text), Bgr(Ground)) : 0.0; }
    QString Describe() const {
        return QStringLiteral("%1 sur %2 (%3 pixels), contraste %4")
            .arg(QColor(Text).name(), QColor(Ground).name())
            .arg(TextPixels)
            .arg(Contrast(), 0, 'f', 2);
    }
};

inline PaintedColours ColoursIn(const QImage& picture, const QRect& area, std::initializer_list<QColor> leftOut = {}) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = area & image.rect();
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++count[image.pixel(x, y) | 0xFF000000u];
    PaintedColours out;
    int groundCount = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > groundCount) {
            groundCount = it.value();
            out.Ground = it.key();
        }
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.key() == out.Ground || it.value() <= out.TextPixels) continue;
        bool skipped = false;
        for (const QColor& c : leftOut) skipped |= c.isValid() && (c.rgb() | 0xFF000000u) == it.key();
        if (skipped) continue;
        out.TextPixels = it.value();
        out.Text = it.key();
    }
    return out;
}

// What the screen shows of `widget` (its parents' grounds included), in `area` of the widget's
// own coordinates (all of it when empty).
inline QImage ShownPicture(const QWidget* widget, QRect* area) {
    QWidget* window = widget->window();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QImage picture = window->grab(inWindow).toImage();
    if (area->isEmpty()) *area = QRect(QPoint(0, 0), widget->size());
    return picture;
}

// The colours painted in `area` of `widget` (see ColoursIn).
inline PaintedColours ShownColours(const QWidget* widget, QRect area = {}, std::initializer_list<QColor> leftOut = {}) {
    const QImage picture = ShownPicture(widget, &area);
    return ColoursIn(picture, area, leftOut);
}
