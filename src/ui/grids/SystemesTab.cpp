#include "grids/SystemesTab.h"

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
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <array>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// Blue text on white; the current line of the list that has the focus on aqua, outlined in black.
const char kListStyle[] =
    "QListView { color: blue; background: white; }"
    "QListView::item { color: blue; background: white; border: none; }"
    // The chosen system stays in view while the focus is elsewhere.
    "QListView::item:selected { color: blue; background: rgb(204, 255, 255); }"
    "QListView::item:selected:focus { color: blue; background: aqua; border: 3px solid black; }";

// Grey: a selection number; green: a base number.
const char kGreyBackground[] = "#d0d0d0";
const char kGreenBackground[] = "#8fdc8f";

const NoBoardSources kNoSources;

constexpr int kColumns = 8;
constexpr int kRows = 9;  // 70 numbers in 8 columns

// A number of the selection grid: its box, empty, with a grey check or with a green one, then the
// number.
class CocheDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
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

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(u' ')) line.chop(1);
    return line;
}

}  // namespace

SystemesTab::SystemesTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_services(services),
      m_selectionSource(&kNoSources) {
    setObjectName(QStringLiteral("Keno8"));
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
    m_radioGroup2 = new QGroupBox(Tr(SystemeTexts::TypeGroupCaption), this);
    m_radioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    m_radioGroup2->setGeometry(8, 6, 156, 232);
    m_types = new QButtonGroup(this);
    for (int k = Catalogue::MinK; k <= Catalogue::MaxK; ++k) {
        auto* b = new QRadioButton(Tr(SystemeTexts::TypeItem).arg(k), m_radioGroup2);
        b->setObjectName(QStringLiteral("RadioGroup2Item%1").arg(k));
        b->setGeometry(8, 20 + (k - Catalogue::MinK) * 23, 144, 22);
        m_types->addButton(b, k);
    }
    m_types->button(Catalogue::MinK)->setChecked(true);
    connect(m_types, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });

    m_label63 = new QLabel(this);
    m_label63->setObjectName(QStringLiteral("Label63"));
    m_label63->setGeometry(168, 6, 306, 20);
    QFont countFont = m_label63->font();
    countFont.setPointSizeF(7.5);
    m_label63->setFont(countFont);

    m_listBox4 = new QListWidget(this);
    m_listBox4->setObjectName(QStringLiteral("ListBox4"));
    m_listBox4->setGeometry(168, 28, 306, 210);
    m_listBox4->setStyleSheet(QString::fromLatin1(kListStyle));
    QFont catalogueFont(QStringLiteral("DejaVu Sans Mono"));
    catalogueFont.setPointSizeF(7);
    m_listBox4->setFont(catalogueFont);
    m_listBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listBox4->setMouseTracking(true);
    m_listBox4->viewport()->installEventFilter(this);
    connect(m_listBox4, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ListBox4Click();
    });

    m_rxLabel24 = new QLabel(this);
    m_rxLabel24->setObjectName(QStringLiteral("RxLabel24"));
    m_rxLabel24->setGeometry(8, 244, 466, 20);
    m_rxLabel24->setFont(BoldFont(9));
    m_rxLabel23 = new QLabel(this);
    m_rxLabel23->setObjectName(QStringLiteral("RxLabel23"));
    m_rxLabel23->setGeometry(8, 264, 466, 36);
    SetTextColour(m_rxLabel23, QColor(0x00, 0x00, 0x80));
}

