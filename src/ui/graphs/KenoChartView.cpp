#include "graphs/KenoChartView.h"
#include "app/FontSizes.h"
#include "widgets/FocusRectangle.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

KenoChartView::KenoChartView(QWidget* parent)
    : QChartView(parent),
      m_chart(new QChart),
      m_series(new QScatterSeries),
      m_axisX(new QValueAxis),
      m_axisY(new QValueAxis),
      m_band(new QRubberBand(QRubberBand::Rectangle, viewport())) {
    m_band->hide();
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_series->setMarkerSize(2 * m_pointSize + 1);
    m_series->setBorderColor(Qt::black);
    m_chart->addSeries(m_series);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(1);
    m_axisX->setTickInterval(1);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setGridLineVisible(false);
    setChart(m_chart);
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    FrameWhileFocused(*this);
    m_marksFont = QFont(QStringLiteral("Calibri"));
    SetMarksFontSize(8);
    ApplyRanges(m_homeBottom, HomeLeft());
    // The points are sized to the plot, which the chart lays out after a resize; the room at the
    // axes' ends follows.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        if (m_fitted) FitPoints(m_fitStatistics, m_fitEchelleDialogue);
        ShowRanges();
    });
}

void KenoChartView::SetPoints(std::vector<ChartPointData> points) {
    m_points = std::move(points);
    UpdateSeries();
    // A zoomed view stays; the first view follows the data.
    if (!m_zoomed) ApplyRanges(m_homeBottom, HomeLeft());
    viewport()->update();
}

void KenoChartView::SetHidden(const std::vector<bool>& hidden) {
    bool changed = false;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const bool h = i < hidden.size() && hidden[i];
        changed |= m_points[i].Hidden != h;
        m_points[i].Hidden = h;
    }
    if (changed) UpdateSeries();
    viewport()->update();
}

// The series holds the points shown, their colours set in one call: one call a point would lay
// the series out again each time.
void KenoChartView::UpdateSeries() {
    QList<QPointF> xy;
    xy.reserve(static_cast<qsizetype>(m_points.size()));
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> config;
    config.reserve(static_cast<qsizetype>(m_points.size()));
    for (const ChartPointData& p : m_points) {
        if (p.Hidden) continue;
        config[static_cast<int>(xy.size())][QXYSeries::PointConfiguration::Color] = QVariant::fromValue(p.Color);
        xy.append(QPointF(p.X, p.Y));
    }
    m_series->replace(xy);
    m_series->setPointsConfiguration(config);
}

DataExtent KenoChartView::Extent() const {
    if (m_points.empty()) return {};
    DataExtent e{m_points[0].X, m_points[0].X, m_points[0].Y, m_points[0].Y};
    for (const ChartPointData& p : m_points) {
        e.MinX = std::min(e.MinX, p.X);
        e.MaxX = std::max(e.MaxX, p.X);
        e.MinY = std::min(e.MinY, p.Y);
        e.MaxY = std::max(e.MaxY, p.Y);
    }
    // A value axis that follows the data reaches a little beyond it, so that the points at both
    // ends and their marks show whole; zoom and scroll limits count from there.
    if (!m_homeLeft) {
        const double margin = std::max(0.5, 0.08 * (e.MaxY - e.MinY));
        e.MinY -= margin;
        e.MaxY += margin;
    }
    return e;
}

void KenoChartView::SetHomeRanges(AxisRange bottom, std::optional<AxisRange> left) {
    m_homeBottom = bottom;
    m_homeLeft = left;
    if (!m_zoomed) ApplyRanges(m_homeBottom, HomeLeft());
}

AxisRange KenoChartView::HomeLeft() const {
    if (m_homeLeft) return *m_homeLeft;
    const DataExtent e = Extent();
    return {e.MinY, e.MaxY};
}

AxisRange KenoChartView::ShownBottom() const { return {m_axisX->min(), m_axisX->max()}; }
AxisRange KenoChartView::ShownLeft() const { return {m_axisY->min(), m_axisY->max()}; }

void KenoChartView::ApplyRanges(AxisRange bottom, AxisRange left) {
    m_bottom = bottom;
    m_left = left;
    ShowRanges();
    viewport()->update();
    ViewChanged();
}

