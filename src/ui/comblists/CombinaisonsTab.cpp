#include "comblists/CombinaisonsTab.h"
#include "widgets/PlacedExtent.h"

#include "app/AppTexts.h"
#include "app/Scaling.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "app/Themes.h"
#include "comblists/BoundsDisplay.h"
#include "comblists/BufferLists.h"
#include "comblists/CombDetailsDialog.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/Series.h"
#include "combsearch/BoundEditsControls.h"
#include "combsearch/IntervalControls.h"
#include "combsearch/IntervalDialog.h"
#include "numbers/NumberSelectionPanel.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/RangsControls.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/Contrast.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FitTextLabel.h"
#include "widgets/FocusRectangle.h"
#include "widgets/Hints.h"
#include "widgets/KeyFilters.h"
#include "widgets/TabChain.h"
#include "widgets/TUpDown.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
using namespace CombListsTexts;
namespace Names = CombinaisonsTabNames;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The options drawer's title: a Tab stop of its own, framed around its text while it has the focus.
class DrawerTitle : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        const QRect text =
            style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), isEnabled(), this->text());
        DrawFocusRectangle(p, text.adjusted(-2, 0, 2, 0) & rect(), palette().color(backgroundRole()));
    }
};

// Space or Enter pulls the drawer out or pushes it in, as a click on its strip does.
bool SlidesTheDrawer(const QKeyEvent& e) {
    if ((e.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    return e.key() == Qt::Key_Space || e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// A key with Alt, Ctrl or Super is a shortcut's (the program's or the desktop's), even one of a hidden
// control: it never goes to the kind box's type-ahead, which would read its letter alone and change
// the kind. Space still opens the list.
bool ShortcutLetter(const QKeyEvent& e) {
    return (e.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) && !e.text().isEmpty() &&
           e.key() != Qt::Key_Space;
}

// A new interval hides the TEA marks from this size up; those of pairs and triples stay.
constexpr int kFirstTeaSwitchedOff = 4;
constexpr uint32_t kTeaRed = 0x0000C0;  // 0xBBGGRR

// Three columns stand above the notebook: the kind of study and the counts, the bound rows, then the
// main list. The left column starts after the strip of 17 design units that the selections list
// keeps at the tab's left edge.
constexpr int kLeftColumn = 19;
constexpr int kLeftColumnWidth = 277;
constexpr int kBoundsColumn = 298;
constexpr int kBoundsColumnPitch = 128;
// A line of ten numbers shows whole beside the scroll bar down, in a font whose advances the
// screen may round up to whole pixels.
constexpr int kListColumn = 550;
constexpr int kListColumnWidth = 237;

// The options panel: its title strip stays in view, the rest slides out.
constexpr int kPanelTitle = 24;
constexpr int kPanelSlide = 131;
constexpr int kSlideMs = 500;

// The notebook "Stats"/options/buffers spans the tab under the three columns, above the options
// panel's strip: the current combination's eight columns need nearly the tab's whole width. It
// grows to the right with the tab.
constexpr QRect kStatsNotebook(kLeftColumn, 276, 768, 216);
constexpr int kStatsNotebookRightGap = 4;
// On the options page, the sort options beside the number selection; their right half starts at kRight.
constexpr int kSortGroupWidth = kStatsNotebook.width() - 265 - 6;
constexpr int kRight = 264;

template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QButtonGroup* RadioGroup(QGroupBox* box, const char* const* items, const char* const* names, int count, int top,
                         int step) {
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) {
        auto* b = Named(new QRadioButton(Utf8(items[i]), box), names[i]);
        b->setGeometry(8, top + step * i, box->width() - 12, 18);
        group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    return group;
}
}  // namespace

CombinaisonsTab::CombinaisonsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(Names::Page));
    Build();
    m_comb2 = new Comb2Controls(*this, session, services);
    m_rangs = new RangsControls(*this, session, services);
    m_comb2->SetTeaModel(&m_rangs->TeaDialog().Model());
    OrderTabStops();
}

// The focus moves and the notebook turns its pages while the tab's controls go: no longer followed
// by then.
CombinaisonsTab::~CombinaisonsTab() {
    disconnect(m_focusFollower);
    disconnect(m_statsNotebook, nullptr, this, nullptr);
}

QSize CombinaisonsTab::minimumSizeHint() const {
    // The notebook asks for its scaled width only: the room it takes beyond follows the tab's.
    QSize controls = PlacedExtent(this, {m_optionsPanel, m_statsNotebook});
    const QRect notebook = StatsNotebookScaled();
    controls = controls.expandedTo(QSize(notebook.right() + 1, notebook.bottom() + 1));
    // The drawer's title strip lies along the bottom, below the controls in its columns.
    const QRect drawer = m_optionsPanel->geometry();
    int above = 0;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == m_optionsPanel || w->isWindow() || w->x() < 0) continue;
        if (w->geometry().right() >= drawer.left() && w->geometry().left() <= drawer.right())
            above = std::max(above, w->geometry().bottom() + 1);
    }
    return {std::max(controls.width(), drawer.right() + 1), std::max(controls.height(), above + PanelTitleHeight() + 2)};
}

void CombinaisonsTab::ShowIntervalCaption() {
    const DrawData& d = m_session.Draws();
    m_intervalCaption->setText(IntervalChangeCaption(d.DrawTable, d.TirageInf, d.TirageSup));
}

void CombinaisonsTab::Build() {
    // Up to three lines naming the interval, drawn smaller when the font would not fit them.
    m_intervalCaption = Named(new FitTextLabel(this), Names::IntervalCaption);
    m_intervalCaption->setGeometry(kLeftColumn, 2, kLeftColumnWidth, 36);
    m_intervalCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_studyKindBox = Named(new QComboBox(this), Names::StudyKindBox);
    for (const char* item : StudyKindItems) m_studyKindBox->addItem(Utf8(item));
    m_studyKindBox->setGeometry(kLeftColumn, 40, kLeftColumnWidth, 22);
    connect(m_studyKindBox, &QComboBox::activated, this, &CombinaisonsTab::StudyKindActivated);
    m_studyKindBox->installEventFilter(this);

    m_seriesBox = Named(new QCheckBox(Utf8(SeriesCaption), this), Names::SeriesBox);
    m_seriesBox->setGeometry(kLeftColumn, 68, 70, 20);
    SetHint(m_seriesBox, SeriesHint(false));
    m_seriesBox->installEventFilter(this);
    connect(m_seriesBox, &QCheckBox::clicked, this, &CombinaisonsTab::SeriesClicked);
    m_intervalButton = Named(new QPushButton(Utf8(CombListsTexts::IntervalButton), this), Names::IntervalButton);
    m_intervalButton->setGeometry(kLeftColumn + 90, 66, kLeftColumnWidth - 90, 24);
    connect(m_intervalButton, &QPushButton::clicked, this, &CombinaisonsTab::IntervalleDemande);

    BuildBoundRows();
    m_elapsedLabel = Named(new QLabel(this), Names::ElapsedLabel);
    m_elapsedLabel->setGeometry(kLeftColumn, 118, kLeftColumnWidth, 18);
    // Only the list handling drags from the main list: the box shows in that kind alone.
    m_dragBox = Named(new QCheckBox(Utf8(CheckBoxDragCaption), this), Names::DragBox);
    m_dragBox->setGeometry(kLeftColumn, 140, kLeftColumnWidth, 20);
    m_dragBox->hide();
    BuildOptionsPanel();
    BuildListColumn();
    BuildNotebook();
    m_bufferLists = new BufferListsPanel(m_session, m_services, *this, m_mainListBox, m_statsNotebook->widget(2), m_optionsPanel);
    connect(m_bufferLists, &BufferListsPanel::IntervalleChange, this,
            [this] { ShowIntervalCaption(); });
    connect(m_bufferLists, &BufferListsPanel::CopierVersBulletins, m_combCourante,
            &CurrentCombPanel::CopyToBulletins);
    m_intervalControls = new IntervalControls(*this, m_session, m_services);
    new BoundEditsControls(*this);
    // The Delete guard sees a key before the bounds' own key handling.
    for (int i = 0; i < 9; ++i)
        for (QLineEdit* e : {m_lowerBoundEdits[i], m_upperBoundEdits[i]}) m_services.GardeSuppr->Attach(e);
    ShowOptionsPanelBody(false);
}

