#include "graphs/GraphesTab.h"

#include "app/FontSizes.h"
#include "app/Scaling.h"
#include "app/StartupSequence.h"
#include "graphs/ChartBalloons.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/GraphsTexts.h"
#include "graphs/KenoChartView.h"
#include "graphs/PointagePage.h"
#include "graphs/StatsReadout.h"
#include "session/Session.h"
#include "widgets/ColorComboBox.h"
#include "widgets/CompactButton.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/ProgramCursors.h"
#include "widgets/SpinEdit.h"
#include "app/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSlider>
#include <QStackedWidget>
#include <QCursor>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
const AxisRange kNumberAxis{0.67, 70.33};
}  // namespace

GraphesTab::GraphesTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(GraphesTabNames::Page));
    BuildControls();
    StyleStatsChart();
}

// A window closed with the tab still shown hides the chart while the tab is half gone.
GraphesTab::~GraphesTab() { disconnect(m_statsChart, &KenoChartView::Hidden, this, nullptr); }

QString GraphesTab::Caption() { return T(GraphsTexts::Caption); }

void GraphesTab::BuildControls() {
    m_chartPages = new QStackedWidget(this);
    m_chartPages->setObjectName(QLatin1String(GraphesTabNames::ChartPages));
    auto* statsPage = new QWidget(m_chartPages);
    statsPage->setObjectName(QLatin1String(GraphesTabNames::StatsChartPage));
    m_statsChart = new KenoChartView(statsPage);
    m_statsChart->setObjectName(QLatin1String(GraphesTabNames::StatsChart));
    auto* statsLayout = new QVBoxLayout(statsPage);
    statsLayout->setContentsMargins(0, 0, 0, 0);
    statsLayout->addWidget(m_statsChart);
    m_pointageChartPage = new QWidget(m_chartPages);
    m_pointageChartPage->setObjectName(QLatin1String(GraphesTabNames::PointageChartPage));
    auto* pointageLayout = new QVBoxLayout(m_pointageChartPage);
    pointageLayout->setContentsMargins(0, 0, 0, 0);
    m_chartPages->addWidget(statsPage);
    m_chartPages->addWidget(m_pointageChartPage);

    // The panel below the charts.
    auto* panel = new QWidget(this);
    panel->setObjectName(QLatin1String(GraphesTabNames::Panel));
    m_chartChoice = new QComboBox(panel);
    m_chartChoice->setObjectName(QLatin1String(GraphesTabNames::ChartChoice));
    m_chartChoice->addItems({T(GraphsTexts::ChoixStatistiques), T(GraphsTexts::ChoixPointage)});
    m_view3DCheck = new QCheckBox(T(GraphsTexts::Case3D), panel);
    m_view3DCheck->setObjectName(QLatin1String(GraphesTabNames::View3DCheck));
    SetHint(m_view3DCheck, T(GraphsTexts::Case3DHint));
    m_depthSlider = new QSlider(Qt::Horizontal, panel);
    m_depthSlider->setObjectName(QLatin1String(GraphesTabNames::DepthSlider));
    m_depthSlider->setRange(1, 50);
    m_depthSlider->setValue(5);
    m_depthSlider->setEnabled(false);
    SetHint(m_depthSlider, T(GraphsTexts::ProfondeurHint));
    m_depthLabel = new QLabel(T(GraphsTexts::ProfondeurFormat).arg(5), panel);
    m_depthLabel->setObjectName(QLatin1String(GraphesTabNames::DepthValueLabel));
    m_zoomInButton = new CompactButton(QStringLiteral("+"), panel);
    m_zoomInButton->setObjectName(QLatin1String(GraphesTabNames::ZoomInButton));
    SetHint(m_zoomInButton, T(GraphsTexts::AgrandirHint));
    m_zoomOutButton = new CompactButton(QStringLiteral("−"), panel);
    m_zoomOutButton->setObjectName(QLatin1String(GraphesTabNames::ZoomOutButton));
    SetHint(m_zoomOutButton, T(GraphsTexts::ReduireHint));
    m_resetZoomButton = new CompactButton(QStringLiteral("1:1"), panel);
    m_resetZoomButton->setObjectName(QLatin1String(GraphesTabNames::ResetZoomButton));
    SetHint(m_resetZoomButton, T(GraphsTexts::AnnulerZoomHint));
    m_resetZoomButton->setEnabled(false);
    m_crossCheck = new QCheckBox(QStringLiteral("+"), panel);
    m_crossCheck->setObjectName(QLatin1String(GraphesTabNames::CrossCheck));
    m_crossCheck->setChecked(true);
    SetHint(m_crossCheck, T(GraphsTexts::CroixHint));
    m_printButton = new QPushButton(T(GraphsTexts::Imprimer), panel);
    m_printButton->setObjectName(QLatin1String(GraphesTabNames::PrintButton));
    SetHint(m_printButton, T(GraphsTexts::ImprimerHint));
    m_sortLabel = new QLabel(T(GraphsTexts::TriLabel), panel);
    m_sortLabel->setObjectName(QLatin1String(GraphesTabNames::SortLabel));
    m_sortCombo = new QComboBox(panel);
    m_sortCombo->setObjectName(QLatin1String(GraphesTabNames::SortCombo));
    for (const char* t : GraphsTexts::Tris) m_sortCombo->addItem(T(t));
    m_sortCombo->setCurrentIndex(-1);
    m_animateCheck = new QCheckBox(T(GraphsTexts::Animer), panel);
    m_animateCheck->setObjectName(QLatin1String(GraphesTabNames::AnimateCheck));
    SetHint(m_animateCheck, T(GraphsTexts::AnimerHint));
    m_speedSlider = new QSlider(Qt::Horizontal, panel);
    m_speedSlider->setObjectName(QLatin1String(GraphesTabNames::SpeedSlider));
    m_speedSlider->setRange(1, 20);
    m_speedSlider->setValue(15);
    m_speedSlider->setEnabled(false);
    SetHint(m_speedSlider, T(GraphsTexts::VitesseHint));
    m_speedLabel = new QLabel(T(GraphsTexts::VitesseFormat).arg(15), panel);
    m_speedLabel->setObjectName(QLatin1String(GraphesTabNames::SpeedValueLabel));
    m_animationTimer = new QTimer(this);
    m_animationTimer->setObjectName(QLatin1String(GraphesTabNames::AnimationTimer));
    m_leaveTimer = new QTimer(this);
    m_leaveTimer->setObjectName(QLatin1String(GraphesTabNames::LeaveTimer));
    m_leaveTimer->setInterval(250);
    m_animationTimer->setInterval(AnimationStepper::Interval(15));

    // Notebook2: the controls of each chart.
    m_controlPages = new QStackedWidget(panel);
    m_controlPages->setObjectName(QLatin1String(GraphesTabNames::ControlPages));
    auto* stats = new QWidget(m_controlPages);
    stats->setObjectName(QLatin1String(GraphesTabNames::StatsControlsPage));
    m_upperDrawEdit = new SpinEdit(stats);
    m_upperDrawEdit->setObjectName(QLatin1String(GraphesTabNames::UpperDrawEdit));
    m_lowerDrawEdit = new SpinEdit(stats);
    m_lowerDrawEdit->setObjectName(QLatin1String(GraphesTabNames::LowerDrawEdit));
    m_services.MenuEdition->Attach(m_upperDrawEdit);
    m_services.MenuEdition->Attach(m_lowerDrawEdit);
    for (SpinEdit* e : {m_upperDrawEdit, m_lowerDrawEdit}) {
        e->SetRange(1, 100);
        e->setMaxLength(5);
        e->SetKeyGuard(true);
        e->SetSelectAllOnClick(true);
        SetHint(e, T(GraphsTexts::IntervalleHint));
    }
    m_upperDrawEdit->SetValue(100);
    m_lowerDrawEdit->SetValue(1);
    const GraphsState& g = m_session.Graphes();
    m_notDrawnColorCombo = new ColorComboBox(g.CouleurNonSortis, stats);
    m_notDrawnColorCombo->setObjectName(QLatin1String(GraphesTabNames::NotDrawnColorCombo));
    SetHint(m_notDrawnColorCombo, T(GraphsTexts::CouleurNonSortisHint));
    m_drawnColorCombo = new ColorComboBox(g.CouleurSortis, stats);
    m_drawnColorCombo->setObjectName(QLatin1String(GraphesTabNames::DrawnColorCombo));
    SetHint(m_drawnColorCombo, T(GraphsTexts::CouleurSortisHint));
    m_marksCheck = new QCheckBox(T(GraphsTexts::Etiquettes), stats);
    m_marksCheck->setObjectName(QLatin1String(GraphesTabNames::MarksCheck));
    m_marksCheck->setChecked(true);
    SetHint(m_marksCheck, T(GraphsTexts::EtiquettesHint));
    auto* sl = new QGridLayout(stats);
    sl->setContentsMargins(4, 2, 4, 2);
    sl->addWidget(new QLabel(T(GraphsTexts::TirageInf), stats), 0, 0);
    sl->addWidget(m_lowerDrawEdit, 0, 1);
    sl->addWidget(new QLabel(T(GraphsTexts::TirageSup), stats), 1, 0);
    sl->addWidget(m_upperDrawEdit, 1, 1);
    sl->addWidget(m_notDrawnColorCombo, 0, 2);
    sl->addWidget(m_drawnColorCombo, 1, 2);
    sl->addWidget(m_marksCheck, 0, 3, 2, 1);
    sl->setColumnStretch(4, 1);
    m_pointageControlsPage = new QWidget(m_controlPages);
    m_pointageControlsPage->setObjectName(QLatin1String(GraphesTabNames::PointageControlsPage));
    auto* pl = new QVBoxLayout(m_pointageControlsPage);
    pl->setContentsMargins(0, 0, 0, 0);
    m_controlPages->addWidget(stats);
    m_controlPages->addWidget(m_pointageControlsPage);

    auto* common = m_commonGrid = new QGridLayout;
    common->addWidget(m_chartChoice, 0, 0, 1, 2);
    common->addWidget(m_view3DCheck, 0, 2);
    common->addWidget(m_depthSlider, 0, 3);
    common->addWidget(m_depthLabel, 0, 4);
    common->addWidget(m_zoomInButton, 1, 0);
    common->addWidget(m_zoomOutButton, 1, 1);
    common->addWidget(m_resetZoomButton, 1, 2);
    common->addWidget(m_crossCheck, 1, 3);
    common->addWidget(m_printButton, 1, 4);
    common->addWidget(m_sortLabel, 0, 5);
    common->addWidget(m_sortCombo, 0, 6);
    common->addWidget(m_animateCheck, 1, 5);
    common->addWidget(m_speedSlider, 1, 6);
    common->addWidget(m_speedLabel, 1, 7);
    m_panel = panel;
    m_panelLayout = new QBoxLayout(QBoxLayout::LeftToRight, panel);
    m_panelLayout->setContentsMargins(4, 2, 4, 2);
    m_panelLayout->addLayout(common);
    m_panelLayout->addWidget(m_controlPages, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chartPages, 1);
    layout->addWidget(panel);

    m_balloons = new ChartBalloons(this);

    // At start the Pointage chart is chosen and only its controls show.
    m_chartChoice->setCurrentIndex(1);
    m_chartPages->setCurrentIndex(1);
    m_controlPages->setCurrentIndex(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_sortLabel, m_sortCombo, m_animateCheck, m_speedSlider, m_speedLabel})
        w->setVisible(false);

    connect(m_chartChoice, &QComboBox::currentIndexChanged, this, &GraphesTab::ChartChoiceChanged);
    connect(m_view3DCheck, &QCheckBox::toggled, this, &GraphesTab::View3DToggled);
    connect(m_depthSlider, &QSlider::valueChanged, this, &GraphesTab::DepthChanged);
    connect(m_zoomInButton, &QPushButton::clicked, this, &GraphesTab::ZoomInClicked);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &GraphesTab::ZoomOutClicked);
    connect(m_resetZoomButton, &QPushButton::clicked, this, &GraphesTab::ResetZoomClicked);
    connect(m_printButton, &QPushButton::clicked, this, &GraphesTab::PrintClicked);
    connect(m_notDrawnColorCombo, &ColorComboBox::ColorChanged, this, &GraphesTab::NotDrawnColorChanged);
    connect(m_drawnColorCombo, &ColorComboBox::ColorChanged, this, &GraphesTab::DrawnColorChanged);
    connect(m_upperDrawEdit, &SpinEdit::Changed, this, &GraphesTab::UpperDrawChanged);
    connect(m_lowerDrawEdit, &SpinEdit::Changed, this, &GraphesTab::LowerDrawChanged);
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &GraphesTab::SortChanged);
    connect(m_marksCheck, &QCheckBox::toggled, this, &GraphesTab::MarksToggled);
    connect(m_animateCheck, &QCheckBox::toggled, this, &GraphesTab::AnimateToggled);
    connect(m_speedSlider, &QSlider::valueChanged, this, &GraphesTab::SpeedChanged);
    connect(m_animationTimer, &QTimer::timeout, this, &GraphesTab::AnimationTimerTick);
    connect(m_leaveTimer, &QTimer::timeout, this, &GraphesTab::LeaveTimerTick);
    ConnectChart(m_statsChart);
    connect(m_statsChart, &KenoChartView::DoubleClicked, this, &GraphesTab::StatsChartDoubleClicked);
    // Any button clicked on a point opens its balloon.
    connect(m_statsChart, &KenoChartView::PointClicked, this,
            [this](int i, const QPoint& pos, Qt::MouseButton) { StatsPointClicked(i, pos); });
    connect(m_statsChart, &KenoChartView::MouseMoved, this, &GraphesTab::StatsChartMouseMove);
    // A switch of tab or of chart, by the mouse or the keyboard, leaves the chart at once, even
    // with the pointer still over the place it held.
    connect(m_statsChart, &KenoChartView::Hidden, this, &GraphesTab::LeaveStatsChart);
    // No read-out while a button is down: a zoom rectangle or a scroll is being drawn.
    connect(m_statsChart, &KenoChartView::MousePressed, this,
            [this](bool) { m_session.Graphes().ChartReadoutEnabled = false; });
    connect(m_statsChart, &KenoChartView::MouseReleased, this,
            [this] { m_session.Graphes().ChartReadoutEnabled = true; });
}

