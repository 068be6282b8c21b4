#include "numbers/NumerosTab.h"
#include "numbers/NumerosTabNames.h"

#include "app/CursorSizes.h"
#include "widgets/ProgramCursors.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "numbers/NumbersTexts.h"
#include "numbers/StatsCompare.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Design widths of the columns; the date column gets its own, the last one takes what is left.
constexpr std::array<int, NumbersColumnCount> DesignWidths = {38, 64, 45, 52, 177, 38, 38, 36, 50, 42, 93, 20, 1};
constexpr int DesignRowHeight = 22;
const QColor Teal(0, 128, 128);

QString FontFamily() { return QStringLiteral("Liberation Sans"); }

QFont TableFont(double points, bool bold) {
    QFont f(FontFamily());
    f.setPointSize(std::max(1, static_cast<int>(points)));
    f.setBold(bold);
    return f;
}

std::vector<StatsRow> ToStatsRows(const std::vector<NumbersRow>& rows, RatioDisplay ratio, const DrawTable& table) {
    std::vector<StatsRow> out;
    out.reserve(rows.size());
    for (const NumbersRow& r : rows) {
        NumbersRowTexts texts = FormatNumbersRow(r, ratio, table);
        StatsRow s;
        s.Key = r.Value;
        s.Cells = std::move(texts.Cells);
        if (texts.Progress >= 0) s.Progress.insert(RatioColumn, texts.Progress);
        out.push_back(std::move(s));
    }
    return out;
}

// Several controls that take turns at one place of the tab.
QWidget* OnePlace(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    // The place keeps the size of the largest, whichever shows, in the font in force.
    for (QWidget* w : widgets) {
        grid->addWidget(w, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    return holder;
}

}  // namespace

// Looks, hints and cursor of the two tables, worked out at paint time from the row, the interval
// in force and the board, so that a change on the board shows at the next repaint.
class NumerosTab::Hooks final : public StatsTableHooks {
public:
    Hooks(const NumerosTab& tab, NumbersTable table) : m_tab(tab), m_table(table) {}

    std::optional<StatsGradient> Gradient(const StatsRow& row, int column) const override {
        const std::optional<CellGradient> g = CellGradientOf(m_table, column, Facts(row));
        if (!g) return std::nullopt;
        return StatsGradient{FromBgr(g->From), FromBgr(g->To)};
    }
    std::optional<QColor> TextColor(const StatsRow& row, int column) const override {
        const std::optional<uint32_t> c = CellFontColor(m_table, column, Facts(row));
        if (!c) return std::nullopt;
        return FromBgr(*c);
    }
    std::optional<QFont> Font(const StatsRow&, int column) const override {
        if (column != PosColumn && column != ValueColumn) return std::nullopt;
        const ScaleFactors& s = m_tab.m_session.Echelles();
        const double size = (column == PosColumn ? 8 : 13) * s.EchelleEcran * s.EchelleFonte;
        return TableFont(RoundHalfUp(size), true);
    }
    QString ToolTip(const StatsRow& row, int column) const override {
        if (column == RatioColumn) {
            const std::optional<Balloon> b = RatioBalloon(m_tab.m_ratio, column, row.Progress.value(RatioColumn, -1));
            return b ? b->Title + QLatin1Char('\n') + b->Text : QString();
        }
        return CellHint(m_table, column, row.Key, m_tab.NormalMode(), Board(row.Key));
    }
    QString HeaderToolTip(int column) const override { return HeaderHint(m_table, column); }
    std::optional<QCursor> Cursor(const StatsRow&, int column) const override {
        // The program's own cursors are not drawn yet: the hand says that the cell reacts.
        if (CellReacts(m_table, column)) return ProgramCursors::Get(CursorIndex::Main);
        return std::nullopt;
    }

private:
    const DrawTable& Table() const { return m_tab.m_session.Draws().DrawTable; }
    NumberOnBoard Board(int value) const {
        if (m_table != NumbersTable::Numbers) return {};
        const BoardState& b = m_tab.m_session.Board();
        return NumberOnBoardAt(Table(), m_tab.m_interval.U(), value, b.Enfonces.Has(value), b.CommunsEnfonce);
    }
    RowFacts Facts(const StatsRow& row) const {
        RowFacts f;
        const int U = m_tab.m_interval.U();
        if (U < 1 || U > Table().Count()) return f;
        f.Board = Board(row.Key);
        f.CurrentMultiplier = m_table == NumbersTable::Multipliers && Table().Row(U - 1).Multiplicateur == row.Key;
        const NumbersRow* r = m_tab.RowOf(m_table, row.Key);
        if (r && r->Counted() && r->LastCountedDraw() >= 1) f.LastCounted = &Table().Row(r->LastCountedDraw() - 1);
        return f;
    }

    const NumerosTab& m_tab;
    NumbersTable m_table;
};

NumerosTab::NumerosTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(NumerosTabNames::Page));
    m_numbersHooks = std::make_unique<Hooks>(*this, NumbersTable::Numbers);
    m_multipliersHooks = std::make_unique<Hooks>(*this, NumbersTable::Multipliers);
    Build();
}