void KenoChartView::ShowRanges() {
    const QRectF plot = m_chart->plotArea();
    // Half the square, its outline, and a pixel for the rounding of its place.
    const double reach = m_pointSize + 0.5 + m_series->pen().widthF() / 2 + 1;
    const EdgeRoom x = EdgeRoomFor(m_bottom, plot.width(), reach);
    const EdgeRoom y = EdgeRoomFor(m_left, plot.height(), reach);
    const AxisRange bottom{m_bottom.Min - x.Low, m_bottom.Max + x.High};
    // The left axis may run downwards: its room is in values, whichever way they are drawn.
    const AxisRange left{m_left.Min - y.Low, m_left.Max + y.High};
    // Setting an axis to the range it has would lay the chart out again for nothing.
    auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    if (!same(m_axisX->min(), bottom.Min) || !same(m_axisX->max(), bottom.Max))
        m_axisX->setRange(bottom.Min, bottom.Max);
    if (!same(m_axisY->min(), left.Min) || !same(m_axisY->max(), left.Max)) m_axisY->setRange(left.Min, left.Max);
}

void KenoChartView::MarkZoomed() { m_zoomed = true; }

void KenoChartView::ZoomPercent(double percent) {
    ZoomTo(PercentZoom(Bottom(), percent), PercentZoom(Left(), percent));
}

void KenoChartView::ZoomTo(AxisRange bottom, AxisRange left) {
    MarkZoomed();
    ApplyRanges(bottom, left);
    emit Zoomed();
}

void KenoChartView::ScrollBy(double dx, double dy) {
    const DataExtent e = Extent();
    const AxisRange b = Bottom();
    const AxisRange l = Left();
    AxisRange nb = b, nl = l;
    if (dx != 0 && AllowScroll(b.Min + dx, b.Max + dx, e.MinX, e.MaxX)) nb = {b.Min + dx, b.Max + dx};
    if (dy != 0 && AllowScroll(l.Min + dy, l.Max + dy, e.MinY, e.MaxY)) nl = {l.Min + dy, l.Max + dy};
    if (nb == b && nl == l) return;
    MarkZoomed();
    ApplyRanges(nb, nl);
    emit Scrolled();
}

void KenoChartView::UndoZoom() {
    m_zoomed = false;
    ApplyRanges(m_homeBottom, HomeLeft());
    emit UndoZoomed();
}

void KenoChartView::SetView3D(bool on) {
    m_view3D = on;
    viewport()->update();
}

void KenoChartView::SetChart3DPercent(int percent) {
    m_depth = std::clamp(percent, 1, 100);
    viewport()->update();
}

void KenoChartView::SetPointSize(int pixels) {
    // The size is the half side of a point, as the marks font is sized to it: the square is 2p + 1.
    const int size = std::max(1, pixels);
    if (size == m_pointSize) return;
    m_pointSize = size;
    m_series->setMarkerSize(2 * m_pointSize + 1);
    ShowRanges();
    viewport()->update();
    ViewChanged();
}

void KenoChartView::FitPoints(bool statistics, double echelleDialogue) {
    m_fitted = true;
    m_fitStatistics = statistics;
    m_fitEchelleDialogue = echelleDialogue;
    ChartFitInput in;
    in.Bottom = Bottom();
    in.Left = Left();
    in.Statistics = statistics;
    in.View3D = m_view3D;
    in.Width = width();
    in.Height = height();
    // The marks are fitted as on the 96-dpi desktop, whose pixels they keep at any pixels per inch:
    // a whole point more is a pixel and a third there, but two pixels at 144 dpi.
    in.Dpi = 96;
    in.EchelleDialogue = echelleDialogue;
    QFont f(QStringLiteral("Calibri"));
    const ChartFit fit = ::FitChartPoints(in, [&](int size) {
        f.setPixelSize(PixelsAt96Dpi(size));
        return QFontMetrics(f, this).height();
    });
    SetMarksFontSize(fit.FontSize);
    SetPointSize(fit.Pointer);
}

void KenoChartView::SetMarksVisible(bool on) {
    m_marksVisible = on;
    viewport()->update();
}

void KenoChartView::SetMarksFontSize(int points) {
    m_marksFont.setPixelSize(std::max(1, PixelsAt96Dpi(points)));
    viewport()->update();
}

void KenoChartView::SetCrossHair(bool shown, int x, int y) {
    m_crossShown = shown;
    m_crossX = x;
    m_crossY = y;
    viewport()->update();
}

QPointF KenoChartView::PointPosition(int index) const {
    const ChartPointData& p = m_points[static_cast<size_t>(index)];
    return mapFromScene(m_chart->mapToPosition(QPointF(p.X, p.Y), m_series));
}

int KenoChartView::PointAt(const QPoint& pos) const {
    const QRectF plot = m_chart->plotArea();
    const double half = m_pointSize + 1;
    for (int i = static_cast<int>(m_points.size()) - 1; i >= 0; --i) {
        if (m_points[static_cast<size_t>(i)].Hidden) continue;
        const QPointF c = PointPosition(i);
        if (!plot.adjusted(-half, -half, half, half).contains(c)) continue;  // hidden by a zoom
        if (std::abs(c.x() - pos.x()) <= half && std::abs(c.y() - pos.y()) <= half) return i;
    }
    return -1;
}

