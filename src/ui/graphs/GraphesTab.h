#pragma once

#include "graphs/StatsChart.h"
#include "widgets/MainWindowTab.h"

#include <QWidget>

class QBoxLayout;
#include <array>

class ChartBalloons;
class ColorComboBox;
class KenoChartView;
class PointagePage;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;
class Session;
class SpinEdit;
class StartupSequence;
struct Services;

// The "Graphes" tab: the statistics chart and the page of the Pointage chart, one shown at a
// time, with the panel of controls below them. Zoom, 3D, printing and the read-outs act on the
// chart shown.
class GraphesTab : public QWidget, public MainWindowTab {
    Q_OBJECT
public:
    GraphesTab(Session& session, Services& services, QWidget* parent = nullptr);
    ~GraphesTab() override;
    static QString Caption();

    // The start-up gives the interval edits their maximum and values and fills the chart.
    void BindStartup(StartupSequence& seq) override;
    // The Pointage page, its chart and its controls on the panel; it shows its balloons in the tab's two.
    void SetPointagePage(PointagePage* page);
    // A page holding the Pointage chart view, without the Pointage page's controls.
    void SetPointageChart(QWidget* page, KenoChartView& chart);
    // The room of the charts' controls set one block under the other, as a narrow window shows them.
    QSize minimumSizeHint() const override;

    // The chart of the page shown, or null while the Pointage page holds none.
    KenoChartView* CurrentChart() const;
    // Chooses the Pointage chart in the panel (the tab itself is brought to front by the caller).
    void ShowPointageChart();
    // The balloons both charts share.
    ChartBalloons& Balloons() const { return *m_balloons; }
    // The read-out last sent to the status bar.
    QString StatusText() const { return m_status; }
    // The statistics of the numbers as the chart shows them, in the order of the sort chosen.
    const NumberStatsRows& Rows() const { return m_rows; }
    // One step of the animation, as each tick of its timer gives it while the chart shows.
    void AnimateStep();
    // Draws the chart shown on the printer's page; false when nothing could be drawn, a printer
    // that fails being told in a box.
    bool PrintChart(QPrinter& printer);

signals:
    // The chart chosen (0 statistics, 1 Pointage), just before it shows: the Pointage page
    // only refreshes itself for that showing.
    void ChartSwitched(int index);
    // A read-out of the statistics chart for the status bar (empty: cleared).
    void StatusMessage(const QString& text);
    // The chart's printing: its texts are painted at once, the printing holding the event loop.
    void PrintStatus(const QString& text);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void FitPanel();
    void StyleStatsChart();
    void ConnectChart(KenoChartView* chart);
    void ChartChoiceChanged(int index);
    void View3DToggled(bool checked);
    void DepthChanged(int position);
    void ZoomInClicked();
    void ZoomOutClicked();
    void ResetZoomClicked();
    void StatsChartDoubleClicked();
    void ChartUndoZoom(KenoChartView* chart);
    void ChartZoom(KenoChartView* chart);
    void ChartScroll(KenoChartView* chart);
    // Keeps a chart's zoom state in its flag; true when the chart is not the one shown, whose
    // state alone the panel shows.
    bool KeepZoomStateOfHidden(KenoChartView* chart, bool zoomed);
    void HideBalloonsUnlessCross();
    void NotDrawnColorChanged(uint32_t color);
    void DrawnColorChanged(uint32_t color);
    void UpperDrawChanged();
    void LowerDrawChanged();
    void SortChanged(int item);
    void MarksToggled(bool checked);
    void AnimateToggled(bool checked);
    void AnimationTimerTick();
    void SpeedChanged(int position);
    void PrintClicked();
    void SetPointagePanel(QWidget* panel);
    void FillNumberSeries(int lowerRow, int upperRow);
    void FitChartPoints();
    void SyncChart3D(bool zoomed);
    // The chart's mouse.
    void StatsPointClicked(int index, const QPoint& pos);
    void StatsChartMouseMove(const QPoint& pos);
    // Hides the balloons and clears the read-out once the mouse has left the statistics chart.
    void LeaveTimerTick();
    // The mouse has left the statistics chart, or the chart went out of sight: the balloons go,
    // the cross-hair and the read-out are cleared.
    void LeaveStatsChart();
    void ShowPoints();
    void SetTitle(int l, int u);
    void ShowStatus(const QString& text);
    GapRunResult ReadoutFor(int index);

    Session& m_session;
    Services& m_services;
    NumberStatsRows m_rows{};
    AnimationStepper m_animation;
    bool m_statsZoomed = false;
    bool m_pointageZoomed = false;
    QString m_status;

    QStackedWidget* m_chartPages;
    QStackedWidget* m_controlPages;
    QWidget* m_pointageChartPage;
    QWidget* m_pointageControlsPage;
    KenoChartView* m_statsChart;
    KenoChartView* m_pointageChart = nullptr;  // none until the Pointage page is set
    QComboBox* m_chartChoice;
    QCheckBox* m_view3DCheck;
    QSlider* m_depthSlider;
    QLabel* m_depthLabel;
    QPushButton* m_zoomInButton;
    QPushButton* m_zoomOutButton;
    QPushButton* m_resetZoomButton;
    QCheckBox* m_crossCheck;
    QPushButton* m_printButton;
    QLabel* m_sortLabel;
    QComboBox* m_sortCombo;
    QCheckBox* m_animateCheck;
    QSlider* m_speedSlider;
    QLabel* m_speedLabel;
    SpinEdit* m_upperDrawEdit;
    SpinEdit* m_lowerDrawEdit;
    ColorComboBox* m_notDrawnColorCombo;
    ColorComboBox* m_drawnColorCombo;
    QCheckBox* m_marksCheck;
    QTimer* m_animationTimer;
    QTimer* m_leaveTimer;
    ChartBalloons* m_balloons;
    QGridLayout* m_commonGrid = nullptr;
    QBoxLayout* m_panelLayout = nullptr;  // the common controls beside or above those of the chart shown
    QWidget* m_panel = nullptr;
    QWidget* m_pointageModes = nullptr;
};