void SystemesTab::BuildSelection() {
    m_selectionGroup = new QGroupBox(Tr(SystemeTexts::SelectionGroupCaption), this);
    m_selectionGroup->setObjectName(QStringLiteral("GroupBoxSelectionSysteme"));
    m_selectionGroup->setGeometry(8, 302, 466, 232);

    m_grid = new QListWidget(m_selectionGroup);
    m_grid->setObjectName(QStringLiteral("RxCheckListBox3"));
    ProgramCursors::Attach(m_grid, CursorIndex::Hand);
    m_grid->setGeometry(8, 20, 360, 186);
    m_grid->setFlow(QListView::TopToBottom);
    m_grid->setWrapping(true);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setUniformItemSizes(true);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetHint(m_grid, Tr(SystemeTexts::SelectionGridHint));
    for (int n = 1; n <= 70; ++n) {
        auto* item = new QListWidgetItem(QString::number(n), m_grid);
        // The tab sets the marks itself, through the cycle of the selection grid.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    m_grid->setItemDelegate(new CocheDelegate(m_grid));
    m_grid->viewport()->installEventFilter(this);

    m_label64 = new QLabel(m_selectionGroup);
    m_label64->setObjectName(QStringLiteral("Label64"));
    m_label64->setGeometry(8, 208, 360, 20);
    m_label64->setFont(BoldFont(9));

    struct Tool {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        void (SystemesTab::*handler)();
    };
    const Tool tools[] = {
        {m_decocher, "Button80", SystemeTexts::DecocherCaption, SystemeTexts::DecocherHint, &SystemesTab::Button80Click},
        {m_aleatoire, "Button81", SystemeTexts::AleatoireCaption, SystemeTexts::AleatoireHint, &SystemesTab::Button81Click},
        {m_tirage, "BitBtnWithColor17", SystemeTexts::TirageCaption, SystemeTexts::TirageHint,
         &SystemesTab::BitBtnWithColor17Click},
        {m_choixLibre, "BitBtnWithColor19", SystemeTexts::ChoixLibreCaption, SystemeTexts::ChoixLibreHint,
         &SystemesTab::BitBtnWithColor19Click},
        {m_selection, "BitBtnWithColor27", SystemeTexts::SelectionCaption, SystemeTexts::SelectionHint,
         &SystemesTab::BitBtnWithColor27Click},
        {m_ouvrirSelection, "BitBtn5", SystemeTexts::OuvrirSelectionCaption, SystemeTexts::OuvrirSelectionHint,
         &SystemesTab::BitBtn5Click},
        {m_sauverSelection, "BitBtn6", SystemeTexts::SauverSelectionCaption, SystemeTexts::SauverSelectionHint,
         &SystemesTab::BitBtn6Click},
    };
    int y = 20;
    for (const Tool& t : tools) {
        t.button = new QPushButton(Tr(t.caption), m_selectionGroup);
        t.button->setObjectName(QString::fromLatin1(t.name));
        // The file buttons stand apart from the tools that fill the grid.
        if (t.handler == &SystemesTab::BitBtn5Click) y += 8;
        t.button->setGeometry(374, y, 84, 24);
        y += 26;
        if (t.hint) SetHint(t.button, Tr(t.hint));
        connect(t.button, &QPushButton::clicked, this, t.handler);
    }
}

void SystemesTab::BuildMemoire() {
    m_memoireGroup = new QGroupBox(Tr(SystemeTexts::MemoireGroupCaption), this);
    m_memoireGroup->setObjectName(QStringLiteral("GroupBoxSystemeMemoire"));
    m_memoireGroup->setGeometry(482, 6, 310, 528);

    auto button = [this](QPushButton*& b, const char* name, const char* caption, const char* hint, QRect at,
                         void (SystemesTab::*handler)()) {
        b = new QPushButton(Tr(caption), m_memoireGroup);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        SetHint(b, Tr(hint));
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(m_generer, "Generer", SystemeTexts::GenererCaption, SystemeTexts::GenererHint, {8, 20, 294, 26},
           &SystemesTab::GenererClick);
    button(m_ouvrirSysteme, "BitBtn7", SystemeTexts::OuvrirSystemeCaption, SystemeTexts::OuvrirSystemeHint,
           {8, 50, 145, 26}, &SystemesTab::BitBtn7Click);
    button(m_sauverSysteme, "BitBtn8", SystemeTexts::SauverSystemeCaption, SystemeTexts::SauverSystemeHint,
           {157, 50, 145, 26}, &SystemesTab::BitBtn8Click);

    m_label67 = new QLabel(m_memoireGroup);
    m_label67->setObjectName(QStringLiteral("Label67"));
    m_label67->setGeometry(8, 82, 294, 20);
    m_label67->setFont(BoldFont(8));

    m_listBox5 = new QListView(m_memoireGroup);
    m_listBox5->setObjectName(QStringLiteral("ListBox5"));
    m_listBox5->setGeometry(8, 104, 294, 284);
    m_listBox5->setStyleSheet(QString::fromLatin1(kListStyle));
    m_listBox5->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    m_listBox5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listBox5->setUniformItemSizes(true);
    m_listBox5->setMouseTracking(true);
    m_listBox5->viewport()->installEventFilter(this);
    m_lines = new QStringListModel(this);
    m_listBox5->setModel(m_lines);
    connect(m_listBox5->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ListBox5Click(); });

    auto* finalisation = new QLabel(Tr(SystemeTexts::FinalisationCaption), m_memoireGroup);
    finalisation->setObjectName(QStringLiteral("LabelFinalisation"));
    finalisation->setGeometry(8, 394, 80, 18);
    m_gauge5 = new QProgressBar(m_memoireGroup);
    m_gauge5->setObjectName(QStringLiteral("CGauge5"));
    m_gauge5->setGeometry(90, 394, 212, 18);
    m_gauge5->setRange(0, 100);
    m_gauge5->setValue(0);

    auto* visualisation = new QLabel(Tr(SystemeTexts::VisualisationCaption), m_memoireGroup);
    visualisation->setObjectName(QStringLiteral("LabelVisualisation"));
    visualisation->setGeometry(8, 420, 200, 22);
    visualisation->setFont(BoldFont(9));
    m_edit25 = new QLineEdit(QStringLiteral("1"), m_memoireGroup);
    m_edit25->setObjectName(QStringLiteral("Edit25"));
    m_edit25->setGeometry(210, 420, 54, 22);
    m_edit25->setMaxLength(5);
    m_edit25->setAlignment(Qt::AlignCenter);
    m_edit25->installEventFilter(this);
    connect(m_edit25, &QLineEdit::textChanged, this, [this] {
        if (m_edit25Attached) Edit25Change();
    });
    m_upDown23 = new TUpDown(m_edit25, m_memoireGroup);
    m_upDown23->setObjectName(QStringLiteral("UpDown23"));
    m_upDown23->setGeometry(264, 420, 17, 22);
    m_upDown23->SetRange(1, SystemeLimits::MaxGrilles);

    m_label79 = new QLabel(m_memoireGroup);
    m_label79->setObjectName(QStringLiteral("Label79"));
    m_label79->setGeometry(8, 448, 294, 24);
    m_label79->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11, QFont::Bold));
    SetTextColour(m_label79, QColor(Qt::blue));

    // The two imports of the system share the last row, halved.
    button(m_importer, "Button83", SystemeTexts::ImporterCaption, SystemeTexts::ImporterHint, {8, 490, 145, 28},
           &SystemesTab::Button83Click);
    button(m_importToStats, "Button84", CombSearchTexts::ImportSystemeCaption, CombSearchTexts::ImportSystemeHint,
           {157, 490, 145, 28}, &SystemesTab::Button84Click);
    m_importToStats->installEventFilter(this);
}

