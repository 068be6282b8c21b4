#include "numbers/SelectionsTab.h"
#include "numbers/SelectionsTabNames.h"

#include "app/AppTexts.h"
#include "app/CursorSizes.h"
#include "app/DialogService.h"
#include "app/RandomSelection.h"
#include "app/Services.h"
#include "app/StartupPhases.h"
#include "app/StartupSequence.h"
#include "comblists/NumberSelection.h"
#include "numbers/NumbersTableRules.h"
#include "numbers/NumbersTexts.h"
#include "numbers/SelectionStats.h"
#include "numbers/SelectionText.h"
#include "numbers/StatsCompare.h"
#include "session/Session.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <numeric>

namespace {
using namespace NumbersTexts;

QString Utf8(const char* text) { return QString::fromUtf8(text); }
const QColor Teal(0, 128, 128);
constexpr int kBottomBar = 34;  // the tool bar
// The design widths of the columns, stretched to the grid's width.
constexpr int kWidths[] = {95, 89, 62, 180, 62, 102, 60, 129};

QColor ColorOf(SelectionColor c) {
    switch (c) {
    case SelectionColor::Green: return QColor(0, 128, 0);
    case SelectionColor::Purple: return QColor(128, 0, 128);
    default: return QColor(0, 0, 255);
    }
}
QColor FromRgb(uint32_t rgb) { return QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF); }

}  // namespace

// Looks, hints and cursor of the table, worked out at paint time from the cell texts and
// the interval in force.
class SelectionsTab::Hooks final : public StatsTableHooks {
public:
    explicit Hooks(const SelectionsTab& tab) : m_tab(tab) {}

    std::optional<StatsGradient> Gradient(const StatsRow& row, int column) const override {
        const std::optional<SelectionDateLook> look = DateLook(row, column);
        if (!look) return std::nullopt;
        return StatsGradient{FromRgb(look->From), FromRgb(look->To)};
    }
    std::optional<QColor> TextColor(const StatsRow& row, int column) const override {
        if (!DateLook(row, column)) return std::nullopt;
        return QColor(Qt::black);
    }
    QString ToolTip(const StatsRow& row, int column) const override {
        if (column == SelRatioColumn) {
            const std::optional<Balloon> b = RatioBalloon(m_tab.m_ratio, RatioColumn, row.Progress.value(column, -1));
            return b ? b->Title + QLatin1Char('\n') + b->Text : QString();
        }
        return SelectionCellHint(column, row.Cells.value(SelRankColumn));
    }
    QString HeaderToolTip(int column) const override { return SelectionHeaderHint(column); }
    std::optional<QCursor> Cursor(const StatsRow&, int column) const override {
        if (SelectionCellHint(column, QString()).isEmpty()) return std::nullopt;
        return ProgramCursors::Get(CursorIndex::Main);
    }

private:
    std::optional<SelectionDateLook> DateLook(const StatsRow& row, int column) const {
        if (column != SelDateColumn) return std::nullopt;
        const DrawData& d = m_tab.m_session.Draws();
        bool ok = false;
        const int gap = row.Cells.value(SelGapColumn).toInt(&ok);
        if (!ok || d.TirageSup > d.DrawTable.Count()) return std::nullopt;
        return SelectionDateColors(d.DrawTable, gap, d.TirageSup, d.TirageSup - d.TirageInf + 1);
    }
    const SelectionsTab& m_tab;
};

