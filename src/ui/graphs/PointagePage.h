#pragma once

#include "graphs/KenoChartView.h"
#include "graphs/Pointage.h"

#include <QWidget>
#include <vector>

class ChartBalloons;
class ColorComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QScatterSeries;
class QSlider;
class QTimer;
class QValueAxis;
class Session;
class SpinEdit;
struct Services;
class PointagePage;

// Where the chart asks the Historiques tab for its focused draw (RxSpinEditTFocus).
class PointageHistorySource {
public:
    virtual ~PointageHistorySource() = default;
    virtual int FocusedDraw() const = 0;
};
class NoPointageHistory final : public PointageHistorySource {
public:
    int FocusedDraw() const override { return 0; }
};

// Chart2: the frame's chart view (zoom, scroll, undo, 3D, marks, printing), with the labels, the
// count frame and the cross-hair of the page drawn over it; its mouse goes to the page.
class PointageChartView : public KenoChartView {
    Q_OBJECT
public:
    explicit PointageChartView(PointagePage& page, QWidget* parent = nullptr);

    QValueAxis* BottomAxis() const { return AxisX(); }
    QValueAxis* LeftAxis() const { return AxisY(); }
    // Viewport pixel of a value (number, row) and back.
    QPoint PixelOf(double number, double row) const;
    QPointF ValueAt(const QPoint& pixel) const;
    QRect Plot() const;
    // The band of the number labels and boxes under the plot, of the count boxes above it, of the
    // row labels left of it and of the row counts right of it.
    QRect NumberBand() const;
    QRect CountBand() const;
    QRect RowLabelBand() const;
    QRect RowCountBand() const;
    void Layout(int rowDigits);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void ViewChanged() override;

private:
    PointagePage& m_page;
    int m_rowDigits = 3;
};

// The Pointage page of the Graphes tab: the chart of the drawn numbers of a range of draws, its
// pages of numbers, its ranges of draws, its modes (board, history, selection colouring), the
// counts around the plot, the read-outs and the balloons.
class PointagePage : public QWidget {
    Q_OBJECT
public:
    PointagePage(Session& session, Services& services, QWidget* parent = nullptr);
    ~PointagePage() override;

    void SetHistorySource(const PointageHistorySource& source) { m_history = &source; }
    // The balloons shared with the other chart of the tab; the page alone makes its own.
    void SetBalloons(ChartBalloons& balloons) { m_balloons = &balloons; }
    // The cross option of the tab's panel, which serves both charts, in place of the page's own
    // box and its letter.
    void SetCrossOption(QCheckBox& box);

    // The controls of the modes H, R and G, and the others, for the frame's panel.
    QWidget* ModesPanel() const { return m_modes; }
    QWidget* ControlsPanel() const { return m_controls; }
    // The chart view, for the frame's zoom, scroll and printing.
    PointageChartView& Chart() const { return *m_chart; }
    // The frame chose this chart; frameShown: the frame is on screen (the page shows next).
    void ChartChosen(bool frameShown);

    // What the chart shows, for the read-outs and the tests.
    const PointageFill& Fill() const { return m_fill; }
    const CountFrame& Counts() const { return m_counts; }
    const PointageColourRule& Rule() const { return m_rule; }
    bool ListingMode() const;
    const std::vector<int>& Listing() const { return m_listing; }
    int TirageEnRelief() const { return m_tirageEnRelief; }
    int TirageEnReliefH() const { return m_tirageEnReliefH; }
    bool CrossHairShown() const { return m_crossHair; }
    QPoint ReadoutPoint() const { return m_readoutPoint; }
    QString HintText() const { return m_hint; }
    // The balloon shown last, its text lines joined by "@"; empty when hidden.
    QString BalloonText() const;

public slots:
    // TversG of the Résultats board and HversG of the Historiques tab: the chart follows the
    // draw of the board, or the listing and the focused draw of the history.
    void TversGClick();
    void HversGClick();
    // The board shows another draw; the Historiques tab changed its listing or its focused draw.
    void BoardDrawChanged() { m_tirageEnRelief = -1; }
    void HistoryListingChanged();
    void HistoryFocusChanged() { m_tirageEnReliefH = -1; }
    // CouleurNeutre, CouleurAbsolue and CouleurSecondaire, as their colour boxes give them: the
    // chart is refilled.
    void SetColours(const PointageColours& colours);

signals:
    // The first panel of the status bar.
    void StatusText(const QString& text);
    // The Graphes tab is to be shown with this chart (the jumps).
    void ShowRequested();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PointageChartView;
    void Build();
    // Each showing of the tab on this chart: the first follows the board's draw, later ones the
    // mode in force.
    void TabShown();
    // Refills the chart and sets the range and page buttons.
    void RefreshPointage();
    void BoardSyncToggled();
    void HistorySyncToggled();
    void SyncDrawCount();
    void FillPointageSeries();
    void ApplyCountFrame();
    void UpdateRule();
    void SetNumberAxisRange(int a, int b);
    void UpdateNumberPageCount();
    void UpdateRanges();
    void ApplyRangeButtons();
    void ApplyPageButtons(bool axisToo);
    void PointsPerPageChanged();
    void NumberPageChange();
    void RangeCountChange();
    void UpperDrawChange();
    void RangeChange();
    void SetUpper(int t);
    void LastDrawClicked();
    void UpperDrawLabelMouseUp(Qt::MouseButton button);
    int Upper() const;
    int MaxUpper() const;
    int BoardDraw() const;
    int RowOfPosition(int position) const;
    GapRunResult StatsAt(int n, int row);

