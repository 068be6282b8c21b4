#include "graphs/PointagePage.h"

#include "app/FontSizes.h"
#include "app/HintText.h"
#include "app/Scaling.h"
#include "draws/BoardModel.h"
#include "graphs/ChartBalloons.h"
#include "graphs/PointagePageNames.h"
#include "graphs/PointageTexts.h"
#include "history/BoardHistory.h"
#include "session/Session.h"
#include "widgets/CompactButton.h"
#include "widgets/ColorComboBox.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "widgets/SpinEdit.h"
#include "app/Services.h"

#include <QCheckBox>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

QPushButton* Button(const QString& caption, const char* name, const char* hint, QWidget* parent) {
    auto* b = new CompactButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    SetHint(b, T(hint));
    b->setAutoDefault(false);
    return b;
}

SpinEdit* Spin(const char* name, const char* hint, int maxLength, QWidget* parent) {
    auto* s = new SpinEdit(parent);
    s->setObjectName(QLatin1String(name));
    SetHint(s, T(hint));
    s->setMaxLength(maxLength);
    s->SetKeyGuard(true);
    s->SetSelectAllOnClick(true);
    return s;
}

// Writes back a typed value brought into the edit's range, without running its handler again.
void WriteBackClamped(SpinEdit* spin) {
    const QSignalBlocker block(spin);
    spin->SetValue(spin->Value());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The chart.

PointageChartView::PointageChartView(PointagePage& page, QWidget* parent) : KenoChartView(parent), m_page(page) {
    setObjectName(QLatin1String(PointagePageNames::Chart));
    QChart* c = chart();
    c->setMargins(QMargins(0, 3, 2, 2));
    c->setBackgroundRoundness(0);
    QScatterSeries* series = Series();
    series->setName(QStringLiteral("Point"));
    series->setObjectName(QLatin1String(PointagePageNames::Series));
    series->setColor(FromBgr(16766378));
    // The axes' lines and the row ticks are painted by the view along the plot area it sets:
    // the chart lays its own axes out for a plot area of its own choosing.
    for (QValueAxis* a : {AxisX(), AxisY()}) {
        a->setLabelsVisible(false);
        a->setGridLineVisible(false);
        a->setMinorTickCount(0);
        a->setLineVisible(false);
    }
    AxisX()->setTickType(QValueAxis::TicksFixed);
    AxisY()->setReverse(true);
    // The row axis's title is written with the labels, by the overlay: the axis would squeeze it
    // into the room its hidden labels leave.
    AxisY()->setTitleText(T(PointageTexts::ChartTitle));
    AxisY()->setTitleVisible(false);
    // The chart's own grounds follow its automatic layout, not the plot area set by Layout: the
    // view paints them (drawBackground).
    c->setBackgroundVisible(false);
    c->setPlotAreaBackgroundVisible(false);
    setBackgroundBrush(FromBgr(PointageColors::Fond));
    setRenderHint(QPainter::Antialiasing, false);
    setCursor(Qt::ArrowCursor);
    SetHomeRanges({0.67, 70.33}, AxisRange{0.67, 1.33});
}

void PointageChartView::drawBackground(QPainter* painter, const QRectF& rect) {
    KenoChartView::drawBackground(painter, rect);
    const QRectF plot = chart()->plotArea();
    painter->fillRect(plot, FromBgr(4868682));
    // Under the points: the two axes on the plot's left and bottom edges, a tick of 2 before
    // each row shown.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QColor(0, 255, 255), 1));
    painter->drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    painter->drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    const CountWindow& w = m_page.m_counts.Window;
    if (!m_page.m_fill.Points.empty())
        for (int r = w.RFirst; r <= w.RLast; ++r) {
            const double y = chart()->mapToPosition(QPointF(w.NFirst, r), Series()).y();
            if (y >= plot.top() && y <= plot.bottom())
                painter->drawLine(QPointF(plot.left() - 2, y), QPointF(plot.left(), y));
        }
    painter->restore();
}

QPoint PointageChartView::PixelOf(double number, double row) const {
    return mapFromScene(chart()->mapToPosition(QPointF(number, row), Series()));
}

QPointF PointageChartView::ValueAt(const QPoint& pixel) const {
    return chart()->mapToValue(mapToScene(pixel), Series());
}

QRect PointageChartView::Plot() const { return mapFromScene(chart()->plotArea()).boundingRect(); }

QRect PointageChartView::NumberBand() const {
    const QRect p = Plot();
    return QRect(p.left(), p.bottom() + 1, p.width(), height() - p.bottom() - 8);
}
QRect PointageChartView::CountBand() const {
    const QRect p = Plot();
    return QRect(p.left(), 8, p.width(), std::max(1, p.top() - 8));
}
QRect PointageChartView::RowLabelBand() const {
    const QRect p = Plot();
    return QRect(8, p.top(), std::max(1, p.left() - 8), p.height());
}
QRect PointageChartView::RowCountBand() const {
    const QRect p = Plot();
    return QRect(p.right() + 1, p.top(), std::max(1, width() - p.right() - 8), p.height());
}

// Room for the row labels on the left, the counts above, the numbers and their labels under the
// plot and the row counts on the right.
void PointageChartView::Layout(int rowDigits) {
    m_rowDigits = rowDigits;
    const QFontMetrics fm(font(), this);
    const int line = fm.height() + 4;
    const int left = 14 + fm.horizontalAdvance(QLatin1Char('7')) * (rowDigits + 1) + fm.height();
    const int right = fm.horizontalAdvance(QStringLiteral("777")) + 10;
    chart()->setPlotArea(QRectF(left, line + 8, std::max(10, width() - left - right), std::max(10, height() - 4 * line - 20)));
}

void PointageChartView::resizeEvent(QResizeEvent* e) {
    KenoChartView::resizeEvent(e);
    Layout(m_rowDigits);
    m_page.ApplyCountFrame();
}

// The count frame follows every change of the window of numbers and rows shown.
void PointageChartView::ViewChanged() { m_page.ApplyCountFrame(); }

void PointageChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    // The points' 3D, their marks, then the labels and the count frame.
    KenoChartView::drawForeground(painter, rect);
    const PointagePage& pg = m_page;
    const CountFrame& f = pg.m_counts;
    const CountWindow& w = f.Window;
    const QRectF plot = chart()->plotArea();
    const ScaleFactors& sc = pg.m_session.Echelles();
    auto size = [&](double s) { return std::max(6, ChartTextPixels(s, sc)); };
    auto pos = [&](double n, double r) { return chart()->mapToPosition(QPointF(n, r), Series()); };
    painter->save();

    // Cross-hair.
    if (pg.m_crossCheck->isChecked() && pg.m_crossHair) {
        painter->setPen(QPen(FromBgr(PointageColors::Jaune), 1, Qt::DotLine));
        if (pg.m_readoutPoint.x() != -1) {
            const double x = pos(pg.m_readoutPoint.x() + 1, w.RFirst).x();
            painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        if (pg.m_readoutPoint.y() != -1) {
            const double y = pos(w.NFirst, pg.m_readoutPoint.y() + 1).y();
            painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }

    // The row axis's title, on its side along the left edge.
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(13);
    const QFontMetrics tm(tf, painter->device());
    painter->save();
    painter->setFont(tf);
    painter->setPen(QColor(0, 255, 0));
    painter->translate(2, plot.center().y());
    painter->rotate(-90);
    const QString title = AxisY()->titleText();
    painter->drawText(QRectF(-tm.horizontalAdvance(title) / 2.0 - 2, 0, tm.horizontalAdvance(title) + 4, tm.height()),
                      Qt::AlignCenter, title);
    painter->restore();

    if (pg.m_fill.Points.empty() && f.Numbers.empty()) {
        painter->restore();
        return;
    }

    // Row labels.
    QFont rowFont(QStringLiteral("Arial"));
    rowFont.setBold(true);
    rowFont.setPixelSize(size(f.RowLabelSize));
    painter->setFont(rowFont);
    QFontMetrics rm(rowFont, painter->device());
    painter->setPen(QColor(0, 255, 255));
    const std::vector<int>* listing = pg.ListingMode() ? &pg.m_listing : nullptr;
    if (!pg.m_fill.Points.empty())
        for (int r = w.RFirst; r <= w.RLast; ++r) {
            const double y = pos(w.NFirst, r).y();
            painter->drawText(QRectF(0, y - rm.height() / 2.0, plot.left() - 4, rm.height()), Qt::AlignRight | Qt::AlignVCenter,
                              RowAxisLabel(r, listing));
        }

    // Headings.
    QFont small(QStringLiteral("Calibri"));
    small.setPixelSize(size(7));
    painter->setFont(small);
    QFontMetrics sm(small, painter->device());
    painter->setPen(FromBgr(PointageColors::VertClair));
    const QString no = T(PointageTexts::No), fo = T(PointageTexts::Fo);
    painter->drawText(QPointF(plot.left() - sm.horizontalAdvance(no) - 2, plot.bottom() + 2 + sm.ascent()), no);
    painter->drawText(QPointF(plot.left() - sm.horizontalAdvance(fo) - 2, plot.top() - 2 - sm.descent()), fo);

    auto box = [&](const CountBox& b, const QRectF& r, const QFontMetrics& m) {
        painter->setBrush(FromBgr(b.Brush));
        painter->setPen(QPen(FromBgr(b.Frame), 1));
        painter->drawRect(r);
        painter->setPen(FromBgr(b.Pen));
        painter->drawText(r, Qt::AlignCenter, b.Text);
        (void)m;
    };

    // Row counts and the total.
    painter->setFont(rowFont);
    const double xr = plot.right() + rm.horizontalAdvance(QLatin1Char('7')) / 2 + 1;
    for (int j = 0; j < static_cast<int>(f.Rows.size()) && !pg.m_fill.Points.empty(); ++j) {
        const double y = pos(w.NFirst, w.RFirst + j).y() - rm.height() / 2.0;
        box(f.Rows[static_cast<size_t>(j)], QRectF(xr - 2, y - 1, rm.horizontalAdvance(f.Rows[static_cast<size_t>(j)].Text) + 4, rm.height() + 2), rm);
    }
    box(f.Total, QRectF(xr - 2, plot.bottom() + 1, rm.horizontalAdvance(f.Total.Text) + 4, rm.height() + 2), rm);

    // Numbers, their counts above the plot and their axis labels.
    QFont nf(QStringLiteral("Calibri"));
    nf.setPixelSize(size(9));
    painter->setFont(nf);
    QFontMetrics nm(nf, painter->device());
    const int w99 = nm.horizontalAdvance(QStringLiteral("99"));
    for (int n = w.NFirst; n <= w.NLast; ++n) {
        const size_t i = static_cast<size_t>(n - w.NFirst);
        if (i >= f.Numbers.size()) break;
        const double x = pos(n, w.RFirst).x() - w99 / 2.0;
        box(f.Numbers[i], QRectF(x - 2, plot.bottom() + 1, w99 + 4, nm.height() + 2), nm);
        box(f.Counts[i], QRectF(x - 2, plot.top() - nm.height() - 3, w99 + 4, nm.height() + 2), nm);
    }
    QFont lf(QStringLiteral("Small Fonts"));
    lf.setPixelSize(std::max(7, size(5)));
    painter->setFont(lf);
    painter->setPen(Qt::white);
    const double ly = plot.bottom() + nm.height() + 5;
    for (int n = w.NFirst; n <= w.NLast; ++n) {
        const double x = pos(n, w.RFirst).x();
        painter->drawText(QRectF(x - 20, ly, 40, QFontMetrics(lf, painter->device()).height()),
                          Qt::AlignHCenter | Qt::AlignTop, NumberAxisLabel(n, pg.m_fill.Drawn));
    }
    painter->restore();
}

void PointageChartView::leaveEvent(QEvent* e) {
    KenoChartView::leaveEvent(e);
    if (!m_page.m_leaveTimer->isActive()) m_page.m_leaveTimer->start();
}

// ---------------------------------------------------------------------------------------------
// The page.

PointagePage::PointagePage(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    static const NoPointageHistory noHistory;
    m_history = &noHistory;
    setObjectName(QLatin1String(PointagePageNames::Page));
    Build();
    SyncDrawCount();
    UpdateRule();
}

// The last draw is the upper draw until the chart is first shown: 30 draws a range, the last
// range. The draws may be loaded after the page is made.
void PointagePage::SyncDrawCount() {
    const int M = std::max(1, m_session.Draws().NbTirages());
    if (m_syncedCount == M) return;
    m_syncedCount = M;
    m_upperDrawEdit->SetRange(1, M);
    m_upperDrawEdit->SetValue(M);
    UpperDrawChange();
    m_tirageEnRelief = M;
}

// A window closed with the page still shown hides the chart while the page is half gone.
PointagePage::~PointagePage() {
    if (m_chart) disconnect(m_chart, &KenoChartView::Hidden, this, nullptr);
}

void PointagePage::Build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_chart = new PointageChartView(*this, this);
    layout->addWidget(m_chart, 1);
    connect(m_chart, &KenoChartView::MouseMoved, this, &PointagePage::ChartMouseMove);
    // No read-out while a button is down: a zoom rectangle or a scroll is being drawn.
    connect(m_chart, &KenoChartView::MousePressed, this, [this](bool) { m_readoutEnabled = false; });
    connect(m_chart, &KenoChartView::MouseReleased, this, [this] { m_readoutEnabled = true; });
    connect(m_chart, &KenoChartView::Clicked, this, &PointagePage::ChartClick);

    // The controls: the modes H, R and G, which the frame puts on its panel beside the controls
    // of both charts, and the rest, on the frame's page of this chart.
    m_modes = new QWidget(this);
    m_modes->setObjectName(QLatin1String(PointagePageNames::Modes));
    m_controls = new QWidget(this);
    m_controls->setObjectName(QLatin1String(PointagePageNames::Controls));
    auto* grid = new QGridLayout(m_controls);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_modes);
    bottom->addWidget(m_controls, 1);
    layout->addLayout(bottom);
    auto check = [this](const char* name, const char* hint, const QString& caption = {}) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        SetHint(c, T(hint));
        return c;
    };
    auto label = [this](const char* caption, const char* name) {
        auto* l = new QLabel(T(caption), this);
        l->setObjectName(QLatin1String(name));
        l->installEventFilter(this);
        return l;
    };
    m_historySyncLabel = label(PointageTexts::CaptionHistorySync, PointagePageNames::HistorySyncLabel);
    m_historySyncCheck = check(PointagePageNames::HistorySyncCheck, PointageTexts::HintHistorySync);
    m_boardSyncLabel = label(PointageTexts::CaptionBoardSync, PointagePageNames::BoardSyncLabel);
    m_boardSyncCheck = check(PointagePageNames::BoardSyncCheck, PointageTexts::HintBoardSync);
    m_boardSyncCheck->setChecked(true);
    m_selectionColourLabel = label(PointageTexts::CaptionSelectionColour, PointagePageNames::SelectionColourLabel);
    m_selectionColourCheck = check(PointagePageNames::SelectionColourCheck, PointageTexts::HintSelectionColour);
    m_selectionColourCheck->setChecked(true);
    m_marksCheck = check(PointagePageNames::MarksCheck, PointageTexts::HintMarks, T(PointageTexts::CaptionEtiquettes));
    m_marksCheck->setChecked(true);
    m_crossLabel = label(PointageTexts::CaptionCross, PointagePageNames::CrossLabel);
    m_crossCheck = check(PointagePageNames::CrossCheck, PointageTexts::HintCross);
    m_crossCheck->setChecked(true);
    auto* modes = new QHBoxLayout(m_modes);
    modes->setContentsMargins(0, 0, 0, 0);
    for (QWidget* wdg :
         std::initializer_list<QWidget*>{m_historySyncLabel, m_historySyncCheck, m_boardSyncLabel, m_boardSyncCheck,
                                         m_selectionColourLabel, m_selectionColourCheck})
        modes->addWidget(wdg);
    auto* marks = new QHBoxLayout;
    for (QWidget* wdg : std::initializer_list<QWidget*>{m_crossLabel, m_crossCheck, m_marksCheck})
        marks->addWidget(wdg);
    marks->addStretch(1);
    grid->addLayout(marks, 0, 0);

    auto* pages = new QHBoxLayout;
    m_pointsPerPageSlider = new QSlider(Qt::Horizontal, this);
    m_pointsPerPageSlider->setObjectName(QLatin1String(PointagePageNames::PointsPerPageSlider));
    SetHint(m_pointsPerPageSlider, T(PointageTexts::HintPointsPerPage));
    m_pointsPerPageSlider->setRange(1, 70);
    m_pointsPerPageSlider->setPageStep(5);
    m_pointsPerPageSlider->setValue(70);
    m_pointsPerPageLabel = new QLabel(T(PointageTexts::PointsPerPageFormat).arg(70), this);
    m_pointsPerPageLabel->setObjectName(QLatin1String(PointagePageNames::PointsPerPageValueLabel));
    m_numberPageEdit = Spin(PointagePageNames::NumberPageEdit, PointageTexts::HintNumberPage, 2, this);
    SetHint(m_numberPageEdit, T(PointageTexts::HintNumberPage) + QLatin1Char('1'));
    m_numberPageEdit->SetRange(1, 1);
    m_numberPageEdit->SetValue(1);
    m_previousPageButton =
        Button(QStringLiteral("<"), PointagePageNames::PreviousPageButton, PointageTexts::HintPrevious, this);
    m_nextPageButton = Button(QStringLiteral(">"), PointagePageNames::NextPageButton, PointageTexts::HintNext, this);
    m_firstPageButton =
        Button(QStringLiteral("|<"), PointagePageNames::FirstPageButton, PointageTexts::HintFirstPage, this);
    m_lastPageButton =
        Button(QStringLiteral(">|"), PointagePageNames::LastPageButton, PointageTexts::HintLastPage, this);
    m_pageOkButton = Button(QStringLiteral("OK"), PointagePageNames::PageOkButton, PointageTexts::HintPageOk, this);
    m_allNumbersButton =
        Button(QStringLiteral("70"), PointagePageNames::AllNumbersButton, PointageTexts::HintAllNumbers, this);
    for (QPushButton* b :
         {m_previousPageButton, m_nextPageButton, m_firstPageButton, m_lastPageButton, m_allNumbersButton})
        b->setEnabled(false);
    for (QWidget* wdg : std::initializer_list<QWidget*>{m_pointsPerPageLabel, m_pointsPerPageSlider, m_numberPageEdit,
                                                        m_firstPageButton, m_previousPageButton, m_nextPageButton,
                                                        m_lastPageButton, m_pageOkButton, m_allNumbersButton})
        pages->addWidget(wdg);
    grid->addLayout(pages, 0, 1);

    auto* draws = new QHBoxLayout;
    auto* plage = new QLabel(T(PointageTexts::CaptionRange), this);
    plage->setObjectName(QLatin1String(PointagePageNames::RangeLabel));
    m_drawCountEdit = Spin(PointagePageNames::DrawCountEdit, PointageTexts::HintDrawCount, 2, this);
    m_drawCountEdit->SetRange(1, 56);
    m_drawCountEdit->SetValue(30);
    m_upperDrawLabel = label(PointageTexts::CaptionUpperDraw, PointagePageNames::UpperDrawLabel);
    SetHint(m_upperDrawLabel, T(PointageTexts::HintUpperDrawLabel));
    m_upperDrawEdit = Spin(PointagePageNames::UpperDrawEdit, PointageTexts::HintUpperDraw, 5, this);
    m_lastDrawButton =
        Button(T(PointageTexts::CaptionLastDraw), PointagePageNames::LastDrawButton, PointageTexts::HintLastDraw, this);
    m_lastDrawButton->setEnabled(false);
    m_rangeEdit = Spin(PointagePageNames::RangeEdit, PointageTexts::HintRange, 5, this);
    for (SpinEdit* spin : {m_numberPageEdit, m_drawCountEdit, m_upperDrawEdit, m_rangeEdit})
        m_services.MenuEdition->Attach(spin);
    m_rangeEdit->SetRange(1, 4);
    m_rangeEdit->SetValue(4);
    m_previousRangeButton =
        Button(QStringLiteral("<"), PointagePageNames::PreviousRangeButton, PointageTexts::HintPreviousRange, this);
    m_nextRangeButton =
        Button(QStringLiteral(">"), PointagePageNames::NextRangeButton, PointageTexts::HintNextRange, this);
    m_firstRangeButton =
        Button(QStringLiteral("|<"), PointagePageNames::FirstRangeButton, PointageTexts::HintFirstRange, this);
    m_lastRangeButton =
        Button(QStringLiteral(">|"), PointagePageNames::LastRangeButton, PointageTexts::HintLastRange, this);
    for (QWidget* wdg : std::initializer_list<QWidget*>{plage, m_drawCountEdit, m_upperDrawLabel, m_upperDrawEdit,
                                                        m_lastDrawButton, m_rangeEdit, m_firstRangeButton,
                                                        m_previousRangeButton, m_nextRangeButton, m_lastRangeButton})
        draws->addWidget(wdg);
    draws->addStretch(1);
    grid->addLayout(draws, 1, 0, 1, 2);
    // The three colours of the points: selection with absolute and secondary priority, neutral.
    const GraphsState& g = m_session.Graphes();
    auto colour = [this](uint32_t initial, const char* name, const char* hint) {
        auto* c = new ColorComboBox(initial, this);
        c->setObjectName(QLatin1String(name));
        SetHint(c, T(hint));
        connect(c, &ColorComboBox::ColorChanged, this, [this] {
            SetColours({m_neutralColorCombo->Color(), m_absoluteColorCombo->Color(), m_secondaryColorCombo->Color()});
        });
        return c;
    };
    m_absoluteColorCombo =
        colour(g.CouleurAbsolue, PointagePageNames::AbsoluteColorCombo, PointageTexts::HintCouleurAbsolue);
    m_neutralColorCombo =
        colour(g.CouleurNeutre, PointagePageNames::NeutralColorCombo, PointageTexts::HintCouleurNeutre);
    m_secondaryColorCombo =
        colour(g.CouleurSecondaire, PointagePageNames::SecondaryColorCombo, PointageTexts::HintCouleurSecondaire);
    auto* colours = new QHBoxLayout;
    for (QWidget* wdg :
         std::initializer_list<QWidget*>{m_absoluteColorCombo, m_secondaryColorCombo, m_neutralColorCombo})
        colours->addWidget(wdg);
    colours->addStretch(1);
    grid->addLayout(colours, 1, 2);
    for (SpinEdit* s : {m_numberPageEdit, m_drawCountEdit, m_upperDrawEdit, m_rangeEdit}) s->installEventFilter(this);
    m_pageOkButton->installEventFilter(this);

    m_leaveTimer = new QTimer(this);
    m_leaveTimer->setObjectName(QLatin1String(PointagePageNames::LeaveTimer));
    m_leaveTimer->setInterval(250);
    connect(m_leaveTimer, &QTimer::timeout, this, &PointagePage::LeaveTimerTick);
    // A switch of tab or of chart, by the mouse or the keyboard, leaves the chart at once, even
    // with the pointer still over the place it held.
    connect(m_chart, &KenoChartView::Hidden, this, &PointagePage::LeaveChart);

    connect(m_boardSyncCheck, &QCheckBox::toggled, this, &PointagePage::BoardSyncToggled);
    connect(m_historySyncCheck, &QCheckBox::toggled, this, &PointagePage::HistorySyncToggled);
    connect(m_selectionColourCheck, &QCheckBox::toggled, this, &PointagePage::RefreshPointage);
    connect(m_marksCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_chart->SetMarksVisible(on);
        RefreshPointage();
    });
    connect(m_crossCheck, &QCheckBox::toggled, m_chart->viewport(), qOverload<>(&QWidget::update));
    connect(m_pointsPerPageSlider, &QSlider::valueChanged, this, &PointagePage::PointsPerPageChanged);
    connect(m_pointsPerPageSlider, &QSlider::sliderPressed, this, [this] {
        if (m_chart->IsZoomed()) m_chart->UndoZoom();
        FillPointageSeries();
    });
    connect(m_allNumbersButton, &QPushButton::clicked, this, [this] { m_pointsPerPageSlider->setValue(70); });
    connect(m_previousPageButton, &QPushButton::clicked, this, [this] {
        m_numberPageEdit->SetValue(m_numberPageEdit->Value() - 1);
        RefreshPointage();
    });
    connect(m_nextPageButton, &QPushButton::clicked, this, [this] {
        m_numberPageEdit->SetValue(m_numberPageEdit->Value() + 1);
        RefreshPointage();
    });
    connect(m_firstPageButton, &QPushButton::clicked, this, [this] {
        m_numberPageEdit->SetValue(1);
        RefreshPointage();
    });
    connect(m_lastPageButton, &QPushButton::clicked, this, [this] {
        m_numberPageEdit->SetValue(m_numberPageEdit->Maximum());
        RefreshPointage();
    });
    connect(m_pageOkButton, &QPushButton::clicked, this, &PointagePage::RefreshPointage);
    connect(m_numberPageEdit, &SpinEdit::Changed, this, &PointagePage::NumberPageChange);
    connect(m_drawCountEdit, &SpinEdit::Changed, this, &PointagePage::RangeCountChange);
    connect(m_upperDrawEdit, &SpinEdit::Changed, this, &PointagePage::UpperDrawChange);
    connect(m_rangeEdit, &SpinEdit::Changed, this, &PointagePage::RangeChange);
    connect(m_lastDrawButton, &QPushButton::clicked, this, &PointagePage::LastDrawClicked);
    connect(m_previousRangeButton, &QPushButton::clicked, this, [this] {
        m_rangeEdit->SetValue(m_rangeEdit->Value() - 1);
        RefreshPointage();
    });
    connect(m_nextRangeButton, &QPushButton::clicked, this, [this] {
        m_rangeEdit->SetValue(m_rangeEdit->Value() + 1);
        RefreshPointage();
    });
    connect(m_firstRangeButton, &QPushButton::clicked, this, [this] {
        m_rangeEdit->SetValue(1);
        RefreshPointage();
    });
    connect(m_lastRangeButton, &QPushButton::clicked, this, [this] {
        m_rangeEdit->SetValue(m_rangeEdit->Maximum());
        RefreshPointage();
    });
    m_built = true;
}

