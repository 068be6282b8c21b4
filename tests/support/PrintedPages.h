#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// A text as a printer drew it: its characters, its colour and its box on the sheet's image.
struct PrintedText {
    QString Text;
    QColor Ink;
    QRectF Rect;
};

// A printer that paints each sheet into an image instead of a file, so that a test sees what
// would come out on paper. It is laid out as a PDF printer of the same mode (resolution, paper,
// margins), so that the program paginates exactly as it would for a real one; the images are
// drawn at a lower resolution. Each sheet is handed over as soon as it is finished.
class PageImagePrinter : public QPrinter {
public:
    // The sheet's image (paper white, the printable area at `printable`) and the texts on it.
    using SheetPrinted =
        std::function<void(const QImage& sheet, const QRectF& printable, const std::vector<PrintedText>& texts)>;

    explicit PageImagePrinter(SheetPrinted sheetPrinted, double imageDpi = 100)
        : QPrinter(QPrinter::HighResolution),
          m_layout(QPrinter::HighResolution),
          m_sheetPrinted(std::move(sheetPrinted)),
          m_paint(*this, imageDpi),
          m_print(m_layout, m_paint) {
        m_layout.setOutputFormat(QPrinter::PdfFormat);
        setEngines(&m_print, &m_paint);
    }
    int Sheets() const { return m_paint.Sheets(); }

private:
    // Draws what the program paints onto the image of the sheet, through a painter of its own
    // that takes the state of the program's painter.
    class SheetEngine : public QPaintEngine {
    public:
        SheetEngine(PageImagePrinter& owner, double dpi) : QPaintEngine(AllFeatures), m_owner(owner), m_dpi(dpi) {}
        int Sheets() const { return m_sheets; }
        bool begin(QPaintDevice*) override {
            m_sheets = 0;
            StartSheet();
            return true;
        }
        bool end() override {
            FinishSheet();
            return true;
        }
        void NewSheet() {
            FinishSheet();
            StartSheet();
        }
        void updateState(const QPaintEngineState& s) override {
            const DirtyFlags f = s.state();
            if (f & DirtyTransform) m_painter.setTransform(s.transform() * m_base);
            if (f & DirtyPen) m_painter.setPen(s.pen());
            if (f & DirtyBrush) m_painter.setBrush(s.brush());
            if (f & DirtyBrushOrigin) m_painter.setBrushOrigin(s.brushOrigin());
            if (f & DirtyBackground) m_painter.setBackground(s.backgroundBrush());
            if (f & DirtyBackgroundMode) m_painter.setBackgroundMode(s.backgroundMode());
            if (f & DirtyFont) m_painter.setFont(s.font());
            if (f & DirtyClipRegion) m_painter.setClipRegion(s.clipRegion(), s.clipOperation());
            if (f & DirtyClipPath) m_painter.setClipPath(s.clipPath(), s.clipOperation());
            if (f & DirtyClipEnabled) m_painter.setClipping(s.isClipEnabled());
            if (f & DirtyHints) m_painter.setRenderHints(s.renderHints());
            if (f & DirtyCompositionMode) m_painter.setCompositionMode(s.compositionMode());
            if (f & DirtyOpacity) m_painter.setOpacity(s.opacity());
        }
        void drawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            switch (mode) {
            case OddEvenMode: m_painter.drawPolygon(points, count, Qt::OddEvenFill); break;
            case WindingMode: m_painter.drawPolygon(points, count, Qt::WindingFill); break;
            case ConvexMode: m_painter.drawConvexPolygon(points, count); break;
            case PolylineMode: m_painter.drawPolyline(points, count); break;
            }
        }
        void drawRects(const QRectF* rects, int count) override { m_painter.drawRects(rects, count); }
        void drawLines(const QLineF* lines, int count) override { m_painter.drawLines(lines, count); }
        void drawEllipse(const QRectF& r) override { m_painter.drawEllipse(r); }
        void drawPoints(const QPointF* points, int count) override { m_painter.drawPoints(points, count); }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
            m_painter.drawPixmap(r, pm, sr);
        }
        void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
            m_painter.drawImage(r, image, sr);
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& at) override {
            m_painter.drawTiledPixmap(r, pm, at);
        }
        // The glyphs are drawn as outlines (through drawPath), where the program's painter put them.
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            m_texts.push_back({item.text(), painter()->pen().color(), m_painter.transform().mapRect(box)});
            QPaintEngine::drawTextItem(at, item);
        }
        Type type() const override { return User; }

    private:
        void StartSheet() {
            const QPrinter& layout = m_owner.m_layout;
            const double scale = m_dpi / layout.resolution();
            const QRectF paper = layout.paperRect(QPrinter::DevicePixel);
            const QRectF page = layout.pageRect(QPrinter::DevicePixel);
            m_sheet = QImage((paper.size() * scale).toSize(), QImage::Format_RGB32);
            m_sheet.fill(Qt::white);
            m_printable = QRectF(page.topLeft() * scale, page.size() * scale);
            m_base = QTransform::fromScale(scale, scale).translate(page.left(), page.top());
            m_texts.clear();
            m_painter.begin(&m_sheet);
            m_painter.setTransform(m_base);
            ++m_sheets;
        }
        void FinishSheet() {
            if (!m_painter.isActive()) return;
            m_painter.end();
            if (m_owner.m_sheetPrinted) m_owner.m_sheetPrinted(m_sheet, m_printable, m_texts);
        }
        PageImagePrinter& m_owner;
        double m_dpi;
        QImage m_sheet;
        QRectF m_printable;
        QTransform m_base;
        QPainter m_painter;
        std::vector<PrintedText> m_texts;
        int m_sheets = 0;
    };

    // Answers the layout questions as the PDF printer does; a new page starts a new sheet.
    class LayoutEngine : public QPrintEngine {
    public:
        LayoutEngine(QPrinter& layout, SheetEngine& sheets) : m_layout(layout), m_sheets(sheets) {}
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            m_layout.printEngine()->setProperty(key, value);
        }
        QVariant property(PrintEnginePropertyKey key) const override { return m_layout.printEngine()->property(key); }
        bool newPage() override {
            m_sheets.NewSheet();
            return true;
        }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            return m_layout.printEngine()->metric(metric);
        }
        QPrinter::PrinterState printerState() const override {
            return m_sheets.isActive() ? QPrinter::Active : QPrinter::Idle;
        }

    private:
        QPrinter& m_layout;
        SheetEngine& m_sheets;
    };

    QPrinter m_layout;
    SheetPrinted m_sheetPrinted;
    SheetEngine m_paint;
    LayoutEngine m_print;
};

