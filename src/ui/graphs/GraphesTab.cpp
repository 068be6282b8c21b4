#include "graphs/GraphesTab.h"

#include "app/Scaling.h"
#include "app/StartupSequence.h"
#include "graphs/ChartBalloons.h"
#include "graphs/GraphsTexts.h"
#include "graphs/KenoChartView.h"
#include "graphs/PointagePage.h"
#include "graphs/StatsReadout.h"
#include "session/Session.h"
#include "widgets/BalloonWidget.h"
#include "widgets/ColorComboBox.h"
#include "widgets/Colors.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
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
    setObjectName(QStringLiteral("Keno5"));
    BuildControls();
    StyleChart1();
}

QString GraphesTab::Caption() { return T(GraphsTexts::Caption); }

void GraphesTab::BuildControls() {
    m_notebook1 = new QStackedWidget(this);
    m_notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* graphe1 = new QWidget(m_notebook1);
    graphe1->setObjectName(T(GraphsTexts::PageGraphe1));
    m_chart1 = new KenoChartView(graphe1);
    m_chart1->setObjectName(QStringLiteral("Chart1"));
    auto* g1 = new QVBoxLayout(graphe1);
    g1->setContentsMargins(0, 0, 0, 0);
    g1->addWidget(m_chart1);
    m_graphe2 = new QWidget(m_notebook1);
    m_graphe2->setObjectName(T(GraphsTexts::PageGraphe2));
    auto* g2 = new QVBoxLayout(m_graphe2);
    g2->setContentsMargins(0, 0, 0, 0);
    m_notebook1->addWidget(graphe1);
    m_notebook1->addWidget(m_graphe2);

    // The panel below the charts.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Notebook7"));
    m_comboGraphe = new QComboBox(panel);
    m_comboGraphe->setObjectName(QStringLiteral("ComboBoxGraphe"));
    m_comboGraphe->addItems({T(GraphsTexts::ChoixStatistiques), T(GraphsTexts::ChoixPointage)});
    m_check3D = new QCheckBox(T(GraphsTexts::Case3D), panel);
    m_check3D->setObjectName(QStringLiteral("CheckBox1"));
    SetHint(m_check3D, T(GraphsTexts::Case3DHint));
    m_depth = new QSlider(Qt::Horizontal, panel);
    m_depth->setObjectName(QStringLiteral("ScrollBar1"));
    m_depth->setRange(1, 50);
    m_depth->setValue(5);
    m_depth->setEnabled(false);
    SetHint(m_depth, T(GraphsTexts::ProfondeurHint));
    m_depthLabel = new QLabel(T(GraphsTexts::ProfondeurFormat).arg(5), panel);
    m_agrandir = new QPushButton(QStringLiteral("+"), panel);
    m_agrandir->setObjectName(QStringLiteral("BitBtn2"));
    SetHint(m_agrandir, T(GraphsTexts::AgrandirHint));
    m_reduire = new QPushButton(QStringLiteral("−"), panel);
    m_reduire->setObjectName(QStringLiteral("BitBtn3"));
    SetHint(m_reduire, T(GraphsTexts::ReduireHint));
    m_resetZoom = new QPushButton(QStringLiteral("1:1"), panel);
    m_resetZoom->setObjectName(QStringLiteral("ButtonResetZoom"));
    SetHint(m_resetZoom, T(GraphsTexts::AnnulerZoomHint));
    m_resetZoom->setEnabled(false);
    m_croix = new QCheckBox(QStringLiteral("+"), panel);
    m_croix->setObjectName(QStringLiteral("CheckBoxC"));
    m_croix->setChecked(true);
    SetHint(m_croix, T(GraphsTexts::CroixHint));
    m_imprimer = new QPushButton(T(GraphsTexts::Imprimer), panel);
    m_imprimer->setObjectName(QStringLiteral("BitBtn1"));
    SetHint(m_imprimer, T(GraphsTexts::ImprimerHint));
    m_triLabel = new QLabel(T(GraphsTexts::TriLabel), panel);
    m_triLabel->setObjectName(QStringLiteral("RxLabel8"));
    m_tri = new QComboBox(panel);
    m_tri->setObjectName(QStringLiteral("ComboBox2"));
    for (const char* t : GraphsTexts::Tris) m_tri->addItem(T(t));
    m_tri->setCurrentIndex(-1);
    m_animer = new QCheckBox(T(GraphsTexts::Animer), panel);
    m_animer->setObjectName(QStringLiteral("CheckBox2"));
    SetHint(m_animer, T(GraphsTexts::AnimerHint));
    m_vitesse = new QSlider(Qt::Horizontal, panel);
    m_vitesse->setObjectName(QStringLiteral("ScrollBar2"));
    m_vitesse->setRange(1, 20);
    m_vitesse->setValue(15);
    m_vitesse->setEnabled(false);
    SetHint(m_vitesse, T(GraphsTexts::VitesseHint));
    m_vitesseLabel = new QLabel(T(GraphsTexts::VitesseFormat).arg(15), panel);
    m_timer3 = new QTimer(this);
    m_leaveTimer = new QTimer(this);
    m_leaveTimer->setInterval(250);
    m_timer3->setInterval(AnimationStepper::Interval(15));

    // Notebook2: the controls of each chart.
    m_notebook2 = new QStackedWidget(panel);
    m_notebook2->setObjectName(QStringLiteral("Notebook2"));
    auto* stats = new QWidget(m_notebook2);
    stats->setObjectName(T(GraphsTexts::ChoixStatistiques));
    m_sup = new SpinEdit(stats);
    m_sup->setObjectName(QStringLiteral("RxSpinEditGraphe"));
    m_inf = new SpinEdit(stats);
    m_inf->setObjectName(QStringLiteral("RxSpinEditGraphe0"));
    for (SpinEdit* e : {m_sup, m_inf}) {
        e->SetRange(1, 100);
        e->setMaxLength(5);
        e->SetKeyGuard(true);
        e->SetSelectAllOnClick(true);
        SetHint(e, T(GraphsTexts::IntervalleHint));
    }
    m_sup->SetValue(100);
    m_inf->SetValue(1);
    const GraphsState& g = m_session.Graphes();
    m_colorNonSortis = new ColorComboBox(g.CouleurNonSortis, stats);
    m_colorNonSortis->setObjectName(QStringLiteral("ColorComboBox2"));
    SetHint(m_colorNonSortis, T(GraphsTexts::CouleurNonSortisHint));
    m_colorSortis = new ColorComboBox(g.CouleurSortis, stats);
    m_colorSortis->setObjectName(QStringLiteral("ColorComboBox3"));
    SetHint(m_colorSortis, T(GraphsTexts::CouleurSortisHint));
    m_etiquettes = new QCheckBox(T(GraphsTexts::Etiquettes), stats);
    m_etiquettes->setObjectName(QStringLiteral("CheckBox4"));
    m_etiquettes->setChecked(true);
    SetHint(m_etiquettes, T(GraphsTexts::EtiquettesHint));
    auto* sl = new QGridLayout(stats);
    sl->setContentsMargins(4, 2, 4, 2);
    sl->addWidget(new QLabel(T(GraphsTexts::TirageInf), stats), 0, 0);
    sl->addWidget(m_inf, 0, 1);
    sl->addWidget(new QLabel(T(GraphsTexts::TirageSup), stats), 1, 0);
    sl->addWidget(m_sup, 1, 1);
    sl->addWidget(m_colorNonSortis, 0, 2);
    sl->addWidget(m_colorSortis, 1, 2);
    sl->addWidget(m_etiquettes, 0, 3, 2, 1);
    sl->setColumnStretch(4, 1);
    m_pagePointage = new QWidget(m_notebook2);
    m_pagePointage->setObjectName(T(GraphsTexts::ChoixPointage));
    auto* pl = new QVBoxLayout(m_pagePointage);
    pl->setContentsMargins(0, 0, 0, 0);
    m_notebook2->addWidget(stats);
    m_notebook2->addWidget(m_pagePointage);

    auto* common = m_common = new QGridLayout;
    common->addWidget(m_comboGraphe, 0, 0, 1, 2);
    common->addWidget(m_check3D, 0, 2);
    common->addWidget(m_depth, 0, 3);
    common->addWidget(m_depthLabel, 0, 4);
    common->addWidget(m_agrandir, 1, 0);
    common->addWidget(m_reduire, 1, 1);
    common->addWidget(m_resetZoom, 1, 2);
    common->addWidget(m_croix, 1, 3);
    common->addWidget(m_imprimer, 1, 4);
    common->addWidget(m_triLabel, 0, 5);
    common->addWidget(m_tri, 0, 6);
    common->addWidget(m_animer, 1, 5);
    common->addWidget(m_vitesse, 1, 6);
    common->addWidget(m_vitesseLabel, 1, 7);
    auto* pr = new QHBoxLayout(panel);
    pr->setContentsMargins(4, 2, 4, 2);
    pr->addLayout(common);
    pr->addWidget(m_notebook2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_notebook1, 1);
    layout->addWidget(panel);

    m_balloons = new ChartBalloons(this);

    // At start the Pointage chart is chosen and only its controls show.
    m_comboGraphe->setCurrentIndex(1);
    m_notebook1->setCurrentIndex(1);
    m_notebook2->setCurrentIndex(1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_triLabel, m_tri, m_animer, m_vitesse, m_vitesseLabel})
        w->setVisible(false);

    connect(m_comboGraphe, &QComboBox::currentIndexChanged, this, &GraphesTab::ComboBoxGrapheChange);
    connect(m_check3D, &QCheckBox::toggled, this, &GraphesTab::CheckBox1Click);
    connect(m_depth, &QSlider::valueChanged, this, &GraphesTab::ScrollBar1Change);
    connect(m_agrandir, &QPushButton::clicked, this, &GraphesTab::BitBtn2Click);
    connect(m_reduire, &QPushButton::clicked, this, &GraphesTab::BitBtn3Click);
    connect(m_resetZoom, &QPushButton::clicked, this, &GraphesTab::ButtonResetZoomClick);
    connect(m_imprimer, &QPushButton::clicked, this, &GraphesTab::BitBtn1Click);
    connect(m_colorNonSortis, &ColorComboBox::ColorChanged, this, &GraphesTab::ColorComboBox2Change);
    connect(m_colorSortis, &ColorComboBox::ColorChanged, this, &GraphesTab::ColorComboBox3Change);
    connect(m_sup, &SpinEdit::Changed, this, &GraphesTab::RxSpinEditGrapheChange);
    connect(m_inf, &SpinEdit::Changed, this, &GraphesTab::RxSpinEditGraphe0Change);
    connect(m_tri, &QComboBox::currentIndexChanged, this, &GraphesTab::ComboBox2Change);
    connect(m_etiquettes, &QCheckBox::toggled, this, &GraphesTab::CheckBox4Click);
    connect(m_animer, &QCheckBox::toggled, this, &GraphesTab::CheckBox2Click);
    connect(m_vitesse, &QSlider::valueChanged, this, &GraphesTab::ScrollBar2Change);
    connect(m_timer3, &QTimer::timeout, this, &GraphesTab::Timer3Timer);
    connect(m_leaveTimer, &QTimer::timeout, this, &GraphesTab::LeaveTimerTimer);
    ConnectChart(m_chart1);
    connect(m_chart1, &KenoChartView::DoubleClicked, this, &GraphesTab::Chart1DblClick);
    connect(m_chart1, &KenoChartView::PointClicked, this, [this](int i, const QPoint& pos, Qt::MouseButton b) {
        if (b == Qt::LeftButton) Chart1ClickSeries(i, pos);
    });
    connect(m_chart1, &KenoChartView::MouseMoved, this, &GraphesTab::Chart1MouseMove);
    // No read-out while a button is down: a zoom rectangle or a scroll is being drawn.
    connect(m_chart1, &KenoChartView::MousePressed, this, [this](bool) { m_session.Graphes().ChartReadoutEnabled = false; });
    connect(m_chart1, &KenoChartView::MouseReleased, this, [this] { m_session.Graphes().ChartReadoutEnabled = true; });
}

