#pragma once

#include "graphs/StatsChart.h"

#include <QWidget>
#include <array>

class BalloonWidget;
class ChartBalloons;
class ColorComboBox;
class KenoChartView;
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
class GraphesTab : public QWidget {
    Q_OBJECT
public:
    GraphesTab(Session& session, Services& services, QWidget* parent = nullptr);
    static QString Caption();

    // The start-up gives the interval edits their maximum and values and fills the chart.
    void BindStartup(StartupSequence& seq);
    // The Pointage chart's page (holding its chart view) and its controls on the panel. A
    // PointagePage shows its balloons in the tab's two.
    void SetPointagePage(QWidget* page);
    void SetPointagePanel(QWidget* panel);

    // The chart of the page shown, or null while the Pointage page holds none.
    KenoChartView* CurrentChart() const;
    KenoChartView* Chart1() const { return m_chart1; }
    QStackedWidget* Notebook1() const { return m_notebook1; }
    QStackedWidget* Notebook2() const { return m_notebook2; }
    QComboBox* ComboBoxGraphe() const { return m_comboGraphe; }
    QCheckBox* CheckBox1() const { return m_check3D; }
    QSlider* ScrollBar1() const { return m_depth; }
    QPushButton* BitBtn1() const { return m_imprimer; }
    QPushButton* BitBtn2() const { return m_agrandir; }
    QPushButton* BitBtn3() const { return m_reduire; }
    QPushButton* ButtonResetZoom() const { return m_resetZoom; }
    QCheckBox* CheckBoxC() const { return m_croix; }
    QComboBox* ComboBox2() const { return m_tri; }
    QLabel* RxLabel8() const { return m_triLabel; }
    QCheckBox* CheckBox2() const { return m_animer; }
    QSlider* ScrollBar2() const { return m_vitesse; }
    QCheckBox* CheckBox4() const { return m_etiquettes; }
    SpinEdit* RxSpinEditGraphe() const { return m_sup; }
    SpinEdit* RxSpinEditGraphe0() const { return m_inf; }
    ColorComboBox* ColorComboBox2() const { return m_colorNonSortis; }
    ColorComboBox* ColorComboBox3() const { return m_colorSortis; }
    QTimer* Timer3() const { return m_timer3; }
    // Hides the balloons and clears the read-out once the mouse has left the statistics chart.
    QTimer* LeaveTimer() const { return m_leaveTimer; }
    BalloonWidget* Balloon1() const;
    BalloonWidget* Balloon2() const;
    ChartBalloons& Balloons() const { return *m_balloons; }
    QString StatusText() const { return m_status; }
    bool StatsChartZoomed() const { return m_statsZoomed; }
    bool PointageChartZoomed() const { return m_pointageZoomed; }

    const NumberStatsRows& Rows() const { return m_rows; }
    void FillNumberSeries(int lowerRow, int upperRow);
    void FitChartPoints();
    void SyncChart3D(bool zoomed);
    void AnimateStep();
    // Draws the chart shown on the printer's page; false when nothing could be drawn.
    bool PrintChart(QPrinter& printer);

    // Handlers of the chart's mouse, reachable from the tests through the chart's signals.
    void Chart1ClickSeries(int index, const QPoint& pos);
    void LeaveTimerTimer();
    void Chart1MouseMove(const QPoint& pos);

signals:
    // The chart chosen (0 statistics, 1 Pointage), just before it shows: the Pointage page
    // only refreshes itself for that showing.
    void ChartSwitched(int index);
    // A read-out of the statistics chart for the status bar (empty: cleared).
    void StatusMessage(const QString& text);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildControls();
    void StyleChart1();
    void ConnectChart(KenoChartView* chart);
    void ComboBoxGrapheChange(int index);
    void CheckBox1Click(bool checked);
    void ScrollBar1Change(int position);
    void BitBtn2Click();
    void BitBtn3Click();
    void ButtonResetZoomClick();
    void Chart1DblClick();
    void ChartUndoZoom(KenoChartView* chart);
    void ChartZoom(KenoChartView* chart);
    void ChartScroll(KenoChartView* chart);
    // Keeps a chart's zoom state in its flag; true when the chart is not the one shown, whose
    // state alone the panel shows.
    bool KeepZoomStateOfHidden(KenoChartView* chart, bool zoomed);
    void HideBalloonsUnlessCross();
    void ColorComboBox2Change(uint32_t color);
    void ColorComboBox3Change(uint32_t color);
    void RxSpinEditGrapheChange();
    void RxSpinEditGraphe0Change();
    void ComboBox2Change(int item);
    void CheckBox4Click(bool checked);
    void CheckBox2Click(bool checked);
    void Timer3Timer();
    void ScrollBar2Change(int position);
    void BitBtn1Click();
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

    QStackedWidget* m_notebook1;
    QStackedWidget* m_notebook2;
    QWidget* m_graphe2;
    QWidget* m_pagePointage;
    KenoChartView* m_chart1;
    QComboBox* m_comboGraphe;
    QCheckBox* m_check3D;
    QSlider* m_depth;
    QLabel* m_depthLabel;
    QPushButton* m_agrandir;
    QPushButton* m_reduire;
    QPushButton* m_resetZoom;
    QCheckBox* m_croix;
    QPushButton* m_imprimer;
    QLabel* m_triLabel;
    QComboBox* m_tri;
    QCheckBox* m_animer;
    QSlider* m_vitesse;
    QLabel* m_vitesseLabel;
    SpinEdit* m_sup;
    SpinEdit* m_inf;
    ColorComboBox* m_colorNonSortis;
    ColorComboBox* m_colorSortis;
    QCheckBox* m_etiquettes;
    QTimer* m_timer3;
    QTimer* m_leaveTimer;
    ChartBalloons* m_balloons;
    QGridLayout* m_common = nullptr;
    QWidget* m_pointageModes = nullptr;
};