NumerosTab::~NumerosTab() {
    // The tables ask the hooks while they go; they go first.
    delete m_notebook;
}

void NumerosTab::Build() {
    auto spin = [this](const char* name, int min, int max, int length, const char* hint) {
        auto* s = new SpinEdit(this);
        s->setObjectName(QLatin1String(name));
        s->SetRange(min, max);
        s->setMaxLength(length);
        s->SetKeyGuard(true);
        s->SetSelectAllOnClick(true);
        s->setFixedWidth(64);
        SetHint(s, Utf8(hint));
        return s;
    };
    auto label = [this](const char* name, const char* caption, const char* hint) {
        auto* l = new QLabel(Utf8(caption), this);
        l->setObjectName(QLatin1String(name));
        SetHint(l, Utf8(hint));
        return l;
    };
    auto check = [this](const char* name, const char* caption, const char* hint, bool checked) {
        auto* c = new QCheckBox(Utf8(caption), this);
        c->setObjectName(QLatin1String(name));
        c->setChecked(checked);
        SetHint(c, Utf8(hint));
        return c;
    };

    m_labelLower = label(NumerosTabNames::LabelLower, NumbersTexts::LowerCaption, NumbersTexts::LowerHint);
    m_lower = spin(NumerosTabNames::Lower, 1, 1, 5, NumbersTexts::LowerSpinHint);
    m_labelUpper = label(NumerosTabNames::LabelUpper, NumbersTexts::UpperCaption, NumbersTexts::UpperHint);
    m_upper = spin(NumerosTabNames::Upper, 1, 1, 5, NumbersTexts::UpperSpinHint);
    m_services.MenuEdition->Attach(m_lower);
    m_services.MenuEdition->Attach(m_upper);
    m_lower->setText(QStringLiteral("1"));
    m_upper->setText(QStringLiteral("1"));

    m_label = new ShadowLabel(this);
    m_label->setObjectName(QLatin1String(NumerosTabNames::Label));
    m_label->SetFitText(true);  // three long lines that a narrow window would cut
    m_label->setAlignment(Qt::AlignCenter);
    m_label->SetShadowColor(QColor(240, 251, 255));
    m_label->setStyleSheet(QStringLiteral("color: black;"));

    m_comboMulti = new QComboBox(this);
    m_comboMulti->setObjectName(QLatin1String(NumerosTabNames::ComboMulti));
    for (const char* name : NumbersTexts::ModeNames) m_comboMulti->addItem(Utf8(name));
    SetHint(m_comboMulti, Utf8(NumbersTexts::ModeHint));

    m_comboRatio = new QComboBox(this);
    m_comboRatio->setObjectName(QLatin1String(NumerosTabNames::ComboRatio));
    m_comboRatio->addItem(Utf8(NumbersTexts::RatioSimple));
    m_comboRatio->addItem(Utf8(NumbersTexts::RatioGraphique));
    m_comboRatio->setCurrentIndex(static_cast<int>(m_ratio));
    SetHint(m_comboRatio, Utf8(NumbersTexts::RatioHint));

    m_invNu = check(NumerosTabNames::InvNu, NumbersTexts::Inverse, NumbersTexts::InverseNumerosHint, false);
    m_invTu = check(NumerosTabNames::InvTu, NumbersTexts::Inverse, NumbersTexts::InverseMultisHint, false);
    m_invAf = check(NumerosTabNames::InvAf, NumbersTexts::Inverse, NumbersTexts::InverseAffinitesHint, false);
    m_multi = check(NumerosTabNames::Multi, NumbersTexts::Multi, NumbersTexts::MultiAllDraws, true);
    m_oldMultipliers =
        check(NumerosTabNames::OldMultipliers, NumbersTexts::OldMultipliers, NumbersTexts::ShowOldMultipliers, true);
    m_multi->hide();
    m_oldMultipliers->hide();

    m_labelAnnonce = label(NumerosTabNames::LabelAnnonce, NumbersTexts::NumberCaption, NumbersTexts::NumberCaptionHint);
    m_annonce = spin(NumerosTabNames::Annonce, 1, 70, 3, NumbersTexts::NumberSpinHint);
    m_annonce->setText(QStringLiteral("1"));
    m_annonciateur =
        check(NumerosTabNames::Annonciateur, NumbersTexts::Annonciateur, NumbersTexts::AnnonciateurHint, true);
    m_labelEcart = label(NumerosTabNames::LabelEcart, NumbersTexts::GapCaption, NumbersTexts::GapHint);
    m_ecart = spin(NumerosTabNames::Ecart, 0, 99, 3, NumbersTexts::GapHint);
    m_ecart->setText(QStringLiteral("0"));
    m_brises = check(NumerosTabNames::Brises, NumbersTexts::Brises, NumbersTexts::BrisesHint, false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelAnnonce, m_annonce, m_annonciateur, m_labelEcart, m_ecart,
                                                       m_brises})
        w->hide();

    // The free choice's reset, here beside the tables that toggle its numbers.
    m_resetCL = new QToolButton(this);
    m_resetCL->setObjectName(QLatin1String(NumerosTabNames::ResetCL));
    m_resetCL->setText(QStringLiteral("\u2715"));
    m_resetCL->setEnabled(false);
    SetHint(m_resetCL, Utf8(NumbersTexts::ResetCLHint));
    connect(m_resetCL, &QToolButton::clicked, this, &NumerosTab::ResetCLClick);

    // The tables.
    m_notebook = new QStackedWidget(this);
    m_notebook->setObjectName(QLatin1String(NumerosTabNames::Notebook));
    auto table = [this](const char* name, const char* page, const char* valueHeader, const Hooks* hooks) {
        auto* holder = new QWidget(m_notebook);
        holder->setObjectName(Utf8(page));
        auto* t = new StatsTable(holder);
        t->setObjectName(QLatin1String(name));
        auto* box = new QVBoxLayout(holder);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(t);
        QStringList headers;
        for (const char* h : NumbersTexts::Headers) headers << Utf8(h);
        headers[ValueColumn] = Utf8(valueHeader);
        t->SetHeaders(headers);
        t->SetHooks(hooks);
        t->SetPosColumn(PosColumn);
        t->SetSortable(PosColumn, false);
        t->SetProgressRange(RatioColumn, 0, 10000);
        const QString neverOut = Utf8(NumbersTexts::NeverOut);
        for (int c : {DateColumn, MaxGapColumn, MaxRunColumn})
            t->SetComparator(c, [neverOut](const QString& a, const QString& b) { return CleTriStats(a, b, neverOut); });
        t->SetFocusOnHover(true);
        t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        t->horizontalHeader()->setStretchLastSection(true);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // The widths fitted to the texts hold, however narrow ("S").
        t->horizontalHeader()->setMinimumSectionSize(8);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Teal);
        p.setColor(QPalette::Text, Qt::white);
        t->setPalette(p);
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
        m_notebook->addWidget(holder);
        return t;
    };
    m_numbersGrid = table(NumerosTabNames::NumbersGrid, NumerosTabNames::NumbersPage,
                          NumbersTexts::Headers[ValueColumn], m_numbersHooks.get());
    m_multipliersGrid = table(NumerosTabNames::MultipliersGrid, NumerosTabNames::MultipliersPage,
                              NumbersTexts::MultiplierHeader, m_multipliersHooks.get());
    // The keys of a new sort take the room of their marks.
    for (StatsTable* t : {m_numbersGrid, m_multipliersGrid})
        connect(t, &StatsTable::SortChanged, this, [this, t] { FitColumns(t); });

    // Layout: the interval and the mode on the left, the options in the middle, the interval in
    // words on the right; the table of the mode below.
    auto* top = new QGridLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setHorizontalSpacing(6);
    top->addWidget(m_labelLower, 0, 0);
    top->addWidget(m_lower, 0, 1);
    top->addWidget(m_labelUpper, 0, 2);
    top->addWidget(m_upper, 0, 3);
    top->addWidget(m_comboMulti, 1, 0, 1, 4);
    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    options->addWidget(OnePlace(this, {m_invNu, m_invTu, m_invAf}));
    options->addWidget(m_multi);
    options->addWidget(m_oldMultipliers);
    options->addStretch(1);
    top->addLayout(options, 0, 4);
    auto* chosen = new QHBoxLayout;
    chosen->setSpacing(6);
    chosen->addWidget(OnePlace(this, {m_labelAnnonce, m_labelEcart}));
    chosen->addWidget(OnePlace(this, {m_annonce, m_ecart}));
    chosen->addWidget(OnePlace(this, {m_annonciateur, m_brises}));
    chosen->addStretch(1);
    top->addLayout(chosen, 1, 4);
    top->addWidget(m_comboRatio, 0, 5);
    top->addWidget(m_resetCL, 1, 5, Qt::AlignLeft);
    top->addWidget(m_label, 0, 6, 2, 1);
    top->setColumnStretch(6, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(top);
    page->addWidget(m_notebook, 1);
    // At start the three "Inverse" boxes are there and the one of the numbers lies on top.
    m_invNu->raise();

    connect(m_lower, &SpinEdit::Changed, this, &NumerosTab::LowerBoundChange);
    connect(m_upper, &SpinEdit::Changed, this, &NumerosTab::UpperBoundChange);
    m_upper->installEventFilter(this);
    m_comboMulti->installEventFilter(this);
    connect(m_comboMulti, &QComboBox::currentIndexChanged, this, &NumerosTab::ComboBoxMultiChange);
    connect(m_comboRatio, &QComboBox::currentIndexChanged, this, &NumerosTab::ComboBoxRatioChange);
    connect(m_invNu, &QCheckBox::clicked, this, &NumerosTab::CheckBoxInvNuClick);
    connect(m_invTu, &QCheckBox::clicked, this, &NumerosTab::CheckBoxInvTuClick);
    connect(m_invAf, &QCheckBox::clicked, this, &NumerosTab::CheckBoxInvAfClick);
    connect(m_multi, &QCheckBox::clicked, this, &NumerosTab::MultiClick);
    connect(m_oldMultipliers, &QCheckBox::clicked, this, &NumerosTab::OldMultipliersClick);
    connect(m_annonce, &SpinEdit::Changed, this, &NumerosTab::RxSpinEditAnnonceChange);
    connect(m_annonciateur, &QCheckBox::clicked, this, &NumerosTab::CheckBoxAnnonciateurClick);
    connect(m_ecart, &SpinEdit::Changed, this, &NumerosTab::RxSpinEditEcartChange);
    connect(m_brises, &QCheckBox::clicked, this, &NumerosTab::CheckBoxBrisesClick);
    connect(m_numbersGrid, &StatsTable::CellClicked, this,
            [this](int key, int column) { CellClicked(NumbersTable::Numbers, key, column); });
    connect(m_multipliersGrid, &StatsTable::CellClicked, this,
            [this](int key, int column) { CellClicked(NumbersTable::Multipliers, key, column); });
    connect(m_numbersGrid, &StatsTable::CellDoubleClicked, this,
            [this](int key, int column) { CellDoubleClicked(NumbersTable::Numbers, key, column); });
    connect(m_multipliersGrid, &StatsTable::CellDoubleClicked, this,
            [this](int key, int column) { CellDoubleClicked(NumbersTable::Multipliers, key, column); });
    // The look of the position and number cells follows the board's mode.
    connect(&m_session, &Session::BoardModeChanged, this, [this] {
        m_numbersGrid->viewport()->update();
        m_multipliersGrid->viewport()->update();
    });
}

