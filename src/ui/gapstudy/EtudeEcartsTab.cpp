#include "gapstudy/EtudeEcartsTab.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/HintText.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "gapstudy/GapExport.h"
#include "gapstudy/GapNavigation.h"
#include "gapstudy/GapPrinting.h"
#include "gapstudy/GapTableView.h"
#include "gapstudy/GapCellStyle.h"
#include "gapstudy/GapStudyState.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTableModel.h"
#include "history/HistoryRun.h"
#include "history/HistoryTexts.h"
#include "gapstudy/GapTableScroll.h"
#include "session/Session.h"
#include "widgets/Fonts.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/ProgramCursors.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QFontMetrics>
#include <QStyle>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// Design widths of the twenty columns, the start-up's widths of the gap table; the columns shown
// share the table's width in these proportions, so "Descriptif" takes most of its view.
constexpr int DesignWidths[GapColumnCount] = {92, 40, 56, 70, 38, 38, 49, 40, 56, 70,
                                              38, 38, 49, 38, 38, 49, 32, 32, 32, 664};
// The trio shown after "DateB".
constexpr int TrioWidths[3] = {38, 38, 49};

// Drawing of the table stops until the outermost one ends.
class FrozenDrawing {
public:
    explicit FrozenDrawing(QWidget* w) : m_w(w), m_was(w->updatesEnabled()) { w->setUpdatesEnabled(false); }
    ~FrozenDrawing() {
        if (m_was) m_w->setUpdatesEnabled(true);
    }
    FrozenDrawing(const FrozenDrawing&) = delete;
    FrozenDrawing& operator=(const FrozenDrawing&) = delete;

private:
    QWidget* m_w;
    bool m_was;
};

// The figures of the study itself, as the Historiques header shows them after a study.
class StudyFigures final : public GapFigureSource {
public:
    explicit StudyFigures(const Session& session) : m_session(session) {}
    std::array<QString, 10> Figures() const override {
        const HistoryStudy& h = m_session.Historique();
        return {T(HistoryTexts::CaptionCurrentGap), QString::number(h.EtudeEcart),
                T(HistoryTexts::CaptionMaxGap),     QString::number(h.EtudeEcartMax),
                T(HistoryTexts::CaptionMeanGap),    m_session.EtudeEcarts().MeanGap(),
                T(HistoryTexts::CaptionCurrentRun), QString::number(h.EtudeSuite),
                T(HistoryTexts::CaptionMaxRun),     QString::number(h.EtudeSuiteMax)};
    }

private:
    const Session& m_session;
};

constexpr int ViewTous = static_cast<int>(GapRowView::Tous);

// A small printer: paper out of a grey body.
QIcon PrintIcon() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(7, 2, 10, 8);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(3, 9, 18, 8);
    p.setBrush(Qt::white);
    p.drawRect(7, 14, 10, 7);
    return QIcon(pixmap);
}

}  // namespace

EtudeEcartsTab::EtudeEcartsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services), m_ownFigures(std::make_unique<StudyFigures>(session)),
      m_figureSource(m_ownFigures.get()),
      m_dialogPrintSetup(std::make_unique<DialogPrintSetup>(*services.Dialogs, T(GapStudyTexts::CannotPrint),
                                                            [this](const QString& text) { emit PrintStatus(text); })),
      m_printSetup(m_dialogPrintSetup.get()) {
    setObjectName(QLatin1String(EtudeEcartsTabNames::Page));
    BuildControls();
}

EtudeEcartsTab::~EtudeEcartsTab() = default;