void PointagePage::SetCrossOption(QCheckBox& box) {
    if (&box == m_crossCheck) return;
    delete m_crossCheck;
    m_crossLabel->hide();
    m_crossCheck = &box;
    connect(m_crossCheck, &QCheckBox::toggled, m_chart->viewport(), qOverload<>(&QWidget::update));
}

bool PointagePage::ListingMode() const {
    return m_historySyncCheck->isChecked() && m_session.Historique().Vue != HistoryListing::Tout;
}

int PointagePage::Upper() const { return m_upperDrawEdit->text().isEmpty() ? 0 : m_upperDrawEdit->Value(); }
int PointagePage::MaxUpper() const { return m_upperDrawEdit->Maximum(); }
int PointagePage::BoardDraw() const { return m_session.Board().LigneAffichee >= 0 ? m_session.Board().LigneAffichee + 1 : 0; }

void PointagePage::SetUpper(int t) {
    m_upperDrawEdit->SetValue(std::clamp(t, m_upperDrawEdit->Minimum(), m_upperDrawEdit->Maximum()));
}

int PointagePage::RowOfPosition(int position) const {
    if (!ListingMode()) return position - 1;
    return NthListedDraw(m_listing, position - 1).value_or(-1);
}

GapRunResult PointagePage::StatsAt(int n, int row) {
    if (n < 1 || n > 70 || row < 0 || row >= m_session.Draws().NbTirages()) return {};
    return GapRunStatsFull(m_session.Draws().SortiesBase, n - 1, row);
}

