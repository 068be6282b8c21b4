#include "widgets/FocusRectangle.h"

#include "draws/Contrast.h"
#include "widgets/Colors.h"
#include "widgets/FocusStyle.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStylePainter>
#include <QStyleOptionToolButton>
#include <QWidget>

#include <cmath>

namespace {
void DrawDotted(QPainter& painter, const QRect& line, uint32_t bgr) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FromBgr(bgr), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The ring around a view, in its frame: it follows the view's size and is painted while the view
// has the focus. It stays shown (focus is a state, not a change of the window's controls) and
// takes no click. It covers the frame alone, never the view's content or its scroll bars, which
// therefore scroll by moving their pixels.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QAbstractScrollArea& view) : QWidget(&view), m_view(&view) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        GiveRingFrame(view);
        view.installEventFilter(this);
        Follow();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_view) {
            switch (e->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::ChildAdded: Follow(); break;
            default: break;
            }
        }
        return QWidget::eventFilter(watched, e);
    }

    void paintEvent(QPaintEvent*) override {
        if (!m_view->hasFocus()) return;
        // Two lines of dots, black over white and white over black: whatever the ground, half
        // the dots of each line stand out of it.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        for (int i = 0; i < FocusRingWidth; ++i) {
            const QRect line = outer.adjusted(i, i, -i, -i);
            for (int j = 0; j < 2; ++j) {
                QPen pen((i + j) % 2 ? Qt::white : Qt::black, 1);
                pen.setDashPattern({1, 1});
                pen.setDashOffset(j);
                p.setPen(pen);
                p.drawRect(line);
            }
        }
    }

private:
    void Follow() {
        setGeometry(m_view->rect());
        const int w = FocusRingWidth;
        setMask(QRegion(rect()) - QRegion(rect().adjusted(w, w, -w, -w)));
        raise();
        update();
    }

    // The ring is the view's child, so the view outlives it. A plain pointer: the view is watched
    // up to its own destructor (which clears the focus), where it is no longer a scroll area.
    QWidget* const m_view;
};
}  // namespace

void DrawFocusRectangle(QPainter& painter, const QRect& line, const QColor& ground) {
    DrawDotted(painter, line, PlainFontOn({ToBgr(ground)}));
}

void DrawFocusRectangle(QPainter& painter, const QRect& line, const std::vector<QColor>& grounds) {
    std::vector<uint32_t> bgr;
    bgr.reserve(grounds.size());
    for (const QColor& c : grounds) bgr.push_back(ToBgr(c));
    DrawDotted(painter, line, PlainFontOn(bgr));
}

void DrawFocusRectangle(QPainter& painter, const QRect& line, const QImage& ground) {
    // The dots cover the outermost pixels of `line`, its right and bottom ones too, in this order.
    std::vector<QPoint> edge;
    for (int x = line.left(); x < line.right(); ++x) edge.emplace_back(x, line.top());
    for (int y = line.top(); y < line.bottom(); ++y) edge.emplace_back(line.right(), y);
    for (int x = line.right(); x > line.left(); --x) edge.emplace_back(x, line.bottom());
    for (int y = line.bottom(); y > line.top(); --y) edge.emplace_back(line.left(), y);
    const double ratio = ground.devicePixelRatio();
    std::vector<uint32_t> under(edge.size(), 0);
    std::vector<uint32_t> grounds;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const QPoint at(int(std::floor(edge[i].x() * ratio)), int(std::floor(edge[i].y() * ratio)));
        if (!ground.valid(at)) continue;
        under[i] = ToBgr(ground.pixelColor(at));
        grounds.push_back(under[i]);
    }
    const uint32_t plain = PlainFontOn(grounds);
    bool reads = true;
    for (uint32_t g : grounds) reads = reads && ContrastRatio(plain, g) >= ReadableContrast;
    if (reads || edge.empty()) {
        DrawDotted(painter, line, plain);
        return;
    }
    // No one colour reads on all it crosses (a field's white face and its dark arrow): each dot
    // takes the one that reads on its own pixel.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < edge.size(); i += 3) {
        painter.setPen(FromBgr(PlainFontOn({under[i]})));
        painter.drawPoint(edge[i]);
    }
    painter.restore();
}

void FrameWhileFocused(QAbstractScrollArea& view) { new FocusRing(view); }

void FocusFramedToolButton::paintEvent(QPaintEvent* e) {
    // Without a style sheet, the style shows the focus its own way.
    if (!hasFocus() || styleSheet().isEmpty()) {
        QToolButton::paintEvent(e);
        return;
    }
    // The button as its sheet paints it, its focus framed here alone.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    {
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    // The face alone, as the style paints it, without its caption.
    option.text.clear();
    option.icon = QIcon();
    QImage face(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(devicePixelRatio());
    face.fill(palette().color(QPalette::Window));
    {
        QPainter ground(&face);
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &ground, this);
    }
    QPainter p(this);
    DrawFocusRectangle(p, rect().adjusted(2, 2, -2, -2), face);
}
