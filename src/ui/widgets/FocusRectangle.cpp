#include "widgets/FocusRectangle.h"

#include "draws/Contrast.h"
#include "widgets/Colors.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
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

// The ring over a view: it follows the view's size and is painted while the view has the focus.
// It stays shown (focus is a state, not a change of the window's controls) and takes no click:
// the pointer acts on the view under it.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QAbstractScrollArea& view) : QWidget(&view), m_view(&view) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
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
        for (int i = 0; i < 2; ++i) {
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
    const QRect edge = line.adjusted(0, 0, -1, -1);
    const double ratio = ground.devicePixelRatio();
    std::vector<QColor> under;
    const auto take = [&](int x, int y) {
        const QPoint at(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
        if (ground.valid(at)) under.push_back(ground.pixelColor(at));
    };
    for (int x = edge.left(); x <= edge.right(); ++x) {
        take(x, edge.top());
        take(x, edge.bottom());
    }
    for (int y = edge.top(); y <= edge.bottom(); ++y) {
        take(edge.left(), y);
        take(edge.right(), y);
    }
    DrawFocusRectangle(painter, line, under);
}

void FrameWhileFocused(QAbstractScrollArea& view) { new FocusRing(view); }

void FocusFramedToolButton::paintEvent(QPaintEvent* e) {
    QToolButton::paintEvent(e);
    // Without a style sheet, the style shows the focus its own way.
    if (!hasFocus() || styleSheet().isEmpty()) return;
    // The face alone, as the style paints it, without its caption.
    QStyleOptionToolButton option;
    initStyleOption(&option);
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