    // Read-outs.
    void ChartMouseMove(const QPoint& pos);
    void ChartClick(const QPoint& pos, Qt::MouseButton button);
    void ShowReadout(const QString& status, const QString& hint);
    // Without the cross option: the short part as the chart's tooltip, the long part in the
    // status bar, as every hint of the program.
    void ShowChartHint(const QString& hint);
    void ClearChartHint();
    void ClearReadout();
    void ShowBalloon(const QString& text, uint32_t colour, const QPoint& pos);
    void HideBalloons();
    ChartBalloons& Balloons();
    void LeaveTimerTick();
    // The mouse has left the chart, or the chart went out of sight: the balloons go, the
    // cross-hair and the read-out are cleared.
    void LeaveChart();
    // The read-out sent to the status bar, kept so that leaving empties only what the chart wrote.
    void ShowStatus(const QString& text);
    std::optional<PointagePoint> PointAt(const QPoint& pos) const;

    Session& m_session;
    Services& m_services;
    const PointageHistorySource* m_history;
    PointageColourRule m_rule;
    PointageFill m_fill;
    CountFrame m_counts;
    std::vector<int> m_listing;
    int m_tirageEnRelief = 0;
    int m_tirageEnReliefH = -1;
    bool m_firstShow = true;  // until the first showing of the tab on this chart
    bool m_chosenInFrame = false;
    QWidget* m_modes = nullptr;
    QWidget* m_controls = nullptr;
    int m_syncedCount = 0;  // the draw count the upper-draw edit was last given
    // The history's "Graphe" may ask for the page before its first showing: that showing then
    // follows the history instead of the board.
    enum class HversGStage { BeforeFirstShow, AskedBeforeFirstShow, Shown };
    HversGStage m_hversGStage = HversGStage::BeforeFirstShow;
    bool m_readoutEnabled = true;
    bool m_crossHair = false;
    QPoint m_readoutPoint{-1, -1};
    GapRunResult m_readoutStats;
    QString m_hint;
    QString m_status;
    NumberSpan m_span;
    bool m_built = false;
    bool m_filling = false;  // the points and the axes change together: one count frame at the end

    PointageChartView* m_chart = nullptr;
    QCheckBox* m_historySyncCheck = nullptr;
    QCheckBox* m_boardSyncCheck = nullptr;
    QCheckBox* m_selectionColourCheck = nullptr;
    QCheckBox* m_marksCheck = nullptr;
    QCheckBox* m_crossCheck = nullptr;
    QLabel* m_historySyncLabel = nullptr;
    QLabel* m_boardSyncLabel = nullptr;
    QLabel* m_selectionColourLabel = nullptr;
    QLabel* m_crossLabel = nullptr;
    QSlider* m_pointsPerPageSlider = nullptr;
    QLabel* m_pointsPerPageLabel = nullptr;
    SpinEdit* m_numberPageEdit = nullptr;
    QPushButton* m_previousPageButton = nullptr;
    QPushButton* m_nextPageButton = nullptr;
    QPushButton* m_firstPageButton = nullptr;
    QPushButton* m_lastPageButton = nullptr;
    QPushButton* m_pageOkButton = nullptr;
    QPushButton* m_allNumbersButton = nullptr;
    SpinEdit* m_drawCountEdit = nullptr;
    SpinEdit* m_upperDrawEdit = nullptr;
    QPushButton* m_lastDrawButton = nullptr;
    QLabel* m_upperDrawLabel = nullptr;
    SpinEdit* m_rangeEdit = nullptr;
    QPushButton* m_previousRangeButton = nullptr;
    QPushButton* m_nextRangeButton = nullptr;
    QPushButton* m_firstRangeButton = nullptr;
    QPushButton* m_lastRangeButton = nullptr;
    QTimer* m_leaveTimer = nullptr;
    ColorComboBox* m_absoluteColorCombo = nullptr;
    ColorComboBox* m_neutralColorCombo = nullptr;
    ColorComboBox* m_secondaryColorCombo = nullptr;
    ChartBalloons* m_balloons = nullptr;
};