void PointagePage::UpdateRule() {
    const HistoryStudy& s = m_session.Historique();
    m_rule.Histoire = m_historySyncCheck->isChecked();
    m_rule.Plateau = m_boardSyncCheck->isChecked();
    m_rule.Selection = m_selectionColourCheck->isChecked();
    m_rule.EtudeItem = s.EtudeItem;
    m_rule.EtudeFlag = s.EtudeFlag;
    m_rule.EtudeNumeros = NumberMask{};
    for (int32_t n : s.EtudeNumeros) m_rule.EtudeNumeros.Set(n);
    m_rule.Enfonces = m_session.Board().Enfonces;
    m_rule.EtatNumeros = m_session.SelectionNumeros().Tables().EtatNumeros;
    const GraphsState& g = m_session.Graphes();
    m_rule.Colours = {g.CouleurNeutre, g.CouleurAbsolue, g.CouleurSecondaire};
}

void PointagePage::SetColours(const PointageColours& colours) {
    GraphsState& g = m_session.Graphes();
    g.CouleurNeutre = colours.Neutre;
    g.CouleurAbsolue = colours.Absolue;
    g.CouleurSecondaire = colours.Secondaire;
    FillPointageSeries();
}

void PointagePage::FillPointageSeries() {
    UpdateRule();
    const int t = Upper();
    if (m_historySyncCheck->isChecked()) m_tirageEnReliefH = t;
    else m_tirageEnRelief = t;
    m_lastDrawButton->setEnabled(t != MaxUpper());
    const bool listing = ListingMode();
    m_listing.clear();
    if (listing)
        for (const auto& [row, value] : m_session.Historique().HistoMap5) m_listing.push_back(row);
    m_fill =
        FillPointage(m_session.Draws().DrawTable, t, m_drawCountEdit->Value(), listing ? &m_listing : nullptr, m_rule);
    // An empty listing leaves nothing to page through.
    const bool empty = listing && m_listing.empty();
    for (QWidget* wdg :
         std::initializer_list<QWidget*>{m_upperDrawEdit, m_drawCountEdit, m_rangeEdit, m_upperDrawLabel})
        wdg->setEnabled(!empty);
    if (empty) m_lastDrawButton->setEnabled(false);
    std::vector<ChartPointData> data;
    data.reserve(m_fill.Points.size());
    for (const PointagePoint& p : m_fill.Points)
        data.push_back({double(p.X), double(p.Y), FromBgr(p.Colour), QString::number(p.X), p.Bold});
    {
        // The points and their rows change together; the count frame follows once.
        const QScopedValueRollback filling(m_filling, true);
        m_chart->SetPoints(std::move(data));
        m_chart->SetHomeRanges(m_chart->HomeBottom(), empty ? AxisRange{0.67, 1.33} : AxisRange{m_fill.AxisMin, m_fill.AxisMax});
        m_chart->Layout(m_fill.LabelDigits);
        m_chart->FitPoints(false, m_session.Echelles().EchelleDialogue);
    }
    ApplyCountFrame();
}