void GraphesTab::StyleChart1() {
    QChart* c = m_chart1->chart();
    c->setBackgroundBrush(FromBgr(6974005));
    c->setPlotAreaBackgroundBrush(FromBgr(4868682));
    c->setPlotAreaBackgroundVisible(true);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(13);
    title.setBold(true);
    c->setTitleFont(title);
    c->setTitleBrush(Qt::yellow);
    c->setTitle(T(GraphsTexts::TitreBase));
    QValueAxis* x = m_chart1->AxisX();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    x->setLabelsFont(small);
    x->setLabelsColor(Qt::white);
    x->setTitleText(T(GraphsTexts::AxeNumeros));
    x->setTitleBrush(Qt::green);
    QValueAxis* y = m_chart1->AxisY();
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
    m_chart1->Series()->setName(T(GraphsTexts::ChoixStatistiques));
    m_chart1->Series()->setColor(FromBgr(m_session.Graphes().CouleurNonSortis));
    m_chart1->SetHomeRanges(kNumberAxis, std::nullopt);
    m_chart1->SetOwnBottomLabels(true);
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
        const QSignalBlocker blockSup(m_sup);
        const QSignalBlocker blockInf(m_inf);
        m_sup->SetRange(1, last);
        m_inf->SetRange(1, last);
        m_sup->SetValue(last);
        m_inf->SetValue(1);
        const QSignalBlocker blockTri(m_tri);
        m_tri->setCurrentIndex(1);
    });
}