// Tab goes down each column (the kind and its switches, the bound rows by size, the main list and
// "&Détails"), then through the notebook's page, then to the drawer's strip and through the drawer
// when it is out.
void CombinaisonsTab::OrderTabStops() {
    std::vector<QWidget*> order{m_studyKindBox, m_seriesBox, m_intervalButton, m_showOptionsBox, m_dragBox};
    for (int i = 0; i < 9; ++i)
        order.insert(order.end(), {m_combSearchButtons[i], m_lowerBoundEdits[i], m_upperBoundEdits[i]});
    order.insert(order.end(), {m_mainListBox, m_detailsButton});
    const auto add = [&order](const std::vector<QWidget*>& stops) {
        order.insert(order.end(), stops.begin(), stops.end());
    };
    add(TabStopsIn(m_statsNotebook->widget(0)));
    // The sort options by their columns: the switch, the criteria and the gap sort under them; the
    // order and "&Tri Liste"; the depth and gains sorts with their rank.
    order.push_back(m_sortOnBox);
    add(TabStopsIn(m_sortCriterionBox));
    order.push_back(m_teaButton);
    add(TabStopsIn(m_sortOrderBox));
    order.insert(order.end(), {m_sortButton, m_depthSortBox, m_gainsSortBox, m_rankEdit, m_rangsButton});
    add(TabStopsIn(m_numbersGroup));
    add(TabStopsIn(m_statsNotebook->widget(2)));
    // The drawer's strip, then what it holds when it is out.
    order.push_back(m_optionsPanelTitle);
    for (QWidget* w : TabStopsIn(m_optionsPanel))
        if (w != m_optionsPanelTitle) order.push_back(w);
    ChainTabStops(order);
}

// The rows of sizes 2 to 5 stand in a left column, those of 6 to 9 in a right column at the same
// heights, the row of 10 centred below. The column is too narrow for a row on one line: the button
// and its TEA marker come first, the lower then the upper field with their up-downs just below.
void CombinaisonsTab::BuildBoundRows() {
    constexpr int kColumnLeft[2] = {kBoundsColumn, kBoundsColumn + kBoundsColumnPitch};
    constexpr int kTop = 19;
    constexpr int kPitch = 47;
    for (int c = 0; c < 2; ++c) {
        // Drawn whole whatever the screen's scale: the fonts take whole points, the widths do not.
        auto* inf = Named(new FitTextLabel(this), Names::LowerBoundTitles[c]);
        inf->setText(Utf8(BorneInfTitle));
        inf->setGeometry(kColumnLeft[c], kTop - 15, 60, 14);
        auto* sup = Named(new FitTextLabel(this), Names::UpperBoundTitles[c]);
        sup->setText(Utf8(BorneSupTitle));
        sup->setGeometry(kColumnLeft[c] + 60, kTop - 15, 64, 14);
    }
    // Centred under the middle of the two columns' rows.
    const int middleLeft = (kColumnLeft[0] + kColumnLeft[1]) / 2;
    for (int i = 0; i < 9; ++i) {
        const int k = i + 2;
        const int x = i == 8 ? middleLeft : kColumnLeft[i / 4];
        const int y = kTop + kPitch * (i == 8 ? 4 : i % 4);
        m_combSearchButtons[i] = Named(new QPushButton(Utf8(CombSearchCaptions[i]), this), Names::CombSearchButtons[i]);
        m_combSearchButtons[i]->setGeometry(x, y, 76, 22);
        // Before the search starts: its list and its statistics come up uncovered.
        connect(m_combSearchButtons[i], &QPushButton::clicked, this, &CombinaisonsTab::SlideOptionsPanelBack);
        m_lowerBoundEdits[i] = Named(new QLineEdit(this), Names::LowerBoundEdits[i]);
        m_upperBoundEdits[i] = Named(new QLineEdit(this), Names::UpperBoundEdits[i]);
        m_services.MenuEdition->Attach(m_lowerBoundEdits[i]);
        m_services.MenuEdition->Attach(m_upperBoundEdits[i]);
        m_lowerBoundUpDowns[i] = Named(new TUpDown(m_lowerBoundEdits[i], this), Names::LowerBoundUpDowns[i]);
        m_upperBoundUpDowns[i] = Named(new TUpDown(m_upperBoundEdits[i], this), Names::UpperBoundUpDowns[i]);
        m_lowerBoundEdits[i]->setGeometry(x, y + 23, 42, 22);
        m_lowerBoundUpDowns[i]->setGeometry(x + 42, y + 23, 14, 22);
        m_upperBoundEdits[i]->setGeometry(x + 62, y + 23, 42, 22);
        m_upperBoundUpDowns[i]->setGeometry(x + 104, y + 23, 14, 22);
        for (QLineEdit* e : {m_lowerBoundEdits[i], m_upperBoundEdits[i]}) {
            e->setMaxLength(4);
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            // Bold blue; the size still follows the tab's scaled font.
            QFont bold = e->font();
            bold.setBold(true);
            e->setFont(bold);
            QPalette blue = e->palette();
            blue.setColor(QPalette::Text, Qt::blue);
            e->setPalette(blue);
        }
        m_lowerBoundUpDowns[i]->setEnabled(false);
        m_upperBoundUpDowns[i]->setEnabled(false);
        m_teaLabels[i] = Named(new QLabel(Utf8(TeaCaption), this), Names::TeaLabels[i]);
        m_teaLabels[i]->setGeometry(x + 82, y + 3, 34, 16);
        SetHint(m_teaLabels[i], Utf8(TeaHintBefore) + QString::number(k) + Utf8(TeaHintAfter));
        m_teaLabels[i]->hide();
    }
    ColourTeaLabels();
}