void KenoChartView::mousePressEvent(QMouseEvent* e) {
    emit MousePressed(false);
    m_dragButton = e->button();
    m_pressPos = m_lastPos = e->position().toPoint();
    m_dragged = false;
    if (m_dragButton == Qt::LeftButton) {
        m_band->setGeometry(QRect(m_pressPos, QSize()));
        m_band->show();
    }
    e->accept();
}

void KenoChartView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (m_dragButton != Qt::NoButton && (pos - m_pressPos).manhattanLength() > 3) m_dragged = true;
    if (m_dragButton == Qt::LeftButton) {
        m_band->setGeometry(QRect(m_pressPos, pos).normalized());
    } else if (m_dragButton == Qt::RightButton && m_dragged) {
        const QRectF plot = m_chart->plotArea();
        if (plot.width() > 0 && plot.height() > 0) {
            // The mouse moves the view by what it passes over, at the scale the axes are drawn.
            const AxisRange b = ShownBottom(), l = ShownLeft();
            const double dx = -(pos.x() - m_lastPos.x()) * (b.Max - b.Min) / plot.width();
            // On a reversed axis the smallest value is at the top.
            const double dy = (m_axisY->isReverse() ? -1 : 1) * (pos.y() - m_lastPos.y()) * (l.Max - l.Min) / plot.height();
            ScrollBy(dx, dy);
        }
        m_lastPos = pos;
    }
    emit MouseMoved(pos);
    e->accept();
}

void KenoChartView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const Qt::MouseButton button = m_dragButton;
    m_dragButton = Qt::NoButton;
    m_band->hide();
    // The read-outs come back before a click's handler runs, which may hold them a moment more.
    emit MouseReleased();
    if (button == Qt::LeftButton && m_dragged) {
        const QPointF a = m_chart->mapToValue(mapToScene(m_pressPos), m_series);
        const QPointF b = m_chart->mapToValue(mapToScene(pos), m_series);
        // A rectangle drawn towards the bottom right zooms; towards the top left it undoes.
        if (pos.x() > m_pressPos.x() && pos.y() > m_pressPos.y())
            ZoomTo({a.x(), b.x()}, {std::min(a.y(), b.y()), std::max(a.y(), b.y())});
        else if (pos.x() < m_pressPos.x() && pos.y() < m_pressPos.y())
            UndoZoom();
    } else if (!m_dragged) {
        const int i = PointAt(pos);
        if (i >= 0) emit PointClicked(i, pos, button);
        emit Clicked(pos, button);
    }
    e->accept();
}

void KenoChartView::mouseDoubleClickEvent(QMouseEvent* e) {
    emit MousePressed(true);
    emit DoubleClicked();
    e->accept();
}

void KenoChartView::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    emit Resized();
}

void KenoChartView::hideEvent(QHideEvent* e) {
    QChartView::hideEvent(e);
    emit Hidden();
}

void KenoChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (m_view3D) Draw3D(painter);
    if (m_marksVisible) DrawMarks(painter);
    if (m_crossShown) DrawCrossHair(painter);
    if (m_ownBottomLabels) DrawBottomLabels(painter);
    painter->restore();
}

void KenoChartView::Draw3D(QPainter* p) const {
    // Each point is extruded backwards, up and to the right, by the depth.
    const QRectF plot = m_chart->plotArea();
    const double d = std::max(1.0, m_pointSize * m_depth / 10.0);
    const double dx = d * 0.8, dy = d * 0.6;
    const double h = m_pointSize + 0.5;
    p->setClipRect(plot.adjusted(-h, -h - dy, h + dx, h));
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (m_points[i].Hidden) continue;
        const QPointF c = m_chart->mapToPosition(QPointF(m_points[i].X, m_points[i].Y), m_series);
        if (!plot.adjusted(-h, -h, h, h).contains(c)) continue;
        const QRectF f(c.x() - h, c.y() - h, 2 * h, 2 * h);
        const QColor col = m_points[i].Color;
        const QPolygonF top{f.topLeft(), f.topRight(), f.topRight() + QPointF(dx, -dy), f.topLeft() + QPointF(dx, -dy)};
        const QPolygonF side{f.topRight(), f.bottomRight(), f.bottomRight() + QPointF(dx, -dy),
                             f.topRight() + QPointF(dx, -dy)};
        p->setPen(QPen(Qt::black, 0));
        p->setBrush(col.lighter(115));
        p->drawPolygon(top);
        p->setBrush(col.darker(150));
        p->drawPolygon(side);
    }
    p->setClipping(false);
}