QRadioButton* SystemesTab::TypeButton(int k) const { return qobject_cast<QRadioButton*>(m_types->button(k)); }

// ---- Start-up

void SystemesTab::BindStartup(StartupSequence& seq) {
    // The catalogue of size 2, its first line read so that the labels describe it. A catalogue
    // that cannot be read leaves the list empty and says why on the tab; the rest of the program
    // does not need it.
    seq.Bind(Phase::CatalogueDesSystemes, [this] {
        SystemesState& state = m_session.Systemes();
        const Outcome loaded = state.ChargerCatalogue(m_session.Dossiers(), Catalogue::MinK);
        if (!loaded) {
            m_label63->setText(loaded.message());
            m_label63->setToolTip(loaded.message());
            return;
        }
        ShowCatalogue();
        SelectLine(0);
    });
    seq.Bind(Phase::SystemeEnMemoire, [this] { ShowNoSysteme(); });
}

// ---- Catalogue

void SystemesTab::RadioGroup2Click() {
    SystemesState& state = m_session.Systemes();
    const int k = m_types->checkedId();
    const Outcome loaded = state.ChargerCatalogue(m_session.Dossiers(), k);
    if (!loaded) {
        // The list keeps the catalogue it shows, and the choice goes back to it.
        if (QAbstractButton* shown = m_types->button(state.CatalogueK)) shown->setChecked(true);
        Info(loaded.message());
        return;
    }
    ShowCatalogue();
    SelectLine(0);
}

void SystemesTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_listBox4->isVisible() && m_listBox4->isEnabled()) m_listBox4->setFocus();
}