void CombinaisonsTab::BuildOptionsPanel() {
    m_optionsPanel = Named(new QFrame(this), Names::OptionsPanel);
    m_optionsPanel->setFrameShape(QFrame::StyledPanel);
    m_optionsPanel->setAutoFillBackground(true);
    m_optionsPanel->setGeometry(kLeftColumn, 496, kLeftColumnWidth, kPanelTitle + kPanelSlide);
    m_optionsPanel->setCursor(Qt::PointingHandCursor);
    m_optionsPanelTitle = Named(new DrawerTitle(Utf8(OptionsPanelTitle), m_optionsPanel), Names::OptionsPanelTitle);
    m_optionsPanelTitle->setGeometry(24, 3, kLeftColumnWidth - 28, 18);
    // Tab reaches the strip, a click leaves the focus where it was.
    m_optionsPanelTitle->setFocusPolicy(Qt::TabFocus);
    QFont bold = m_optionsPanelTitle->font();
    bold.setBold(true);
    m_optionsPanelTitle->setFont(bold);
    m_slideInArrow = Named(new QLabel(QStringLiteral("\u25BC"), m_optionsPanel), Names::SlideInArrow);
    m_slideOutArrow = Named(new QLabel(QStringLiteral("\u25B2"), m_optionsPanel), Names::SlideOutArrow);
    for (QLabel* image : {m_slideInArrow, m_slideOutArrow}) image->setGeometry(6, 3, 16, 18);
    m_slideInArrow->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_optionsPanel), static_cast<QWidget*>(m_optionsPanelTitle),
                       static_cast<QWidget*>(m_slideInArrow), static_cast<QWidget*>(m_slideOutArrow)})
        w->installEventFilter(this);

    m_storageModeBox = Named(new QGroupBox(Utf8(StorageModeTitle), m_optionsPanel), Names::StorageModeBox);
    m_storageModeBox->setGeometry(8, kPanelTitle + 6, 264, 84);
    m_storageModeBox->setCursor(Qt::ArrowCursor);
    m_storageModeGroup = RadioGroup(m_storageModeBox, StorageModeItems, Names::StorageModeItems, 3, 20, 20);
    connect(m_storageModeGroup, &QButtonGroup::idClicked, this, &CombinaisonsTab::StorageModeClicked);

    m_slide = new QPropertyAnimation(m_optionsPanel, "pos", this);
    m_slide->setDuration(kSlideMs);
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_panelOut) ShowOptionsPanelBody(false);
    });
    // A control under the drawer that takes the focus (Tab, the pointer over the grid) comes into sight.
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!m_panelOut || !now || !isAncestorOf(now) || m_optionsPanel->isAncestorOf(now)) return;
        if (QRect(now->mapTo(this, QPoint(0, 0)), now->size()).intersects(m_optionsPanel->geometry()))
            SlideOptionsPanelBack();
    });
    m_optionsPanel->hide();
}

// The main list in the right column, "&Détails" and the current line's index under it; the counts
// of the list in the left column, under the kind of study.
void CombinaisonsTab::BuildListColumn() {
    m_mainListBox = Named(new CombListBox(m_session, this), Names::MainListBox);
    m_mainListBox->setGeometry(kListColumn, 4, kListColumnWidth, 236);

    // The group's title, on a label of its own, wraps when the font would not hold it on one line.
    auto* countsTitle = Named(new QLabel(Utf8(CountsGroup), this), Names::CountsTitle);
    countsTitle->setGeometry(kLeftColumn, 164, kLeftColumnWidth, 32);
    countsTitle->setWordWrap(true);
    countsTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* counts = Named(new QGroupBox(this), Names::CountsGroup);
    counts->setGeometry(kLeftColumn, 198, kLeftColumnWidth, 58);
    auto* liste = new QLabel(Utf8(CountInListTitle), counts);
    liste->setGeometry(6, 10, 66, 16);
    liste->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* memoire = new QLabel(Utf8(CountInMemoryTitle), counts);
    memoire->setGeometry(6, 32, 66, 16);
    memoire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countInListLabel = Named(new QLabel(counts), Names::CountInListLabel);
    m_countInListLabel->setGeometry(78, 10, kLeftColumnWidth - 84, 16);
    m_countInMemoryLabel = Named(new QLabel(counts), Names::CountInMemoryLabel);
    m_countInMemoryLabel->setGeometry(78, 32, kLeftColumnWidth - 84, 16);
    for (QLabel* l : {m_countInListLabel, m_countInMemoryLabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    m_progressGauge = Named(new QProgressBar(this), Names::ProgressGauge);
    m_progressGauge->setGeometry(kLeftColumn, 260, kLeftColumnWidth, 10);
    m_progressGauge->setTextVisible(false);
    m_progressGauge->setRange(0, 100);
    m_progressGauge->setValue(0);

    m_detailsButton = Named(new QPushButton(Utf8(DetailsButton), this), Names::DetailsButton);
    m_detailsButton->setGeometry(kListColumn, 244, 96, 24);
    SetHint(m_detailsButton, Utf8(DetailsHint));
    connect(m_detailsButton, &QPushButton::clicked, this, &CombinaisonsTab::DetailsClicked);
    m_lineIndexLabel = Named(new QLabel(this), Names::LineIndexLabel);
    m_lineIndexLabel->setGeometry(kListColumn + 102, 247, kListColumnWidth - 102, 18);
}

void CombinaisonsTab::BuildNotebook() {
    m_showOptionsBox = Named(new QCheckBox(this), Names::ShowOptionsBox);
    m_showOptionsBox->setGeometry(kLeftColumn, 94, kLeftColumnWidth, 20);
    m_showOptionsBox->hide();
    connect(m_showOptionsBox, &QCheckBox::clicked, this, &CombinaisonsTab::ShowOptionsClicked);

    m_statsNotebook = Named(new QStackedWidget(this), Names::StatsNotebook);
    m_statsNotebook->setGeometry(kStatsNotebook);
    // The drawer lies over the notebook's corner: another page comes up uncovered.
    connect(m_statsNotebook, &QStackedWidget::currentChanged, this, &CombinaisonsTab::SlideOptionsPanelBack);
    QWidget* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget(m_statsNotebook);
        pages[i]->setObjectName(QLatin1String(Names::StatsNotebookPages[i]));
        m_statsNotebook->addWidget(pages[i]);
    }
    m_combCourante = new CurrentCombPanel(m_session, m_services, *m_mainListBox, *m_lineIndexLabel, pages[0]);
    m_combCourante->setGeometry(QRect(QPoint(0, 0), kStatsNotebook.size()));
    // It fills its page at every scale.
    auto* fill = new QVBoxLayout(pages[0]);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_combCourante);
    m_combCourante->SetClickLock([this] {
        return m_dragBox->isChecked() && CurrentKind() == StudyKind::ManipulationDeListes;
    });
    connect(m_combCourante, &CurrentCombPanel::StatsShown, this, [this] {
        SlideOptionsPanelBack();
        if (m_statsNotebook->currentIndex() == 0) return;
        m_statsNotebook->setCurrentIndex(0);
        m_showOptionsBox->setChecked(false);
    });
    BuildSortOptions(pages[1]);
    m_numbersGroup = Named(new QGroupBox(Utf8(GroupBoxNumerosTitle), pages[1]), Names::NumbersGroup);
    m_numbersGroup->setGeometry(kSortGroupWidth + 6, 0, 265, 190);
    m_numberSelectionPanel = new NumberSelectionPanel(m_session, m_services, m_numbersGroup);
    m_numberSelectionPanel->SetSeriesBox(m_seriesBox);
    SetNumberSelection(*m_numberSelectionPanel);
    m_sortGroup->hide();
    m_numbersGroup->hide();
}