void GraphesTab::StyleStatsChart() {
    QChart* c = m_statsChart->chart();
    c->setBackgroundBrush(FromBgr(6974005));
    c->setPlotAreaBackgroundBrush(FromBgr(4868682));
    c->setPlotAreaBackgroundVisible(true);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(13);
    title.setBold(true);
    c->setTitleFont(title);
    c->setTitleBrush(Qt::yellow);
    c->setTitle(T(GraphsTexts::TitreBase));
    QValueAxis* x = m_statsChart->AxisX();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    x->setLabelsFont(small);
    x->setLabelsColor(Qt::white);
    x->setTitleText(T(GraphsTexts::AxeNumeros));
    x->setTitleBrush(Qt::green);
    QValueAxis* y = m_statsChart->AxisY();
    QFont labels(QStringLiteral("Arial"));
    labels.setPixelSize(12);
    labels.setBold(true);
    y->setLabelsFont(labels);
    y->setLabelsColor(Qt::cyan);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(25);
    y->setMinorTickCount(4);
    y->setTitleText(T(GraphsTexts::AxeSorties));
    y->setTitleBrush(Qt::green);
    // The axes' titles, in the desktop's font, keep the pixels it has at 96 dpi, as the window's
    // texts do: given in points, they would grow with the screen's pixels per inch.
    for (QValueAxis* a : {x, y}) {
        QFont f = a->titleFont();
        if (f.pointSizeF() <= 0) continue;
        f.setPixelSize(PixelsAt96Dpi(f.pointSizeF()));
        a->setTitleFont(f);
    }
    m_statsChart->Series()->setName(T(GraphsTexts::ChoixStatistiques));
    m_statsChart->Series()->setColor(FromBgr(m_session.Graphes().CouleurNonSortis));
    m_statsChart->SetHomeRanges(kNumberAxis, std::nullopt);
    m_statsChart->SetOwnBottomLabels(true);
}