SelectionsTab::SelectionsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services), m_hooks(std::make_unique<Hooks>(*this)) {
    setObjectName(QLatin1String(SelectionsTabNames::Page));

    m_selectionText = new QTextEdit(this);
    m_selectionText->setObjectName(QLatin1String(SelectionsTabNames::SelectionText));
    m_selectionText->setReadOnly(true);
    FrameWhileFocused(*m_selectionText);
    m_selectionText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_selectionText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_intervalLabel = new ShadowLabel(this);
    m_intervalLabel->setObjectName(QLatin1String(SelectionsTabNames::IntervalLabel));
    m_intervalLabel->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setBold(true);
    bold.setPixelSize(14);
    m_intervalLabel->setFont(bold);

    m_statsPage = new QWidget(this);
    m_statsPage->setObjectName(QLatin1String(SelectionsTabNames::StatsPage));
    m_grid = new StatsTable(m_statsPage);
    m_grid->setObjectName(QLatin1String(SelectionsTabNames::Grid));
    QStringList headers;
    for (const char* h : SelectionHeaders) headers << Utf8(h);
    m_grid->SetHeaders(headers);
    m_grid->SetHooks(m_hooks.get());
    m_grid->SetProgressRange(SelRatioColumn, 0, 10000);
    const QString neverOut = Utf8(NeverOutCombinations);
    for (int c : {SelDateColumn, SelMaxGapColumn, SelMaxRunColumn})
        m_grid->SetComparator(c, [neverOut](const QString& a, const QString& b) { return CleTriStats(a, b, neverOut); });
    m_grid->SetFocusOnHover(true);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QPalette p = m_grid->palette();
    p.setColor(QPalette::Base, Teal);
    p.setColor(QPalette::Text, Qt::white);
    m_grid->setPalette(p);
    connect(m_grid, &StatsTable::CellDoubleClicked, this, &SelectionsTab::GridDoubleClick);

    m_toolBar = new QWidget(m_statsPage);
    m_toolBar->setObjectName(QLatin1String(SelectionsTabNames::ToolBar));
    m_comboBoxRNS = new QComboBox(m_toolBar);
    m_comboBoxRNS->setObjectName(QLatin1String(SelectionsTabNames::ComboBoxRNS));
    m_comboBoxRNS->addItems({Utf8(RatioSimple), Utf8(RatioGraphique)});
    m_comboBoxRNS->setCurrentIndex(1);
    SetHint(m_comboBoxRNS, Utf8(RatioHint));
    m_comboBoxRNS->setGeometry(6, 6, 140, 22);
    connect(m_comboBoxRNS, &QComboBox::activated, this, [this](int index) {
        m_ratio = index == 0 ? RatioDisplay::Simple : RatioDisplay::Graphique;
        ComboBoxRNSChange();
    });
    m_copy = new QPushButton(Utf8(CopyToFreeChoice), m_toolBar);
    m_copy->setObjectName(QLatin1String(SelectionsTabNames::Copy));
    SetHint(m_copy, Utf8(CopyToFreeChoiceHint));
    m_copy->setGeometry(156, 5, 170, 24);
    connect(m_copy, &QPushButton::clicked, this, &SelectionsTab::CopyToFreeChoiceClick);
    m_listIndexSpin = new SpinEdit(m_toolBar);
    m_listIndexSpin->setObjectName(QLatin1String(SelectionsTabNames::ListIndexSpin));
    m_services.MenuEdition->Attach(m_listIndexSpin);
    m_listIndexSpin->SetRange(1, 1);
    m_listIndexSpin->SetValue(1);
    m_listIndexSpin->setMaxLength(7);
    m_listIndexSpin->SetKeyGuard(true);
    m_listIndexSpin->SetSelectAllOnClick(true);
    SetHint(m_listIndexSpin, Utf8(IndexSpinHint));
    m_listIndexSpin->setGeometry(336, 6, 70, 22);
    m_listIndexSpin->hide();
    connect(m_listIndexSpin, &SpinEdit::Changed, this, &SelectionsTab::ListIndexChange);
}

SelectionsTab::~SelectionsTab() = default;

