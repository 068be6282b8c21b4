#include "comblists/CurrentCombPanel.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/NumberFormat.h"
#include "app/Services.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombStatsPrint.h"
#include "comblists/CombStatsPrinter.h"
#include "comblists/CurrentCombPanelNames.h"
#include "comblists/GrillesFromComb.h"
#include "combsearch/IntervalDialog.h"
#include "grids/GrillesPanel.h"
#include "numbers/StatsCompare.h"
#include "session/Session.h"
#include "widgets/Hints.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/ProgramCursors.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TabChain.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

namespace {
using namespace CombListsTexts;
namespace Names = CurrentCombPanelNames;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The grid's own colours, and those of its date cells and of the compared cells.
const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 0);
const StatsGradient kPrincipal{QColor(0, 0, 128), QColor(53, 53, 255)};
const StatsGradient kSecondaire{QColor(0, 117, 234), QColor(43, 149, 255)};
const StatsGradient kPremierTirage{QColor(255, 255, 66), QColor(255, 255, 204)};
const StatsGradient kSecondTirage{QColor(255, 160, 66), QColor(255, 230, 204)};
const StatsGradient kTirageUnique{QColor(209, 163, 255), QColor(235, 214, 255)};

// The program's hand over the cells that answer a double-click.
constexpr int kHandCursor = 37;
bool CellReacts(int column) {
    using namespace CombGridColumn;
    return column == Nbfois || column == Date || column == Ecart || column == Ecartmax || column == Suitemax;
}

// A small printer: the sheet coming out of its body.
QIcon PrinterGlyph() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(3, 12, 26, 11, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(9, 19, 14, 10);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(12, 23, 20, 23);
    p.drawLine(12, 26, 20, 26);
    return QIcon(pixmap);
}

// A list with a plus: the combination joins the selections list.
QIcon AddToListGlyph() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    for (int y : {6, 13, 20}) p.drawLine(3, y, 17, y);
    p.setPen(QPen(QColor(0, 128, 0), 4));
    p.drawLine(23, 14, 23, 30);
    p.drawLine(15, 22, 31, 22);
    return QIcon(pixmap);
}

// The controls' places on the page, in design units: the caption, the tools and "Auto" on one row,
// the grid under them across the page; the grid's height follows its rows.
constexpr int kCaptionWidth = 330;
constexpr int kToolsHeight = 22;
constexpr int kGridTop = 24;
}  // namespace

CurrentCombPanel::CurrentCombPanel(Session& session, Services& services, CombListBox& listBox, QLabel& lineIndexLabel,
                                   QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services), m_listBox(listBox), m_lineIndexLabel(lineIndexLabel) {
    setObjectName(QLatin1String(Names::Panel));
    Build();
}

CurrentCombPanel::~CurrentCombPanel() = default;

