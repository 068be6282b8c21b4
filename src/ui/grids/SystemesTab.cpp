#include "grids/SystemesTab.h"
#include "grids/SystemesTabNames.h"
#include "widgets/PlacedExtent.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "comblists/CombEngine.h"
#include "combsearch/CombSearchTexts.h"
#include "draws/BoardSources.h"
#include "draws/DrawData.h"
#include "grids/Catalogue.h"
#include "grids/SystemeFile.h"
#include "grids/SystemeTexts.h"
#include "grids/SystemesState.h"
#include "numbers/SelectionFile.h"
#include "numbers/SelectionFileTexts.h"
#include "session/Session.h"
#include "widgets/ArchiveStatus.h"
#include "widgets/CheckList.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FitTextLabel.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Fonts.h"
#include "widgets/Hints.h"
#include "widgets/KeyFilters.h"
#include "widgets/TUpDown.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <array>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// Blue text on white; the current line of the list that has the focus on aqua, outlined in black.
// Every line keeps room around its text for the outline, which takes that room's place: the
// outline frames the text where every line shows it, and never covers it.
const char kListStyle[] =
    "QListView { color: blue; background: white; }"
    "QListView::item { color: blue; background: white; border: none; padding: 3px; }"
    // The chosen system stays in view while the focus is elsewhere.
    "QListView::item:selected { color: blue; background: rgb(204, 255, 255); }"
    "QListView::item:selected:focus { color: blue; background: aqua; border: 3px solid black; padding: 0px; }"
    // The line the arrows move from, while the list has the keys, even when none is chosen yet.
    "QListView::item:focus { border: 3px solid black; padding: 0px; }";

// Grey: a selection number; green: a base number.
const char kGreyBackground[] = "#d0d0d0";
const char kGreenBackground[] = "#8fdc8f";

const NoBoardSources kNoSources;

constexpr int kColumns = 8;
constexpr int kRows = 9;  // 70 numbers in 8 columns

// A number of the selection grid: its box, empty, with a grey check or with a green one, then the
// number.
class CocheDelegate final : public CheckListDelegate {
public:
    using CheckListDelegate::CheckListDelegate;

protected:
    void PaintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        const QRect cell = option.rect.adjusted(1, 1, -1, -1);
        const int side = std::max(6, std::min(cell.height() - 2, option.fontMetrics.height()));
        const QRect box(cell.left() + 2, cell.top() + (cell.height() - side) / 2, side, side);
        const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter->setBrush(state == Qt::Unchecked          ? QColor(Qt::white)
                          : state == Qt::PartiallyChecked ? QColor(QLatin1String(kGreyBackground))
                                                          : QColor(QLatin1String(kGreenBackground)));
        painter->drawRect(box);
        if (state != Qt::Unchecked) {
            QPen tick(state == Qt::Checked ? QColor(0x00, 0x80, 0x00) : QColor(0x60, 0x60, 0x60),
                      std::max(1.5, side / 6.0));
            painter->setPen(tick);
            const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
            const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
            const QPointF c(box.left() + side * 0.82, box.top() + side * 0.25);
            painter->drawPolyline(QList<QPointF>{a, b, c});
        }
        painter->setPen(option.palette.color(QPalette::Text));
        const QRect text(box.right() + 4, cell.top(), cell.right() - box.right() - 4, cell.height());
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

// Through the palette: a style sheet would stop the label from following the window's font.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A message "... « path » : reason" on the label's one line (the hint holds the whole message):
// without the file's folder, then only the file's name and the reason, shortened at its end last.
QString OnOneLine(const QString& message, const QLabel& label) {
    const QFontMetrics fm(label.font());
    const int width = label.contentsRect().width();
    const qsizetype open = message.indexOf(QStringLiteral("« "));
    const qsizetype close = open < 0 ? -1 : message.indexOf(QStringLiteral(" »"), open);
    QStringList candidates{message};
    if (close > open) {
        const QString path = message.mid(open + 2, close - open - 2);
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        candidates << message.left(open + 2) + name + message.mid(close);
        candidates << name + message.mid(close + 2);
    }
    for (const QString& candidate : candidates)
        if (fm.horizontalAdvance(candidate) <= width) return candidate;
    return fm.elidedText(candidates.back(), Qt::ElideRight, width);
}

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(u' ')) line.chop(1);
    return line;
}

}  // namespace