// The points outside the window of numbers and rows shown are hidden and the counts computed once
// per change of that window, never from a paint.
void PointagePage::ApplyCountFrame() {
    if (!m_built || m_filling) return;
    const AxisRange b = m_chart->Bottom();
    const AxisRange l = m_chart->Left();
    // The axis shows a little more than the view's range, over the plot's width.
    const AxisRange shown = m_chart->ShownBottom();
    const double width = m_chart->chart()->plotArea().width() * (b.Max - b.Min) / std::max(1e-9, shown.Max - shown.Min);
    const CountWindow w = m_fill.Points.empty()
                              ? CountWindow{std::clamp(static_cast<int>(b.Min) + 1, 1, 70),
                                            std::clamp(static_cast<int>(b.Max), 1, 70), 1, 0}
                              : CountWindowOf(b.Min, b.Max, l.Min, l.Max, m_chart->PointSize(), width);
    m_counts = ComputeCountFrame(m_fill.Points, m_fill.Drawn, w, m_rule,
                                 ExpectedRowCount(m_rule, CountBoard(m_session.Board()).Tsel));
    m_chart->SetHidden(m_counts.Hidden);
}

void PointagePage::SetNumberAxisRange(int a, int b) {
    m_chart->SetHomeRanges({a - 0.33, b + 0.33}, m_chart->HomeLeft());
    m_chart->FitPoints(false, m_session.Echelles().EchelleDialogue);
}