void EtudeEcartsTab::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_title = new QLabel(this);
    m_title->setObjectName(QLatin1String(EtudeEcartsTabNames::Title));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_title->setFont(titleFont);
    // Through the palette, so that a theme can bring it to a shade that reads on its ground.
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_title->setPalette(titlePalette);
    layout->addWidget(m_title);

    m_note = new QLabel(this);
    m_note->setObjectName(QLatin1String(EtudeEcartsTabNames::Note));
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_note);

    GapStudyState& state = m_session.EtudeEcarts();
    m_model = new GapTableModel(state, this);
    m_proxy = new GapTableProxy(*m_model, this);
    m_proxy->setSourceModel(m_model);
    m_table = new QTableView(this);
    m_table->setObjectName(QLatin1String(EtudeEcartsTabNames::Table));
    m_table->setModel(m_proxy);
    m_delegate = new GapCellDelegate(*m_model, m_session.Draws().DrawTable, this);
    m_table->setItemDelegate(m_delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setMouseTracking(true);
    FrameWhileFocused(*m_table);
    m_table->setStyleSheet(QStringLiteral(
        "QTableView { background-color: rgb(0,128,128); gridline-color: rgb(113,113,113); }"
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(77,166,255), stop:1 rgb(223,239,255)); color: black; font-weight: bold;"
        " border: 0px; border-right: 1px solid rgb(113,113,113); border-bottom: 1px solid rgb(113,113,113);"
        " padding: 0px 2px; }"));
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setMinimumSectionSize(8);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    m_table->viewport()->installEventFilter(this);
    ClearStatusOnLeave(m_table->viewport());
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);

    auto* bar = new QHBoxLayout;
    m_relatifs = new QCheckBox(T(GapStudyTexts::RelatifsAbsolus), this);
    m_relatifs->setObjectName(QLatin1String(EtudeEcartsTabNames::Relatifs));
    m_relatifs->setChecked(state.Relatifs);
    SetHint(m_relatifs, T(GapStudyTexts::HintRelatifsAbsolus));
    bar->addWidget(m_relatifs);
    // A caption takes the width its font needs.
    auto button = [this, bar](const char* caption, const char* name, const char* hint, const char* colour) {
        auto* b = new QPushButton(T(caption), this);
        b->setObjectName(QLatin1String(name));
        SetHint(b, T(hint));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(QLatin1String(colour)));
        bar->addWidget(b);
        return b;
    };
    const char* green = "rgb(192,220,192)";
    m_tous = button(GapStudyTexts::Tous, EtudeEcartsTabNames::Tous, GapStudyTexts::HintTousDesign, green);
    m_speciauxBrises = button(GapStudyTexts::SpeciauxBrises, EtudeEcartsTabNames::SpeciauxBrises,
                              GapStudyTexts::HintSpeciauxBrisesDesign, green);
    m_speciaux =
        button(GapStudyTexts::Speciaux, EtudeEcartsTabNames::Speciaux, GapStudyTexts::HintSpeciauxDesign, green);
    m_brises = button(GapStudyTexts::Brises, EtudeEcartsTabNames::Brises, GapStudyTexts::HintBrisesDesign, green);
    m_descriptifButton = button(GapStudyTexts::DescriptifButton, EtudeEcartsTabNames::DescriptifButton,
                                GapStudyTexts::HintDescriptif, green);
    bar->addStretch(1);
    m_ratio = new QComboBox(this);
    m_ratio->setObjectName(QLatin1String(EtudeEcartsTabNames::Ratio));
    m_ratio->addItem(T(GapStudyTexts::RatioS));
    m_ratio->addItem(T(GapStudyTexts::RatioG));
    m_ratio->setCurrentIndex(static_cast<int>(state.Ratio()));
    SetHint(m_ratio, T(GapStudyTexts::HintRatio));
    bar->addWidget(m_ratio);
    m_save = button("", EtudeEcartsTabNames::Save, GapStudyTexts::HintSave, "rgb(210,193,255)");
    m_save->setFixedSize(26, 26);
    m_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_print = button("", EtudeEcartsTabNames::Print, GapStudyTexts::HintPrint, "rgb(193,234,255)");
    m_print->setFixedSize(26, 26);
    m_print->setIcon(PrintIcon());
    layout->addLayout(bar);

    ApplyColumns();

    connect(header, &QHeaderView::sectionClicked, this, &EtudeEcartsTab::HeaderClicked);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == GapColumn::Ecarts) m_table->selectRow(index.row());
    });
    connect(m_relatifs, &QCheckBox::toggled, this, &EtudeEcartsTab::RelatifsAbsolusToggled);
    connect(m_ratio, &QComboBox::currentIndexChanged, this, &EtudeEcartsTab::RatioModeChanged);
    connect(m_tous, &QPushButton::clicked, this, &EtudeEcartsTab::ShowAllGaps);
    connect(m_speciauxBrises, &QPushButton::clicked, this, &EtudeEcartsTab::ShowSpecialAndBrokenGaps);
    connect(m_speciaux, &QPushButton::clicked, this, &EtudeEcartsTab::ShowSpecialGaps);
    connect(m_brises, &QPushButton::clicked, this, &EtudeEcartsTab::ShowBrokenGaps);
    connect(m_descriptifButton, &QPushButton::clicked, this, &EtudeEcartsTab::ToggleDescriptif);
    connect(m_save, &QPushButton::clicked, this, &EtudeEcartsTab::SaveStudy);
    connect(m_print, &QPushButton::clicked, this, &EtudeEcartsTab::PrintStudy);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        CellDoubleClicked(index.row(), index.column());
    });
    header->setMouseTracking(true);
    header->viewport()->installEventFilter(this);
    ClearStatusOnLeave(header->viewport());
}