void GraphesTab::ConnectChart(KenoChartView* chart) {
    connect(chart, &KenoChartView::Zoomed, this, [this, chart] { ChartZoom(chart); });
    connect(chart, &KenoChartView::UndoZoomed, this, [this, chart] { ChartUndoZoom(chart); });
    connect(chart, &KenoChartView::Scrolled, this, [this, chart] { ChartScroll(chart); });
    connect(chart, &KenoChartView::Resized, this, [this, chart] {
        if (chart == CurrentChart()) FitChartPoints();
    });
}

void GraphesTab::BindStartup(StartupSequence& seq) {
    // The edits take the draw count; the chart is filled when its page is first shown, since the
    // number lists are built later in the start-up.
    seq.Bind(Phase::BullesDesGraphes, [this] {
        const int last = std::max(1, m_session.Draws().NbTirages());
        const QSignalBlocker blockSup(m_upperDrawEdit);
        const QSignalBlocker blockInf(m_lowerDrawEdit);
        m_upperDrawEdit->SetRange(1, last);
        m_lowerDrawEdit->SetRange(1, last);
        m_upperDrawEdit->SetValue(last);
        m_lowerDrawEdit->SetValue(1);
        const QSignalBlocker blockTri(m_sortCombo);
        m_sortCombo->setCurrentIndex(1);
    });
}