void GraphesTab::SetPointagePage(QWidget* page) {
    m_graphe2->layout()->addWidget(page);
    if (auto* chart = page->findChild<KenoChartView*>()) ConnectChart(chart);
    if (auto* pointage = qobject_cast<PointagePage*>(page)) {
        pointage->SetBalloons(*m_balloons);
        pointage->SetCrossOption(*m_croix);
        // Its modes on the panel of both charts (disabled while the statistics chart shows), its
        // other controls on its page of the panel.
        m_pointageModes = pointage->ModesPanel();
        m_common->addWidget(m_pointageModes, 2, 0, 1, 8, Qt::AlignLeft);
        m_pointageModes->setEnabled(m_notebook1->currentIndex() == 1);
        SetPointagePanel(pointage->ControlsPanel());
        connect(this, &GraphesTab::ChartSwitched, pointage, [this, pointage](int index) {
            if (index == 1) pointage->ChartChosen(isVisible());
        });
    }
}

BalloonWidget* GraphesTab::Balloon1() const { return m_balloons->Balloon1(); }
BalloonWidget* GraphesTab::Balloon2() const { return m_balloons->Balloon2(); }

void GraphesTab::SetPointagePanel(QWidget* panel) { m_pagePointage->layout()->addWidget(panel); }

KenoChartView* GraphesTab::CurrentChart() const {
    QWidget* page = m_notebook1->currentWidget();
    if (page == m_chart1->parentWidget()) return m_chart1;
    return page ? page->findChild<KenoChartView*>() : nullptr;
}

void GraphesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Showing the tab on the statistics chart fills it again with the chosen sort.
    if (m_notebook1->currentIndex() == 0 && !m_animation.Running()) RxSpinEditGrapheChange();
}

// --- frame ---

void GraphesTab::ComboBoxGrapheChange(int index) {
    if (index < 0 || index == m_notebook1->currentIndex()) return;
    // The zoom state of the chart left is kept before the other one shows (and may refresh).
    const bool stats = index == 0;
    if (stats) m_pointageZoomed = m_resetZoom->isEnabled();
    else m_statsZoomed = m_resetZoom->isEnabled();
    emit ChartSwitched(index);
    m_notebook1->setCurrentIndex(index);
    m_notebook2->setCurrentIndex(index);
    for (QWidget* w : std::initializer_list<QWidget*>{m_triLabel, m_tri, m_animer, m_vitesse, m_vitesseLabel})
        w->setVisible(stats);
    if (m_pointageModes) m_pointageModes->setEnabled(!stats);
    if (stats) {
        SyncChart3D(m_statsZoomed);
        RxSpinEditGrapheChange();
        FitChartPoints();
    } else {
        SyncChart3D(m_pointageZoomed);
    }
}

void GraphesTab::SyncChart3D(bool zoomed) {
    KenoChartView* chart = CurrentChart();
    if (chart && chart->View3D()) {
        if (!m_check3D->isChecked()) m_check3D->setChecked(true);
        m_depth->setValue(chart->Chart3DPercent());
    } else if (m_check3D->isChecked()) {
        m_check3D->setChecked(false);
        m_depth->setEnabled(false);
    }
    m_resetZoom->setEnabled(zoomed);
}