QSize SystemesTab::minimumSizeHint() const { return PlacedExtent(this); }

SystemesTab::SystemesTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_services(services),
      m_selectionSource(&kNoSources) {
    setObjectName(QLatin1String(SystemesTabNames::Page));
    Build();
    ShowParams();
    ShowSelection();
    ShowNoSysteme();
}

void SystemesTab::SetSources(const SelectionTextSource& selection) { m_selectionSource = &selection; }

// ---- Building (design units of the 800 x 577 window)

void SystemesTab::Build() {
    BuildCatalogue();
    BuildSelection();
    BuildMemoire();
}

void SystemesTab::BuildCatalogue() {
    m_catalogueSizeGroup = new QGroupBox(Tr(SystemeTexts::TypeGroupCaption), this);
    m_catalogueSizeGroup->setObjectName(QLatin1String(SystemesTabNames::CatalogueSizeGroup));
    m_catalogueSizeGroup->setGeometry(8, 6, 156, 216);
    m_catalogueSizeButtons = new QButtonGroup(this);
    static_assert(std::size(SystemesTabNames::CatalogueSizeButtons) == Catalogue::MaxK - Catalogue::MinK + 1);
    for (int k = Catalogue::MinK; k <= Catalogue::MaxK; ++k) {
        auto* b = new QRadioButton(Tr(SystemeTexts::TypeItem).arg(k), m_catalogueSizeGroup);
        b->setObjectName(QLatin1String(SystemesTabNames::CatalogueSizeButtons[k - Catalogue::MinK]));
        b->setGeometry(8, 20 + (k - Catalogue::MinK) * 21, 144, 21);
        m_catalogueSizeButtons->addButton(b, k);
    }
    m_catalogueSizeButtons->button(Catalogue::MinK)->setChecked(true);
    connect(m_catalogueSizeButtons, &QButtonGroup::idClicked, this, [this] { CatalogueSizeChosen(); });

    m_catalogueCountLabel = new QLabel(this);
    m_catalogueCountLabel->setObjectName(QLatin1String(SystemesTabNames::CatalogueCountLabel));
    m_catalogueCountLabel->setGeometry(168, 6, 306, 20);
    QFont countFont = m_catalogueCountLabel->font();
    countFont.setPointSizeF(7.5);
    m_catalogueCountLabel->setFont(countFont);

    m_catalogueList = new QListWidget(this);
    m_catalogueList->setObjectName(QLatin1String(SystemesTabNames::CatalogueList));
    m_catalogueList->setGeometry(168, 28, 306, 194);
    m_catalogueList->setStyleSheet(QString::fromLatin1(kListStyle));
    QFont catalogueFont(QStringLiteral("DejaVu Sans Mono"));
    catalogueFont.setPointSizeF(7);
    m_catalogueList->setFont(catalogueFont);
    m_catalogueList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_catalogueList->setMouseTracking(true);
    FrameWhileFocused(*m_catalogueList);
    m_catalogueList->viewport()->installEventFilter(this);
    connect(m_catalogueList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) CatalogueLineChosen();
    });

    // Drawn whole whatever the screen's scale: its bold font takes whole points, its width does not.
    m_chosenSystemeLabel = new FitTextLabel(this);
    m_chosenSystemeLabel->setObjectName(QLatin1String(SystemesTabNames::ChosenSystemeLabel));
    m_chosenSystemeLabel->setGeometry(8, 228, 466, 20);
    m_chosenSystemeLabel->setFont(BoldFont(9));
    m_guaranteeLabel = new QLabel(this);
    m_guaranteeLabel->setObjectName(QLatin1String(SystemesTabNames::GuaranteeLabel));
    m_guaranteeLabel->setGeometry(8, 248, 466, 36);
    SetTextColour(m_guaranteeLabel, QColor(0x00, 0x00, 0x80));
}