void PointagePage::UpdateNumberPageCount() {
    const int pages = PageCount(m_pointsPerPageSlider->value());
    m_numberPageEdit->SetRange(1, pages);
    SetHint(m_numberPageEdit, T(PointageTexts::HintNumberPage) + QString::number(pages));
}

void PointagePage::UpdateRanges() {
    const QSignalBlocker block(m_rangeEdit);
    const RangeChoice r = RangesFor(MaxUpper(), m_drawCountEdit->Value(), Upper());
    m_rangeEdit->SetRange(1, r.Count);
    m_rangeEdit->SetValue(r.Index);
    SetHint(m_rangeEdit, T(PointageTexts::HintRange) + QString::number(r.Count));
}

void PointagePage::ApplyRangeButtons() {
    EdgeButtons e = RangeButtons(m_rangeEdit->Value(), m_rangeEdit->Maximum());
    if (!m_upperDrawEdit->isEnabled()) e = {};
    m_previousRangeButton->setEnabled(e.Previous);
    m_nextRangeButton->setEnabled(e.Next);
    m_firstRangeButton->setEnabled(e.First);
    m_lastRangeButton->setEnabled(e.Last);
}

void PointagePage::ApplyPageButtons(bool) {
    const EdgeButtons e = PageButtons(m_numberPageEdit->Value(), m_numberPageEdit->Maximum());
    m_previousPageButton->setEnabled(e.Previous);
    m_nextPageButton->setEnabled(e.Next);
    m_firstPageButton->setEnabled(e.First);
    m_lastPageButton->setEnabled(e.Last);
}