void SystemesTab::ShowCatalogue() {
    const SystemesState& state = m_session.Systemes();
    const QSignalBlocker blocker(m_listBox4);
    m_listBox4->clear();
    m_listBox4->addItems(state.Lignes);
    m_label63->setText(Catalogue::CountLabel(state.CatalogueK, int(state.Lignes.size())));
    m_label63->setToolTip(QString());
    if (QAbstractButton* shown = m_types->button(state.CatalogueK)) shown->setChecked(true);
}

void SystemesTab::SelectLine(int row) {
    if (row < 0 || row >= m_listBox4->count()) return;
    {
        const QSignalBlocker blocker(m_listBox4);
        m_listBox4->setCurrentRow(row);
    }
    if (m_listBox4->isVisible()) m_listBox4->setFocus();
    ListBox4Click();
}

void SystemesTab::ListBox4Click() {
    const Outcome chosen = m_session.Systemes().ChoisirLigne(m_listBox4->currentRow());
    if (!chosen) {
        Info(chosen.message());
        return;
    }
    ShowParams();
}

void SystemesTab::ShowParams() {
    const SystemeParams& p = m_session.Systemes().Params;
    m_rxLabel24->setText(Catalogue::SystemeLabel(p));
    m_rxLabel23->setText(Catalogue::GuaranteeLabel(p));
}

// ---- Selection grid

