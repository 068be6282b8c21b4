#pragma once

#include "draws/Contrast.h"

#include <QColor>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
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

// The colours of `widget`'s text in `area` (all of it when empty), each pixel against the ground
// painted under the widget: the same place grabbed again with the widget made invisible. Right on
// any ground, a gradient's as well as a plain one, and for small text whose anti-aliased edges
// outnumber its core: the text's colour is the most frequent of the pixels that stand out most
// from their ground (within a tenth of the strongest), Ground the ground under it that reads worst.
inline PaintedColours ShownColoursOnGround(QWidget* widget, QRect area = {}) {
    const QImage shown = ShownPicture(widget, &area).convertToFormat(QImage::Format_RGB32);
    auto* invisible = new QGraphicsOpacityEffect;
    invisible->setOpacity(0);
    widget->setGraphicsEffect(invisible);
    QRect same = area;
    const QImage ground = ShownPicture(widget, &same).convertToFormat(QImage::Format_RGB32);
    widget->setGraphicsEffect(nullptr);
    const QRect r = area & shown.rect();
    const auto contrast = [&](int x, int y) {
        return ContrastRatio(PaintedColours::Bgr(shown.pixel(x, y)), PaintedColours::Bgr(ground.pixel(x, y)));
    };
    double strongest = 1.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shown.pixel(x, y) != ground.pixel(x, y)) strongest = std::max(strongest, contrast(x, y));
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shown.pixel(x, y) != ground.pixel(x, y) && contrast(x, y) >= 1.0 + (strongest - 1.0) * 0.9)
                ++count[shown.pixel(x, y) | 0xFF000000u];
    PaintedColours out;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > out.TextPixels) {
            out.TextPixels = it.value();
            out.Text = it.key();
        }
    double worst = 22.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (shown.pixel(x, y) == ground.pixel(x, y) || (shown.pixel(x, y) | 0xFF000000u) != out.Text) continue;
            if (const double c = contrast(x, y); c < worst) {
                worst = c;
                out.Ground = ground.pixel(x, y) | 0xFF000000u;
            }
        }
    return out;
}