// ---- start-up

void NumerosTab::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::IntervallesParMode, [this] {
        const int count = m_session.Draws().NbTirages();
        m_interval = NumerosInterval(count);
        m_lower->SetRange(NumerosInterval::Minimum(), m_interval.Maximum());
        m_upper->SetRange(NumerosInterval::Minimum(), m_interval.Maximum());
        WriteSpinTexts();
        {
            // The mode and the ratio are chosen without their handlers: the tab keeps its layout.
            const QSignalBlocker b1(m_comboMulti);
            const QSignalBlocker b2(m_comboRatio);
            m_comboMulti->setCurrentIndex(static_cast<int>(NumbersMode::Numeros));
            m_comboRatio->setCurrentIndex(static_cast<int>(RatioDisplay::Graphique));
        }
        // Only the controls of that mode show (and take the focus); the others keep their room.
        ShowModeControls(NumbersMode::Numeros);
        m_ratio = RatioDisplay::Graphique;
        ApplyScale();
    });
    seq.Bind(Phase::GrilleDesNumeros, [this] {
        m_set = std::make_unique<NumbersModeSet>(
            ComputeNumbersMode(m_session.Draws(), NumbersMode::Numeros, m_options, m_interval.L(), m_interval.U()));
        FillNumbersGrid(*m_set);
    });
}