void CurrentCombPanel::Build() {
    m_caption = Named(new ShadowLabel(this), Names::Caption);
    m_caption->SetFitText(true);  // ten numbers may fill more than its room before the tools
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);

    m_grid = Named(new StatsTable(this), Names::Grid);
    QStringList headers;
    for (const char* h : CombGridHeaders) headers << Utf8(h);
    m_grid->SetHeaders(headers);
    m_grid->SetHooks(this);
    m_grid->SetFocusOnHover(true);
    m_grid->SetProgressRange(CombGridColumn::Ratio, 0, 10000);
    const QString never = Utf8(JamaisSorti);
    for (int c : {CombGridColumn::Date, CombGridColumn::Ecartmax, CombGridColumn::Suitemax})
        m_grid->SetComparator(c, [never](const QString& a, const QString& b) { return CleTriStats(a, b, never); });
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page is as wide as the columns from the window's smallest size on.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->setGeometry(0, kGridTop, 266, 120);  // sized by SizeGrid for each combination
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Base, kTeal);
    palette.setColor(QPalette::Window, kTeal);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    // The selected row keeps its colours: the delegate outlines it.
    palette.setColor(QPalette::Highlight, kTeal);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_grid->setPalette(palette);
    m_grid->horizontalHeader()->viewport()->installEventFilter(this);
    m_grid->horizontalHeader()->viewport()->setMouseTracking(true);
    connect(m_grid, &StatsTable::CellDoubleClicked, this, &CurrentCombPanel::GridDoubleClick);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &CurrentCombPanel::HeaderDoubleClick);

    m_allRanksBox = Named(new QCheckBox(Utf8(CheckBoxRangsCaption), this), Names::AllRanksBox);
    m_allRanksBox->setChecked(m_session.CombinaisonCourante().Rangs);
    SetHint(m_allRanksBox, Utf8(RangsHintUnchecked));
    connect(m_allRanksBox, &QCheckBox::clicked, this, &CurrentCombPanel::AllRanksClicked);

    m_ratioDisplayBox = Named(new QComboBox(this), Names::RatioDisplayBox);
    for (const char* item : ComboBoxRNItems) m_ratioDisplayBox->addItem(Utf8(item));
    m_ratioDisplayBox->setCurrentIndex(int(m_session.CombinaisonCourante().Ratio));
    SetHint(m_ratioDisplayBox, Utf8(ComboBoxRNHint));
    connect(m_ratioDisplayBox, &QComboBox::activated, this, &CurrentCombPanel::RatioDisplayChanged);

    m_positionButton = Named(new QPushButton(Utf8(ButtonPositionCaption), this), Names::PositionButton);
    SetHint(m_positionButton, Utf8(ButtonPositionHint));
    connect(m_positionButton, &QPushButton::clicked, this, &CurrentCombPanel::PositionClicked);

    m_addToGrillesButton = Named(new QPushButton(Utf8(AddToGrillesCaption), this), Names::AddToGrillesButton);
    SetHint(m_addToGrillesButton, Utf8(AddToGrillesHint));
    connect(m_addToGrillesButton, &QPushButton::clicked, this, &CurrentCombPanel::AddToGrillesClicked);

    m_printButton = Named(new QToolButton(this), Names::PrintButton);
    m_printButton->setIcon(PrinterGlyph());
    SetHint(m_printButton, Utf8(ImprimerHint));
    connect(m_printButton, &QToolButton::clicked, this, &CurrentCombPanel::PrintClicked);

    m_addCombiButton = Named(new QToolButton(this), Names::AddCombiButton);
    m_addCombiButton->setIcon(AddToListGlyph());
    SetHint(m_addCombiButton, Utf8(AddCombiHint));
    connect(m_addCombiButton, &QToolButton::clicked, this,
            [this] { emit AddCombiRequested(m_session.CombinaisonCourante().Numbers); });

    m_autoRankBox = Named(new QCheckBox(Utf8(CBAutoRCaption), this), Names::AutoRankBox);
    m_autoRankBox->setChecked(m_session.CombinaisonCourante().AutoR);
    SetHint(m_autoRankBox, Utf8(CBAutoRHint));
    connect(m_autoRankBox, &QCheckBox::toggled, this, [this](bool on) { m_session.CombinaisonCourante().AutoR = on; });

    for (QWidget* w : {static_cast<QWidget*>(m_caption), static_cast<QWidget*>(m_grid),
                       static_cast<QWidget*>(m_allRanksBox), static_cast<QWidget*>(m_ratioDisplayBox),
                       static_cast<QWidget*>(m_positionButton), static_cast<QWidget*>(m_addToGrillesButton),
                       static_cast<QWidget*>(m_printButton), static_cast<QWidget*>(m_addCombiButton)})
        w->hide();
    PlaceTools();
    // The tools' row before the grid under it; the grid is one stop, its arrows move inside it.
    ChainTabStops({m_allRanksBox, m_ratioDisplayBox, m_positionButton, m_addToGrillesButton, m_printButton,
                   m_addCombiButton, m_autoRankBox, m_grid});

    SetHint(&m_lineIndexLabel, Utf8(RxLabelIndiceHint));
    connect(m_listBox.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_settingLine) ListBoxClick();
    });
}