// A printer known by its name that refuses the job at one step: it does not start, it refuses the
// second sheet, or it cannot end. It is laid out as a PDF printer of the same mode, draws nothing
// and writes no file.
class RefusingPrinter : public QPrinter {
public:
    enum class Refusal { Start, NewPage, End };

    RefusingPrinter(const QString& name, Refusal refusal)
        : QPrinter(QPrinter::HighResolution), m_layout(QPrinter::HighResolution), m_paint(refusal),
          m_print(name, refusal, m_layout, m_paint) {
        m_layout.setOutputFormat(QPrinter::PdfFormat);
        setEngines(&m_print, &m_paint);
    }

private:
    class NullEngine : public QPaintEngine {
    public:
        explicit NullEngine(Refusal refusal) : QPaintEngine(AllFeatures), m_refusal(refusal) {}
        bool begin(QPaintDevice*) override { return m_refusal != Refusal::Start; }
        bool end() override { return m_refusal != Refusal::End; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        Type type() const override { return User; }

    private:
        Refusal m_refusal;
    };

    class NamedEngine : public QPrintEngine {
    public:
        NamedEngine(const QString& name, Refusal refusal, QPrinter& layout, NullEngine& paint)
            : m_name(name), m_refusal(refusal), m_layout(layout), m_paint(paint) {}
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            if (key != PPK_PrinterName && key != PPK_OutputFileName) m_layout.printEngine()->setProperty(key, value);
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            if (key == PPK_PrinterName) return m_name;
            if (key == PPK_OutputFileName) return QString();
            return m_layout.printEngine()->property(key);
        }
        bool newPage() override { return m_refusal != Refusal::NewPage; }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            return m_layout.printEngine()->metric(metric);
        }
        QPrinter::PrinterState printerState() const override {
            return m_paint.isActive() ? QPrinter::Active : QPrinter::Idle;
        }

    private:
        QString m_name;
        Refusal m_refusal;
        QPrinter& m_layout;
        NullEngine& m_paint;
    };

    QPrinter m_layout;
    NullEngine m_paint;
    NamedEngine m_print;
};

// The contrast ratio of two colours (1 to 21), from their relative luminances.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the pixels of `rect` have: the ground a text is drawn on.
inline QColor GroundColour(const QImage& image, const QRectF& rect) {
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    QHash<QRgb, int> counts;
    QRgb best = qRgb(255, 255, 255);
    int most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int n = ++counts[image.pixel(x, y)];
            if (n > most) {
                most = n;
                best = image.pixel(x, y);
            }
        }
    return QColor::fromRgb(best);
}
