#pragma once

#include <QRect>
#include <QToolButton>

#include <vector>

class QAbstractScrollArea;
class QColor;
class QImage;
class QPainter;

// The dotted focus rectangle of a list's active line or a focused strip, drawn over `ground` (the
// colour it stands on): its dots are black or white, whichever reads better there, so that they
// show on a dark frame as on a light background, and on a theme's middle tones.
void DrawFocusRectangle(QPainter& painter, const QRect& line, const QColor& ground);
// The same over a ground of several colours (a gradient's ends): the dots read on the worst of them.
void DrawFocusRectangle(QPainter& painter, const QRect& line, const std::vector<QColor>& grounds);
// The same over a picture of what is painted under it, in the painter's coordinates: the dots
// read on the worst of the pixels they cover, or where no one colour reads on them all, each dot
// on its own pixel.
void DrawFocusRectangle(QPainter& painter, const QRect& line, const QImage& ground);

// A tool button whose style sheet paints its face (and shows no focus): framed while it has the
// focus by a dotted rectangle inside its edge, whose dots read on that face.
class FocusFramedToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A view (a table, a list, a report, a chart) framed while it has the focus, so that the keys are
// seen to act there: a ring of black and white dots along its edge, which reads on any ground.
void FrameWhileFocused(QAbstractScrollArea& view);