QSize SelectionsTab::minimumSizeHint() const {
    const int text = 2 * m_selectionText->fontMetrics().lineSpacing() + 12;
    const int label = m_intervalLabel->fontMetrics().height() + 6;
    const int bar = std::max(kBottomBar, m_comboBoxRNS->height() + 12);
    // Every rank of the largest selection and the header, each row as tall as its text.
    const int rows = (SelectionStats::RankCount + 1) * (m_grid->fontMetrics().height() + 2) + 2 * m_grid->frameWidth() + 4;
    const int tools = m_listIndexSpin->geometry().right() + 6;
    return {std::max(tools, m_intervalLabel->minimumSizeHint().width()) + 16, 14 + text + label + rows + bar + 6};
}

void SelectionsTab::BindFirstShow(StartupSequence& seq) {
    seq.Bind(Phase::SelectionAleatoire, [this] { ShowSelectionStats(RandomSelection(*m_services.Hasard), true); });
}

void SelectionsTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Heights follow the fonts and controls as the start-up scaled them.
    const int w = width();
    const int text = 2 * m_selectionText->fontMetrics().lineSpacing() + 12;
    const int label = m_intervalLabel->fontMetrics().height() + 6;
    const int bar = std::max(kBottomBar, m_comboBoxRNS->height() + 12);
    m_selectionText->setGeometry(8, 6, w - 16, text);
    m_intervalLabel->setGeometry(8, 10 + text, w - 16, label);
    const int top = 14 + text + label;
    m_statsPage->setGeometry(8, top, w - 16, std::max(0, height() - top - 6));
    m_toolBar->setGeometry(0, m_statsPage->height() - bar, m_statsPage->width(), bar);
    m_grid->setGeometry(0, 0, m_statsPage->width(), std::max(0, m_statsPage->height() - bar));
    int x = 6;
    for (QWidget* c : std::initializer_list<QWidget*>{m_comboBoxRNS, m_copy, m_listIndexSpin}) {
        c->move(x, (bar - c->height()) / 2);
        x += c->width() + 10;
    }
    FitRows();
}

// The rows share the grid's height: H div R each, one less when the rest is below 4.
void SelectionsTab::FitRows() {
    const int total = std::accumulate(std::begin(kWidths), std::end(kWidths), 0);
    const int width = m_grid->viewport()->width();
    int used = 0;
    for (int c = 0; c < SelectionColumnCount; ++c) {
        const int w = c + 1 < SelectionColumnCount ? width * kWidths[c] / total : width - used;
        m_grid->horizontalHeader()->resizeSection(c, w);
        used += w;
    }
    const int rows = m_grid->Model()->rowCount() + 1;
    const int h = m_grid->height() - 2 * m_grid->frameWidth();
    int each = h / rows;
    if (h - each * rows < 4) --each;
    each = std::max(each, 8);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(each);
    m_grid->horizontalHeader()->setFixedHeight(each);
}

void SelectionsTab::ShowSelectionStats(const std::vector<int>& numbers, bool randomTag) {
    m_numbers = numbers;
    m_randomTag = randomTag;
    const NumberStates marks = m_selection ? m_selection->States() : NumberStates{};
    m_selectionText->setUpdatesEnabled(false);
    m_selectionText->clear();
    QTextCursor cursor(m_selectionText->document());
    for (const TextSegment& s : SelectionTextSegments(numbers, marks, randomTag)) {
        QTextCharFormat f;
        f.setForeground(ColorOf(s.Color));
        cursor.insertText(s.Text, f);
    }
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(centred);
    m_selectionText->setUpdatesEnabled(true);

    const DrawData& d = m_session.Draws();
    const DrawTable& table = d.DrawTable;
    const int inf = d.TirageInf;
    const int sup = std::min(d.TirageSup, table.Count());
    m_intervalLabel->setText(SelectionIntervalCaption(table, inf, sup));
    if (inf < 1 || sup < inf) {
        m_grid->SetRows({});
        return;
    }
    const int keep = m_grid->CurrentKey();
    const int rowsBefore = m_grid->Model()->rowCount();
    const SelectionStats stats = ComputeSelectionStats(table, numbers, inf, sup);
    std::vector<StatsRow> rows;
    for (int m = 0; m < stats.ShownRanks(); ++m) {
        const NumbersRowTexts texts = SelectionRowTexts(stats, m, m_ratio, table);
        StatsRow row{m, texts.Cells, {}};
        if (texts.Progress >= 0) row.Progress.insert(SelRatioColumn, texts.Progress);
        rows.push_back(std::move(row));
    }
    m_grid->SetRows(std::move(rows));
    FitRows();
    m_grid->SelectKey(m_grid->Model()->rowCount() == rowsBefore && keep >= 0 ? keep : 0);
}