void GraphesTab::CheckBox1Click(bool checked) {
    KenoChartView* chart = CurrentChart();
    if (chart) chart->SetView3D(checked);
    m_depth->setEnabled(checked);
    if (checked && chart) m_depth->setValue(chart->Chart3DPercent());
    FitChartPoints();
}

void GraphesTab::ScrollBar1Change(int position) {
    m_depthLabel->setText(T(GraphsTexts::ProfondeurFormat).arg(position));
    if (KenoChartView* chart = CurrentChart()) chart->SetChart3DPercent(position);
}

void GraphesTab::BitBtn2Click() {
    if (KenoChartView* chart = CurrentChart()) chart->ZoomPercent(120);
    m_resetZoom->setEnabled(true);
}

void GraphesTab::BitBtn3Click() {
    KenoChartView* chart = CurrentChart();
    if (!chart) return;
    if (AllDataShown(chart->Bottom(), chart->Left(), chart->Extent(), chart != m_chart1)) return;
    chart->ZoomPercent(80);
}

void GraphesTab::ButtonResetZoomClick() {
    if (KenoChartView* chart = CurrentChart()) chart->UndoZoom();
}

void GraphesTab::Chart1DblClick() {
    if (m_resetZoom->isEnabled()) m_chart1->UndoZoom();
}

void GraphesTab::HideBalloonsUnlessCross() {
    if (m_croix->isChecked()) return;
    m_balloons->Hide();
}

bool GraphesTab::KeepZoomStateOfHidden(KenoChartView* chart, bool zoomed) {
    (chart == m_chart1 ? m_statsZoomed : m_pointageZoomed) = zoomed;
    return chart != CurrentChart();
}

void GraphesTab::ChartUndoZoom(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, false)) return;
    m_resetZoom->setEnabled(false);
    FitChartPoints();
    HideBalloonsUnlessCross();
}

void GraphesTab::ChartZoom(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, true)) return;
    m_resetZoom->setEnabled(true);
    HideBalloonsUnlessCross();
    if (ZoomPastData(chart->Bottom(), chart->Left(), chart->Extent())) chart->UndoZoom();
    else FitChartPoints();
}

void GraphesTab::ChartScroll(KenoChartView* chart) {
    if (KeepZoomStateOfHidden(chart, true)) return;
    m_resetZoom->setEnabled(true);
    HideBalloonsUnlessCross();
}

void GraphesTab::FitChartPoints() {
    if (KenoChartView* chart = CurrentChart()) chart->FitPoints(chart == m_chart1, m_session.Echelles().EchelleDialogue);
}

void GraphesTab::ColorComboBox2Change(uint32_t color) {
    m_session.Graphes().CouleurNonSortis = color;
    m_chart1->Series()->setColor(FromBgr(color));
    FillNumberSeries(m_inf->Value() - 1, m_sup->Value() - 1);
}

void GraphesTab::ColorComboBox3Change(uint32_t color) {
    m_session.Graphes().CouleurSortis = color;
    FillNumberSeries(m_inf->Value() - 1, m_sup->Value() - 1);
}

// --- statistics chart ---

void GraphesTab::FillNumberSeries(int lowerRow, int upperRow) {
    const DrawData& d = m_session.Draws();
    if (lowerRow < 0 || upperRow < lowerRow || upperRow >= d.NbTirages()) return;
    m_rows = FillNumberStats(d.SortiesBase, lowerRow, upperRow);
    const int item = m_tri->currentIndex();
    if (item >= 1 && item <= 5) SortNumberStats(m_rows, 0, 69, item);
    ShowPoints();
}