void EtudeEcartsTab::ApplyScale() {
    const ScaleFactors& scale = m_session.Echelles();
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPixelSize(std::max(8, RoundHalfUp(12 * scale.EchelleEcran)));
    m_table->setFont(cellFont);
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setBold(true);
    headerFont.setPixelSize(std::max(8, RoundHalfUp(17 * scale.EchelleEcran)));
    SetHeaderFont(*m_table->horizontalHeader(), headerFont);
    m_table->verticalHeader()->setDefaultSectionSize(std::max(12, RoundHalfUp(17 * scale.EchelleEcran)));
    m_table->verticalHeader()->setMinimumSectionSize(8);
    m_delegate->SetScale(scale.EchelleEcran, scale.EchelleFonte);
}

void EtudeEcartsTab::FillGapStudyTable(const GapStudyHandOver& handOver) {
    GapStudyState& state = m_session.EtudeEcarts();
    const FrozenDrawing frozen(m_table);
    state.Fill(handOver, m_session.Historique(), m_session.Draws().DrawTable);
    ApplyScale();
    m_model->Reset();
    // The table of a new study shows every row, in ascending gaps, in the plain view.
    m_proxy->SetHiddenGridRows({});
    m_sortColumn = -1;
    m_proxy->sort(-1);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_descriptif = false;
    ApplyColumns();
    m_title->setText(state.Title());
    m_note->setText(state.Note());
    WriteViewHints();
    if (m_proxy->rowCount() > 0) {
        SelectRow(0);
        m_table->scrollToTop();
    }
    emit MeanGapChanged(state.MeanGap());
}

// The plain view: every column but "Descriptif" and the trio that "Relatifs/Absolus" does not choose;
// the "Descriptif" view: "Ecarts" and "Descriptif".
void EtudeEcartsTab::ApplyColumns() {
    const std::vector<int> shown = GapShownColumns(m_descriptif, m_session.EtudeEcarts().Relatifs);
    for (int c = 1; c < GapColumnCount; ++c)
        m_table->setColumnHidden(c, std::find(shown.begin(), shown.end(), c) == shown.end());
    FitColumns();
}

// The shown columns share the table's width in the proportions of their design widths.
void EtudeEcartsTab::FitColumns() {
    const bool relatifs = m_session.EtudeEcarts().Relatifs;
    int widths[GapColumnCount];
    for (int c = 0; c < GapColumnCount; ++c) widths[c] = DesignWidths[c];
    const int trio = relatifs ? GapColumn::Ra : GapColumn::Aa;
    for (int i = 0; i < 3; ++i) widths[trio + i] = TrioWidths[i];
    int total = 0;
    for (int c = 0; c < GapColumnCount; ++c)
        if (!m_table->isColumnHidden(c)) total += widths[c];
    const int room = m_table->viewport()->width();
    if (total <= 0 || room <= 0) return;
    int used = 0;
    int last = 0;
    for (int c = 0; c < GapColumnCount; ++c) {
        if (m_table->isColumnHidden(c)) continue;
        const int w = std::max(8, widths[c] * room / total);
        m_table->setColumnWidth(c, w);
        used += w;
        last = c;
    }
    // The last column takes what the rounding left.
    if (room > used) m_table->setColumnWidth(last, m_table->columnWidth(last) + room - used);
}

void EtudeEcartsTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitColumns();
}

void EtudeEcartsTab::RelatifsAbsolusToggled() {
    m_session.EtudeEcarts().Relatifs = m_relatifs->isChecked();
    // The "Descriptif" view keeps its two columns; the next plain view shows the trio chosen.
    if (m_descriptif) return;
    const FrozenDrawing frozen(m_table);
    ApplyColumns();
}

void EtudeEcartsTab::RatioModeChanged() {
    const FrozenDrawing frozen(m_table);
    m_session.EtudeEcarts().SetRatio(m_ratio->currentIndex() == 0 ? RatioMode::S : RatioMode::G);
    m_model->RatiosChanged();
    // A sort on a ratio column keeps its order: the values are the same.
}

int EtudeEcartsTab::GapAtRow(int row) const {
    const QModelIndex source = m_proxy->mapToSource(m_proxy->index(row, 0));
    const GapTableRow* r = source.isValid() ? m_model->Row(source.row()) : nullptr;
    return r ? r->Ecart : -1;
}

int EtudeEcartsTab::CurrentGap() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? GapAtRow(current.row()) : -1;
}

void EtudeEcartsTab::SelectRow(int row) {
    if (row < 0 || row >= m_proxy->rowCount()) return;
    m_table->setCurrentIndex(m_proxy->index(row, 0));
    m_table->selectRow(row);
}

// A header click sorts by its column, ascending first; the selected gap stays selected at its
// new place and the table shows its first rows.
void EtudeEcartsTab::HeaderClicked(int column) {
    if (m_proxy->rowCount() == 0) return;
    const int gap = CurrentGap();
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    const FrozenDrawing frozen(m_table);
    m_proxy->sort(column, m_sortOrder);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, m_sortOrder);
    m_table->scrollToTop();
    if (gap >= 0) SelectRow(m_proxy->RowOfGap(gap));
}

// Enter brings the current row near the top, or shows the end of the table when it is too near it.
void EtudeEcartsTab::EnterScroll() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) return;
    const FrozenDrawing frozen(m_table);
    ShowRowNearTop(m_table, current.row());
}

// The table of all gaps comes back when a view hides rows; the gap's row is found whatever the
// order of the rows.
void EtudeEcartsTab::Zoom(int g) {
    const FrozenDrawing frozen(m_table);
    if (m_proxy->HidesRows()) ApplyRowView(ViewTous);
    const int row = m_proxy->RowOfGap(g);
    if (row < 0) return;
    ShowRowNearTop(m_table, row);
}

void EtudeEcartsTab::WriteViewHints() {
    const GapTable& t = m_session.EtudeEcarts().Table();
    SetHint(m_tous, t.HintAll);
    SetHint(m_speciauxBrises, t.HintBrokenAndSpecial);
    SetHint(m_speciaux, t.HintSpecial);
    SetHint(m_brises, t.HintBroken);
}

// The rows of the view in ascending gaps, in the plain view, the first row current.
void EtudeEcartsTab::ApplyRowView(int view) {
    const FrozenDrawing frozen(m_table);
    m_sortColumn = -1;
    m_proxy->sort(-1);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_proxy->SetHiddenGridRows(GapHiddenRows(m_session.EtudeEcarts().Table(), static_cast<GapRowView>(view)));
    m_descriptif = false;
    ApplyColumns();
    SelectRow(0);
    m_table->scrollToTop();
}

void EtudeEcartsTab::ShowAllGaps() { ApplyRowView(ViewTous); }
void EtudeEcartsTab::ShowSpecialAndBrokenGaps() { ApplyRowView(static_cast<int>(GapRowView::SpeciauxBrises)); }
void EtudeEcartsTab::ShowSpecialGaps() { ApplyRowView(static_cast<int>(GapRowView::Speciaux)); }
void EtudeEcartsTab::ShowBrokenGaps() { ApplyRowView(static_cast<int>(GapRowView::Brises)); }

void EtudeEcartsTab::ToggleDescriptif() {
    const FrozenDrawing frozen(m_table);
    m_descriptif = !m_descriptif;
    ApplyColumns();
}