void GraphesTab::SetPointageChart(QWidget* page, KenoChartView& chart) {
    m_pointageChartPage->layout()->addWidget(page);
    m_pointageChart = &chart;
    ConnectChart(m_pointageChart);
}

void GraphesTab::SetPointagePage(PointagePage* pointage) {
    SetPointageChart(pointage, pointage->Chart());
    pointage->SetBalloons(*m_balloons);
    pointage->SetCrossOption(*m_crossCheck);
    // Its modes on the panel of both charts (disabled while the statistics chart shows), its
    // other controls on its page of the panel.
    m_pointageModes = pointage->ModesPanel();
    m_commonGrid->addWidget(m_pointageModes, 1, 8, Qt::AlignLeft);
    m_pointageModes->setEnabled(m_chartPages->currentIndex() == 1);
    SetPointagePanel(pointage->ControlsPanel());
    FitPanel();
    connect(this, &GraphesTab::ChartSwitched, pointage, [this, pointage](int index) {
        if (index == 1) pointage->ChartChosen(isVisible());
    });
}

void GraphesTab::ShowPointageChart() { m_chartChoice->setCurrentIndex(1); }

void GraphesTab::SetPointagePanel(QWidget* panel) { m_pointageControlsPage->layout()->addWidget(panel); }

KenoChartView* GraphesTab::CurrentChart() const {
    QWidget* page = m_chartPages->currentWidget();
    if (page == m_statsChart->parentWidget()) return m_statsChart;
    return page == m_pointageChartPage ? m_pointageChart : nullptr;
}

void GraphesTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FitPanel();
}

// Side by side when the tab is wide enough for both blocks of controls, else one above the other.
void GraphesTab::FitPanel() {
    // Measured with the controls shown now, whatever the layout last measured.
    m_commonGrid->invalidate();
    const QMargins m = m_panelLayout->contentsMargins();
    const int sideBySide = m_commonGrid->minimumSize().width() + m_panelLayout->spacing() +
                           m_controlPages->minimumSizeHint().width() + m.left() + m.right();
    const QBoxLayout::Direction direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_panelLayout->direction() != direction) m_panelLayout->setDirection(direction);
}

QSize GraphesTab::minimumSizeHint() const {
    const QMargins m = m_panelLayout->contentsMargins();
    const QSize common = m_commonGrid->minimumSize();
    const QSize pages = m_controlPages->minimumSizeHint();
    const int width = std::max(common.width(), pages.width()) + m.left() + m.right();
    const int panel = common.height() + m_panelLayout->spacing() + pages.height() + m.top() + m.bottom();
    return {width, m_chartPages->minimumSizeHint().height() + layout()->spacing() + panel};
}

void GraphesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing the tab on the statistics chart fills it again with the chosen sort.
    if (m_chartPages->currentIndex() == 0 && !m_animation.Running()) UpperDrawChanged();
}

// --- frame ---

void GraphesTab::ChartChoiceChanged(int index) {
    if (index < 0 || index == m_chartPages->currentIndex()) return;
    // The zoom state of the chart left is kept before the other one shows (and may refresh).
    const bool stats = index == 0;
    if (stats) m_pointageZoomed = m_resetZoomButton->isEnabled();
    else m_statsZoomed = m_resetZoomButton->isEnabled();
    emit ChartSwitched(index);
    m_chartPages->setCurrentIndex(index);
    m_controlPages->setCurrentIndex(index);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_sortLabel, m_sortCombo, m_animateCheck, m_speedSlider, m_speedLabel})
        w->setVisible(stats);
    if (m_pointageModes) m_pointageModes->setEnabled(!stats);
    FitPanel();
    if (stats) {
        SyncChart3D(m_statsZoomed);
        UpperDrawChanged();
        FitChartPoints();
    } else {
        SyncChart3D(m_pointageZoomed);
    }
}

void GraphesTab::SyncChart3D(bool zoomed) {
    KenoChartView* chart = CurrentChart();
    if (chart && chart->View3D()) {
        if (!m_view3DCheck->isChecked()) m_view3DCheck->setChecked(true);
        m_depthSlider->setValue(chart->Chart3DPercent());
    } else if (m_view3DCheck->isChecked()) {
        m_view3DCheck->setChecked(false);
        m_depthSlider->setEnabled(false);
    }
    m_resetZoomButton->setEnabled(zoomed);
}