namespace {
// The pixels a check box of the given size lacks to show its caption whole.
int CaptionShortfall(const QCheckBox& box, int width, int height) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, width, height);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    const int needed = box.fontMetrics().horizontalAdvance(QString(box.text()).remove(QLatin1Char('&')));
    return std::max(0, needed - room.width());
}
}  // namespace

// The tools follow the caption on its row, "Auto" after them: whatever the grid's rows, they stay in
// their place above it. Placed again at each resize, at the scale then in force.
void CurrentCombPanel::PlaceTools() {
    const double scale = m_session.Echelles().EchelleEcran;
    auto px = [scale](int design) { return ScaleDesign(design, scale); };
    const int h = px(kToolsHeight);
    m_caption->setGeometry(0, px(1), px(kCaptionWidth), px(20));
    int x = px(kCaptionWidth + 6);
    auto place = [&](QWidget* w, int width, int gap, int more = 0) {
        w->setGeometry(x, 0, px(width) + more, h);
        x += px(width) + more + px(gap);
    };
    // "rangs" takes the pixels its caption lacks where its font, which takes whole points, is
    // wider than the design's share.
    place(m_allRanksBox, 54, 3, CaptionShortfall(*m_allRanksBox, px(54), h));
    place(m_ratioDisplayBox, 38, 3);
    place(m_positionButton, 42, 3);
    place(m_addToGrillesButton, 62, 3);
    place(m_printButton, 26, 3);
    m_printButton->setIconSize(QSize(h - px(6), h - px(6)));
    place(m_addCombiButton, 26, 12);
    m_addCombiButton->setIconSize(QSize(h - px(6), h - px(6)));
    place(m_autoRankBox, 60, 0);
}

void CurrentCombPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaceTools();
    if (m_gridRows > 0) SizeGrid(m_gridRowHeight, m_gridRows);
}

void CurrentCombPanel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_showing) RefreshIfStale();
}

QString CurrentCombPanel::Caption() const { return m_caption->text(); }

// ---- the display

void CurrentCombPanel::ShowTools() {
    for (QWidget* w : {static_cast<QWidget*>(m_caption), static_cast<QWidget*>(m_grid),
                       static_cast<QWidget*>(m_allRanksBox), static_cast<QWidget*>(m_ratioDisplayBox),
                       static_cast<QWidget*>(m_positionButton), static_cast<QWidget*>(m_addToGrillesButton),
                       static_cast<QWidget*>(m_printButton), static_cast<QWidget*>(m_addCombiButton)})
        w->show();
}

void CurrentCombPanel::ShowCombinationStats(const std::vector<int>& numbers) {
    if (!IsCombSize(int(numbers.size()))) return;
    // The page turned to by StatsShown shows the grid filled here, not the former one again.
    const QScopedValueRollback showing(m_showing, true);
    ShowTools();
    emit StatsShown();
    FillGrid(numbers);
}