namespace {

// The gaps of the rows on screen, in their order.
std::vector<int> ShownGaps(const EtudeEcartsTab& tab, int rows) {
    std::vector<int> gaps;
    for (int r = 0; r < rows; ++r) gaps.push_back(tab.GapAtRow(r));
    return gaps;
}

}  // namespace

// Saves the rows on screen in the format of the filter picked, whatever the name typed (which
// gets that format's extension when it has none); the table stays as it is, and shows the plain
// view once the file is written.
void EtudeEcartsTab::SaveStudy() {
    const QString filter = T(GapStudyTexts::FiltreDialogueEtude);
    const SaveChoice choice = m_services.FileDialogs->SaveFileChoice(
        T(GapStudyTexts::SaveTitle), m_session.Dossiers().DataFolder(), filter,
        QLatin1String(GapStudyTexts::ExtensionsEtude[1]), static_cast<int>(GapExportFormat::Html));
    if (choice.Path.isEmpty() || choice.FilterIndex < 1 || choice.FilterIndex > 5) return;
    const QString path = WithDefaultExtension(choice.Path, FilterExtension(filter, choice.FilterIndex));
    const GapStudyState& state = m_session.EtudeEcarts();
    const GapExportRows rows = GapExportCells(state.Table(), ShownGaps(*this, m_proxy->rowCount()), state.Relatifs);
    const GapExportHeader header{state.Title(), state.Note(), GapLabelsLine(m_figureSource->Figures())};
    Outcome written;
    switch (static_cast<GapExportFormat>(choice.FilterIndex)) {
    case GapExportFormat::Texte: written = WriteGapFile(path, GapTextFile(header, rows)); break;
    case GapExportFormat::Html: written = WriteGapFile(path, GapHtmlFile(header, rows)); break;
    case GapExportFormat::Document: written = WriteGapDocument(path, rows); break;
    case GapExportFormat::Tableur: written = WriteGapWorkbook(path, rows); break;
    case GapExportFormat::Csv: written = WriteGapFile(path, GapCsvFile(rows)); break;
    }
    if (!written) {
        m_services.Dialogs->ShowInfoDialog(written.message(), T(AppTexts::MessageTitle), QString());
        return;
    }
    if (m_descriptif) ToggleDescriptif();
}

// Prints the rows on screen as fixed-width text under the title and the note, from memory.
void EtudeEcartsTab::PrintStudy() {
    if (!PrintServerAnswers(*m_services.Dialogs, T(GapStudyTexts::CannotPrint),
                            [this](const QString& text) { emit PrintStatus(text); }))
        return;
    QPrinter printer;
    if (!m_printSetup->Setup(printer)) return;
    const GapStudyState& state = m_session.EtudeEcarts();
    const GapExportRows rows = GapExportCells(state.Table(), ShownGaps(*this, m_proxy->rowCount()), state.Relatifs);
    const GapExportHeader header{state.Title(), state.Note(), QString()};
    const QStringList lines = GapPrintLines(header, rows);
    // The description closes once printed, whenever the queue tells it.
    RunPrint(
        this, *m_services.Dialogs, T(GapStudyTexts::CannotPrint),
        [this](const QString& text) { emit PrintStatus(text); }, [&] { return PrintGapLines(printer, lines); },
        [this](bool printed) {
            if (printed && m_descriptif) ToggleDescriptif();
        });
}

void EtudeEcartsTab::CellDoubleClicked(int row, int column) {
    const QModelIndex source = m_proxy->mapToSource(m_proxy->index(row, column));
    const GapTableRow* r = source.isValid() ? m_model->Row(source.row()) : nullptr;
    if (!r) return;
    const GapNavAction action = ResolveGapDoubleClick(source.column(), *r, m_session.Historique());
    if (action.Genre == GapNavAction::Kind::Zoom)
        Zoom(action.Ecart);
    else if (action.Genre != GapNavAction::Kind::Rien)
        emit HistoriqueRequested(action);
}

// The short part of a hint as the tooltip, the long part in the status bar.
void EtudeEcartsTab::ShowHint(const QString& hint, const QPoint& globalPos, QWidget* over) {
    QStatusTipEvent tip(hint.isEmpty() ? QString() : LongHint(hint));
    QCoreApplication::sendEvent(over, &tip);
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, ShortHint(hint), over);
}