void PointagePage::RefreshPointage() {
    // A zoomed or scrolled chart comes back to its first view before it is filled again.
    if (m_chart->IsZoomed()) m_chart->UndoZoom();
    FillPointageSeries();
    ApplyRangeButtons();
    const int k = m_numberPageEdit->Value();
    const int p = m_pointsPerPageSlider->value();
    if (k == 1 && p == 70) return;
    const NumberSpan span = PageSpan(k, p);
    SetNumberAxisRange(span.First, span.Last);
    ApplyPageButtons(true);
}

void PointagePage::PointsPerPageChanged() {
    if (m_chart->IsZoomed()) m_chart->UndoZoom();
    const int p = m_pointsPerPageSlider->value();
    m_pointsPerPageLabel->setText(T(PointageTexts::PointsPerPageFormat).arg(p));
    m_numberPageEdit->SetValue(1);
    if (p == 70) {
        for (QPushButton* b :
             {m_previousPageButton, m_nextPageButton, m_firstPageButton, m_lastPageButton, m_allNumbersButton})
            b->setEnabled(false);
        m_numberPageEdit->SetRange(1, 1);
        SetHint(m_numberPageEdit, T(PointageTexts::HintNumberPage) + QLatin1Char('1'));
        SetNumberAxisRange(1, 70);
        return;
    }
    m_previousPageButton->setEnabled(false);
    m_firstPageButton->setEnabled(false);
    m_nextPageButton->setEnabled(true);
    m_lastPageButton->setEnabled(true);
    SetNumberAxisRange(1, p);
    UpdateNumberPageCount();
    m_allNumbersButton->setEnabled(true);
}

void PointagePage::NumberPageChange() {
    if (!m_numberPageEdit->text().isEmpty()) WriteBackClamped(m_numberPageEdit);
}

void PointagePage::RangeCountChange() {
    if (m_drawCountEdit->text().isEmpty()) return;
    WriteBackClamped(m_drawCountEdit);
    UpdateRanges();
}

void PointagePage::UpperDrawChange() {
    if (m_upperDrawEdit->text().isEmpty()) return;
    WriteBackClamped(m_upperDrawEdit);
    UpdateRanges();
}

void PointagePage::RangeChange() {
    if (m_rangeEdit->text().isEmpty() || m_upperDrawEdit->text().isEmpty()) return;
    WriteBackClamped(m_rangeEdit);
    const QSignalBlocker block(m_upperDrawEdit);
    m_upperDrawEdit->SetValue(UpperForRange(Upper(), m_drawCountEdit->Value(), m_rangeEdit->Value()));
}

void PointagePage::LastDrawClicked() {
    SetUpper(MaxUpper());
    RefreshPointage();
}

void PointagePage::UpperDrawLabelMouseUp(Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    const int nt = m_drawCountEdit->Value();
    SetUpper(button == Qt::LeftButton ? Upper() - nt : Upper() + nt);
    RefreshPointage();
}

void PointagePage::BoardSyncToggled() {
    if (m_boardSyncCheck->isChecked() && m_historySyncCheck->isChecked()) {
        m_historySyncCheck->setChecked(false);
        HistorySyncToggled();
        return;
    }
    if (m_tirageEnRelief != -1) SetUpper(m_tirageEnRelief);
    else SetUpper(m_boardSyncCheck->isChecked() && BoardDraw() > 0 ? BoardDraw() : MaxUpper());
    RefreshPointage();
}

void PointagePage::HistorySyncToggled() {
    HistoryStudy& study = m_session.Historique();
    const int M = std::max(1, m_session.Draws().NbTirages());
    if (m_historySyncCheck->isChecked()) {
        m_boardSyncCheck->setChecked(false);
        const GapMap copy = HistoryListingInForce(study);
        const bool differs = !(copy == study.HistoMap5);
        const int focus = m_history->FocusedDraw();
        if (study.Vue == HistoryListing::Tout) {
            m_upperDrawEdit->SetRange(1, M);
            if (differs) study.HistoMap5 = copy;
            SetUpper(m_tirageEnReliefH != -1 ? m_tirageEnReliefH : focus);
        } else {
            if (differs || copy.IsEmpty()) {
                study.HistoMap5 = copy;
                m_upperDrawEdit->SetRange(1, std::max(1, copy.Count()));
            }
            std::vector<int> keys;
            for (const auto& [row, value] : study.HistoMap5) keys.push_back(row);
            const int i = ListedDrawIndex(keys, focus - 1);
            SetUpper(m_tirageEnReliefH != -1 ? m_tirageEnReliefH : i != -1 ? i + 1 : MaxUpper());
        }
    } else {
        study.HistoMap5.Clear();
        m_upperDrawEdit->SetRange(1, M);
        if (m_tirageEnRelief != -1) SetUpper(m_tirageEnRelief);
        else SetUpper(m_boardSyncCheck->isChecked() && BoardDraw() > 0 ? BoardDraw() : MaxUpper());
    }
    RefreshPointage();
}