void SystemesTab::BuildSelection() {
    m_selectionGroup = new QGroupBox(Tr(SystemeTexts::SelectionGroupCaption), this);
    m_selectionGroup->setObjectName(QLatin1String(SystemesTabNames::SelectionGroup));
    m_selectionGroup->setGeometry(8, 286, 466, 226);

    // The tab sets the marks itself, through the cycle of the selection grid: each press is one
    // step, of the mouse or of Space on the current number.
    m_selectionGrid = new CheckList(m_selectionGroup, CheckList::Marks::ByOwner);
    m_selectionGrid->setObjectName(QLatin1String(SystemesTabNames::SelectionGrid));
    ProgramCursors::Attach(m_selectionGrid, CursorIndex::Hand);
    m_selectionGrid->setGeometry(8, 20, 360, 180);
    m_selectionGrid->setFlow(QListView::TopToBottom);
    m_selectionGrid->setWrapping(true);
    m_selectionGrid->setResizeMode(QListView::Adjust);
    m_selectionGrid->setUniformItemSizes(true);
    SetHint(m_selectionGrid, Tr(SystemeTexts::SelectionGridHint));
    QStringList numbers;
    for (int n = 1; n <= 70; ++n) numbers << QString::number(n);
    m_selectionGrid->AddItems(numbers);
    m_selectionGrid->setItemDelegate(new CocheDelegate(m_selectionGrid));
    m_selectionGrid->viewport()->installEventFilter(this);
    connect(m_selectionGrid, &CheckList::Pressed, this, &SystemesTab::GridClicked);

    m_selectionCountersLabel = new QLabel(m_selectionGroup);
    m_selectionCountersLabel->setObjectName(QLatin1String(SystemesTabNames::SelectionCountersLabel));
    m_selectionCountersLabel->setGeometry(8, 202, 360, 20);
    m_selectionCountersLabel->setFont(BoldFont(9));

    struct Tool {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        void (SystemesTab::*handler)();
    };
    const Tool tools[] = {
        {m_clearSelectionButton, SystemesTabNames::ClearSelectionButton, SystemeTexts::DecocherCaption,
         SystemeTexts::DecocherHint, &SystemesTab::ClearSelectionClick},
        {m_randomSelectionButton, SystemesTabNames::RandomSelectionButton, SystemeTexts::AleatoireCaption,
         SystemeTexts::AleatoireHint, &SystemesTab::RandomSelectionClick},
        {m_drawSelectionButton, SystemesTabNames::DrawSelectionButton, SystemeTexts::TirageCaption,
         SystemeTexts::TirageHint, &SystemesTab::DrawSelectionClick},
        {m_freeChoiceSelectionButton, SystemesTabNames::FreeChoiceSelectionButton, SystemeTexts::ChoixLibreCaption,
         SystemeTexts::ChoixLibreHint, &SystemesTab::FreeChoiceSelectionClick},
        {m_activeSelectionButton, SystemesTabNames::ActiveSelectionButton, SystemeTexts::SelectionCaption,
         SystemeTexts::SelectionHint, &SystemesTab::ActiveSelectionClick},
        {m_openSelectionButton, SystemesTabNames::OpenSelectionButton, SystemeTexts::OuvrirSelectionCaption,
         SystemeTexts::OuvrirSelectionHint, &SystemesTab::OpenSelectionClick},
        {m_saveSelectionButton, SystemesTabNames::SaveSelectionButton, SystemeTexts::SauverSelectionCaption,
         SystemeTexts::SauverSelectionHint, &SystemesTab::SaveSelectionClick},
    };
    int y = 20;
    for (const Tool& t : tools) {
        t.button = new QPushButton(Tr(t.caption), m_selectionGroup);
        t.button->setObjectName(QLatin1String(t.name));
        // The file buttons stand apart from the tools that fill the grid.
        if (t.handler == &SystemesTab::OpenSelectionClick) y += 8;
        t.button->setGeometry(374, y, 84, 24);
        y += 25;
        if (t.hint) SetHint(t.button, Tr(t.hint));
        connect(t.button, &QPushButton::clicked, this, t.handler);
    }
}