void CurrentCombPanel::FillGrid(const std::vector<int>& numbers) {
    CombCourante& courante = m_session.CombinaisonCourante();
    const int rowsBefore = m_grid->Model()->rowCount();
    const int currentBefore = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : 0;

    const GrilleStore& store = m_session.Grilles();
    m_addToGrillesButton->setEnabled(FindGrille(store.GrillesChoix, GrilleOfComb(numbers, 0)) == -1);

    const int k = int(numbers.size());
    const ScaleFactors& scale = m_session.Echelles();
    const CombGridMetrics metrics = CombGridMetricsFor(courante.Rangs, k, scale.EchelleEcran, scale.EchelleFonte);
    QFont header = m_grid->horizontalHeader()->font();
    header.setBold(true);
    header.setPointSize(metrics.HeaderFontSize);
    m_grid->horizontalHeader()->setFont(header);
    QFont cells = m_grid->font();
    cells.setPointSize(metrics.CellFontSize);
    m_grid->setFont(cells);

    courante.Numbers = numbers;
    m_caption->setText(CombCaption(numbers));

    const DrawData& draws = m_session.Draws();
    m_gridInterval = Intervalle{draws.TirageInf, draws.TirageSup};
    const CombRankStats stats = ComputeCombRankStats(draws.SortiesIntervalle, draws.TirageInf, draws.TirageSup, numbers);
    const std::vector<CombStatsRow> rows = CombStatsRows(stats, store.Gains, numbers, courante.Rangs, courante.Ratio,
                                                         draws.DrawTable, draws.TirageInf, draws.TirageSup);
    m_lastDraws.assign(MaxCombNumbers + 1, 0);
    std::vector<StatsRow> table;
    for (const CombStatsRow& row : rows) {
        StatsRow r{row.Rang, row.Cells, {}};
        if (row.Progress >= 0) r.Progress.insert(CombGridColumn::Ratio, row.Progress);
        m_lastDraws[std::size_t(row.Rang)] = row.LastDraw;
        table.push_back(std::move(r));
    }
    m_grid->Model()->SetRows(std::move(table));
    SizeGrid(metrics.RowHeight, int(rows.size()));
    // The row selected before stays when the grid keeps its row count; else the first rank.
    const int select = int(rows.size()) == rowsBefore ? currentBefore : 0;
    if (!rows.empty())
        m_grid->selectionModel()->setCurrentIndex(m_grid->Model()->index(std::min(select, int(rows.size()) - 1), 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The grid as wide as its columns: the page has the room for them at the window's every size. Run
// again at every resize of the page.
void CurrentCombPanel::SizeGrid(int rowHeight, int dataRows) {
    m_gridRowHeight = rowHeight;
    m_gridRows = dataRows;
    const double scale = m_session.Echelles().EchelleEcran;
    std::array<int, CombGridColumn::Count> widths{};
    for (int c = 0; c < CombGridColumn::Count; ++c)
        widths[std::size_t(c)] = ScaleDesign(c == CombGridColumn::Date ? CombGridDateWidth
                                                                       : CombGridDesignWidths[std::size_t(c)],
                                             scale);
    for (int c = 0; c < CombGridColumn::Count; ++c) m_grid->setColumnWidth(c, widths[std::size_t(c)]);
    m_grid->horizontalHeader()->setFixedHeight(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    const int line = m_grid->showGrid() ? 1 : 0;
    // The design's frame, the desktop's: the wider frame that holds the focus ring takes its room
    // from the margin left around the rows, and the grid keeps its place in the page.
    const int frame = 2 * m_grid->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_grid);
    const int height = CombGridHeight(rowHeight, dataRows, line) + frame;
    const int width = CombGridWidth(widths, line) + frame;
    m_grid->setGeometry(0, ScaleDesign(kGridTop, scale), width, height);
}

void CurrentCombPanel::ShowConsultationGrille(const GrilleRecord& grille, bool statsDeListe) {
    std::vector<int> numbers;
    for (std::uint8_t n : grille.NumberSpan()) numbers.push_back(n);
    m_session.CombinaisonCourante().StatsDeListe = statsDeListe;
    ShowCombinationStats(numbers);
}

void CurrentCombPanel::ShowSelectionLineStats(const std::vector<int>& numbers) {
    m_session.CombinaisonCourante().StatsDeListe = false;
    ShowCombinationStats(numbers);
}

std::vector<int> CurrentCombPanel::RanksShown() const {
    std::vector<int> ranks;
    for (int r = 0; r < m_grid->Model()->rowCount(); ++r)
        if (const StatsRow* row = m_grid->Model()->RowAt(r)) ranks.push_back(row->Key);
    return ranks;
}

std::vector<RankCount> CurrentCombPanel::CountsShown() const {
    std::vector<RankCount> counts;
    for (int r = 0; r < m_grid->Model()->rowCount(); ++r)
        if (const StatsRow* row = m_grid->Model()->RowAt(r))
            counts.push_back({row->Key, row->Cells.value(CombGridColumn::Nbfois).toInt()});
    return counts;
}

// ---- the main list box

void CurrentCombPanel::SetListLine(int line) {
    m_settingLine = true;
    const QModelIndex index = m_listBox.Model()->index(line, 0);
    m_listBox.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_listBox.scrollTo(index);
    m_settingLine = false;
}

void CurrentCombPanel::ListBoxClick() {
    const QModelIndex current = m_listBox.currentIndex();
    if (!current.isValid()) return;
    m_lineIndexLabel.setText(QString::number(current.row() + 1));
    if (m_clickLocked && m_clickLocked()) return;
    const std::optional<std::vector<int>> numbers = ParseCombLine(m_listBox.Model()->Line(current.row()));
    if (!numbers) return;
    m_session.CombinaisonCourante().StatsDeListe = true;
    ShowCombinationStats(*numbers);
}

void CurrentCombPanel::AutoShowFirstCombination() {
    if (!m_session.CombinaisonCourante().AutoR || m_listBox.Count() == 0) return;
    SetListLine(0);
    ListBoxClick();
    const CombLists& lists = m_session.ListesComb();
    const std::vector<int> ranks = RanksShown();
    if (const std::optional<int> row =
            AutoShowRow(lists.Tri, m_session.CombinaisonCourante().StatsDeListe, lists.CombNbNumeros(), ranks))
        m_grid->SelectKey(ranks[std::size_t(*row)]);
    if (m_listBox.focusPolicy() != Qt::NoFocus && m_listBox.isEnabled()) m_listBox.setFocus();
}

void CurrentCombPanel::RefreshCombi() {
    // Off its page, the grid keeps the former figures until it is shown or printed: RefreshIfStale.
    auto* stack = parentWidget() ? qobject_cast<QStackedWidget*>(parentWidget()->parentWidget()) : nullptr;
    if (stack && stack->currentWidget() != parentWidget()) return;
    if (m_caption->text().isEmpty()) return;
    if (const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text()))
        ShowCombinationStats(*numbers);
}

void CurrentCombPanel::RefreshIfStale() {
    const DrawData& draws = m_session.Draws();
    if (m_caption->text().isEmpty() || m_gridInterval == Intervalle{draws.TirageInf, draws.TirageSup}) return;
    if (const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text())) FillGrid(*numbers);
}

void CurrentCombPanel::PositionClicked() {
    if (m_session.MoteurComb().Busy()) {
        ShowBusyMessage(*m_services.Dialogs);
        return;
    }
    const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text());
    if (!numbers) return;
    const PositionAnswer answer =
        PositionInMainList(m_session.ListesComb().ListeComb, *numbers, m_caption->text(), m_listBox.Count());
    if (answer.Line) {
        if (answer.Neighbour) SetListLine(*answer.Neighbour);
        SetListLine(*answer.Line);
        if (m_listBox.isEnabled()) m_listBox.setFocus();
    }
    m_services.Dialogs->ShowInfoDialog(answer.Message.Instruction, answer.Message.Title, answer.Message.Content);
}