void NumerosTab::BindFirstShow(StartupSequence& seq) {
    seq.Bind(Phase::StatistiquesDesNumeros, [this] { UpperBoundChange(); });
    seq.Bind(Phase::EtudeHistorique, [this] { StudyExampleRow(m_services.Hasard->Next(70) + 1); });
}

void NumerosTab::ApplyScale() {
    const ScaleFactors& s = m_session.Echelles();
    const double e = s.EchelleEcran;
    QFont labelFont(FontFamily());
    labelFont.setPixelSize(std::max(1, RoundHalfUp(17 * e)));
    labelFont.setBold(true);
    m_label->setFont(labelFont);
    m_label->SetShadowScale(e);
    // Narrower than its lines, it draws them smaller.
    m_label->setMinimumWidth(RoundHalfUp(170 * e));
    // The spins were given their design width before the window's font was scaled.
    for (SpinEdit* spin : findChildren<SpinEdit*>()) spin->setFixedWidth(std::max(1, RoundHalfUp(64 * e)));
    const int fontPoints = ScaleFontSize(8, e * s.EchelleFonte);
    const int headerPoints = ScaleFontSize(13, e * s.EchelleFonte);
    for (StatsTable* t : {m_numbersGrid, m_multipliersGrid}) {
        t->setFont(TableFont(fontPoints, false));
        t->verticalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setDefaultSectionSize(std::max(1, RoundHalfUp(DesignRowHeight * e)));
        t->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(113,113,113); }"
                                        "QHeaderView::section { color: black; font: bold %1pt \"%2\";"
                                        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(77,166,255),"
                                        " stop:1 rgb(223,239,255)); border: 1px solid rgb(113,113,113);"
                                        " padding: 0px 1px; }")
                             .arg(headerPoints)
                             .arg(FontFamily()));
        // The width a header needs for its caption; the keys of the sort add their marks.
        t->Header()->SetCaptionFont(TableFont(headerPoints, true));
        // Measured for the header: a font made here counts 96 pixels per inch, the header paints it
        // at the screen's.
        const QFontMetrics header(TableFont(headerPoints, true), t->Header());
        std::vector<int>& design = m_columnDesign[t == m_numbersGrid ? 0 : 1];
        std::vector<int>& fit = m_columnFit[t == m_numbersGrid ? 0 : 1];
        design.assign(NumbersColumnCount, 0);
        fit.assign(NumbersColumnCount, 0);
        for (int c = 0; c < NumbersColumnCount; ++c) {
            const QString caption = t->Model()->headerData(c, Qt::Horizontal).toString();
            fit[std::size_t(c)] = header.horizontalAdvance(caption) + 4;
            design[std::size_t(c)] = std::max(1, RoundHalfUp(DesignWidths[static_cast<size_t>(c)] * e));
        }
        FitColumns(t);
    }
}