void SystemesTab::BuildMemoire() {
    m_memoryGroup = new QGroupBox(Tr(SystemeTexts::MemoireGroupCaption), this);
    m_memoryGroup->setObjectName(QLatin1String(SystemesTabNames::MemoryGroup));
    m_memoryGroup->setGeometry(482, 6, 310, 506);

    auto button = [this](QPushButton*& b, const char* name, const char* caption, const char* hint, QRect at,
                         void (SystemesTab::*handler)()) {
        b = new QPushButton(Tr(caption), m_memoryGroup);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        SetHint(b, Tr(hint));
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(m_generateButton, SystemesTabNames::GenerateButton, SystemeTexts::GenererCaption, SystemeTexts::GenererHint,
           {8, 20, 294, 26}, &SystemesTab::GenerateClick);
    button(m_openSystemeButton, SystemesTabNames::OpenSystemeButton, SystemeTexts::OuvrirSystemeCaption,
           SystemeTexts::OuvrirSystemeHint, {8, 50, 145, 26}, &SystemesTab::OpenSystemeClick);
    button(m_saveSystemeButton, SystemesTabNames::SaveSystemeButton, SystemeTexts::SauverSystemeCaption,
           SystemeTexts::SauverSystemeHint, {157, 50, 145, 26}, &SystemesTab::SaveSystemeClick);

    m_systemeSummaryLabel = new QLabel(m_memoryGroup);
    m_systemeSummaryLabel->setObjectName(QLatin1String(SystemesTabNames::SystemeSummaryLabel));
    m_systemeSummaryLabel->setGeometry(8, 82, 294, 20);
    m_systemeSummaryLabel->setFont(BoldFont(8));

    m_systemeGridList = new QListView(m_memoryGroup);
    m_systemeGridList->setObjectName(QLatin1String(SystemesTabNames::SystemeGridList));
    m_systemeGridList->setGeometry(8, 104, 294, 270);
    m_systemeGridList->setStyleSheet(QString::fromLatin1(kListStyle));
    m_systemeGridList->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    m_systemeGridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_systemeGridList->setUniformItemSizes(true);
    m_systemeGridList->setMouseTracking(true);
    FrameWhileFocused(*m_systemeGridList);
    m_systemeGridList->viewport()->installEventFilter(this);
    m_systemeLines = new QStringListModel(this);
    m_systemeGridList->setModel(m_systemeLines);
    connect(m_systemeGridList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SystemeGridChosen(); });

    auto* finalisation = new QLabel(Tr(SystemeTexts::FinalisationCaption), m_memoryGroup);
    finalisation->setObjectName(QLatin1String(SystemesTabNames::FinalisationCaption));
    finalisation->setGeometry(8, 380, 80, 18);
    m_finalisationGauge = new QProgressBar(m_memoryGroup);
    m_finalisationGauge->setObjectName(QLatin1String(SystemesTabNames::FinalisationGauge));
    m_finalisationGauge->setGeometry(90, 380, 212, 18);
    m_finalisationGauge->setRange(0, 100);
    m_finalisationGauge->setValue(0);

    // Drawn whole before its field whatever the desktop's font resolution: at 120 pixels per inch,
    // its bold font, set in points, is a quarter wider than at 96.
    auto* visualisation = new FitTextLabel(m_memoryGroup);
    visualisation->setText(Tr(SystemeTexts::VisualisationCaption));
    visualisation->setObjectName(QLatin1String(SystemesTabNames::VisualisationCaption));
    visualisation->setGeometry(8, 406, 200, 22);
    visualisation->setFont(BoldFont(9));
    m_shownGridEdit = new QLineEdit(QStringLiteral("1"), m_memoryGroup);
    m_shownGridEdit->setObjectName(QLatin1String(SystemesTabNames::ShownGridEdit));
    m_services.MenuEdition->Attach(m_shownGridEdit);
    m_shownGridEdit->setGeometry(210, 406, 54, 22);
    m_shownGridEdit->setMaxLength(5);
    m_shownGridEdit->setAlignment(Qt::AlignCenter);
    m_shownGridEdit->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_shownGridEdit);
    connect(m_shownGridEdit, &QLineEdit::textChanged, this, [this] {
        if (m_shownGridEditWired) ShownGridEdited();
    });
    m_shownGridArrows = new TUpDown(m_shownGridEdit, m_memoryGroup);
    m_shownGridArrows->setObjectName(QLatin1String(SystemesTabNames::ShownGridArrows));
    m_shownGridArrows->setGeometry(264, 406, 17, 22);
    m_shownGridArrows->SetRange(1, SystemeLimits::MaxGrilles);

    m_shownGridLabel = new QLabel(m_memoryGroup);
    m_shownGridLabel->setObjectName(QLatin1String(SystemesTabNames::ShownGridLabel));
    m_shownGridLabel->setGeometry(8, 434, 294, 24);
    m_shownGridLabel->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11, QFont::Bold));
    SetTextColour(m_shownGridLabel, QColor(Qt::blue));

    // The two imports of the system share the last row, halved.
    button(m_importToGrillesButton, SystemesTabNames::ImportToGrillesButton, SystemeTexts::ImporterGrillesCaption,
           SystemeTexts::ImporterGrillesHint, {8, 470, 145, 28}, &SystemesTab::ImportToGrillesClick);
    button(m_importToStatsButton, SystemesTabNames::ImportToStatsButton, CombSearchTexts::ImportSystemeCaption,
           CombSearchTexts::ImportSystemeHint, {157, 470, 145, 28}, &SystemesTab::ImportToStatsClick);
    m_importToStatsButton->installEventFilter(this);
}