void SystemesTab::ShowSelection() {
    const SelectionSysteme& s = m_session.Systemes().Selection;
    for (int n = 1; n <= 70; ++n) {
        QListWidgetItem* item = m_grid->item(n - 1);
        const Coche c = s.State(n);
        item->setCheckState(c == Coche::Aucune ? Qt::Unchecked : c == Coche::Grise ? Qt::PartiallyChecked : Qt::Checked);
    }
    m_label64->setText(s.CountersLabel());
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

void SystemesTab::Button80Click() {
    m_session.Systemes().Selection.Decocher();
    ShowSelection();
}

void SystemesTab::Button81Click() {
    const SystemeParams& p = m_session.Systemes().Params;
    const Outcome drawn = m_session.Systemes().Selection.Aleatoire(p.N, p.B, *m_services.Hasard);
    ShowSelection();
    if (!drawn) Info(drawn.message());
}

void SystemesTab::BitBtnWithColor17Click() {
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

void SystemesTab::BitBtnWithColor19Click() {
    m_session.Systemes().Selection.ChoixLibre(m_session.Board().Enfonces);
    ShowSelection();
}

void SystemesTab::BitBtnWithColor27Click() {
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

void SystemesTab::BitBtn5Click() {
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

void SystemesTab::BitBtn6Click() {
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

void SystemesTab::GenererClick() {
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

void SystemesTab::BitBtn7Click() {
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

void SystemesTab::BitBtn8Click() {
    const SystemesState& state = m_session.Systemes();
    if (!state.Memoire.IsLoaded()) {
        Info(Tr(SystemeTexts::NoSystemToUse));
        if (m_listBox4->isVisible()) m_listBox4->setFocus();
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

void SystemesTab::Button83Click() {
    const SystemesState& state = m_session.Systemes();
    if (!state.Memoire.IsLoaded()) {
        Info(Tr(SystemeTexts::NoSystemToUse));
        if (m_listBox4->isVisible()) m_listBox4->setFocus();
        return;
    }
    const std::vector<double>& stakes = m_session.Grilles().Gains.StakeTable();
    const double code = stakes.empty() ? 1.0 : stakes.front();
    emit ImportGrillesRequested(SystemeVersGrilles(state.Memoire.Current(), code));
}

void SystemesTab::ShowNoSysteme() {
    m_lines->setStringList({});
    m_label67->clear();
    m_label79->setText(Tr(SystemeTexts::NoSystem));
    m_edit25Attached = false;
    m_edit25->setText(QStringLiteral("1"));
    m_edit25Attached = true;
    m_upDown23->SetRange(1, SystemeLimits::MaxGrilles);
    m_upDown23->SetPosition(1);
    m_edit25->setEnabled(false);
    m_upDown23->setEnabled(false);
    m_gauge5->setValue(0);
}

void SystemesTab::ShowSysteme() {
    const Systeme& s = m_session.Systemes().Memoire.Current();
    const int g = s.SystemeCharge.G;
    QStringList lines;
    lines.reserve(g);
    for (int j = 0; j < g; ++j) lines.append(LigneGrille(s.Grille(j)));
    m_lines->setStringList(lines);
    m_gauge5->setValue(0);
    m_label67->setText(ResumeSysteme(s.SystemeCharge));

    m_edit25->setEnabled(true);
    m_upDown23->setEnabled(true);
    m_upDown23->SetRange(1, g);
    m_upDown23->SetPosition(1);
    m_edit25Attached = false;
    m_edit25->setText(QStringLiteral("1"));
    m_edit25Attached = true;
    m_listBox5->setCurrentIndex(m_lines->index(0));
    m_listBox5->scrollToTop();
    m_label79->setText(WithoutTrailingBlanks(lines.value(0)));
    if (m_listBox5->isVisible()) m_listBox5->setFocus();
}

void SystemesTab::ListBox5Click() {
    const int row = m_listBox5->currentIndex().row();
    if (row < 0) return;
    m_label79->setText(WithoutTrailingBlanks(m_lines->stringList().value(row)));
    m_edit25Attached = false;
    m_upDown23->SetPosition(row + 1);
    m_edit25->setText(QString::number(row + 1));
    m_edit25Attached = true;
}

void SystemesTab::Edit25Change() {
    const SystemesState& state = m_session.Systemes();
    const int v = GrilleVisualisee(m_edit25->text(), state.Memoire.SystemeCharge().G);
    const QString shown = QString::number(v + 1);
    if (m_edit25->text() != shown) {
        m_edit25Attached = false;
        m_edit25->setText(shown);
        m_edit25Attached = true;
    }
    m_upDown23->SetPosition(v + 1);
    if (m_lines->rowCount() == 0) return;
    m_edit25Attached = false;
    m_listBox5->setCurrentIndex(m_lines->index(v));
    m_edit25Attached = true;
    m_label79->setText(WithoutTrailingBlanks(m_lines->stringList().value(v)));
}

void SystemesTab::Button84Click() { emit ImportSystemeToStatsRequested(); }

// Half a row is narrow for the caption: the font shrinks until it fits, whatever the scale.
void SystemesTab::FitImportToStatsFont() {
    QFont f = m_importToStats->font();
    const QString text = m_importToStats->text().remove(u'&');
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > m_importToStats->width() - 10)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    if (f != m_importToStats->font()) m_importToStats->setFont(f);
}

// ---- Events

bool SystemesTab::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_importToStats) {
        if (type == QEvent::Resize || type == QEvent::Show) FitImportToStatsFont();
    } else if (watched == m_grid->viewport()) {
        // Each press is one step of the cycle; a double click is the second of two.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QModelIndex index = m_grid->indexAt(mouse->position().toPoint());
                if (index.isValid()) GridClicked(index.row());
            }
            return true;
        }
        if (type == QEvent::MouseButtonRelease) return true;
        if (type == QEvent::Resize) {
            const QSize area = m_grid->viewport()->size();
            m_grid->setGridSize(QSize(std::max(1, area.width() / kColumns), std::max(1, area.height() / kRows)));
            // Laid out at once, so that the next click finds the number under the mouse.
            m_grid->doItemsLayout();
        }
    } else if (watched == m_listBox4->viewport() || watched == m_listBox5->viewport()) {
        QAbstractItemView* list = watched == m_listBox4->viewport() ? static_cast<QAbstractItemView*>(m_listBox4)
                                                                     : static_cast<QAbstractItemView*>(m_listBox5);
        const int rows = list->model() ? list->model()->rowCount() : 0;
        // Focus on hover, so that the wheel and the arrows act on the list under the mouse.
        if (type == QEvent::MouseMove && !list->hasFocus() && rows > 0) {
            if (!list->currentIndex().isValid()) list->setCurrentIndex(list->model()->index(0, 0));
            list->setFocus();
        } else if (type == QEvent::MouseButtonPress && rows == 0) {
            setFocus();
        }
    } else if (watched == m_edit25) {
        if (type == QEvent::KeyPress) {
            DigitsOnlyKeyPress(m_edit25, static_cast<QKeyEvent*>(event));
        } else if (type == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_lines->rowCount() > 0) m_listBox5->setFocus();
        } else if (type == QEvent::MouseButtonRelease) {
            m_edit25->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SystemesTab::Info(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Tr(AppTexts::MessageTitle), content);
}