void CurrentCombPanel::AllRanksClicked(bool checked) {
    CombCourante& courante = m_session.CombinaisonCourante();
    courante.Rangs = checked;
    SetHint(m_allRanksBox, Utf8(checked ? RangsHintChecked : RangsHintUnchecked));
    if (const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text())) {
        courante.StatsDeListe = courante.InMainList(*numbers);
        ShowCombinationStats(*numbers);
    }
}

void CurrentCombPanel::RatioDisplayChanged(int index) {
    CombCourante& courante = m_session.CombinaisonCourante();
    courante.Ratio = index == 0 ? RatioDisplay::Simple : RatioDisplay::Graphique;
    if (const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text())) {
        courante.StatsDeListe = courante.InMainList(*numbers);
        ShowCombinationStats(*numbers);
    }
}

// ---- the grid's looks

std::optional<StatsGradient> CurrentCombPanel::Gradient(const StatsRow& row, int column) const {
    const CombLists& lists = m_session.ListesComb();
    const RankHighlight highlight =
        CombCellHighlight(lists.ComboBox1Precedent, m_session.CombinaisonCourante().StatsDeListe, lists.Tri,
                          m_session.RangsComb(), lists.CombNbNumeros(), row.Key, column);
    if (highlight == RankHighlight::Principal) return kPrincipal;
    if (highlight == RankHighlight::Secondaire) return kSecondaire;
    if (column != CombGridColumn::Date || row.Key < 0 || row.Key > MaxCombNumbers) return std::nullopt;
    const int draw = m_lastDraws.empty() ? 0 : m_lastDraws[std::size_t(row.Key)];
    const DrawTable& table = m_session.Draws().DrawTable;
    if (draw < 1 || draw > table.Count()) return std::nullopt;
    switch (DateTintOf(table.Row(draw - 1))) {
    case DateTint::PremierTirage: return kPremierTirage;
    case DateTint::SecondTirage: return kSecondTirage;
    case DateTint::TirageUnique: return kTirageUnique;
    }
    return std::nullopt;
}