void EtudeEcartsTab::CellMouseMove(const QPoint& viewportPos, const QPoint& globalPos) {
    QWidget* viewport = m_table->viewport();
    const QModelIndex index = m_table->indexAt(viewportPos);
    const QModelIndex source = m_proxy->mapToSource(index);
    const GapTableRow* row = source.isValid() ? m_model->Row(source.row()) : nullptr;
    if (!row) {
        viewport->unsetCursor();
        ShowHint(QString(), globalPos, viewport);
    } else {
        const GapCellHint hint = GapRowHint(source.column(), *row, index.row() + 1, m_proxy->rowCount());
        if (hint.Curseur == GapCellHint::Cursor::Link)
            viewport->setCursor(ProgramCursors::Get(37));
        else if (hint.Curseur == GapCellHint::Cursor::Default)
            viewport->unsetCursor();
        // A "Descriptif" longer than its cell shows whole as its hint.
        const QString cut = source.column() == GapColumn::Descriptif && TextCut(index) ? index.data().toString() : QString();
        if (!cut.isEmpty())
            QToolTip::showText(globalPos, cut, viewport);
        // The ratio balloon of "%E" and "%B" stays.
        else if (!hint.Hint.isEmpty() || GapCellBalloon(*row, source.column()).isEmpty())
            ShowHint(hint.Hint, globalPos, viewport);
    }
    // The keys act on the table under the mouse, unless the user is typing somewhere.
    QWidget* focus = QApplication::focusWidget();
    if (focus != m_table && !qobject_cast<QLineEdit*>(focus) && m_table->focusPolicy() != Qt::NoFocus) m_table->setFocus();
}

// True when the cell's text, line by line, is wider or taller than the cell.
bool EtudeEcartsTab::TextCut(const QModelIndex& index) const {
    const QString text = index.data().toString();
    if (text.isEmpty()) return false;
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : m_table->font(), m_table);
    const QRect cell = m_table->visualRect(index);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The cell's text margins, as the style draws them.
    const int margin = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1);
    if (int(lines.size()) * metrics.lineSpacing() > cell.height()) return true;
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) + margin > cell.width()) return true;
    return false;
}

void EtudeEcartsTab::HeaderMouseMove(const QPoint& pos, const QPoint& globalPos) {
    QHeaderView* header = m_table->horizontalHeader();
    header->viewport()->unsetCursor();
    const int column = header->logicalIndexAt(pos);
    ShowHint(column >= 0 ? GapHeaderHint(column) : QString(), globalPos, header->viewport());
}

void EtudeEcartsTab::ShowBalloon(const QPoint& viewportPos, const QPoint& globalPos) {
    const QModelIndex index = m_table->indexAt(viewportPos);
    const QModelIndex source = m_proxy->mapToSource(index);
    const GapTableRow* row = source.isValid() ? m_model->Row(source.row()) : nullptr;
    const QString text = row ? GapCellBalloon(*row, source.column()) : QString();
    if (text.isEmpty()) return;
    QToolTip::showText(globalPos, T(GapStudyTexts::BalloonTitle) + QLatin1Char('\n') + text, m_table->viewport());
}

bool EtudeEcartsTab::eventFilter(QObject* watched, QEvent* event) {
    // The columns follow the table's width.
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) FitColumns();
    if (watched == m_table->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowBalloon(help->pos(), help->globalPos());
        return true;
    }
    if (watched == m_table->viewport() && event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        CellMouseMove(move->position().toPoint(), move->globalPosition().toPoint());
    }
    if (watched == m_table->horizontalHeader()->viewport() && event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        HeaderMouseMove(move->position().toPoint(), move->globalPosition().toPoint());
    }
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EnterScroll();
            return true;
        case Qt::Key_Z:
            if (m_table->currentIndex().isValid()) CellDoubleClicked(m_table->currentIndex().row(), 0);
            return true;
        case Qt::Key_Home:
            SelectRow(0);
            m_table->scrollToTop();
            return true;
        case Qt::Key_End:
            SelectRow(m_proxy->rowCount() - 1);
            m_table->scrollToBottom();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