// The sort switch, the criterion, the order and "&Tri Liste" on the left; the depth and gains sorts,
// their rank and the sort in force on the right.
void CombinaisonsTab::BuildSortOptions(QWidget* page) {
    m_sortGroup = Named(new QGroupBox(Utf8(GroupBoxTriTitle), page), Names::SortGroup);
    m_sortGroup->setGeometry(0, 0, kSortGroupWidth, kStatsNotebook.height() - 2);

    m_sortOnBox = Named(new QCheckBox(Utf8(CheckBoxTriCaption), m_sortGroup), Names::SortOnBox);
    m_sortOnBox->setGeometry(10, 20, 160, 20);
    connect(m_sortOnBox, &QCheckBox::clicked, this, &CombinaisonsTab::SortOnClicked);

    m_sortCriterionBox = Named(new QGroupBox(Utf8(CriterionTitle), m_sortGroup), Names::SortCriterionBox);
    m_sortCriterionBox->setGeometry(8, 42, 120, 126);
    m_sortCriterionGroup = RadioGroup(m_sortCriterionBox, CriterionItems, Names::SortCriterionItems, 5, 20, 20);
    m_sortCriterionBox->setEnabled(false);
    connect(m_sortCriterionGroup, &QButtonGroup::idClicked, this,
            [this](int id) { m_session.ListesComb().Options.SortCriterion = id; });

    m_sortOrderBox = Named(new QGroupBox(Utf8(OrderTitle), m_sortGroup), Names::SortOrderBox);
    m_sortOrderBox->setGeometry(134, 42, 124, 64);
    m_sortOrderGroup = RadioGroup(m_sortOrderBox, OrderItems, Names::SortOrderItems, 2, 20, 20);
    m_sortOrderBox->setEnabled(false);
    connect(m_sortOrderGroup, &QButtonGroup::idClicked, this,
            [this](int id) { m_session.ListesComb().Options.SortOrder = id; });

    m_sortButton = Named(new QPushButton(Utf8(ButtonTriCaption), m_sortGroup), Names::SortButton);
    m_sortButton->setGeometry(134, 112, 124, 26);
    SetHint(m_sortButton, Utf8(ButtonTriHint));
    m_sortButton->hide();
    connect(m_sortButton, &QPushButton::clicked, this, &CombinaisonsTab::SortClicked);

    m_sortKindLabel = Named(new QLabel(Utf8(SortKindCaption), m_sortGroup), Names::SortKindLabel);
    m_sortKindLabel->setGeometry(kRight, 22, 36, 18);
    m_depthSortBox = Named(new QCheckBox(Utf8(ProfondeurCaption), m_sortGroup), Names::DepthSortBox);
    m_depthSortBox->setGeometry(kRight + 36, 20, 88, 20);
    m_depthSortBox->setChecked(true);
    m_gainsSortBox = Named(new QCheckBox(Utf8(GainsCaption), m_sortGroup), Names::GainsSortBox);
    m_gainsSortBox->setGeometry(kRight + 36, 42, 88, 20);
    connect(m_depthSortBox, &QCheckBox::clicked, this, &CombinaisonsTab::DepthSortClicked);
    connect(m_gainsSortBox, &QCheckBox::clicked, this, &CombinaisonsTab::GainsSortClicked);

    m_rankGroup = Named(new QGroupBox(Utf8(GroupBoxRangTitle), m_sortGroup), Names::RankGroup);
    m_rankGroup->setGeometry(kRight, 62, 62, 54);
    m_rankEdit = Named(new QLineEdit(QStringLiteral("2"), m_rankGroup), Names::RankEdit);
    m_services.MenuEdition->Attach(m_rankEdit);
    m_rankEdit->setGeometry(8, 22, 36, 22);
    m_rankEdit->setMaxLength(4);
    m_rankEdit->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_rankEdit);
    m_rankUpDown = Named(new TUpDown(m_rankEdit, m_rankGroup), Names::RankUpDown);
    m_rankUpDown->setGeometry(44, 22, 16, 22);
    m_rankUpDown->SetRange(0, 10);
    m_rankUpDown->SetPosition(2);
    connect(m_rankEdit, &QLineEdit::textChanged, this, &CombinaisonsTab::RankEdited);

    m_rangsButton = Named(new QPushButton(Utf8(ButtonTriProfondeurCaption), m_sortGroup), Names::RangsButton);
    m_rangsButton->setGeometry(kRight + 66, 76, 58, 26);
    SetHint(m_rangsButton, Utf8(ButtonTriProfondeurHint));
    // The fill done, the depth sort goes on with "&Tri Liste", which the drawer out would cover.
    connect(m_rangsButton, &QPushButton::clicked, this, &CombinaisonsTab::SlideOptionsPanelBack);

    m_sortInForceGroup = Named(new QGroupBox(Utf8(SortInForceTitle), m_sortGroup), Names::SortInForceGroup);
    // Room for a one-line text wrapped on three lines.
    m_sortInForceGroup->setGeometry(kRight, 120, kSortGroupWidth - kRight - 8, 74);
    m_sortInForceLabel = Named(new QLabel(Utf8(SortSimple), m_sortInForceGroup), Names::SortInForceLabel);
    m_sortInForceLabel->setGeometry(8, 20, m_sortInForceGroup->width() - 16, 48);
    m_sortInForceLabel->setWordWrap(true);
    m_sortInForceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sortInForceGroup->setEnabled(false);
    m_sortInForceLabel->setEnabled(false);

    m_teaButton = Named(new QPushButton(Utf8(ButtonTeaCaption), m_sortGroup), Names::TeaButton);
    m_teaButton->setGeometry(8, 176, 160, 24);
    m_teaButton->setEnabled(false);

    SetDepthControlsEnabled(false);
    SetDepthControlsVisible(false);
    m_rangsButton->hide();
}