std::optional<QColor> CurrentCombPanel::TextColor(const StatsRow& row, int column) const {
    if (Gradient(row, column)) return column == CombGridColumn::Date ? QColor(Qt::black) : kYellow;
    return std::nullopt;
}

QString CurrentCombPanel::ToolTip(const StatsRow& row, int column) const {
    if (column == CombGridColumn::Ratio) {
        // The balloon of the bar: its precise percentage.
        if (m_session.CombinaisonCourante().Ratio != RatioDisplay::Graphique) return {};
        const int value = row.Cells.value(column).toInt();
        return Utf8(RatioBalloonTitle) + u'\n' + NumberFormat::FormatFloatPattern(value * 0.01, "00.00") +
               QStringLiteral("% ");
    }
    if (column < 0 || column >= CombGridColumn::Count || !*CombCellHints[column]) return {};
    return Utf8(CombCellHints[column]) + row.Cells.value(CombGridColumn::Sortis);
}

QString CurrentCombPanel::HeaderToolTip(int column) const {
    return column >= 0 && column < CombGridColumn::Count ? Utf8(CombHeaderHints[column]) : QString();
}

std::optional<QCursor> CurrentCombPanel::Cursor(const StatsRow&, int column) const {
    if (CellReacts(column)) return ProgramCursors::Get(kHandCursor);
    return std::nullopt;
}

bool CurrentCombPanel::eventFilter(QObject* watched, QEvent* e) {
    // Over the header, the hand shows above "Nbfois", whose double-click gives the gains.
    if (watched == m_grid->horizontalHeader()->viewport() && e->type() == QEvent::MouseMove) {
        const int column = m_grid->horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (column == CombGridColumn::Nbfois)
            m_grid->horizontalHeader()->viewport()->setCursor(ProgramCursors::Get(kHandCursor));
        else
            m_grid->horizontalHeader()->viewport()->unsetCursor();
    }
    return QWidget::eventFilter(watched, e);
}

// ---- double-clicks: gains and jumps

void CurrentCombPanel::ShowGains(const QString& message) {
    m_services.Dialogs->ShowInfoDialog(message, Utf8(AppTexts::MessageTitle), QString());
}

void CurrentCombPanel::HeaderDoubleClick(int column) {
    if (column != CombGridColumn::Nbfois) return;
    const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text());
    if (!numbers) return;
    const Settings& settings = m_session.Parametres();
    ShowGains(AllRanksGainsMessage(m_session.Grilles().Gains, int(numbers->size()), CountsShown(), m_caption->text(),
                                   settings.Devise, settings.Taux));
}

void CurrentCombPanel::GridDoubleClick(int rank, int column) {
    const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text());
    const StatsRow* row = m_grid->Model()->RowOfKey(rank);
    if (!numbers || !row) return;
    const DrawData& draws = m_session.Draws();
    const CombCellAction action = CombDoubleClick(1, column, row->Cells, draws.TirageInf, draws.TirageSup);
    const Settings& settings = m_session.Parametres();
    switch (action.Type) {
    case CombCellAction::Rien:
    case CombCellAction::GainsTousRangs:
        return;
    case CombCellAction::GainsRang:
        ShowGains(RankGainsMessage(m_session.Grilles().Gains, int(numbers->size()),
                                   {rank, row->Cells.value(CombGridColumn::Nbfois).toInt()}, m_caption->text(),
                                   settings.Devise, settings.Taux));
        return;
    case CombCellAction::Tirage:
        break;
    }
    const BoardState& board = m_session.Board();
    if (board.ModeGains || !board.ModeNormal) {
        m_services.Dialogs->ShowInfoDialog(Utf8(RetourModeNormal), Utf8(AppTexts::MessageTitle), QString());
        return;
    }
    emit DrawJumpRequested(action.Draw, MaskOfNumbers(std::span<const int>(*numbers)));
}