void KenoChartView::DrawMarks(QPainter* p) const {
    const QRectF plot = m_chart->plotArea();
    // In pixels of the view, so that a printed chart scales its marks with its points.
    QFont regular = m_marksFont;
    regular.setPixelSize(std::max(1, QFontInfo(m_marksFont).pixelSize()));
    QFont bold = regular;
    bold.setBold(true);
    p->setPen(Qt::black);
    for (size_t i = 0; i < m_points.size(); ++i) {
        const ChartPointData& pt = m_points[i];
        if (pt.Hidden) continue;
        const QPointF c = m_chart->mapToPosition(QPointF(pt.X, pt.Y), m_series);
        if (!plot.adjusted(-1, -1, 1, 1).contains(c)) continue;
        p->setFont(pt.Bold ? bold : regular);
        const QFontMetrics fm(p->font(), p->device());
        const QRectF box(c.x() - fm.horizontalAdvance(pt.Label) / 2.0 - 1, c.y() - fm.height() / 2.0,
                         fm.horizontalAdvance(pt.Label) + 2, fm.height());
        p->drawText(box, Qt::AlignCenter, pt.Label);
    }
}

void KenoChartView::DrawCrossHair(QPainter* p) const {
    const QRectF plot = m_chart->plotArea();
    p->setPen(QPen(Qt::yellow, 1, Qt::DotLine));
    if (m_crossX != -1) {
        const double x = m_chart->mapToPosition(QPointF(m_crossX + 1, Left().Min), m_series).x();
        p->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    if (m_crossY != -1) {
        const double y = m_chart->mapToPosition(QPointF(Bottom().Min, m_crossY + 1), m_series).y();
        p->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(std::max(6, m_axisY->labelsFont().pixelSize() > 0 ? m_axisY->labelsFont().pixelSize() : 12));
        f.setBold(true);
        p->setFont(f);
        const QFontMetrics fm(f, p->device());
        const QString text = QString::number(m_crossY + 1);
        const QRectF box(plot.left() - fm.horizontalAdvance(text) - 3, y - fm.height() / 2, fm.horizontalAdvance(text),
                         fm.height());
        p->fillRect(box, m_chart->backgroundBrush());
        p->setPen(Qt::cyan);
        p->drawText(box, Qt::AlignCenter, text);
    }
}

void KenoChartView::SetOwnBottomLabels(bool on) {
    if (on == m_ownBottomLabels) return;
    m_ownBottomLabels = on;
    // The axis's labels stay, transparent, so that the chart keeps their room under the plot.
    if (on) {
        m_bottomLabelsColor = m_axisX->labelsColor();
        m_axisX->setLabelsColor(Qt::transparent);
    } else {
        m_axisX->setLabelsColor(m_bottomLabelsColor);
    }
    viewport()->update();
}

std::vector<AxisLabel> KenoChartView::BottomLabels() const {
    std::vector<AxisLabel> labels;
    const QRectF plot = m_chart->plotArea();
    const AxisRange b = ShownBottom();
    if (plot.width() <= 0 || b.Max <= b.Min) return labels;
    const QFontMetricsF fm(m_axisX->labelsFont(), this);
    const long long first = static_cast<long long>(std::ceil(b.Min - 1e-9));
    const long long last = static_cast<long long>(std::floor(b.Max + 1e-9));
    if (last < first || last - first > 10000) return labels;
    // Every label whole: when two neighbours would touch, only every second (third...) one shows.
    double widest = 0;
    for (long long v = first; v <= last; ++v) widest = std::max(widest, fm.horizontalAdvance(QString::number(v)));
    const double unit = plot.width() / (b.Max - b.Min);
    const double room = widest + 2;
    const long long step = std::max(1LL, static_cast<long long>(std::ceil(room / unit - 1e-9)));
    const double top = plot.bottom() + 6;  // under the ticks
    for (long long v = first; v <= last; v += step) {
        const QString text = QString::number(v);
        const double w = fm.horizontalAdvance(text) + 2;
        const double x = m_chart->mapToPosition(QPointF(double(v), Left().Min), m_series).x();
        labels.push_back({text, QRectF(x - w / 2, top, w, fm.height())});
    }
    return labels;
}

void KenoChartView::DrawBottomLabels(QPainter* p) const {
    p->setFont(m_axisX->labelsFont());
    p->setPen(m_bottomLabelsColor);
    for (const AxisLabel& l : BottomLabels()) p->drawText(l.Rect, Qt::AlignCenter | Qt::TextDontClip, l.Text);
}