// Start-up and first show -----------------------------------------------------------------------

void CombinaisonsTab::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::AffichageDesBornes, [this] { ShowCombBounds(); });
    seq.Bind(Phase::LibelleIntervalle, [this] { ShowIntervalCaption(); });
    seq.Bind(Phase::TableauxDesBornes, [this] { ShowCombBounds(); });
    seq.Bind(Phase::CalculsEnCours, [this] {
        const QSignalBlocker block(m_studyKindBox);
        m_studyKindBox->setCurrentIndex(0);
    });
}

void CombinaisonsTab::BindFirstShow(StartupSequence& seq) {
    seq.Bind(Phase::ModeDesBornes, [this] { ModeDesBornes(); });
}

// The bounds kind is chosen at once when the cached bounds of every size hold for the interval.
void CombinaisonsTab::ModeDesBornes() {
    const BorneCacheState bornes = m_session.MoteurComb().Bornes();
    for (int k = MinCombNumbers; k <= MaxCombNumbers; ++k)
        if (!bornes.HoldsFor(k, IntervalLength())) return;
    SetStudyKind(StudyKind::SelonLesBornes);
}

// Study kinds -----------------------------------------------------------------------------------

int CombinaisonsTab::IntervalLength() const {
    const DrawData& d = m_session.Draws();
    return d.TirageSup - d.TirageInf + 1;
}

StudyKind CombinaisonsTab::CurrentKind() const { return StudyKind(m_studyKindBox->currentIndex()); }

void CombinaisonsTab::SetStudyKind(StudyKind kind) {
    {
        const QSignalBlocker block(m_studyKindBox);
        m_studyKindBox->setCurrentIndex(int(kind));
    }
    StudyKindChanged(kind);
}

void CombinaisonsTab::StudyKindActivated(int index) {
    CombLists& lists = m_session.ListesComb();
    if (const std::optional<StudyKind> back = ::StudyKindClick(lists, m_session.MoteurComb(), *m_services.Dialogs)) {
        const QSignalBlocker block(m_studyKindBox);
        m_studyKindBox->setCurrentIndex(int(*back));
        return;
    }
    StudyKindChanged(StudyKind(index));
}

void CombinaisonsTab::StudyKindChanged(StudyKind kind) {
    const std::optional<StudyKindView> view =
        ::StudyKindChange(m_session.ListesComb(), m_session.MoteurComb(), kind, IntervalLength(), m_session.RangsComb());
    if (view) ApplyKindView(*view);
}

void CombinaisonsTab::ApplyKindView(const StudyKindView& v) {
    {
        const QSignalBlocker block(m_studyKindBox);
        m_studyKindBox->setCurrentIndex(int(v.Kind));
    }
    m_lineIndexLabel->clear();
    SlideOptionsPanelBack();
    m_optionsPanel->setVisible(v.OptionsPanelVisible);
    if (v.CheckBoxOptionsCaption) {
        m_showOptionsBox->setText(*v.CheckBoxOptionsCaption);
        m_showOptionsBox->setChecked(true);
    }
    m_showOptionsBox->setVisible(v.CheckBoxOptionsVisible);
    m_dragBox->setVisible(v.Kind == StudyKind::ManipulationDeListes);
    if (v.GroupBoxesTriNumerosVisible) {
        m_sortGroup->setVisible(*v.GroupBoxesTriNumerosVisible);
        m_numbersGroup->setVisible(*v.GroupBoxesTriNumerosVisible);
    }
    m_seriesBox->setEnabled(v.SeriesAndIntervalEnabled);
    m_intervalButton->setEnabled(v.SeriesAndIntervalEnabled);
    if (v.LabelTempsEmptied) m_elapsedLabel->clear();
    m_statsNotebook->setCurrentIndex(v.NotebookPage);

    m_mainListBox->Model()->Clear();
    m_mainListBox->Delegate()->SetOwnerDrawn(v.ListBoxOwnerDrawn);
    m_mainListBox->setDragEnabled(v.ListBoxDragsAutomatically);
    m_mainListBox->setDragDropMode(v.ListBoxDragsAutomatically ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);

    for (int i = 0; i < 9; ++i) {
        const BoundControls& b = v.Bounds[std::size_t(i)];
        m_lowerBoundEdits[i]->setReadOnly(b.EditsReadOnly);
        m_upperBoundEdits[i]->setReadOnly(b.EditsReadOnly);
        m_lowerBoundUpDowns[i]->setEnabled(b.UpDownsEnabled);
        m_upperBoundUpDowns[i]->setEnabled(b.UpDownsEnabled);
        m_combSearchButtons[i]->setEnabled(b.SearchEnabled);
        if (b.HintsEmptied) {
            SetHint(m_lowerBoundEdits[i], QString());
            SetHint(m_upperBoundEdits[i], QString());
        }
    }
    if (v.SortControls) ApplySortControls(*v.SortControls);
    if (v.FillListBox) m_mainListBox->Model()->ShowList(m_session.ListesComb().ListeComb, v.Lines);
    if (v.CountInList) m_countInListLabel->setText(*v.CountInList);
    if (v.CountInMemory) m_countInMemoryLabel->setText(*v.CountInMemory);
    if (v.ShowCombBounds) ShowCombBounds();
    if (v.ValidateSelection) m_selection->Validate();
}

void CombinaisonsTab::ApplySortControls(const SortControlsView& v) {
    m_sortInForceLabel->setText(v.SortInForce);
    SetDepthControlsEnabled(v.DepthControlsEnabled);
    if (v.DepthControlsVisible) {
        SetDepthControlsVisible(*v.DepthControlsVisible);
        m_rangsButton->setVisible(*v.DepthControlsVisible);
    }
    if (v.ButtonTriVisible) m_sortButton->setVisible(*v.ButtonTriVisible);
    SetRangRange(v.UpDownRang);
}

void CombinaisonsTab::SetDepthControlsVisible(bool visible) {
    for (QWidget* w : {static_cast<QWidget*>(m_depthSortBox), static_cast<QWidget*>(m_sortKindLabel),
                       static_cast<QWidget*>(m_gainsSortBox), static_cast<QWidget*>(m_rankGroup)})
        w->setVisible(visible);
}

void CombinaisonsTab::SetDepthControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(m_depthSortBox), static_cast<QWidget*>(m_sortKindLabel),
                       static_cast<QWidget*>(m_gainsSortBox), static_cast<QWidget*>(m_rankGroup),
                       static_cast<QWidget*>(m_rankEdit), static_cast<QWidget*>(m_rankUpDown)})
        w->setEnabled(enabled);
}

void CombinaisonsTab::SetRangRange(const RangRange& range) {
    m_rankUpDown->SetRange(range.Minimum, range.Maximum);
    m_rankUpDown->SetPosition(range.Position);
    m_rankEdit->setText(QString::number(m_rankUpDown->Position()));
}

void CombinaisonsTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    PlaceOptionsPanel();
    TabShown();
}

void CombinaisonsTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaceOptionsPanel();
    PlaceStatsNotebook();
}

QRect CombinaisonsTab::StatsNotebookScaled() const {
    return ScaleRectBy(kStatsNotebook, ScaleByPercent(m_session.Echelles().EchelleEcran), 100);
}

// The notebook keeps its place and height and takes the tab's width up to its right edge; its
// pages keep their places at its left.
void CombinaisonsTab::PlaceStatsNotebook() {
    const QRect scaled = StatsNotebookScaled();
    const int gap = ScaleDesign(kStatsNotebookRightGap, m_session.Echelles().EchelleEcran);
    const int width = std::max(scaled.width(), this->width() - m_statsNotebook->x() - gap);
    m_statsNotebook->resize(width, m_statsNotebook->height());
}

// The options drawer's title strip at its scale.
int CombinaisonsTab::PanelTitleHeight() const {
    return int(std::lround(m_optionsPanel->height() * double(kPanelTitle) / double(kPanelTitle + kPanelSlide)));
}

// Slid in, only the panel's title strip shows, at the bottom of the tab, whatever its scale.
void CombinaisonsTab::PlaceOptionsPanel() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    const int h = m_optionsPanel->height();
    const int title = PanelTitleHeight();
    m_panelClosedY = height() - title - 2;
    m_optionsPanel->move(m_optionsPanel->x(), m_panelOut ? m_panelClosedY - (h - title) : m_panelClosedY);
}

void CombinaisonsTab::TabShown() {
    const CombinaisonsShowView view =
        ::CombinaisonsShow(m_session.ListesComb(), m_session.MoteurComb(), IntervalLength(), m_session.RangsComb());
    if (view.ShowCombBounds) ShowCombBounds();
    if (view.KindChange) ApplyKindView(*view.KindChange);
    if (m_selectionsFocus && m_selectionsFocus()) return;
    if (m_mainListBox->Count() > 0) m_mainListBox->setFocus();
}

bool CombinaisonsTab::TakeBackMainList() {
    if (m_mainListBox->Count() == 0) return false;
    if (m_mainListBox->focusPolicy() != Qt::NoFocus && m_mainListBox->isEnabled()) m_mainListBox->setFocus();
    if (StatsPageShown()) m_combCourante->ListBoxClick();
    return true;
}

void CombinaisonsTab::ShowOptionsClicked(bool checked) {
    const StudyKind kind = m_session.ListesComb().ComboBox1Precedent;
    if (const std::optional<int> page = OptionsPage(kind, checked)) {
        if (checked && kind == StudyKind::SelonLesBornes) {
            m_sortGroup->show();
            m_numbersGroup->show();
        }
        m_statsNotebook->setCurrentIndex(*page);
    }
}

bool CombinaisonsTab::OptionsShown() const { return m_showOptionsBox->isChecked(); }
bool CombinaisonsTab::StatsPageShown() const { return m_statsNotebook->currentIndex() == 0; }

void CombinaisonsTab::SwitchStatsAndOptions() {
    // The pages swap from what the user saw, whatever the change of kind checks on its way.
    const bool show = !m_showOptionsBox->isChecked();
    SetStudyKind(StudyKind::SelonLesBornes);
    m_showOptionsBox->setChecked(show);
    if (show) {
        m_sortGroup->show();
        m_numbersGroup->show();
    }
    m_statsNotebook->setCurrentIndex(show ? 1 : 0);
}

void CombinaisonsTab::OptionsPanelClicked() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    SlideOptionsPanel(!m_panelOut);
}

void CombinaisonsTab::SlideOptionsPanel(bool out) {
    m_slide->stop();
    // The slide follows the panel's scale: its design height is the title strip and the slide.
    const int h = m_optionsPanel->height();
    const int slide = h - int(std::lround(h * double(kPanelTitle) / double(kPanelTitle + kPanelSlide)));
    m_panelOut = out;
    m_slideOutArrow->setVisible(!m_panelOut);
    m_slideInArrow->setVisible(m_panelOut);
    if (out) ShowOptionsPanelBody(true);
    m_slide->setStartValue(m_optionsPanel->pos());
    m_slide->setEndValue(QPoint(m_optionsPanel->x(), m_panelOut ? m_panelClosedY - slide : m_panelClosedY));
    m_optionsPanel->raise();
    m_slide->start();
}

// Out, the drawer lies over the notebook's lower corner: a search, a fill of the ranks, another
// page, another combination shown, another kind or a control under it taking the focus puts it
// back, so that what comes up is not covered.
void CombinaisonsTab::SlideOptionsPanelBack() {
    if (!m_panelOut) return;
    if (m_optionsPanel->isVisible()) {
        SlideOptionsPanel(false);
        return;
    }
    m_slide->stop();
    m_panelOut = false;
    m_slideOutArrow->show();
    m_slideInArrow->hide();
    PlaceOptionsPanel();
    ShowOptionsPanelBody(false);
}

// Pushed in, the drawer's controls lie out of sight below the tab's edge: hidden, they take neither
// the focus nor their shortcuts ("&Détails" keeps Alt+D).
void CombinaisonsTab::ShowOptionsPanelBody(bool shown) {
    ShowPanelContent(*m_optionsPanel, shown, {m_optionsPanelTitle, m_slideInArrow, m_slideOutArrow});
}

void CombinaisonsTab::StorageModeClicked(int item) {
    const ModeStockage kept = ::StorageModeClick(m_session.ListesComb(), m_session.MoteurComb(), *m_services.Dialogs,
                                                 ModeStockage(item));
    if (int(kept) != item) m_storageModeGroup->button(int(kept))->setChecked(true);
}

// Séries ----------------------------------------------------------------------------------------

void CombinaisonsTab::SeriesClicked(bool checked) {
    CombLists& lists = m_session.ListesComb();
    CombEngine& engine = m_session.MoteurComb();
    const DrawData& draws = m_session.Draws();
    const SeriesSwitch result = ::SeriesClick(lists, engine, checked, Intervalle{draws.TirageInf, draws.TirageSup},
                                                      draws.NbTirages(), m_selection->States());
    if (result.Refused) {
        const QSignalBlocker block(m_seriesBox);
        m_seriesBox->setChecked(!checked);
        SetHint(m_seriesBox, SeriesHint(!checked));
        return;
    }
    m_countInMemoryLabel->clear();
    m_mainListBox->Model()->Clear();
    m_countInListLabel->clear();
    if (checked) {
        m_selection->SetStates(result.Selection);
        m_selection->Validate();
        ShowCombBounds();
        SetStudyKind(StudyKind::PlusOuMoinsSorties);
    } else {
        ShowCombBounds();
        SetStudyKind(StudyKind::PlusOuMoinsSorties);
        m_selection->SetStates(result.Selection);
        m_selection->Validate();
    }
    if (!result.CacheMessage.isEmpty())
        m_services.Dialogs->ShowInfoDialog(result.CacheMessage, QString::fromUtf8(AppTexts::MessageTitle), QString());
    SetHint(m_seriesBox, SeriesHint(checked));
}