void GraphesTab::View3DToggled(bool checked) {
    KenoChartView* chart = CurrentChart();
    if (chart) chart->SetView3D(checked);
    m_depthSlider->setEnabled(checked);
    if (checked && chart) m_depthSlider->setValue(chart->Chart3DPercent());
    FitChartPoints();
}

void GraphesTab::DepthChanged(int position) {
    m_depthLabel->setText(T(GraphsTexts::ProfondeurFormat).arg(position));
    if (KenoChartView* chart = CurrentChart()) chart->SetChart3DPercent(position);
}

void GraphesTab::ZoomInClicked() {
    if (KenoChartView* chart = CurrentChart()) chart->ZoomPercent(120);
    m_resetZoomButton->setEnabled(true);
}

void GraphesTab::ZoomOutClicked() {
    KenoChartView* chart = CurrentChart();
    if (!chart) return;
    if (AllDataShown(chart->Bottom(), chart->Left(), chart->Extent(), chart != m_statsChart)) return;
    chart->ZoomPercent(80);
}

void GraphesTab::ResetZoomClicked() {
    if (KenoChartView* chart = CurrentChart()) chart->UndoZoom();
}

void GraphesTab::StatsChartDoubleClicked() {
    if (m_resetZoomButton->isEnabled()) m_statsChart->UndoZoom();
}

void GraphesTab::HideBalloonsUnlessCross() {
    if (m_crossCheck->isChecked()) return;
    m_balloons->Hide();
}

bool GraphesTab::KeepZoomStateOfHidden(KenoChartView* chart, bool zoomed) {
    (chart == m_statsChart ? m_statsZoomed : m_pointageZoomed) = zoomed;
    return chart != CurrentChart();
}

void GraphesTab::ChartUndoZoom(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, false)) return;
    m_resetZoomButton->setEnabled(false);
    FitChartPoints();
    HideBalloonsUnlessCross();
}

void GraphesTab::ChartZoom(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, true)) return;
    m_resetZoomButton->setEnabled(true);
    HideBalloonsUnlessCross();
    if (ZoomPastData(chart->Bottom(), chart->Left(), chart->Extent())) chart->UndoZoom();
    else FitChartPoints();
}

void GraphesTab::ChartScroll(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, true)) return;
    m_resetZoomButton->setEnabled(true);
    HideBalloonsUnlessCross();
}

void GraphesTab::FitChartPoints() {
    if (KenoChartView* chart = CurrentChart())
        chart->FitPoints(chart == m_statsChart, m_session.Echelles().EchelleDialogue);
}

void GraphesTab::NotDrawnColorChanged(uint32_t color) {
    m_session.Graphes().CouleurNonSortis = color;
    m_statsChart->Series()->setColor(FromBgr(color));
    FillNumberSeries(m_lowerDrawEdit->Value() - 1, m_upperDrawEdit->Value() - 1);
}

void GraphesTab::DrawnColorChanged(uint32_t color) {
    m_session.Graphes().CouleurSortis = color;
    FillNumberSeries(m_lowerDrawEdit->Value() - 1, m_upperDrawEdit->Value() - 1);
}

// --- statistics chart ---

void GraphesTab::FillNumberSeries(int lowerRow, int upperRow) {
    const DrawData& d = m_session.Draws();
    if (lowerRow < 0 || upperRow < lowerRow || upperRow >= d.NbTirages()) return;
    m_rows = FillNumberStats(d.SortiesBase, lowerRow, upperRow);
    const int item = m_sortCombo->currentIndex();
    if (item >= 1 && item <= 5) SortNumberStats(m_rows, 0, 69, item);
    ShowPoints();
}

void GraphesTab::ShowPoints() {
    const GraphsState& g = m_session.Graphes();
    const std::vector<StatsPoint> pts = StatsSeries(m_rows, m_session.Draws().DrawTable, m_upperDrawEdit->Value() - 1,
                                                    g.CouleurSortis, g.CouleurNonSortis);
    std::vector<ChartPointData> data;
    data.reserve(pts.size());
    for (const StatsPoint& p : pts) data.push_back({double(p.X), double(p.Y), FromBgr(p.Couleur), QString::number(p.Numero), p.Sorti});
    m_statsChart->SetPoints(std::move(data));
}

void GraphesTab::SetTitle(int l, int u) {
    const DrawTable& t = m_session.Draws().DrawTable;
    m_statsChart->chart()->setTitle(StatsChartTitle(t, l, u, t.Count()));
}