// The columns share the table's width; the last one takes the rest.
void NumerosTab::FitColumns(StatsTable* t) {
    const int i = t == m_numbersGrid ? 0 : 1;
    if (m_columnDesign[i].empty()) return;
    // What each column needs: its header, with the marks beside it for a key of the sort, and its
    // texts.
    std::vector<int> fit = m_columnFit[i];
    const std::vector<StatsSortColumn>& keys = t->Model()->SortKeys();
    for (const StatsSortColumn& key : keys)
        if (key.Column >= 0 && key.Column < NumbersColumnCount)
            fit[std::size_t(key.Column)] += t->Header()->SortMarksWidth(keys.size() > 1);
    for (int c = 0; c < NumbersColumnCount; ++c)
        fit[std::size_t(c)] = std::max(fit[std::size_t(c)], t->ContentWidth(c) + 6);
    const std::vector<int> widths = FitColumnWidths(m_columnDesign[i], fit, t->viewport()->width());
    for (int c = 0; c < NumbersColumnCount; ++c) t->setColumnWidth(c, widths[std::size_t(c)]);
}

// ---- the interval

void NumerosTab::WriteSpinTexts() {
    m_writing = true;
    for (auto [spin, bound] : {std::pair{m_lower, NumerosInterval::Lower}, std::pair{m_upper, NumerosInterval::Upper}})
        if (spin->text() != m_interval.Text(bound)) spin->setText(m_interval.Text(bound));
    m_writing = false;
}