// ---- grids from combinations

bool CurrentCombPanel::AddToGrilles(const GrillesFromCombResult& result) {
    bool added = false;
    if (result.Added > 0 && m_grilles) added = m_grilles->AjouterGrilles(result.Choix);
    if (result.Message)
        m_services.Dialogs->ShowInfoDialog(result.Message->Instruction, result.Message->Title, result.Message->Content);
    return added;
}

void CurrentCombPanel::AddToGrillesClicked() {
    const std::optional<std::vector<int>> numbers = ParseCombLabel(m_caption->text());
    if (!numbers) return;
    const GrilleStore& store = m_session.Grilles();
    const GrillesFromCombResult result = AjouterCombinaison(store.GrillesChoix, *numbers, store.Gains.StakeTable().front(),
                                                            SaisieChoixLibre());
    if (AddToGrilles(result)) m_addToGrillesButton->setEnabled(false);
}

void CurrentCombPanel::CopyToBulletins() {
    std::vector<int> selected;
    for (const QModelIndex& index : m_listBox.selectionModel()->selectedRows()) selected.push_back(index.row());
    if (selected.empty()) return;
    std::sort(selected.begin(), selected.end());
    const GrilleStore& store = m_session.Grilles();
    AddToGrilles(CopyCombinationsToGrilles(store.GrillesChoix, m_session.ListesComb().ListeComb, selected,
                                           store.Gains.StakeTable().front(), SaisieChoixLibre()));
}

// Only the entry of free-choice grids refuses the additions: its grids are the chosen ones being
// entered.
bool CurrentCombPanel::SaisieChoixLibre() const {
    const BoardState& b = m_session.Board();
    return !b.ModeNormal && b.ModeChoixLibre;
}

// ---- printing

void CurrentCombPanel::PrintClicked() {
    const QString notPrinted = Utf8(PrintFailed);
    const PrintStatusSink status = [this](const QString& text) { emit PrintStatus(text); };
    if (!PrintServerAnswers(*m_services.Dialogs, notPrinted, status)) return;
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // Named before the dialog, which proposes the name for a file and for the print queue.
    printer->setDocName(Utf8(PrintJobTitle));
    auto* dialog = new PrintDialog(printer, this, *m_services.Dialogs, notPrinted, status);
    dialog->setObjectName(QLatin1String(Names::PrinterSetupDialog));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, printer] { Imprimer(*printer); });
    connect(dialog, &QObject::destroyed, this, [printer] { delete printer; });
    // Window-modal without a nested loop.
    dialog->open();
}

bool CurrentCombPanel::Imprimer(QPrinter& printer) {
    // The figures printed are those of the interval the title names.
    RefreshIfStale();
    std::vector<QStringList> rows(1);
    for (int c = 0; c < CombGridColumn::Count; ++c) rows[0] << m_grid->Model()->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m_grid->Model()->rowCount(); ++r)
        if (const StatsRow* row = m_grid->Model()->RowAt(r)) rows.push_back(row->Cells);
    const QStringList lines = CombStatsDocument(IntervalChangeCaption(m_session.Draws().DrawTable, m_session.Draws().TirageInf, m_session.Draws().TirageSup), m_caption->text(), AlignedTextLines(rows));

    return RunPrint(
        this, *m_services.Dialogs, Utf8(PrintFailed), [this](const QString& text) { emit PrintStatus(text); },
        [&] { return PrintTaggedLines(printer, lines, Utf8(PrintJobTitle)); });
}