void GraphesTab::UpperDrawChanged() {
    const QString text = m_upperDrawEdit->text();
    const std::optional<int> u = ReadIntervalText(text, m_upperDrawEdit->Maximum());
    if (!u) return;
    if (m_lowerDrawEdit->Value() > *u) m_lowerDrawEdit->SetValue(*u);
    if (text != QString::number(*u)) {
        m_upperDrawEdit->setText(QString::number(*u));  // runs this handler again, which fills
        return;
    }
    SetTitle(m_lowerDrawEdit->Value(), *u);
    FillNumberSeries(m_lowerDrawEdit->Value() - 1, *u - 1);
}

void GraphesTab::LowerDrawChanged() {
    const QString text = m_lowerDrawEdit->text();
    const std::optional<int> l = ReadIntervalText(text, m_lowerDrawEdit->Maximum());
    if (!l) return;
    if (*l > m_upperDrawEdit->Value()) m_upperDrawEdit->SetValue(*l);
    if (text != QString::number(*l)) {
        m_lowerDrawEdit->setText(QString::number(*l));
        return;
    }
    SetTitle(*l, m_upperDrawEdit->Value());
    FillNumberSeries(*l - 1, m_upperDrawEdit->Value() - 1);
}

void GraphesTab::SortChanged(int item) {
    // The rows are sorted again; the statistics are not computed again.
    if (item < 0 || item > 5) return;
    SortNumberStats(m_rows, 0, 69, item);
    ShowPoints();
}

void GraphesTab::MarksToggled(bool checked) { m_statsChart->SetMarksVisible(checked); }

void GraphesTab::AnimateToggled(bool checked) {
    if (checked) {
        const int first = m_animation.Start(m_lowerDrawEdit->Value(), m_upperDrawEdit->Value());
        m_upperDrawEdit->SetValue(first);
        for (QWidget* w : std::initializer_list<QWidget*>{m_lowerDrawEdit, m_upperDrawEdit, m_chartChoice})
            w->setEnabled(false);
        m_speedSlider->setEnabled(true);
        m_session.Graphes().ChartReadoutEnabled = false;
        m_animationTimer->start();
        return;
    }
    m_animationTimer->stop();
    m_session.Graphes().ChartReadoutEnabled = true;
    m_speedSlider->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lowerDrawEdit, m_upperDrawEdit, m_chartChoice})
        w->setEnabled(true);
    if (m_animation.Running()) m_upperDrawEdit->SetValue(m_animation.Stop());
}

void GraphesTab::AnimationTimerTick() {
    // The animation waits while the tab or its statistics page is hidden.
    if (!isVisible() || m_chartPages->currentIndex() != 0) return;
    AnimateStep();
}

void GraphesTab::AnimateStep() {
    const std::optional<int> next = m_animation.Tick(m_upperDrawEdit->Value());
    if (!next) {
        m_animateCheck->setChecked(false);
        return;
    }
    m_upperDrawEdit->SetValue(*next);
    m_statsChart->viewport()->update();
}

void GraphesTab::SpeedChanged(int position) {
    m_speedLabel->setText(T(GraphsTexts::VitesseFormat).arg(position));
    m_animationTimer->setInterval(AnimationStepper::Interval(position));
}

// --- read-outs ---

GapRunResult GraphesTab::ReadoutFor(int index) {
    GraphsState& g = m_session.Graphes();
    const ChartPointData& p = m_statsChart->Points()[static_cast<size_t>(index)];
    const int n = p.Label.toInt();
    g.ReadoutPointX = static_cast<int>(p.X) - 1;
    g.ReadoutPointY = static_cast<int>(p.Y) - 1;
    g.ReadoutStats = NumberGapStats(m_session.Draws().SortiesBase, n - 1, m_lowerDrawEdit->Value() - 1,
                                    m_upperDrawEdit->Value() - 1);
    return g.ReadoutStats;
}

void GraphesTab::StatsPointClicked(int index, const QPoint& pos) {
    GraphsState& g = m_session.Graphes();
    g.ChartReadoutEnabled = false;
    const ChartPointData p = m_statsChart->Points()[static_cast<size_t>(index)];
    const GapRunResult s = ReadoutFor(index);
    const bool wide = pos.y() < 0.1 * m_statsChart->height();
    const QString text = StatsBalloonText(p.Label.toInt(), s, wide);
    const ScaleFactors& e = m_session.Echelles();
    m_balloons->Show(pos.x() < m_statsChart->width() / 2, text, p.Color,
                     RoundHalfUp(12 * e.EchelleFonte * e.EchelleDialogue), m_statsChart->mapToGlobal(pos));
    // The read-outs wait a moment, so that the move that follows the click keeps the balloon.
    QTimer::singleShot(200, this, [this] { m_session.Graphes().ChartReadoutEnabled = true; });
}