// ---- Start-up

void SystemesTab::BindStartup(StartupSequence& seq) {
    // The catalogue of size 2, its first line read so that the labels describe it. A catalogue
    // that cannot be read leaves the list empty and says why on the tab; the rest of the program
    // does not need it.
    seq.Bind(Phase::CatalogueDesSystemes, [this] {
        SystemesState& state = m_session.Systemes();
        const Outcome loaded = state.ChargerCatalogue(m_session.Dossiers(), Catalogue::MinK);
        if (!loaded) {
            // The whole message as the hint; on the tab, what its line holds.
            m_catalogueCountLabel->setText(OnOneLine(loaded.message(), *m_catalogueCountLabel));
            m_catalogueCountLabel->setToolTip(loaded.message());
            return;
        }
        ShowCatalogue();
        SelectLine(0);
    });
    seq.Bind(Phase::SystemeEnMemoire, [this] { ShowNoSysteme(); });
}

// ---- Catalogue

void SystemesTab::CatalogueSizeChosen() {
    SystemesState& state = m_session.Systemes();
    const int k = m_catalogueSizeButtons->checkedId();
    const Outcome loaded = state.ChargerCatalogue(m_session.Dossiers(), k);
    if (!loaded) {
        // The list keeps the catalogue it shows, and the choice goes back to it.
        if (QAbstractButton* shown = m_catalogueSizeButtons->button(state.CatalogueK)) shown->setChecked(true);
        Info(loaded.message());
        return;
    }
    ShowCatalogue();
    SelectLine(0);
}

void SystemesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_catalogueList->isVisible() && m_catalogueList->isEnabled()) m_catalogueList->setFocus();
}

void SystemesTab::ShowCatalogue() {
    const SystemesState& state = m_session.Systemes();
    const QSignalBlocker blocker(m_catalogueList);
    m_catalogueList->clear();
    m_catalogueList->addItems(state.Lignes);
    m_catalogueCountLabel->setText(Catalogue::CountLabel(state.CatalogueK, int(state.Lignes.size())));
    m_catalogueCountLabel->setToolTip(QString());
    if (QAbstractButton* shown = m_catalogueSizeButtons->button(state.CatalogueK)) shown->setChecked(true);
}

void SystemesTab::SelectLine(int row) {
    if (row < 0 || row >= m_catalogueList->count()) return;
    {
        const QSignalBlocker blocker(m_catalogueList);
        m_catalogueList->setCurrentRow(row);
    }
    if (m_catalogueList->isVisible()) m_catalogueList->setFocus();
    CatalogueLineChosen();
}

void SystemesTab::CatalogueLineChosen() {
    const Outcome chosen = m_session.Systemes().ChoisirLigne(m_catalogueList->currentRow());
    if (!chosen) {
        Info(chosen.message());
        return;
    }
    ShowParams();
}

void SystemesTab::ShowParams() {
    const SystemeParams& p = m_session.Systemes().Params;
    m_chosenSystemeLabel->setText(Catalogue::SystemeLabel(p));
    m_guaranteeLabel->setText(Catalogue::GuaranteeLabel(p));
}

// ---- Selection grid

void SystemesTab::ShowSelection() {
    const SelectionSysteme& s = m_session.Systemes().Selection;
    for (int n = 1; n <= 70; ++n) {
        QListWidgetItem* item = m_selectionGrid->item(n - 1);
        const Coche c = s.State(n);
        item->setCheckState(c == Coche::Aucune ? Qt::Unchecked : c == Coche::Grise ? Qt::PartiallyChecked : Qt::Checked);
    }
    m_selectionCountersLabel->setText(s.CountersLabel());
}