void PointagePage::TabShown() {
    if (m_firstShow) {
        SyncDrawCount();
        if (BoardDraw() > 0) SetUpper(BoardDraw());
        RefreshPointage();
        m_firstShow = false;
        if (m_hversGStage == HversGStage::BeforeFirstShow) {
            m_hversGStage = HversGStage::Shown;
        } else {
            m_hversGStage = HversGStage::Shown;
            m_historySyncCheck->setChecked(true);
            m_boardSyncCheck->setChecked(false);
            HistorySyncToggled();
        }
        return;
    }
    if (m_boardSyncCheck->isChecked()) BoardSyncToggled();
    else if (m_historySyncCheck->isChecked()) HistorySyncToggled();
    else RefreshPointage();
}

void PointagePage::ChartChosen(bool frameShown) {
    // The frame on screen shows the page at once: that showing only refreshes the chart. Chosen
    // in a hidden frame, the chart is refreshed now and the frame's showing does the rest.
    m_chosenInFrame = frameShown;
    if (!frameShown) RefreshPointage();
}

void PointagePage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_chosenInFrame && !m_firstShow) {
        m_chosenInFrame = false;
        RefreshPointage();
        return;
    }
    m_chosenInFrame = false;
    TabShown();
}

void PointagePage::TversGClick() {
    if (BoardDraw() < 1) return;
    if (!m_boardSyncCheck->isChecked()) m_boardSyncCheck->setChecked(true);
    m_tirageEnRelief = -1;
    emit ShowRequested();
}

void PointagePage::HversGClick() {
    m_session.Historique().HistoMap5.Clear();
    if (m_hversGStage == HversGStage::BeforeFirstShow) {
        m_hversGStage = HversGStage::AskedBeforeFirstShow;
    } else if (!m_historySyncCheck->isChecked()) {
        m_historySyncCheck->setChecked(true);
        if (m_boardSyncCheck->isChecked()) m_boardSyncCheck->setChecked(false);
    }
    m_tirageEnReliefH = -1;
    emit ShowRequested();
}

void PointagePage::HistoryListingChanged() { m_tirageEnReliefH = -1; }