void GraphesTab::ShowPoints() {
    const GraphsState& g = m_session.Graphes();
    const std::vector<StatsPoint> pts =
        StatsSeries(m_rows, m_session.Draws().DrawTable, m_sup->Value() - 1, g.CouleurSortis, g.CouleurNonSortis);
    std::vector<ChartPointData> data;
    data.reserve(pts.size());
    for (const StatsPoint& p : pts) data.push_back({double(p.X), double(p.Y), FromBgr(p.Couleur), QString::number(p.Numero), p.Sorti});
    m_chart1->SetPoints(std::move(data));
}

void GraphesTab::SetTitle(int l, int u) {
    const DrawTable& t = m_session.Draws().DrawTable;
    m_chart1->chart()->setTitle(StatsChartTitle(t, l, u, t.Count()));
}

void GraphesTab::RxSpinEditGrapheChange() {
    const QString text = m_sup->text();
    const std::optional<int> u = ReadIntervalText(text, m_sup->Maximum());
    if (!u) return;
    if (m_inf->Value() > *u) m_inf->SetValue(*u);
    if (text != QString::number(*u)) {
        m_sup->setText(QString::number(*u));  // runs this handler again, which fills
        return;
    }
    SetTitle(m_inf->Value(), *u);
    FillNumberSeries(m_inf->Value() - 1, *u - 1);
}

void GraphesTab::RxSpinEditGraphe0Change() {
    const QString text = m_inf->text();
    const std::optional<int> l = ReadIntervalText(text, m_inf->Maximum());
    if (!l) return;
    if (*l > m_sup->Value()) m_sup->SetValue(*l);
    if (text != QString::number(*l)) {
        m_inf->setText(QString::number(*l));
        return;
    }
    SetTitle(*l, m_sup->Value());
    FillNumberSeries(*l - 1, m_sup->Value() - 1);
}

void GraphesTab::ComboBox2Change(int item) {
    // The rows are sorted again; the statistics are not computed again.
    if (item < 0 || item > 5) return;
    SortNumberStats(m_rows, 0, 69, item);
    ShowPoints();
}

void GraphesTab::CheckBox4Click(bool checked) { m_chart1->SetMarksVisible(checked); }

void GraphesTab::CheckBox2Click(bool checked) {
    if (checked) {
        const int first = m_animation.Start(m_inf->Value(), m_sup->Value());
        m_sup->SetValue(first);
        for (QWidget* w : std::initializer_list<QWidget*>{m_inf, m_sup, m_comboGraphe}) w->setEnabled(false);
        m_vitesse->setEnabled(true);
        m_session.Graphes().ChartReadoutEnabled = false;
        m_timer3->start();
        return;
    }
    m_timer3->stop();
    m_session.Graphes().ChartReadoutEnabled = true;
    m_vitesse->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_inf, m_sup, m_comboGraphe}) w->setEnabled(true);
    if (m_animation.Running()) m_sup->SetValue(m_animation.Stop());
}

void GraphesTab::Timer3Timer() {
    // The animation waits while the tab or its statistics page is hidden.
    if (!isVisible() || m_notebook1->currentIndex() != 0) return;
    AnimateStep();
}

void GraphesTab::AnimateStep() {
    const std::optional<int> next = m_animation.Tick(m_sup->Value());
    if (!next) {
        m_animer->setChecked(false);
        return;
    }
    m_sup->SetValue(*next);
    m_chart1->viewport()->update();
}

void GraphesTab::ScrollBar2Change(int position) {
    m_vitesseLabel->setText(T(GraphsTexts::VitesseFormat).arg(position));
    m_timer3->setInterval(AnimationStepper::Interval(position));
}

// --- read-outs ---