void SystemesTab::GridClicked(int index) {
    if (index < 0 || index >= 70) return;
    const bool accepted = m_session.Systemes().Selection.Click(index + 1);
    ShowSelection();
    if (!accepted) TooManyBase(1);
}

void SystemesTab::TooManyBase(int refused) {
    for (int i = 0; i < refused; ++i) Info(Tr(SystemeTexts::TooManyBase), Tr(SystemeTexts::TooManyBaseContent));
}

void SystemesTab::ClearSelectionClick() {
    m_session.Systemes().Selection.Decocher();
    ShowSelection();
}

void SystemesTab::RandomSelectionClick() {
    const SystemeParams& p = m_session.Systemes().Params;
    const Outcome drawn = m_session.Systemes().Selection.Aleatoire(p.N, p.B, *m_services.Hasard);
    ShowSelection();
    if (!drawn) Info(drawn.message());
}

void SystemesTab::DrawSelectionClick() {
    const BoardState& board = m_session.Board();
    const DrawData& draws = m_session.Draws();
    if (board.LigneAffichee < 0 || board.LigneAffichee >= draws.NbTirages()) {
        Info(Tr(SystemeTexts::NoDrawShown));
        return;
    }
    const DrawRecord& draw = draws.DrawTable.Row(board.LigneAffichee);
    std::array<std::uint8_t, 20> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = std::uint8_t(draw.Numeros[i]);
    m_session.Systemes().Selection.Tirage(numbers);
    ShowSelection();
}

void SystemesTab::FreeChoiceSelectionClick() {
    m_session.Systemes().Selection.ChoixLibre(m_session.Board().Enfonces);
    ShowSelection();
}

void SystemesTab::ActiveSelectionClick() {
    const Outcome read =
        m_session.Systemes().Selection.Selection(m_selectionSource->SelectionText().value_or(QString()));
    ShowSelection();
    if (!read) Info(read.message());
}

bool SystemesTab::Busy() {
    // The searches of the Combinaisons tab read and write the selection files too.
    if (!m_session.MoteurComb().Busy()) return false;
    Info(Tr(SystemeTexts::Busy));
    return true;
}

void SystemesTab::OpenSelectionClick() {
    if (Busy()) return;
    const QString path = m_services.FileDialogs->OpenFileName(
        Tr(SelectionFileTexts::OpenTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog4),
        Tr(SelectionFileTexts::Filter), 1);
    if (path.isEmpty()) return;
    // A file that cannot be read leaves the grid as it was.
    const OutcomeOf<SelectionFile::Contents> read = SelectionFile::Load(path);
    if (!read) {
        Info(read.message());
        return;
    }
    const int refused = m_session.Systemes().Selection.FromValues(read.value().Marks);
    ShowSelection();
    TooManyBase(refused);
}

void SystemesTab::SaveSelectionClick() {
    if (Busy()) return;
    const SelectionSysteme& s = m_session.Systemes().Selection;
    if (s.CochesSelection() == 0) {
        Info(Tr(SystemeTexts::EmptySelection), Tr(SystemeTexts::EmptySelectionContent));
        return;
    }
    const QString path = m_services.FileDialogs->SaveFileName(
        Tr(SelectionFileTexts::SaveTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog5),
        Tr(SelectionFileTexts::Filter), QString::fromLatin1(SelectionFileTexts::Extension), 1);
    if (path.isEmpty()) return;
    const Outcome saved = SelectionFile::Save(path, s.ToValues(), SelectionFile::Layout::BlankAfterEach);
    if (!saved) Info(saved.message());
}

// ---- System in memory

bool SystemesTab::AskReplace() {
    if (!m_session.Systemes().Memoire.IsLoaded()) return true;
    return m_services.Dialogs->AskYesNo(Tr(SystemeTexts::ReplaceQuestion), Tr(AppTexts::QuestionTitle), QString()) ==
           DialogResult::Premier;
}