void NumerosTab::BoundChanged(NumerosInterval::Bound bound) {
    if (m_writing) return;
    SpinEdit* own = bound == NumerosInterval::Lower ? m_lower : m_upper;
    const NumerosInterval::Effect effect = m_interval.TextChanged(bound, own->text());
    WriteSpinTexts();
    ShowInterval(effect);
}

void NumerosTab::LowerBoundChange() { BoundChanged(NumerosInterval::Lower); }
void NumerosTab::UpperBoundChange() { BoundChanged(NumerosInterval::Upper); }

void NumerosTab::UpperBoundKeyUp(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const NumerosInterval::Effect effect = m_interval.EnterOnUpper();
    WriteSpinTexts();
    ShowInterval(effect);
}

void NumerosTab::ShowInterval(const NumerosInterval::Effect& effect) {
    if (effect.Label) m_label->setText(NumerosIntervalLabel(m_session.Draws().DrawTable, m_interval.L(), m_interval.U()));
    if (effect.Recompute) RecomputeNumbersMode();
}

// ---- modes

void NumerosTab::ComboBoxMultiEnter() { m_interval.EnterModeCombo(); }

void NumerosTab::ComboBoxMultiChange() {
    // The mode being left keeps its interval, however the combo box was reached.
    m_interval.EnterModeCombo();
    const int index = std::clamp(m_comboMulti->currentIndex(), 0, NumbersModeCount - 1);
    const auto mode = static_cast<NumbersMode>(index);
    ShowModeControls(mode);
    const NumerosInterval::Effect effect = m_interval.ChangeMode(mode);
    WriteSpinTexts();
    ShowInterval(effect);
    m_notebook->setCurrentIndex(ControlsOfMode(mode).NotebookPage);
    m_comboMulti->clearFocus();
}

void NumerosTab::ShowModeControls(NumbersMode mode) {
    const NumbersModeControls c = ControlsOfMode(mode);
    m_invNu->setVisible(c.InverseNumeros);
    m_invTu->setVisible(c.InverseMultis);
    m_invAf->setVisible(c.InverseAffinites);
    m_multi->setVisible(c.MultiBoxes);
    m_oldMultipliers->setVisible(c.MultiBoxes);
    m_annonce->setVisible(c.NumberSpin);
    m_labelAnnonce->setVisible(c.NumberSpin);
    m_annonciateur->setVisible(c.Annonciateur);
    m_ecart->setVisible(c.GapControls);
    m_labelEcart->setVisible(c.GapControls);
    m_brises->setVisible(c.GapControls);
    m_resetCL->setVisible(c.ResetCL);
}

void NumerosTab::ResetCLClick() {
    // The table repaints once, after every number of the free choice was released.
    m_numbersGrid->setUpdatesEnabled(false);
    emit FreeChoiceResetRequested();
    m_numbersGrid->setUpdatesEnabled(true);
}

void NumerosTab::FreeChoicePressed(bool any) { m_resetCL->setEnabled(any); }

// Outside the board's normal mode the free choice is not the user's: its reset waits.
void NumerosTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!NormalMode()) m_resetCL->setEnabled(false);
}

void NumerosTab::CheckBoxInvNuClick() {
    m_options.InverseNumeros = m_invNu->isChecked();
    ShowInterval(m_interval.InverseClicked());
}

void NumerosTab::CheckBoxInvTuClick() {
    m_options.InverseMultis = m_invTu->isChecked();
    ShowInterval(m_interval.InverseClicked());
}

void NumerosTab::CheckBoxInvAfClick() {
    m_options.InverseAffinites = m_invAf->isChecked();
    ShowInterval(m_interval.InverseClicked());
}

void NumerosTab::MultiClick() {
    m_interval.SetMulti(m_multi->isChecked());
    SetHint(m_multi, MultiHint(m_multi->isChecked()));
}

