#pragma once

#include <QAbstractItemView>
#include <climits>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTextItem>
#include <QWidget>

// A paint device that keeps the texts drawn on it, in order (and paints nothing).
class TextRecorder : public QPaintDevice {
public:
    QStringList Texts;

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
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { m_owner.Texts << item.text(); }
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return User; }

    private:
        TextRecorder& m_owner;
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