std::optional<QString> SelectionsTab::SelectionText() const {
    if (m_numbers.empty()) return std::nullopt;
    return m_selectionText->toPlainText();
}

bool SelectionsTab::NormalMode() const {
    const BoardState& b = m_session.Board();
    return b.ModeNormal && !b.ModeGains;
}

void SelectionsTab::RefusedOutsideNormalMode() {
    m_services.Dialogs->ShowInfoDialog(Utf8(BackToNormalMode), Utf8(AppTexts::MessageTitle), QString());
}

void SelectionsTab::CopyToFreeChoiceClick() {
    if (!NormalMode()) {
        RefusedOutsideNormalMode();
        return;
    }
    // Read back from the text shown, as the board's "Sel" does.
    const OutcomeOf<SelectionTextContent> read = ReadSelectionText(m_selectionText->toPlainText());
    if (!read) return;
    emit CopyToFreeChoiceRequested(MaskOfNumbers(std::span<const int>(read.value().Numbers)));
}

void SelectionsTab::ComboBoxRNSChange() {
    const OutcomeOf<SelectionTextContent> read = ReadSelectionText(m_selectionText->toPlainText());
    if (!read) return;
    ShowSelectionStats(read.value().Numbers, read.value().RandomTag);
}

void SelectionsTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TabShown();
}

// The statistics follow the interval of the moment; the texts shown are the recomputed ones,
// the random tag kept.
void SelectionsTab::TabShown() {
    // The index spin, kept on the current line of the selections list, takes the keys.
    if (m_listIndexSpin->isVisibleTo(this)) m_listIndexSpin->setFocus();
    const int key = m_grid->CurrentKey();
    ComboBoxRNSChange();
    if (key >= 0) m_grid->SelectKey(key);
}

void SelectionsTab::GridDoubleClick(int key, int column) {
    const StatsRow* row = m_grid->Model()->RowOfKey(key);
    if (!row) return;
    const DrawData& d = m_session.Draws();
    const std::optional<int> draw = SelectionJumpDraw(row->Cells, column, d.TirageSup, d.TirageSup - d.TirageInf + 1);
    if (!draw) return;
    if (!NormalMode()) {
        RefusedOutsideNormalMode();
        return;
    }
    const OutcomeOf<SelectionTextContent> read = ReadSelectionText(m_selectionText->toPlainText());
    if (!read) return;
    emit JumpRequested(*draw, MaskOfNumbers(std::span<const int>(read.value().Numbers)));
}

void SelectionsTab::ShowListState(int lines, int current) {
    m_listIndexSpin->setVisible(lines > 0);
    if (lines <= 0) return;
    const QSignalBlocker block(m_listIndexSpin);
    m_listIndexSpin->SetRange(1, lines);
    if (current >= 0) m_listIndexSpin->SetValue(current + 1);
}

void SelectionsTab::ListIndexChange() {
    if (m_listIndexSpin->text().isEmpty()) return;
    bool ok = false;
    const int typed = m_listIndexSpin->text().toInt(&ok);
    const int v =
        ok ? std::clamp(typed, m_listIndexSpin->Minimum(), m_listIndexSpin->Maximum()) : m_listIndexSpin->Minimum();
    if (QString::number(v) != m_listIndexSpin->text()) {
        const QSignalBlocker block(m_listIndexSpin);
        m_listIndexSpin->SetValue(v);
    }
    emit ListIndexChosen(v - 1);
}