void GraphesTab::StatsChartMouseMove(const QPoint& pos) {
    GraphsState& g = m_session.Graphes();
    if (!g.ChartReadoutEnabled) return;
    if (!m_leaveTimer->isActive()) m_leaveTimer->start();
    const int i = m_statsChart->PointAt(pos);
    m_statsChart->setToolTip(QString());
    if (i < 0) {
        m_statsChart->unsetCursor();
        if (m_crossCheck->isChecked()) {
            m_balloons->Hide();
            g.CrossHairShown = false;
            m_statsChart->SetCrossHair(false, g.ReadoutPointX, g.ReadoutPointY);
        }
        ShowStatus(T(GraphsTexts::ClicSurNumero));
        return;
    }
    const GapRunResult s = ReadoutFor(i);
    const int n = m_statsChart->Points()[static_cast<size_t>(i)].Label.toInt();
    if (m_crossCheck->isChecked()) {
        g.CrossHairShown = true;
        m_statsChart->SetCrossHair(true, g.ReadoutPointX, g.ReadoutPointY);
        ShowStatus(ReadoutStatus(n, s));
    } else {
        SetHint(m_statsChart, ReadoutHint(n, s));
        ShowStatus(ReadoutStatus(n, s));
    }
    m_statsChart->setCursor(ProgramCursors::Get(38));
}

// Every 250 ms while the mouse is about the chart: once it is more than 7 pixels out of it.
void GraphesTab::LeaveTimerTick() {
    // Hidden, the chart was left when it went out of sight; the balloons may now be the Pointage
    // chart's, which watches the mouse itself.
    if (!m_statsChart->isVisible()) {
        m_leaveTimer->stop();
        return;
    }
    if (!PointerLeftChart(m_statsChart->size(), m_statsChart->mapFromGlobal(QCursor::pos()))) return;
    LeaveStatsChart();
}

void GraphesTab::LeaveStatsChart() {
    m_leaveTimer->stop();
    m_balloons->Hide();
    GraphsState& g = m_session.Graphes();
    g.CrossHairShown = false;
    m_statsChart->SetCrossHair(false, g.ReadoutPointX, g.ReadoutPointY);
    m_statsChart->setToolTip(QString());
    m_statsChart->setStatusTip(QString());
    // Another tab's text, written since, stays.
    if (!m_status.isEmpty()) ShowStatus(QString());
    m_statsChart->unsetCursor();
}

void GraphesTab::ShowStatus(const QString& text) {
    m_status = text;
    emit StatusMessage(text);
}

// --- printing ---

void GraphesTab::PrintClicked() {
    const QString notPrinted = T(GraphsTexts::ImpressionImpossible);
    const PrintStatusSink status = [this](const QString& text) { emit PrintStatus(text); };
    if (!PrintServerAnswers(*m_services.Dialogs, notPrinted, status)) return;
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // Named before the dialog, which proposes the name for a file.
    printer->setDocName(T(GraphsTexts::DocumentName));
    auto* dialog = new PrintDialog(printer, this, *m_services.Dialogs, notPrinted, status);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, this, [printer] { delete printer; });
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this, printer] { PrintChart(*printer); });
    dialog->open();
}

bool GraphesTab::PrintChart(QPrinter& printer) {
    KenoChartView* chart = CurrentChart();
    if (!chart) return false;
    printer.setDocName(T(GraphsTexts::DocumentName));
    printer.setPageOrientation(QPageLayout::Landscape);
    return RunPrint(
        this, *m_services.Dialogs, T(GraphsTexts::ImpressionImpossible),
        [this](const QString& text) { emit PrintStatus(text); },
        [&] {
            PrintJob job(printer);
            if (job.Running()) {
                const QRectF page = printer.pageRect(QPrinter::DevicePixel);
                const QSizeF size = QSizeF(chart->viewport()->size()).scaled(page.size(), Qt::KeepAspectRatio);
                const QRectF target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
                                    size.height());
                chart->render(&job.Painter(),
                              QRectF(QPointF(0, 0), target.size()).translated(target.topLeft() - page.topLeft()),
                              chart->viewport()->rect());
            }
            return job.Finish();
        });
}
