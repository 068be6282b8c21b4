#pragma once

#include "graphs/ChartGeometry.h"

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class QRubberBand;
class QScatterSeries;
class QValueAxis;

// One point as the chart draws it: place, colour and the mark written on it.
struct ChartPointData {
    double X = 0;
    double Y = 0;
    QColor Color;
    QString Label;
    bool Bold = false;
    bool Hidden = false;  // kept in the data (extent, scroll limits) but neither drawn nor hit
};

// One label of the bottom axis as the overlay writes it.
struct AxisLabel {
    QString Text;
    QRectF Rect;  // in the chart's scene, whose units are the view's pixels
};

// A point chart with our own zoom (percentage or a rectangle drawn with the left button), scroll
// (right-button drag, kept within 0.33 of the data), undo, hit test, marks written on the points,
// a cross-hair, a pseudo-3D view whose extrusion follows the depth, and the bottom axis's labels
// written by us so that none is cut short.
class KenoChartView : public QChartView {
    Q_OBJECT
public:
    explicit KenoChartView(QWidget* parent = nullptr);

    QScatterSeries* Series() const { return m_series; }
    QValueAxis* AxisX() const { return m_axisX; }
    QValueAxis* AxisY() const { return m_axisY; }

    void SetPoints(std::vector<ChartPointData> points);
    const std::vector<ChartPointData>& Points() const { return m_points; }
    // Hides or shows points without changing the data; one flag per point.
    void SetHidden(const std::vector<bool>& hidden);
    // Of every point, hidden ones included; the values widened by the margin of an automatic
    // left axis.
    DataExtent Extent() const;

    // The first view: the bottom axis as given, the left axis on the data (and its margin) when automatic. A
    // zoomed or scrolled view stays until it is undone.
    void SetHomeRanges(AxisRange bottom, std::optional<AxisRange> left);
    AxisRange HomeBottom() const { return m_homeBottom; }
    AxisRange HomeLeft() const;
    // The ranges of the view, those that zoom, scroll and fit the points; the axes show a little
    // more at each end (ShownBottom, ShownLeft) so that the points at the first and last whole
    // values are drawn whole.
    AxisRange Bottom() const { return m_bottom; }
    AxisRange Left() const { return m_left; }
    AxisRange ShownBottom() const;
    AxisRange ShownLeft() const;
    bool IsZoomed() const { return m_zoomed; }

    void ZoomPercent(double percent);
    void ZoomTo(AxisRange bottom, AxisRange left);
    // Moves the view by value units; each axis moves only within the scroll limits.
    void ScrollBy(double dx, double dy);
    void UndoZoom();

    bool View3D() const { return m_view3D; }
    void SetView3D(bool on);
    int Chart3DPercent() const { return m_depth; }
    void SetChart3DPercent(int percent);

    // Half the side of a point's square, in pixels.
    int PointSize() const { return m_pointSize; }
    void SetPointSize(int pixels);
    // Sizes the points and the marks' font to the space of one number and one row of the view
    // (the statistics chart counts 30 rows whatever its left axis shows).
    void FitPoints(bool statistics, double echelleDialogue);
    bool MarksVisible() const { return m_marksVisible; }
    void SetMarksVisible(bool on);
    const QFont& MarksFont() const { return m_marksFont; }
    // Points as on the 96-dpi desktop: the font takes their pixels there.
    void SetMarksFontSize(int points);

    // The dotted lines through position x + 1 and value y + 1 (-1: no line on that axis).
    void SetCrossHair(bool shown, int x, int y);
    bool CrossHairShown() const { return m_crossShown; }

    // The point under a viewport position, or -1; hidden points are never under it.
    int PointAt(const QPoint& pos) const;
    QPointF PointPosition(int index) const;

    // The bottom axis's labels written by us (one per whole value shown, every other one or fewer
    // when they would overlap), in place of the axis's own, which cuts them short when the space
    // is tight. The axis keeps its room for them.
    void SetOwnBottomLabels(bool on);
    std::vector<AxisLabel> BottomLabels() const;

signals:
    void Zoomed();
    void UndoZoomed();
    void Scrolled();
    void Resized();
    void DoubleClicked();
    void PointClicked(int index, const QPoint& pos, Qt::MouseButton button);
    // A press and release without a drag, anywhere on the view.
    void Clicked(const QPoint& pos, Qt::MouseButton button);
    void MouseMoved(const QPoint& pos);
    void MousePressed(bool secondOfDouble);
    void MouseReleased();
    // The view went out of sight: its page, its tab or its window hidden or minimised. The mouse
    // has left it, whatever the pointer's place.
    void Hidden();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // After the axis ranges or the size of the points changed.
    virtual void ViewChanged() {}

private:
    void ApplyRanges(AxisRange bottom, AxisRange left);
    // The axes set to the view's ranges and the room their end points need at the present size.
    void ShowRanges();
    void UpdateSeries();
    void MarkZoomed();
    void Draw3D(QPainter* p) const;
    void DrawMarks(QPainter* p) const;
    void DrawCrossHair(QPainter* p) const;
    void DrawBottomLabels(QPainter* p) const;

    QChart* m_chart;
    QScatterSeries* m_series;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    QRubberBand* m_band;
    std::vector<ChartPointData> m_points;
    AxisRange m_homeBottom{0.67, 70.33};
    std::optional<AxisRange> m_homeLeft;
    AxisRange m_bottom{0.67, 70.33};
    AxisRange m_left{0, 1};
    bool m_zoomed = false;
    bool m_view3D = false;
    int m_depth = 5;
    int m_pointSize = 3;
    // The last sizing asked, done again when the plot changes.
    bool m_fitted = false;
    bool m_fitStatistics = true;
    double m_fitEchelleDialogue = 1;
    bool m_marksVisible = true;
    QFont m_marksFont;
    bool m_crossShown = false;
    bool m_ownBottomLabels = false;
    QColor m_bottomLabelsColor;
    int m_crossX = -1;
    int m_crossY = -1;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPoint m_pressPos;
    QPoint m_lastPos;
    bool m_dragged = false;
};