void NumerosTab::OldMultipliersClick() {
    SetHint(m_oldMultipliers, OldMultipliersHint(m_oldMultipliers->isChecked()));
    const int current = m_multipliersGrid->CurrentKey();
    LayOutOldMultipliers(current > 0 ? current : 1);
}

void NumerosTab::RxSpinEditAnnonceChange() {
    if (m_writing) return;
    const ClampedSpin c = ClampSpinText(m_annonce->text(), 1, 70);
    if (!c.Value) return;
    if (c.Rewrite) {
        m_writing = true;
        m_annonce->setText(c.Text);
        m_writing = false;
    }
    m_options.Numero = *c.Value;
    if (Mode() == NumbersMode::Annonces || Mode() == NumbersMode::Affinites) RecomputeNumbersMode();
}

void NumerosTab::CheckBoxAnnonciateurClick() {
    m_options.Annonciateur = m_annonciateur->isChecked();
    if (Mode() == NumbersMode::Annonces) RecomputeNumbersMode();
}

void NumerosTab::RxSpinEditEcartChange() {
    if (m_writing) return;
    const ClampedSpin c = ClampSpinText(m_ecart->text(), 0, 99);
    if (!c.Value) return;
    if (c.Rewrite) {
        m_writing = true;
        m_ecart->setText(c.Text);
        m_writing = false;
    }
    m_options.Ecart = *c.Value;
    if (Mode() == NumbersMode::EcartsNums) RecomputeNumbersMode();
}

void NumerosTab::CheckBoxBrisesClick() {
    m_options.EcartsBrises = m_brises->isChecked();
    if (Mode() == NumbersMode::EcartsNums) RecomputeNumbersMode();
}

void NumerosTab::ComboBoxRatioChange() {
    m_ratio = m_comboRatio->currentIndex() == 1 ? RatioDisplay::Graphique : RatioDisplay::Simple;
    RecomputeNumbersMode();
}

void NumerosTab::RecomputeNumbersMode() {
    const int L = m_interval.L();
    const int U = m_interval.U();
    if (L < 1 || U < L || U > m_session.Draws().NbTirages()) return;
    const NumbersMode mode = Mode();
    m_set = std::make_unique<NumbersModeSet>(ComputeNumbersMode(m_session.Draws(), mode, m_options, L, U));
    if (mode == NumbersMode::Multiplicateurs) {
        FillMultipliersGrid(*m_set);
        return;
    }
    FillNumbersGrid(*m_set);
    if (mode != NumbersMode::Numeros)
        m_numbersGrid->SortBy({{CountColumn, Qt::DescendingOrder}, {ValueColumn, Qt::AscendingOrder}});
}

// ---- the tables

const NumbersRow* NumerosTab::RowOf(NumbersTable table, int value) const {
    const std::vector<NumbersRow>& rows = table == NumbersTable::Numbers ? m_numberRows : m_multiplierRows;
    for (const NumbersRow& r : rows)
        if (r.Value == value) return &r;
    return nullptr;
}

bool NumerosTab::NormalMode() const {
    const BoardState& b = m_session.Board();
    return b.ModeNormal && !b.ModeGains;
}

void NumerosTab::FillNumbersGrid(const NumbersModeSet& set) {
    m_numberRows = NumbersRows(set, m_interval.L(), m_interval.U());
    m_numbersGrid->setUpdatesEnabled(false);
    m_numbersGrid->SetRows(ToStatsRows(m_numberRows, m_ratio, m_session.Draws().DrawTable));
    m_numbersGrid->SortBy({{ValueColumn, Qt::AscendingOrder}});
    FitColumns(m_numbersGrid);
    m_numbersGrid->setUpdatesEnabled(true);
}

void NumerosTab::FillMultipliersGrid(const NumbersModeSet& set) {
    const int current = m_multipliersGrid->CurrentKey();
    m_multiplierRows = NumbersRows(set, m_interval.L(), m_interval.U());
    m_multipliersGrid->setUpdatesEnabled(false);
    m_multipliersGrid->SetRows(ToStatsRows(m_multiplierRows, m_ratio, m_session.Draws().DrawTable));
    m_multipliersGrid->SortBy({{ValueColumn, Qt::AscendingOrder}});
    FitColumns(m_multipliersGrid);
    LayOutOldMultipliers(current > 0 ? current : 1);
    m_multipliersGrid->setUpdatesEnabled(true);
}