void SystemesTab::GenerateClick() {
    SystemesState& state = m_session.Systemes();
    const OutcomeOf<QByteArray> key = SystemeFile::KeyFromSettings(m_session.Parametres());
    if (!key) {
        Info(key.message());
        return;
    }
    OutcomeOf<Systeme> made = Catalogue::Generer(m_session.Dossiers(), key.value(), state.Params, state.Selection);
    if (!made) {
        Info(made.message());
        return;
    }
    if (!AskReplace()) return;
    // The selection grid already shows the system's numbers.
    state.Memoire.Replace(std::move(made).value());
    ShowSysteme();
}

void SystemesTab::OpenSystemeClick() {
    if (!AskReplace()) return;
    const QString path = m_services.FileDialogs->OpenFileName(
        Tr(SystemeTexts::OpenSystemTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog4),
        Tr(SystemeTexts::SystemeFileFilter), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<QByteArray> key = SystemeFile::KeyFromSettings(m_session.Parametres());
    if (!key) {
        Info(key.message());
        return;
    }
    // A file that is not a whole, sound system changes nothing.
    OutcomeOf<Systeme> opened = [&] {
        ArchiveStatus zip(*m_services.BarreEtat, ArchiveStatus::Kind::Extraction);
        return SystemeFile::Open(path, key.value(), zip);
    }();
    if (!opened) {
        Info(opened.message());
        return;
    }
    Load(std::move(opened).value());
}

void SystemesTab::Load(Systeme systeme) {
    SystemesState& state = m_session.Systemes();
    const int refused = state.Selection.FromSysteme(systeme);
    state.Memoire.Replace(std::move(systeme));
    ShowSelection();
    ShowSysteme();
    TooManyBase(refused);
}

void SystemesTab::SaveSystemeClick() {
    const SystemesState& state = m_session.Systemes();
    if (!state.Memoire.IsLoaded()) {
        Info(Tr(SystemeTexts::NoSystemToUse));
        if (m_catalogueList->isVisible()) m_catalogueList->setFocus();
        return;
    }
    const QString path = m_services.FileDialogs->SaveFileName(
        Tr(SystemeTexts::SaveSystemTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog5),
        Tr(SystemeTexts::SystemeFileFilter), QString::fromLatin1(SystemeTexts::SystemeFileExtension), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<QByteArray> key = SystemeFile::KeyFromSettings(m_session.Parametres());
    if (!key) {
        Info(key.message());
        return;
    }
    const Outcome saved = [&] {
        ArchiveStatus zip(*m_services.BarreEtat, ArchiveStatus::Kind::Compression);
        return SystemeFile::Save(path, state.Memoire.Current(), key.value(), m_services.Horloge->NowUtc().toLocalTime(),
                                 zip);
    }();
    if (!saved) Info(saved.message());
}

void SystemesTab::ImportToGrillesClick() {
    const SystemesState& state = m_session.Systemes();
    if (!state.Memoire.IsLoaded()) {
        Info(Tr(SystemeTexts::NoSystemToUse));
        if (m_catalogueList->isVisible()) m_catalogueList->setFocus();
        return;
    }
    const std::vector<double>& stakes = m_session.Grilles().Gains.StakeTable();
    const double code = stakes.empty() ? 1.0 : stakes.front();
    emit ImportGrillesRequested(SystemeVersGrilles(state.Memoire.Current(), code));
}

void SystemesTab::ShowNoSysteme() {
    m_systemeLines->setStringList({});
    m_systemeSummaryLabel->clear();
    m_shownGridLabel->setText(Tr(SystemeTexts::NoSystem));
    m_shownGridEditWired = false;
    m_shownGridEdit->setText(QStringLiteral("1"));
    m_shownGridEditWired = true;
    m_shownGridArrows->SetRange(1, SystemeLimits::MaxGrilles);
    m_shownGridArrows->SetPosition(1);
    m_shownGridEdit->setEnabled(false);
    m_shownGridArrows->setEnabled(false);
    m_finalisationGauge->setValue(0);
}

void SystemesTab::ShowSysteme() {
    const Systeme& s = m_session.Systemes().Memoire.Current();
    const int g = s.SystemeCharge.G;
    QStringList lines;
    lines.reserve(g);
    for (int j = 0; j < g; ++j) lines.append(LigneGrille(s.Grille(j)));
    m_systemeLines->setStringList(lines);
    m_finalisationGauge->setValue(0);
    m_systemeSummaryLabel->setText(ResumeSysteme(s.SystemeCharge));

    m_shownGridEdit->setEnabled(true);
    m_shownGridArrows->setEnabled(true);
    m_shownGridArrows->SetRange(1, g);
    m_shownGridArrows->SetPosition(1);
    m_shownGridEditWired = false;
    m_shownGridEdit->setText(QStringLiteral("1"));
    m_shownGridEditWired = true;
    m_systemeGridList->setCurrentIndex(m_systemeLines->index(0));
    m_systemeGridList->scrollToTop();
    m_shownGridLabel->setText(WithoutTrailingBlanks(lines.value(0)));
    if (m_systemeGridList->isVisible()) m_systemeGridList->setFocus();
}

void SystemesTab::SystemeGridChosen() {
    const int row = m_systemeGridList->currentIndex().row();
    if (row < 0) return;
    m_shownGridLabel->setText(WithoutTrailingBlanks(m_systemeLines->stringList().value(row)));
    m_shownGridEditWired = false;
    m_shownGridArrows->SetPosition(row + 1);
    m_shownGridEdit->setText(QString::number(row + 1));
    m_shownGridEditWired = true;
}

void SystemesTab::ShownGridEdited() {
    const SystemesState& state = m_session.Systemes();
    const int v = GrilleVisualisee(m_shownGridEdit->text(), state.Memoire.SystemeCharge().G);
    const QString shown = QString::number(v + 1);
    if (m_shownGridEdit->text() != shown) {
        m_shownGridEditWired = false;
        m_shownGridEdit->setText(shown);
        m_shownGridEditWired = true;
    }
    m_shownGridArrows->SetPosition(v + 1);
    if (m_systemeLines->rowCount() == 0) return;
    m_shownGridEditWired = false;
    m_systemeGridList->setCurrentIndex(m_systemeLines->index(v));
    m_shownGridEditWired = true;
    m_shownGridLabel->setText(WithoutTrailingBlanks(m_systemeLines->stringList().value(v)));
}

void SystemesTab::ImportToStatsClick() { emit ImportSystemeToStatsRequested(); }

// Half a row is narrow for the caption: the font shrinks until it fits, whatever the scale.
void SystemesTab::FitImportToStatsCaption() {
    QFont f = m_importToStatsButton->font();
    const QString text = m_importToStatsButton->text().remove(u'&');
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > m_importToStatsButton->width() - 10)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != m_importToStatsButton->font()) m_importToStatsButton->setFont(f);
}

