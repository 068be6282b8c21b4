#pragma once

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <climits>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTextItem>
#include <QTransform>
#include <QList>
#include <QFont>
#include <QWidget>

// One text as drawn: its font and the box of its line, in the device's coordinates; the box of the
// painter's clip when it was drawn (empty when nothing clipped it).
struct PaintedTextItem {
    QString Text;
    QFont Font;
    QRectF Box;
    QRectF Clip = {};
};

// A filled polygon as drawn (a sort mark, an arrow): its bounding box in the device's coordinates
// and the colour it was filled with.
struct PaintedShape {
    QRectF Box;
    QColor Fill;
    int Points = 0;
};

// A paint device that keeps the texts drawn on it, in order (and paints nothing).
class TextRecorder : public QPaintDevice {
public:
    QStringList Texts;
    QList<PaintedTextItem> Items;
    QList<PaintedShape> Shapes;

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM:
        case PdmHeightMM: return 529;
        case PdmNumColors: return INT_MAX;
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) m_transform = state.transform();
            if (state.state() & DirtyBrush) m_brush = state.brush();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            m_owner.Texts << item.text();
            const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            QRectF clip;
            if (const QPainter* p = painter(); p && p->hasClipping())
                clip = p->combinedTransform().mapRect(p->clipBoundingRect());
            m_owner.Items.push_back({item.text(), item.font(), m_transform.mapRect(line), clip});
        }
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            if (mode == PolylineMode || count < 3 || m_brush.style() == Qt::NoBrush) return;
            QPolygonF polygon(count);
            for (int i = 0; i < count; ++i) polygon[i] = m_transform.map(points[i]);
            m_owner.Shapes.push_back({polygon.boundingRect(), m_brush.color(), count});
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
            drawPolygon(polygon.constData(), count, mode);
        }
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return User; }

    private:
        TextRecorder& m_owner;
        QTransform m_transform;
        QBrush m_brush;
    };
    mutable Engine m_engine{*this};
};

// The text that the view's delegate paints in the cell at `index` (several texts joined by "|").
inline QString PaintedCellText(QAbstractItemView* view, const QModelIndex& index) {
    TextRecorder device;
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    if (!option.rect.isValid()) option.rect = QRect(0, 0, 60, 20);
    option.rect.moveTo(0, 0);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    {
        QPainter painter(&device);
        view->itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    return device.Texts.join(QLatin1Char('|'));
}

// The texts that the widget paints (its children too), in order.
inline QStringList PaintedTexts(QWidget* widget) {
    TextRecorder device;
    widget->render(&device);
    return device.Texts;
}

// The texts that the widget paints, with their fonts and places in the widget.
inline QList<PaintedTextItem> PaintedTextItems(QWidget* widget) {
    TextRecorder device;
    widget->render(&device);
    return device.Items;
}