// "1, 4 et 10": the rows of the multipliers of the old formula hidden while it is checked; the
// model numbers the rows shown from 1.
void NumerosTab::LayOutOldMultipliers(int remembered) {
    const MultiplierRowsLayout layout = LayOutMultiplierRows(MultiplierValues, m_oldMultipliers->isChecked(), remembered);
    for (size_t i = 0; i < MultiplierValues.size(); ++i)
        m_multipliersGrid->SetRowHidden(MultiplierValues[i], layout.Hidden[i]);
    if (!m_multiplierRows.empty())
        m_multipliersGrid->SelectKey(MultiplierValues[static_cast<size_t>(std::clamp(layout.SelectedRow, 0, 5))]);
}

void NumerosTab::CellClicked(NumbersTable table, int value, int column) {
    if (ClickTogglesFreeChoice(table, column, NormalMode())) emit FreeChoiceToggleRequested(value);
}

void NumerosTab::CellDoubleClicked(NumbersTable table, int value, int column) {
    const NumbersRow* row = RowOf(table, value);
    if (!row) return;
    const CellAction action = DoubleClickAction(table, column, *row, NormalMode());
    switch (action.Type) {
    case CellAction::None:
        return;
    case CellAction::Message:
        m_services.Dialogs->ShowInfoDialog(action.Instruction, Utf8(AppTexts::MessageTitle), QString());
        return;
    case CellAction::History: {
        const NumbersMode mode = table == NumbersTable::Multipliers ? NumbersMode::Multiplicateurs : Mode();
        emit HistoryStudyRequested(HistoryRequestOf(*row, false, mode, m_options, m_interval.L(), m_interval.U()));
        return;
    }
    case CellAction::ShowDraw:
        emit DrawJumpRequested(action.Draw, table == NumbersTable::Numbers ? value : 0);
        return;
    }
}

void NumerosTab::StudyExampleRow(int r) {
    const StatsRow* shown = m_numbersGrid->Model()->RowAt(r - 1);
    const NumbersRow* row = shown ? RowOf(NumbersTable::Numbers, shown->Key) : nullptr;
    if (!row) return;
    emit HistoryStudyRequested(
        HistoryRequestOf(*row, true, NumbersMode::Numeros, m_options, m_interval.L(), m_interval.U()));
}

void NumerosTab::TableKey(NumbersTable table, int key) {
    StatsTable* t = table == NumbersTable::Numbers ? m_numbersGrid : m_multipliersGrid;
    if (key == Qt::Key_H) {
        if (t->CurrentKey() > 0) CellDoubleClicked(table, t->CurrentKey(), ValueColumn);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table == NumbersTable::Numbers) {
        EnterScroll();
    }
}

// Enter brings the current row near the top, or shows the end of the table when it is too near it.
void NumerosTab::EnterScroll() {
    const int current = m_numbersGrid->currentIndex().row();
    const int key = m_numbersGrid->CurrentKey();
    if (current < 0 || key < 0) return;
    const int rowHeight = m_numbersGrid->verticalHeader()->defaultSectionSize();
    const int rowCount = m_numbersGrid->Model()->rowCount() + 1;  // with the header row
    const std::optional<int> top = EnterTopRow(m_numbersGrid->height(), rowHeight, rowCount, current + 1);
    m_numbersGrid->setUpdatesEnabled(false);
    if (top) m_numbersGrid->verticalScrollBar()->setValue(*top - 1);
    else m_numbersGrid->scrollToBottom();
    m_numbersGrid->SelectKey(key);
    m_numbersGrid->setUpdatesEnabled(true);
}

bool NumerosTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_upper && event->type() == QEvent::KeyRelease) {
        UpperBoundKeyUp(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == m_comboMulti && event->type() == QEvent::FocusIn) {
        ComboBoxMultiEnter();
    } else if (event->type() == QEvent::Resize && m_numbersGrid && m_multipliersGrid &&
               (watched == m_numbersGrid->viewport() || watched == m_multipliersGrid->viewport())) {
        FitColumns(watched == m_numbersGrid->viewport() ? m_numbersGrid : m_multipliersGrid);
    } else if ((watched == m_numbersGrid || watched == m_multipliersGrid) && event->type() == QEvent::KeyPress) {
        // The key itself is left to the table.
        TableKey(watched == m_numbersGrid ? NumbersTable::Numbers : NumbersTable::Multipliers,
                 static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}