// ---- Events

bool SystemesTab::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_importToStatsButton) {
        if (type == QEvent::Resize || type == QEvent::Show) FitImportToStatsCaption();
    } else if (watched == m_selectionGrid->viewport()) {
        if (type == QEvent::Resize) {
            // A column that fills the height exactly would already wrap: one pixel is kept below.
            const QSize area = m_selectionGrid->viewport()->size();
            m_selectionGrid->setGridSize(
                QSize(std::max(1, area.width() / kColumns), std::max(1, (area.height() - 1) / kRows)));
            // Laid out at once, so that the next click finds the number under the mouse.
            m_selectionGrid->doItemsLayout();
        }
    } else if (watched == m_catalogueList->viewport() || watched == m_systemeGridList->viewport()) {
        QAbstractItemView* list = watched == m_catalogueList->viewport()
                                      ? static_cast<QAbstractItemView*>(m_catalogueList)
                                      : static_cast<QAbstractItemView*>(m_systemeGridList);
        const int rows = list->model() ? list->model()->rowCount() : 0;
        // Focus on hover, so that the wheel and the arrows act on the list under the mouse.
        if (type == QEvent::MouseMove && !list->hasFocus() && rows > 0) {
            if (!list->currentIndex().isValid()) list->setCurrentIndex(list->model()->index(0, 0));
            list->setFocus();
        } else if (type == QEvent::MouseButtonPress && rows == 0) {
            setFocus();
        }
    } else if (watched == m_shownGridEdit) {
        if (type == QEvent::KeyPress) {
            DigitsOnlyKeyPress(m_shownGridEdit, static_cast<QKeyEvent*>(event));
        } else if (type == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_systemeLines->rowCount() > 0)
                m_systemeGridList->setFocus();
        } else if (type == QEvent::MouseButtonRelease) {
            m_shownGridEdit->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SystemesTab::Info(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Tr(AppTexts::MessageTitle), content);
}