bool CombinaisonsTab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_seriesBox && e->type() == QEvent::MouseButtonPress) {
        const BusyDecision busy = BusyRefusal(BusyHandler::SeriesMouseDown, m_session.MoteurComb());
        if (busy.ShowMessage) ShowBusyMessage(*m_services.Dialogs);
    } else if (watched == m_studyKindBox && e->type() == QEvent::KeyPress &&
               ShortcutLetter(*static_cast<QKeyEvent*>(e))) {
        // Left to the box's parents, as a key no control takes.
        e->ignore();
        return true;
    } else if (watched == m_rankEdit && e->type() == QEvent::KeyPress) {
        DigitsOnlyKeyPress(m_rankEdit, static_cast<QKeyEvent*>(e));
    } else if (watched == m_optionsPanelTitle && e->type() == QEvent::KeyPress &&
               SlidesTheDrawer(*static_cast<QKeyEvent*>(e))) {
        // Held down, the key slides it once.
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) OptionsPanelClicked();
        return true;
    } else if (e->type() == QEvent::MouseButtonRelease &&
               (watched == m_optionsPanel || watched == m_optionsPanelTitle || watched == m_slideInArrow ||
                watched == m_slideOutArrow)) {
        OptionsPanelClicked();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Bounds ----------------------------------------------------------------------------------------

void CombinaisonsTab::ShowCombBounds() {
    const BorneCacheState bornes = m_session.MoteurComb().Bornes();
    for (int i = 0; i < 9; ++i) {
        const BoundRowView row = BoundRowFor(i + 2, IntervalLength(), bornes);
        m_lowerBoundUpDowns[i]->SetRange(row.Minimum, row.Maximum);
        m_upperBoundUpDowns[i]->SetRange(row.Minimum, row.Maximum);
        m_lowerBoundUpDowns[i]->SetPosition(row.InfPosition);
        m_upperBoundUpDowns[i]->SetPosition(row.SupPosition);
        m_lowerBoundEdits[i]->setText(row.InfText);
        m_upperBoundEdits[i]->setText(row.SupText);
        SetHint(m_lowerBoundEdits[i], row.InfHint);
        SetHint(m_upperBoundEdits[i], row.SupHint);
    }
}

void CombinaisonsTab::ShowTeaLabel(int k) {
    for (int i = 0; i < 9; ++i) m_teaLabels[i]->setVisible(i + 2 == k);
}

void CombinaisonsTab::ApplyTheme(const Themes::ControlStyles& styles) {
    if (!styles.SortLabelFont) return;
    QPalette p = m_sortInForceLabel->palette();
    p.setColor(QPalette::WindowText, FromBgr(*styles.SortLabelFont));
    m_sortInForceLabel->setPalette(p);
}

// The marks keep their red where it reads on the page, else take the nearest shade of it that
// does: the theme's colour under them changes their lightness, not only their hue.
void CombinaisonsTab::ColourTeaLabels() {
    const uint32_t red = ReadableFont(kTeaRed, ToBgr(palette().color(QPalette::Window)));
    const QString sheet = QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(FromBgr(red).name());
    for (QLabel* l : m_teaLabels)
        if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
}

void CombinaisonsTab::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) ColourTeaLabels();
}

bool CombinaisonsTab::TeaShown(int k) const { return k >= 2 && k <= 10 && m_teaLabels[k - 2]->isVisibleTo(this); }

// What the search controllers drive ---------------------------------------------------------------

bool CombinaisonsTab::StudyKindEnabled() const { return m_studyKindBox->isEnabled(); }
void CombinaisonsTab::SetStudyKindEnabled(bool enabled) { m_studyKindBox->setEnabled(enabled); }
bool CombinaisonsTab::SeriesOn() const { return m_seriesBox->isChecked(); }
void CombinaisonsTab::ShowElapsed(const QString& text) { m_elapsedLabel->setText(text); }

void CombinaisonsTab::ClearMainList() {
    m_mainListBox->Model()->Clear();
    m_countInListLabel->clear();
}

void CombinaisonsTab::ClearCountInList() { m_countInListLabel->clear(); }
void CombinaisonsTab::ClearCountInMemory() { m_countInMemoryLabel->clear(); }

void CombinaisonsTab::HidePairSortControls() {
    for (QWidget* w : {static_cast<QWidget*>(m_sortButton), static_cast<QWidget*>(m_rangsButton),
                       static_cast<QWidget*>(m_rankGroup), static_cast<QWidget*>(m_depthSortBox),
                       static_cast<QWidget*>(m_sortKindLabel), static_cast<QWidget*>(m_gainsSortBox)})
        w->hide();
}

// The simple sort is named until the depth sort is enabled, a stopped fill included; a whole fill
// enables the depth sort, named and given its rank when it is chosen.
void CombinaisonsTab::ShowRanksFilled(bool whole) {
    if (CurrentKind() == StudyKind::SelonLesBornes) m_sortInForceLabel->setText(Utf8(SortSimpleOneLine));
    if (!whole) return;
    for (QWidget* w : {static_cast<QWidget*>(m_depthSortBox), static_cast<QWidget*>(m_sortKindLabel),
                       static_cast<QWidget*>(m_gainsSortBox)})
        w->setEnabled(true);
    if (!m_depthSortBox->isChecked()) return;
    const ModeStockage mode = m_session.ListesComb().CombMode();
    if (mode == ModeStockage::RangsDeGain) m_sortInForceLabel->setText(Utf8(SortDepthGainRanksOneLine));
    if (mode == ModeStockage::TousLesRangs) m_sortInForceLabel->setText(Utf8(SortDepthAllRanksOneLine));
    for (QWidget* w : {static_cast<QWidget*>(m_rankGroup), static_cast<QWidget*>(m_rankEdit),
                       static_cast<QWidget*>(m_rankUpDown)})
        w->setEnabled(true);
    m_rankUpDown->SetPosition(m_rankEdit->text().toInt());
}

void CombinaisonsTab::SwitchOffTeaSort() {
    if (m_rangs) m_rangs->TeaDialog().SetActive(false);
    for (int k = kFirstTeaSwitchedOff; k <= 10; ++k) m_teaLabels[std::size_t(k - 2)]->hide();
}

CombinaisonsTab::TeaSortShown CombinaisonsTab::TeaSort() const {
    TeaSortShown shown;
    shown.Active = m_rangs && m_rangs->TeaDialog().Model().Active();
    for (std::size_t i = 0; i < shown.Marks.size(); ++i) shown.Marks[i] = !m_teaLabels[i]->isHidden();
    return shown;
}