GapRunResult GraphesTab::ReadoutFor(int index) {
    GraphsState& g = m_session.Graphes();
    const ChartPointData& p = m_chart1->Points()[static_cast<size_t>(index)];
    const int n = p.Label.toInt();
    g.ReadoutPointX = static_cast<int>(p.X) - 1;
    g.ReadoutPointY = static_cast<int>(p.Y) - 1;
    g.ReadoutStats = NumberGapStats(m_session.Draws().SortiesBase, n - 1, m_inf->Value() - 1, m_sup->Value() - 1);
    return g.ReadoutStats;
}

void GraphesTab::Chart1ClickSeries(int index, const QPoint& pos) {
    GraphsState& g = m_session.Graphes();
    g.ChartReadoutEnabled = false;
    const ChartPointData p = m_chart1->Points()[static_cast<size_t>(index)];
    const GapRunResult s = ReadoutFor(index);
    const bool wide = pos.y() < 0.1 * m_chart1->height();
    const QString text = StatsBalloonText(p.Label.toInt(), s, wide);
    const ScaleFactors& e = m_session.Echelles();
    m_balloons->Show(pos.x() < m_chart1->width() / 2, text, p.Color, RoundHalfUp(12 * e.EchelleFonte * e.EchelleDialogue),
                     m_chart1->mapToGlobal(pos));
    // The read-outs wait a moment, so that the move that follows the click keeps the balloon.
    QTimer::singleShot(200, this, [this] { m_session.Graphes().ChartReadoutEnabled = true; });
}

void GraphesTab::Chart1MouseMove(const QPoint& pos) {
    GraphsState& g = m_session.Graphes();
    if (!g.ChartReadoutEnabled) return;
    if (!m_leaveTimer->isActive()) m_leaveTimer->start();
    const int i = m_chart1->PointAt(pos);
    m_chart1->setToolTip(QString());
    if (i < 0) {
        m_chart1->unsetCursor();
        if (m_croix->isChecked()) {
            m_balloons->Hide();
            g.CrossHairShown = false;
            m_chart1->SetCrossHair(false, g.ReadoutPointX, g.ReadoutPointY);
        }
        ShowStatus(T(GraphsTexts::ClicSurNumero));
        return;
    }
    const GapRunResult s = ReadoutFor(i);
    const int n = m_chart1->Points()[static_cast<size_t>(i)].Label.toInt();
    if (m_croix->isChecked()) {
        g.CrossHairShown = true;
        m_chart1->SetCrossHair(true, g.ReadoutPointX, g.ReadoutPointY);
        ShowStatus(ReadoutStatus(n, s));
    } else {
        SetHint(m_chart1, ReadoutHint(n, s));
        ShowStatus(ReadoutStatus(n, s));
    }
    m_chart1->setCursor(ProgramCursors::Get(38));
}

// Every 250 ms while the mouse is about the chart: once it is more than 7 pixels out of it.
void GraphesTab::LeaveTimerTimer() {
    // The Pointage chart in front watches the mouse itself.
    if (!m_chart1->isVisible()) {
        m_leaveTimer->stop();
        return;
    }
    if (!PointerLeftChart(m_chart1->size(), m_chart1->mapFromGlobal(QCursor::pos()))) return;
    m_balloons->Hide();
    GraphsState& g = m_session.Graphes();
    g.CrossHairShown = false;
    m_chart1->SetCrossHair(false, g.ReadoutPointX, g.ReadoutPointY);
    ShowStatus(QString());
    m_chart1->unsetCursor();
    m_leaveTimer->stop();
}

void GraphesTab::ShowStatus(const QString& text) {
    m_status = text;
    emit StatusMessage(text);
}

// --- printing ---

void GraphesTab::BitBtn1Click() {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, this, [printer] { delete printer; });
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this, printer] {
        if (!PrintChart(*printer)) ShowStatus(T(GraphsTexts::ImpressionEchec));
    });
    dialog->open();
}

bool GraphesTab::PrintChart(QPrinter& printer) {
    KenoChartView* chart = CurrentChart();
    if (!chart) return false;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF size = QSizeF(chart->viewport()->size()).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(), size.height());
    chart->render(&painter, QRectF(QPointF(0, 0), target.size()).translated(target.topLeft() - page.topLeft()),
                  chart->viewport()->rect());
    return painter.end();
}