bool PointagePage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if ((enter && (watched == m_numberPageEdit || watched == m_drawCountEdit || watched == m_upperDrawEdit ||
                       watched == m_rangeEdit)) ||
            (key == Qt::Key_L && watched == m_pageOkButton))
            RefreshPointage();
    } else if (type == QEvent::MouseButtonDblClick) {
        if (watched == m_drawCountEdit) {
            m_drawCountEdit->SetValue(30);
            RefreshPointage();
            return true;
        }
        if (watched == m_upperDrawEdit) {
            LastDrawClicked();
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (watched == m_upperDrawLabel) {
            UpperDrawLabelMouseUp(button);
        } else if (button == Qt::LeftButton) {
            // A mode letter toggles its box (whose handler runs) and runs the handler once more.
            if (watched == m_historySyncLabel && m_historySyncCheck->isEnabled()) {
                m_historySyncCheck->toggle();
                HistorySyncToggled();
            } else if (watched == m_boardSyncLabel && m_boardSyncCheck->isEnabled()) {
                m_boardSyncCheck->toggle();
                BoardSyncToggled();
            } else if (watched == m_selectionColourLabel && m_selectionColourCheck->isEnabled()) {
                m_selectionColourCheck->toggle();
                RefreshPointage();
            } else if (watched == m_crossLabel) {
                m_crossCheck->toggle();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Read-outs.

std::optional<PointagePoint> PointagePage::PointAt(const QPoint& pos) const {
    // The chart holds the points of the fill, in its order.
    const int i = m_chart->PointAt(pos);
    if (i < 0 || i >= static_cast<int>(m_fill.Points.size())) return std::nullopt;
    return m_fill.Points[static_cast<size_t>(i)];
}

void PointagePage::ShowReadout(const QString& status, const QString& hint) {
    if (m_crossCheck->isChecked()) {
        m_crossHair = true;
        m_chart->viewport()->update();
        ShowStatus(status);
    } else {
        ShowChartHint(hint);
    }
}

void PointagePage::ShowChartHint(const QString& hint) {
    m_hint = hint;
    m_chart->setToolTip(ShortHint(hint));
    QStatusTipEvent tip(LongHint(hint));
    QCoreApplication::sendEvent(m_chart, &tip);
    QToolTip::showText(QCursor::pos(), m_chart->toolTip(), m_chart);
}

// The hint of the last thing pointed goes, from the tooltip and from the status bar.
void PointagePage::ClearChartHint() {
    m_chart->setToolTip(QString());
    if (m_hint.isEmpty()) return;
    m_hint.clear();
    QStatusTipEvent tip{QString()};
    QCoreApplication::sendEvent(m_chart, &tip);
}

void PointagePage::ClearReadout() {
    if (!m_crossCheck->isChecked()) return;
    HideBalloons();
    m_crossHair = false;
    m_chart->viewport()->update();
}

void PointagePage::ChartMouseMove(const QPoint& pos) {
    if (!m_readoutEnabled) return;
    if (!m_leaveTimer->isActive()) m_leaveTimer->start();
    ClearChartHint();
    ZoneProbe probe;
    probe.Point = PointAt(pos);
    const QPointF v = m_chart->ValueAt(pos);
    probe.BottomValue = v.x();
    probe.LeftValue = v.y();
    probe.OnNumberLabels = m_chart->NumberBand().contains(pos);
    probe.OnCountBoxes = m_chart->CountBand().contains(pos);
    probe.OnRowLabels = m_chart->RowLabelBand().contains(pos);
    probe.OnRowCounts = m_chart->RowCountBand().contains(pos);
    const CornerRects corners =
        PointageCornerRects(m_chart->Plot(), m_chart->rect(), m_chart->fontMetrics().horizontalAdvance(QLatin1Char('7')));
    probe.InTotal = corners.Total.contains(pos);
    probe.InNo = corners.No.contains(pos);
    probe.InFo = corners.Fo.contains(pos);
    PointageZone z = ClassifyPointageZone(probe);
    const CountWindow& w = m_counts.Window;
    using K = PointageZoneKind;
    // A label beyond the numbers or rows shown reads as the space between two labels.
    if ((z.Kind == K::NumberLabel || z.Kind == K::CountBox) && (z.Number < w.NFirst || z.Number > w.NLast))
        z.Kind = z.Kind == K::NumberLabel ? K::NumberLabelGap : K::CountBoxGap;
    if ((z.Kind == K::RowLabel || z.Kind == K::RowCount) && (z.Row < w.RFirst || z.Row > w.RLast || RowOfPosition(z.Row) < 0))
        z.Kind = z.Kind == K::RowLabel ? K::RowLabelGap : K::RowCountGap;
    m_chart->setCursor(Qt::ArrowCursor);
    switch (z.Kind) {
    case K::Point: {
        m_readoutPoint = QPoint(z.Number - 1, z.Row - 1);
        m_readoutStats = StatsAt(z.Number, RowOfPosition(z.Row));
        ShowReadout(ReadoutStatusText(z.Number, m_readoutStats), ReadoutHintText(z.Number, m_readoutStats));
        m_chart->setCursor(ProgramCursors::Get(38));
        break;
    }
    case K::NumberLabel:
        m_readoutPoint = QPoint(z.Number - 1, -1);
        m_readoutStats = StatsAt(z.Number, RowOfPosition(Upper()));
        ShowReadout(ReadoutStatusText(z.Number, m_readoutStats), ReadoutHintText(z.Number, m_readoutStats));
        m_chart->setCursor(ProgramCursors::Get(38));
        break;
    case K::NumberLabelGap:
        ClearReadout();
        ShowStatus(T(PointageTexts::BetweenNumberLabels));
        break;
    case K::CountBox: {
        m_readoutPoint = QPoint(z.Number - 1, -1);
        const QString text = T(PointageTexts::FormeDuNumero) + QString::number(z.Number);
        ShowReadout(text, text);
        break;
    }
    case K::RowLabel: {
        m_readoutPoint = QPoint(-1, z.Row - 1);
        const QString text = DrawDateText(m_session.Draws().DrawTable, m_session.Draws().NbTirages(), RowOfPosition(z.Row) + 1);
        ShowReadout(text, text);
        break;
    }
    case K::RowCount:
        m_readoutPoint = QPoint(-1, z.Row - 1);
        ShowReadout(T(PointageTexts::RowCountStatus), T(PointageTexts::RowCountHint));
        break;
    case K::CountBoxGap:
    case K::RowLabelGap:
    case K::RowCountGap:
        ClearReadout();
        ShowStatus(QString());
        break;
    case K::Total:
    case K::NoHeading:
    case K::FoHeading: {
        const QString status = z.Kind == K::Total  ? T(PointageTexts::TotalStatus)
                               : z.Kind == K::FoHeading ? T(PointageTexts::FoStatus)
                                                        : T(PointageTexts::NoHeading);
        const QString hint = z.Kind == K::Total  ? T(PointageTexts::TotalHint)
                             : z.Kind == K::FoHeading ? T(PointageTexts::FoHint)
                                                      : T(PointageTexts::NoHeading);
        if (m_crossCheck->isChecked()) {
            HideBalloons();
            m_crossHair = false;
            m_chart->viewport()->update();
            ShowStatus(status);
        } else {
            ShowChartHint(hint);
        }
        break;
    }
    case K::Elsewhere:
        ClearReadout();
        ShowStatus(T(PointageTexts::Elsewhere));
        break;
    }
}

void PointagePage::ChartClick(const QPoint& pos, Qt::MouseButton button) {
    m_readoutEnabled = false;
    // The read-outs come back a moment after the click, without waiting here.
    QTimer::singleShot(200, this, [this] { m_readoutEnabled = true; });
    if (const std::optional<PointagePoint> p = PointAt(pos)) {
        if (button == Qt::RightButton || button == Qt::MiddleButton) {
            HideBalloons();
            m_readoutPoint.setY(p->Y - 1);
            SetUpper(button == Qt::RightButton ? UpperForRightClick(p->Y)
                                               : UpperForMiddleClick(p->Y, m_drawCountEdit->Value()));
            RefreshPointage();
        } else if (button == Qt::LeftButton) {
            const GapRunResult s = StatsAt(p->X, RowOfPosition(p->Y));
            ShowBalloon(PointBalloonText(p->X, s, pos.y() < 0.1 * m_chart->height()), p->Colour, pos);
        }
        return;
    }
    if (!m_chart->NumberBand().contains(pos)) return;
    const int n = static_cast<int>(std::trunc(m_chart->ValueAt(pos).x() + 0.5));
    if (n < 1 || n > 70) return;
    if (button == Qt::RightButton) {
        if (n <= 56) {
            m_drawCountEdit->SetValue(n);
            RefreshPointage();
        }
    } else if (button == Qt::MiddleButton) {
        m_pointsPerPageSlider->setValue(n);
    } else if (button == Qt::LeftButton) {
        m_readoutPoint = QPoint(n - 1, -1);
        const GapRunResult s = StatsAt(n, RowOfPosition(Upper()));
        ShowBalloon(NumberBalloonText(n, s), m_rule.Colour(n), pos);
    }
}

ChartBalloons& PointagePage::Balloons() {
    if (!m_balloons) m_balloons = new ChartBalloons(this);
    return *m_balloons;
}

void PointagePage::ShowBalloon(const QString& text, uint32_t colour, const QPoint& pos) {
    const ScaleFactors& sc = m_session.Echelles();
    Balloons().Show(pos.x() < m_chart->width() / 2, text, FromBgr(colour),
                    std::max(6, RoundHalfUp(12 * sc.EchelleFonte * sc.EchelleDialogue)), m_chart->mapToGlobal(pos));
}

void PointagePage::HideBalloons() {
    if (m_balloons) m_balloons->Hide();
}

QString PointagePage::BalloonText() const { return m_balloons ? m_balloons->VisibleText() : QString(); }

void PointagePage::LeaveTimerTick() {
    if (!PointerLeftChart(m_chart->size(), m_chart->mapFromGlobal(QCursor::pos()))) return;
    LeaveChart();
}

void PointagePage::LeaveChart() {
    m_leaveTimer->stop();
    HideBalloons();
    m_crossHair = false;
    m_chart->viewport()->update();
    ClearChartHint();
    // Another tab's text, written since, stays.
    if (!m_status.isEmpty()) ShowStatus(QString());
    m_chart->setCursor(Qt::ArrowCursor);
}

void PointagePage::ShowStatus(const QString& text) {
    m_status = text;
    emit StatusText(text);
}