void CombinaisonsTab::ShowTeaSort(const TeaSortShown& shown) {
    if (m_rangs) m_rangs->TeaDialog().SetActive(shown.Active);
    for (std::size_t i = 0; i < shown.Marks.size(); ++i) m_teaLabels[i]->setVisible(shown.Marks[i]);
}

CombinaisonsTab::MainListShown CombinaisonsTab::ShownMainList() const {
    return {m_mainListBox->Model()->Shown(), m_countInListLabel->text(), m_countInMemoryLabel->text(),
            m_mainListBox->CurrentPlace()};
}

void CombinaisonsTab::ShowMainListAgain(const MainListShown& shown) {
    m_mainListBox->Model()->ShowAgain(shown.Lines);
    ShowMainListCounts(shown.CountInList, shown.CountInMemory);
    m_mainListBox->RestorePlace(shown.Place);
}

// Main list -------------------------------------------------------------------------------------

void CombinaisonsTab::ShowMainListCounts(const QString& inList, const QString& inMemory) {
    m_countInListLabel->setText(inList);
    m_countInMemoryLabel->setText(inMemory);
}

void CombinaisonsTab::ShowSortedCombinationList(int k) {
    ApplyMainListView(::ShowSortedCombinationList(m_session.ListesComb(), m_session.RangsComb(), k));
}

void CombinaisonsTab::ApplyMainListView(const MainListView& view) {
    m_countInMemoryLabel->setText(view.CountInMemory);
    m_mainListBox->Model()->ShowList(m_session.ListesComb().ListeComb, view.Lines);
    m_progressGauge->setValue(0);
    m_countInListLabel->setText(view.CountInList);
    if (view.Lines > 0) m_combCourante->AutoShowFirstCombination();
    m_sortButton->setEnabled(true);
}

void CombinaisonsTab::FillListBox() {
    const CombList& list = m_session.ListesComb().ListeComb;
    const int lines = ShownLineCount(list.Count());
    m_mainListBox->Model()->ShowList(list, lines);
    m_progressGauge->setValue(0);
    ShowMainListCounts(CountInListText(lines), CountInMemoryText(list.Count(), list.NbNumeros()));
}

void CombinaisonsTab::SetListBoxLines(const QStringList& lines) {
    m_mainListBox->Model()->ShowLines(lines);
    m_countInListLabel->setText(CountInListText(m_mainListBox->Count()));
}

// Sort options ----------------------------------------------------------------------------------

void CombinaisonsTab::SortOnClicked(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.SortOn = checked;
    const TriControlsView v = ::SortOnClick(lists, checked);
    if (v.ButtonTriVisible) m_sortButton->setVisible(*v.ButtonTriVisible);
    if (v.ButtonTriProfondeurVisible) m_rangsButton->setVisible(*v.ButtonTriProfondeurVisible);
    if (v.DepthControlsVisible) SetDepthControlsVisible(*v.DepthControlsVisible);
    for (QWidget* w : {static_cast<QWidget*>(m_sortCriterionBox), static_cast<QWidget*>(m_sortOrderBox),
                       static_cast<QWidget*>(m_sortInForceGroup), static_cast<QWidget*>(m_teaButton),
                       static_cast<QWidget*>(m_sortInForceLabel)})
        w->setEnabled(v.OptionsEnabled);
}

void CombinaisonsTab::SortClicked() {
    m_sortButton->setEnabled(false);
    const std::optional<MainListView> view =
        ::SortListClick(m_session.ListesComb(), m_session.RangsComb(), m_session.MoteurComb(), *m_services.Dialogs);
    if (view) ApplyMainListView(*view);
    else m_sortButton->setEnabled(true);
}

void CombinaisonsTab::DepthSortClicked(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.DepthSort = checked;
    if (checked) {
        if (lists.CombMode() == ModeStockage::RangsDeGain) m_sortInForceLabel->setText(Utf8(SortDepthGainRanks));
        else if (lists.CombMode() == ModeStockage::TousLesRangs) m_sortInForceLabel->setText(Utf8(SortDepthAllRanks));
        for (QWidget* w : {static_cast<QWidget*>(m_rankGroup), static_cast<QWidget*>(m_rankEdit),
                           static_cast<QWidget*>(m_rankUpDown)})
            w->setEnabled(true);
        m_rankUpDown->SetPosition(ClampRang(m_rankEdit->text(), {m_rankUpDown->Min(), m_rankUpDown->Max(), 0}));
        m_gainsSortBox->setChecked(false);
        lists.Options.GainsSort = false;
    } else {
        m_sortInForceLabel->setText(Utf8(SortSimple));
        for (QWidget* w : {static_cast<QWidget*>(m_rankGroup), static_cast<QWidget*>(m_rankEdit),
                           static_cast<QWidget*>(m_rankUpDown)})
            w->setEnabled(false);
        m_rankUpDown->SetPosition(lists.CombNbNumeros());
    }
}

void CombinaisonsTab::GainsSortClicked(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.GainsSort = checked;
    if (!checked) {
        m_sortInForceLabel->setText(Utf8(SortSimple));
        return;
    }
    m_sortInForceLabel->setText(Utf8(SortGains));
    m_depthSortBox->setChecked(false);
    lists.Options.DepthSort = false;
    for (QWidget* w : {static_cast<QWidget*>(m_rankGroup), static_cast<QWidget*>(m_rankEdit),
                       static_cast<QWidget*>(m_rankUpDown)})
        w->setEnabled(false);
    m_rankUpDown->SetPosition(lists.CombNbNumeros());
}

void CombinaisonsTab::RankEdited(const QString& text) {
    const int rang = ClampRang(text, {m_rankUpDown->Min(), m_rankUpDown->Max(), 0});
    if (text != QString::number(rang)) {
        m_rankEdit->setText(QString::number(rang));
        return;  // the rewrite comes back here
    }
    m_session.ListesComb().Tri.RangDebutTri = rang;
}

// "&Détails" ------------------------------------------------------------------------------------

void CombinaisonsTab::DetailsClicked() {
    CombLists& lists = m_session.ListesComb();
    const DetailsDialog d = Details(lists, m_session.MoteurComb());
    if (!d.Busy) {
        m_services.Dialogs->ShowInfoDialog(d.Instruction, QString::fromUtf8(AppTexts::MessageTitle), d.Content);
        return;
    }
    if (m_detailsDialog) return;
    m_detailsDialog = new CombDetailsDialog(lists, m_session.MoteurComb(), this);
    connect(m_detailsDialog, &QDialog::finished, this, [this](int result) {
        DetailsBusyClosed(result, m_session.MoteurComb());
        m_detailsDialog->deleteLater();
        m_detailsDialog = nullptr;
    });
    // Window-modal without a nested loop: the searches go on feeding the list meanwhile.
    m_detailsDialog->open();
}
