#include "comblists/CombinaisonsTab.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "comblists/BoundsDisplay.h"
#include "comblists/BufferLists.h"
#include "comblists/CombDetailsDialog.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/Series.h"
#include "combsearch/BoundEditsControls.h"
#include "combsearch/IntervalControls.h"
#include "combsearch/IntervalDialog.h"
#include "numbers/NumberSelectionPanel.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/RangsControls.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/FitTextLabel.h"
#include "widgets/Hints.h"
#include "widgets/KeyFilters.h"
#include "widgets/TUpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

namespace {
using namespace CombListsTexts;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The controls' names, by size k = 2..10 at k - 2.
constexpr const char* kEditInf[9] = {"Edit2", "Edit3", "Edit4", "Edit5", "Edit12", "Edit14", "Edit16", "Edit18", "Edit10"};
constexpr const char* kEditSup[9] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit13", "Edit15", "Edit17", "Edit19", "Edit11"};
constexpr const char* kUpDownInf[9] = {"UpDown3",  "UpDown4",  "UpDown5",  "UpDown6", "UpDown13",
                                       "UpDown15", "UpDown17", "UpDown19", "UpDown11"};
constexpr const char* kUpDownSup[9] = {"UpDown7",  "UpDown8",  "UpDown9",  "UpDown10", "UpDown14",
                                       "UpDown16", "UpDown18", "UpDown20", "UpDown12"};
constexpr const char* kTeaLabels[9] = {"RxLabel22", "RxLabel25", "RxLabel13", "RxLabel14", "RxLabel15",
                                       "RxLabel16", "RxLabel17", "RxLabel18", "RxLabel19"};
// A new interval hides the TEA marks from this size up; those of pairs and triples stay.
constexpr int kFirstTeaSwitchedOff = 4;

// The options panel: its title strip stays in view, the rest slides out.
constexpr int kPanelTitle = 24;
constexpr int kPanelSlide = 131;
constexpr int kSlideMs = 500;

template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QButtonGroup* RadioGroup(QGroupBox* box, const char* const* items, int count, int top, int step) {
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(Utf8(items[i]), box);
        b->setObjectName(QStringLiteral("%1Item%2").arg(box->objectName()).arg(i));
        b->setGeometry(8, top + step * i, box->width() - 12, 18);
        group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    return group;
}
}  // namespace

CombinaisonsTab::CombinaisonsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QStringLiteral("Keno3"));
    Build();
    m_comb2 = new Comb2Controls(*this, session, services);
    m_rangs = new RangsControls(*this, session, services);
    m_comb2->SetTeaModel(&m_rangs->TeaDialog().Model());
}

CombinaisonsTab::~CombinaisonsTab() = default;

void CombinaisonsTab::ShowIntervalCaption() {
    const DrawData& d = m_session.Draws();
    m_labelTirages->setText(IntervalChangeCaption(d.DrawTable, d.TirageInf, d.TirageSup));
}

void CombinaisonsTab::Build() {
    // Up to three lines naming the interval, drawn smaller when the font would not fit them.
    m_labelTirages = Named(new FitTextLabel(this), "LabelTirages");
    m_labelTirages->setGeometry(8, 2, 282, 36);
    m_labelTirages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_comboBox1 = Named(new QComboBox(this), "ComboBox1");
    for (const char* item : StudyKindItems) m_comboBox1->addItem(Utf8(item));
    m_comboBox1->setGeometry(8, 40, 282, 22);
    connect(m_comboBox1, &QComboBox::activated, this, &CombinaisonsTab::ComboBox1Activated);

    m_checkBoxSeries = Named(new QCheckBox(Utf8(SeriesCaption), this), "CheckBoxSeries");
    m_checkBoxSeries->setGeometry(8, 68, 70, 20);
    SetHint(m_checkBoxSeries, SeriesHint(false));
    m_checkBoxSeries->installEventFilter(this);
    connect(m_checkBoxSeries, &QCheckBox::clicked, this, &CombinaisonsTab::CheckBoxSeriesClick);
    m_bitBtnWithColor4 = Named(new QPushButton(Utf8(CombListsTexts::IntervalButton), this), "BitBtnWithColor4");
    m_bitBtnWithColor4->setGeometry(98, 66, 192, 24);
    connect(m_bitBtnWithColor4, &QPushButton::clicked, this, &CombinaisonsTab::IntervalleDemande);

    BuildBoundRows();
    m_labelTemps = Named(new QLabel(this), "LabelTemps");
    m_labelTemps->setGeometry(8, 344, 282, 18);
    // Only the list handling drags from the main list: the box shows in that kind alone.
    m_checkBoxDrag = Named(new QCheckBox(Utf8(CheckBoxDragCaption), this), "CheckBoxDrag");
    m_checkBoxDrag->setGeometry(8, 370, 282, 20);
    m_checkBoxDrag->hide();
    BuildOptionsPanel();
    BuildListColumn();
    BuildNotebook();
    m_bufferLists = new BufferListsPanel(m_session, m_services, *this, m_listBox, m_notebookStats->widget(2), m_optionsPanel);
    connect(m_bufferLists, &BufferListsPanel::IntervalleChange, this,
            [this] { ShowIntervalCaption(); });
    connect(m_bufferLists, &BufferListsPanel::CopierVersBulletins, m_combCourante,
            &CurrentCombPanel::CopierversBulletins1Click);
    m_intervalle = new IntervalControls(*this, m_session, m_services);
    new BoundEditsControls(*this);
    ClearSelectionsStrip();
}

// The selections list keeps a strip of 17 design units at the tab's left edge: the left column
// starts after it and keeps its right edge, its controls narrowed where needed.
void CombinaisonsTab::ClearSelectionsStrip() {
    constexpr int kLeft = 19;
    constexpr int kColumnRight = 296;
    constexpr int kShift = kLeft - 8;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        if (r.x() < 8 || r.x() > kColumnRight) continue;
        w->setGeometry(r.x() + kShift, r.y(), std::min(r.width(), kColumnRight - (r.x() + kShift)), r.height());
    }
    for (QWidget* w : m_optionsPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        const int right = m_optionsPanel->width() - 4;
        if (r.x() + r.width() > right) w->resize(std::max(0, right - r.x()), r.height());
    }
}

// The rows of sizes 2 to 5 stand in a left column, those of 6 to 9 in a right column at the same
// heights, the row of 10 centred below. The column is too narrow for a row on one line: the button
// and its TEA marker come first, the lower then the upper field with their up-downs just below.
void CombinaisonsTab::BuildBoundRows() {
    constexpr int kColumnLeft[2] = {8, 158};
    constexpr int kTop = 108;
    constexpr int kPitch = 47;
    constexpr const char* kInfNames[2] = {"LabelBorneInf", "LabelBorneInf2"};
    constexpr const char* kSupNames[2] = {"LabelBorneSup", "LabelBorneSup2"};
    for (int c = 0; c < 2; ++c) {
        auto* inf = Named(new QLabel(Utf8(BorneInfTitle), this), kInfNames[c]);
        inf->setGeometry(kColumnLeft[c], kTop - 15, 60, 14);
        auto* sup = Named(new QLabel(Utf8(BorneSupTitle), this), kSupNames[c]);
        sup->setGeometry(kColumnLeft[c] + 62, kTop - 15, 64, 14);
    }
    // Centred under the middle of the two columns' rows.
    const int middleLeft = (kColumnLeft[0] + kColumnLeft[1]) / 2;
    for (int i = 0; i < 9; ++i) {
        const int k = i + 2;
        const int x = i == 8 ? middleLeft : kColumnLeft[i / 4];
        const int y = kTop + kPitch * (i == 8 ? 4 : i % 4);
        m_combSearch[i] = new QPushButton(Utf8(CombSearchCaptions[i]), this);
        m_combSearch[i]->setObjectName(QStringLiteral("Comb%1Search").arg(k));
        m_combSearch[i]->setGeometry(x, y, 76, 22);
        m_editInf[i] = Named(new QLineEdit(this), kEditInf[i]);
        m_editSup[i] = Named(new QLineEdit(this), kEditSup[i]);
        m_upDownInf[i] = Named(new TUpDown(m_editInf[i], this), kUpDownInf[i]);
        m_upDownSup[i] = Named(new TUpDown(m_editSup[i], this), kUpDownSup[i]);
        m_editInf[i]->setGeometry(x, y + 23, 42, 22);
        m_upDownInf[i]->setGeometry(x + 42, y + 23, 14, 22);
        m_editSup[i]->setGeometry(x + 62, y + 23, 42, 22);
        m_upDownSup[i]->setGeometry(x + 104, y + 23, 14, 22);
        for (QLineEdit* e : {m_editInf[i], m_editSup[i]}) {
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
        m_upDownInf[i]->setEnabled(false);
        m_upDownSup[i]->setEnabled(false);
        m_teaLabels[i] = Named(new QLabel(Utf8(TeaCaption), this), kTeaLabels[i]);
        m_teaLabels[i]->setGeometry(x + 82, y + 3, 34, 16);
        m_teaLabels[i]->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
        SetHint(m_teaLabels[i], Utf8(TeaHintBefore) + QString::number(k) + Utf8(TeaHintAfter));
        m_teaLabels[i]->hide();
    }
}

void CombinaisonsTab::BuildOptionsPanel() {
    m_optionsPanel = Named(new QFrame(this), "OptionsPanel");
    m_optionsPanel->setFrameShape(QFrame::StyledPanel);
    m_optionsPanel->setAutoFillBackground(true);
    m_optionsPanel->setGeometry(8, 496, 282, kPanelTitle + kPanelSlide);
    m_optionsPanel->setCursor(Qt::PointingHandCursor);
    m_label22 = Named(new QLabel(Utf8(OptionsPanelTitle), m_optionsPanel), "Label22");
    m_label22->setGeometry(24, 3, 254, 18);
    QFont bold = m_label22->font();
    bold.setBold(true);
    m_label22->setFont(bold);
    m_image6 = Named(new QLabel(QStringLiteral("\u25BC"), m_optionsPanel), "Image6");
    m_image7 = Named(new QLabel(QStringLiteral("\u25B2"), m_optionsPanel), "Image7");
    for (QLabel* image : {m_image6, m_image7}) image->setGeometry(6, 3, 16, 18);
    m_image6->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_optionsPanel), static_cast<QWidget*>(m_label22),
                       static_cast<QWidget*>(m_image6), static_cast<QWidget*>(m_image7)})
        w->installEventFilter(this);

    m_radioGroup1Box = Named(new QGroupBox(Utf8(StorageModeTitle), m_optionsPanel), "RadioGroup1");
    m_radioGroup1Box->setGeometry(8, kPanelTitle + 6, 264, 84);
    m_radioGroup1Box->setCursor(Qt::ArrowCursor);
    m_radioGroup1 = RadioGroup(m_radioGroup1Box, StorageModeItems, 3, 20, 20);
    connect(m_radioGroup1, &QButtonGroup::idClicked, this, &CombinaisonsTab::RadioGroup1Click);

    m_slide = new QPropertyAnimation(m_optionsPanel, "pos", this);
    m_slide->setDuration(kSlideMs);
    m_optionsPanel->hide();
}

void CombinaisonsTab::BuildListColumn() {
    m_listBox = Named(new CombListBox(m_session, this), "ListBox");
    m_listBox->setGeometry(298, 4, 220, 382);

    // The group's title is longer than the column: it wraps on a label of its own.
    auto* countsTitle = Named(new QLabel(Utf8(CountsGroup), this), "LabelComptes");
    countsTitle->setGeometry(298, 388, 220, 32);
    countsTitle->setWordWrap(true);
    auto* counts = Named(new QGroupBox(this), "GroupBoxComptes");
    counts->setGeometry(298, 420, 220, 58);
    auto* liste = new QLabel(Utf8(CountInListTitle), counts);
    liste->setGeometry(6, 10, 66, 16);
    liste->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* memoire = new QLabel(Utf8(CountInMemoryTitle), counts);
    memoire->setGeometry(6, 32, 66, 16);
    memoire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelCombEnListe = Named(new QLabel(counts), "LabelCombEnListe");
    m_labelCombEnListe->setGeometry(78, 10, 136, 16);
    m_labelCombEnMemoire = Named(new QLabel(counts), "LabelCombEnMemoire");
    m_labelCombEnMemoire->setGeometry(78, 32, 136, 16);
    for (QLabel* l : {m_labelCombEnListe, m_labelCombEnMemoire}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    m_cGauge1 = Named(new QProgressBar(this), "CGauge1");
    m_cGauge1->setGeometry(298, 482, 220, 10);
    m_cGauge1->setTextVisible(false);
    m_cGauge1->setRange(0, 100);
    m_cGauge1->setValue(0);

    m_details = Named(new QPushButton(Utf8(DetailsButton), this), "BitBtnWithColor1");
    m_details->setGeometry(298, 496, 96, 24);
    SetHint(m_details, Utf8(DetailsHint));
    connect(m_details, &QPushButton::clicked, this, &CombinaisonsTab::DetailsClick);
    m_rxLabelIndice = Named(new QLabel(this), "RxLabelIndice");
    m_rxLabelIndice->setGeometry(400, 500, 118, 18);
}

void CombinaisonsTab::BuildNotebook() {
    m_checkBoxOptions = Named(new QCheckBox(this), "CheckBoxOptions");
    m_checkBoxOptions->setGeometry(526, 4, 264, 20);
    m_checkBoxOptions->hide();
    connect(m_checkBoxOptions, &QCheckBox::clicked, this, &CombinaisonsTab::CheckBoxOptionsClick);

    m_notebookStats = Named(new QStackedWidget(this), "NotebookStats");
    m_notebookStats->setGeometry(526, 26, 266, 498);
    QWidget* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget(m_notebookStats);
        pages[i]->setObjectName(Utf8(NotebookPages[i]));
        m_notebookStats->addWidget(pages[i]);
    }
    m_combCourante = new CurrentCombPanel(m_session, m_services, *m_listBox, *m_rxLabelIndice, pages[0]);
    m_combCourante->setGeometry(0, 0, 266, 498);
    m_combCourante->SetClickLock([this] {
        return m_checkBoxDrag->isChecked() && CurrentKind() == StudyKind::ManipulationDeListes;
    });
    connect(m_combCourante, &CurrentCombPanel::StatsShown, this, [this] {
        if (m_notebookStats->currentIndex() == 0) return;
        m_notebookStats->setCurrentIndex(0);
        m_checkBoxOptions->setChecked(false);
    });
    BuildSortOptions(pages[1]);
    m_groupBoxNumeros = Named(new QGroupBox(Utf8(GroupBoxNumerosTitle), pages[1]), "GroupBoxNumeros");
    m_groupBoxNumeros->setGeometry(0, 306, 266, 190);
    m_numberSelectionPanel = new NumberSelectionPanel(m_session, m_services, m_groupBoxNumeros);
    m_numberSelectionPanel->SetSeriesBox(m_checkBoxSeries);
    SetNumberSelection(*m_numberSelectionPanel);
    m_groupBoxTri->hide();
    m_groupBoxNumeros->hide();
}

void CombinaisonsTab::BuildSortOptions(QWidget* page) {
    m_groupBoxTri = Named(new QGroupBox(Utf8(GroupBoxTriTitle), page), "GroupBoxTri");
    m_groupBoxTri->setGeometry(0, 0, 266, 302);

    m_checkBoxTri = Named(new QCheckBox(Utf8(CheckBoxTriCaption), m_groupBoxTri), "CheckBoxTri");
    m_checkBoxTri->setGeometry(10, 20, 160, 20);
    connect(m_checkBoxTri, &QCheckBox::clicked, this, &CombinaisonsTab::CheckBoxTriClick);

    m_radioGroupTriBox = Named(new QGroupBox(Utf8(CriterionTitle), m_groupBoxTri), "RadioGroupTri");
    m_radioGroupTriBox->setGeometry(8, 44, 120, 126);
    m_radioGroupTri = RadioGroup(m_radioGroupTriBox, CriterionItems, 5, 20, 20);
    m_radioGroupTriBox->setEnabled(false);
    connect(m_radioGroupTri, &QButtonGroup::idClicked, this,
            [this](int id) { m_session.ListesComb().Options.RadioGroupTri = id; });

    m_radioGroupOrdreBox = Named(new QGroupBox(Utf8(OrderTitle), m_groupBoxTri), "RadioGroupOrdre");
    m_radioGroupOrdreBox->setGeometry(134, 44, 124, 64);
    m_radioGroupOrdre = RadioGroup(m_radioGroupOrdreBox, OrderItems, 2, 20, 20);
    m_radioGroupOrdreBox->setEnabled(false);
    connect(m_radioGroupOrdre, &QButtonGroup::idClicked, this,
            [this](int id) { m_session.ListesComb().Options.RadioGroupOrdre = id; });

    m_buttonTri = Named(new QPushButton(Utf8(ButtonTriCaption), m_groupBoxTri), "ButtonTri");
    m_buttonTri->setGeometry(134, 114, 124, 26);
    SetHint(m_buttonTri, Utf8(ButtonTriHint));
    m_buttonTri->hide();
    connect(m_buttonTri, &QPushButton::clicked, this, &CombinaisonsTab::ButtonTriClick);

    m_label39 = Named(new QLabel(Utf8(Label39Caption), m_groupBoxTri), "Label39");
    m_label39->setGeometry(8, 180, 36, 18);
    m_checkBoxProfondeur = Named(new QCheckBox(Utf8(ProfondeurCaption), m_groupBoxTri), "CheckBoxProfondeur");
    m_checkBoxProfondeur->setGeometry(44, 178, 88, 20);
    m_checkBoxProfondeur->setChecked(true);
    m_checkBoxGains = Named(new QCheckBox(Utf8(GainsCaption), m_groupBoxTri), "CheckBoxGains");
    m_checkBoxGains->setGeometry(44, 198, 88, 20);
    connect(m_checkBoxProfondeur, &QCheckBox::clicked, this, &CombinaisonsTab::CheckBoxProfondeurClick);
    connect(m_checkBoxGains, &QCheckBox::clicked, this, &CombinaisonsTab::CheckBoxGainsClick);

    m_groupBoxRang = Named(new QGroupBox(Utf8(GroupBoxRangTitle), m_groupBoxTri), "GroupBoxRang");
    m_groupBoxRang->setGeometry(134, 148, 62, 54);
    m_editRang = Named(new QLineEdit(QStringLiteral("2"), m_groupBoxRang), "EditRang");
    m_editRang->setGeometry(8, 22, 36, 22);
    m_editRang->setMaxLength(4);
    m_editRang->installEventFilter(this);
    m_upDownRang = Named(new TUpDown(m_editRang, m_groupBoxRang), "UpDownRang");
    m_upDownRang->setGeometry(44, 22, 16, 22);
    m_upDownRang->SetRange(0, 10);
    m_upDownRang->SetPosition(2);
    connect(m_editRang, &QLineEdit::textChanged, this, &CombinaisonsTab::EditRangChange);

    m_buttonTriProfondeur = Named(new QPushButton(Utf8(ButtonTriProfondeurCaption), m_groupBoxTri), "ButtonTriProfondeur");
    m_buttonTriProfondeur->setGeometry(200, 162, 58, 26);
    SetHint(m_buttonTriProfondeur, Utf8(ButtonTriProfondeurHint));

    m_groupBox5 = Named(new QGroupBox(Utf8(GroupBox5Title), m_groupBoxTri), "GroupBox5");
    m_groupBox5->setGeometry(8, 222, 250, 50);
    m_label25 = Named(new QLabel(Utf8(SortSimple), m_groupBox5), "Label25");
    m_label25->setGeometry(8, 16, 234, 32);
    m_label25->setWordWrap(true);
    m_groupBox5->setEnabled(false);
    m_label25->setEnabled(false);

    m_buttonTea = Named(new QPushButton(Utf8(ButtonTeaCaption), m_groupBoxTri), "ButtonTEA");
    m_buttonTea->setGeometry(8, 274, 160, 24);
    m_buttonTea->setEnabled(false);

    SetDepthControlsEnabled(false);
    SetDepthControlsVisible(false);
    m_buttonTriProfondeur->hide();
}

// Start-up and first show -----------------------------------------------------------------------

void CombinaisonsTab::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::AffichageDesBornes, [this] { ShowCombBounds(); });
    seq.Bind(Phase::LibelleIntervalle, [this] { ShowIntervalCaption(); });
    seq.Bind(Phase::TableauxDesBornes, [this] { ShowCombBounds(); });
    seq.Bind(Phase::CalculsEnCours, [this] {
        const QSignalBlocker block(m_comboBox1);
        m_comboBox1->setCurrentIndex(0);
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

StudyKind CombinaisonsTab::CurrentKind() const { return StudyKind(m_comboBox1->currentIndex()); }

void CombinaisonsTab::SetStudyKind(StudyKind kind) {
    {
        const QSignalBlocker block(m_comboBox1);
        m_comboBox1->setCurrentIndex(int(kind));
    }
    ComboBox1Change(kind);
}

void CombinaisonsTab::ComboBox1Activated(int index) {
    CombLists& lists = m_session.ListesComb();
    if (const std::optional<StudyKind> back = ::ComboBox1Click(lists, m_session.MoteurComb(), *m_services.Dialogs)) {
        const QSignalBlocker block(m_comboBox1);
        m_comboBox1->setCurrentIndex(int(*back));
        return;
    }
    ComboBox1Change(StudyKind(index));
}

void CombinaisonsTab::ComboBox1Change(StudyKind kind) {
    const std::optional<StudyKindView> view =
        ::ComboBox1Change(m_session.ListesComb(), m_session.MoteurComb(), kind, IntervalLength(), m_session.RangsComb());
    if (view) ApplyKindView(*view);
}

void CombinaisonsTab::ApplyKindView(const StudyKindView& v) {
    {
        const QSignalBlocker block(m_comboBox1);
        m_comboBox1->setCurrentIndex(int(v.Kind));
    }
    m_rxLabelIndice->clear();
    m_optionsPanel->setVisible(v.OptionsPanelVisible);
    if (v.CheckBoxOptionsCaption) {
        m_checkBoxOptions->setText(*v.CheckBoxOptionsCaption);
        m_checkBoxOptions->setChecked(true);
    }
    m_checkBoxOptions->setVisible(v.CheckBoxOptionsVisible);
    m_checkBoxDrag->setVisible(v.Kind == StudyKind::ManipulationDeListes);
    if (v.GroupBoxesTriNumerosVisible) {
        m_groupBoxTri->setVisible(*v.GroupBoxesTriNumerosVisible);
        m_groupBoxNumeros->setVisible(*v.GroupBoxesTriNumerosVisible);
    }
    m_checkBoxSeries->setEnabled(v.SeriesAndIntervalEnabled);
    m_bitBtnWithColor4->setEnabled(v.SeriesAndIntervalEnabled);
    if (v.LabelTempsEmptied) m_labelTemps->clear();
    m_notebookStats->setCurrentIndex(v.NotebookPage);

    m_listBox->Model()->Clear();
    m_listBox->Delegate()->SetOwnerDrawn(v.ListBoxOwnerDrawn);
    m_listBox->setDragEnabled(v.ListBoxDragsAutomatically);
    m_listBox->setDragDropMode(v.ListBoxDragsAutomatically ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);

    for (int i = 0; i < 9; ++i) {
        const BoundControls& b = v.Bounds[std::size_t(i)];
        m_editInf[i]->setReadOnly(b.EditsReadOnly);
        m_editSup[i]->setReadOnly(b.EditsReadOnly);
        m_upDownInf[i]->setEnabled(b.UpDownsEnabled);
        m_upDownSup[i]->setEnabled(b.UpDownsEnabled);
        m_combSearch[i]->setEnabled(b.SearchEnabled);
        if (b.HintsEmptied) {
            SetHint(m_editInf[i], QString());
            SetHint(m_editSup[i], QString());
        }
    }
    if (v.SortControls) ApplySortControls(*v.SortControls);
    if (v.FillListBox) m_listBox->Model()->ShowList(m_session.ListesComb().ListeComb, v.Lines);
    if (v.LabelCombEnListe) m_labelCombEnListe->setText(*v.LabelCombEnListe);
    if (v.LabelCombEnMemoire) m_labelCombEnMemoire->setText(*v.LabelCombEnMemoire);
    if (v.ShowCombBounds) ShowCombBounds();
    if (v.ValidateSelection) m_selection->Validate();
}

void CombinaisonsTab::ApplySortControls(const SortControlsView& v) {
    m_label25->setText(v.Label25);
    SetDepthControlsEnabled(v.DepthControlsEnabled);
    if (v.DepthControlsVisible) {
        SetDepthControlsVisible(*v.DepthControlsVisible);
        m_buttonTriProfondeur->setVisible(*v.DepthControlsVisible);
    }
    if (v.ButtonTriVisible) m_buttonTri->setVisible(*v.ButtonTriVisible);
    SetRangRange(v.UpDownRang);
}

void CombinaisonsTab::SetDepthControlsVisible(bool visible) {
    for (QWidget* w : {static_cast<QWidget*>(m_checkBoxProfondeur), static_cast<QWidget*>(m_label39),
                       static_cast<QWidget*>(m_checkBoxGains), static_cast<QWidget*>(m_groupBoxRang)})
        w->setVisible(visible);
}

void CombinaisonsTab::SetDepthControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(m_checkBoxProfondeur), static_cast<QWidget*>(m_label39),
                       static_cast<QWidget*>(m_checkBoxGains), static_cast<QWidget*>(m_groupBoxRang),
                       static_cast<QWidget*>(m_editRang), static_cast<QWidget*>(m_upDownRang)})
        w->setEnabled(enabled);
}

void CombinaisonsTab::SetRangRange(const RangRange& range) {
    m_upDownRang->SetRange(range.Minimum, range.Maximum);
    m_upDownRang->SetPosition(range.Position);
    m_editRang->setText(QString::number(m_upDownRang->Position()));
}

void CombinaisonsTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    PlaceOptionsPanel();
    Keno3Show();
}

void CombinaisonsTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaceOptionsPanel();
}

// Slid in, only the panel's title strip shows, at the bottom of the tab, whatever its scale.
void CombinaisonsTab::PlaceOptionsPanel() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    const int h = m_optionsPanel->height();
    const int title = int(std::lround(h * double(kPanelTitle) / double(kPanelTitle + kPanelSlide)));
    m_panelClosedY = height() - title - 2;
    m_optionsPanel->move(m_optionsPanel->x(), m_panelOut ? m_panelClosedY - (h - title) : m_panelClosedY);
}

void CombinaisonsTab::Keno3Show() {
    const Keno3ShowView view =
        ::Keno3Show(m_session.ListesComb(), m_session.MoteurComb(), IntervalLength(), m_session.RangsComb());
    if (view.ShowCombBounds) ShowCombBounds();
    if (view.KindChange) ApplyKindView(*view.KindChange);
    if (m_selectionsFocus && m_selectionsFocus()) return;
    if (m_listBox->Count() > 0) m_listBox->setFocus();
}

bool CombinaisonsTab::TakeBackMainList() {
    if (m_listBox->Count() == 0) return false;
    if (m_listBox->focusPolicy() != Qt::NoFocus && m_listBox->isEnabled()) m_listBox->setFocus();
    if (StatsPageShown()) m_combCourante->ListBoxClick();
    return true;
}

void CombinaisonsTab::CheckBoxOptionsClick(bool checked) {
    const StudyKind kind = m_session.ListesComb().ComboBox1Precedent;
    if (const std::optional<int> page = OptionsPage(kind, checked)) {
        if (checked && kind == StudyKind::SelonLesBornes) {
            m_groupBoxTri->show();
            m_groupBoxNumeros->show();
        }
        m_notebookStats->setCurrentIndex(*page);
    }
}

bool CombinaisonsTab::OptionsShown() const { return m_checkBoxOptions->isChecked(); }
bool CombinaisonsTab::StatsPageShown() const { return m_notebookStats->currentIndex() == 0; }

void CombinaisonsTab::SwitchStatsAndOptions() {
    // The pages swap from what the user saw, whatever the change of kind checks on its way.
    const bool show = !m_checkBoxOptions->isChecked();
    SetStudyKind(StudyKind::SelonLesBornes);
    m_checkBoxOptions->setChecked(show);
    if (show) {
        m_groupBoxTri->show();
        m_groupBoxNumeros->show();
    }
    m_notebookStats->setCurrentIndex(show ? 1 : 0);
}

void CombinaisonsTab::OptionsPanelClick() {
    if (m_slide->state() == QAbstractAnimation::Running) return;
    // The slide follows the panel's scale: its design height is the title strip and the slide.
    const int h = m_optionsPanel->height();
    const int slide = h - int(std::lround(h * double(kPanelTitle) / double(kPanelTitle + kPanelSlide)));
    m_panelOut = !m_panelOut;
    m_image7->setVisible(!m_panelOut);
    m_image6->setVisible(m_panelOut);
    m_slide->setStartValue(m_optionsPanel->pos());
    m_slide->setEndValue(QPoint(m_optionsPanel->x(), m_panelOut ? m_panelClosedY - slide : m_panelClosedY));
    m_optionsPanel->raise();
    m_slide->start();
}

void CombinaisonsTab::RadioGroup1Click(int item) {
    const ModeStockage kept = ::RadioGroup1Click(m_session.ListesComb(), m_session.MoteurComb(), *m_services.Dialogs,
                                                 ModeStockage(item));
    if (int(kept) != item) m_radioGroup1->button(int(kept))->setChecked(true);
}

// Séries ----------------------------------------------------------------------------------------

void CombinaisonsTab::CheckBoxSeriesClick(bool checked) {
    CombLists& lists = m_session.ListesComb();
    CombEngine& engine = m_session.MoteurComb();
    const DrawData& draws = m_session.Draws();
    const SeriesSwitch result = ::CheckBoxSeriesClick(lists, engine, checked, Intervalle{draws.TirageInf, draws.TirageSup},
                                                      draws.NbTirages(), m_selection->States());
    if (result.Refused) {
        const QSignalBlocker block(m_checkBoxSeries);
        m_checkBoxSeries->setChecked(!checked);
        SetHint(m_checkBoxSeries, SeriesHint(!checked));
        return;
    }
    m_labelCombEnMemoire->clear();
    m_listBox->Model()->Clear();
    m_labelCombEnListe->clear();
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
    SetHint(m_checkBoxSeries, SeriesHint(checked));
}

bool CombinaisonsTab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_checkBoxSeries && e->type() == QEvent::MouseButtonPress) {
        const BusyDecision busy = BusyRefusal(BusyHandler::CheckBoxSeriesMouseDown, m_session.MoteurComb());
        if (busy.ShowMessage) ShowBusyMessage(*m_services.Dialogs);
    } else if (watched == m_editRang && e->type() == QEvent::KeyPress) {
        DigitsOnlyKeyPress(m_editRang, static_cast<QKeyEvent*>(e));
    } else if (e->type() == QEvent::MouseButtonRelease &&
               (watched == m_optionsPanel || watched == m_label22 || watched == m_image6 || watched == m_image7)) {
        OptionsPanelClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Bounds ----------------------------------------------------------------------------------------

void CombinaisonsTab::ShowCombBounds() {
    const BorneCacheState bornes = m_session.MoteurComb().Bornes();
    for (int i = 0; i < 9; ++i) {
        const BoundRowView row = BoundRowFor(i + 2, IntervalLength(), bornes);
        m_upDownInf[i]->SetRange(row.Minimum, row.Maximum);
        m_upDownSup[i]->SetRange(row.Minimum, row.Maximum);
        m_upDownInf[i]->SetPosition(row.InfPosition);
        m_upDownSup[i]->SetPosition(row.SupPosition);
        m_editInf[i]->setText(row.InfText);
        m_editSup[i]->setText(row.SupText);
        SetHint(m_editInf[i], row.InfHint);
        SetHint(m_editSup[i], row.SupHint);
    }
}

void CombinaisonsTab::ShowTeaLabel(int k) {
    for (int i = 0; i < 9; ++i) m_teaLabels[i]->setVisible(i + 2 == k);
}

void CombinaisonsTab::SetSortLabelColour(uint32_t bgr) {
    QPalette p = m_label25->palette();
    p.setColor(QPalette::WindowText, FromBgr(bgr));
    m_label25->setPalette(p);
}

bool CombinaisonsTab::TeaShown(int k) const { return k >= 2 && k <= 10 && m_teaLabels[k - 2]->isVisibleTo(this); }

// What the search controllers drive ---------------------------------------------------------------

bool CombinaisonsTab::StudyKindEnabled() const { return m_comboBox1->isEnabled(); }
void CombinaisonsTab::SetStudyKindEnabled(bool enabled) { m_comboBox1->setEnabled(enabled); }
bool CombinaisonsTab::SeriesOn() const { return m_checkBoxSeries->isChecked(); }
void CombinaisonsTab::ShowElapsed(const QString& text) { m_labelTemps->setText(text); }

void CombinaisonsTab::ClearMainList() {
    m_listBox->Model()->Clear();
    m_labelCombEnListe->clear();
}

void CombinaisonsTab::ClearCountInList() { m_labelCombEnListe->clear(); }
void CombinaisonsTab::ClearCountInMemory() { m_labelCombEnMemoire->clear(); }

void CombinaisonsTab::HidePairSortControls() {
    for (QWidget* w : {static_cast<QWidget*>(m_buttonTri), static_cast<QWidget*>(m_buttonTriProfondeur),
                       static_cast<QWidget*>(m_groupBoxRang), static_cast<QWidget*>(m_checkBoxProfondeur),
                       static_cast<QWidget*>(m_label39), static_cast<QWidget*>(m_checkBoxGains)})
        w->hide();
}

// The simple sort is named until the depth sort is enabled, a stopped fill included; a whole fill
// enables the depth sort, named and given its rank when it is chosen.
void CombinaisonsTab::ShowRanksFilled(bool whole) {
    if (CurrentKind() == StudyKind::SelonLesBornes) m_label25->setText(Utf8(SortSimpleOneLine));
    if (!whole) return;
    for (QWidget* w : {static_cast<QWidget*>(m_checkBoxProfondeur), static_cast<QWidget*>(m_label39),
                       static_cast<QWidget*>(m_checkBoxGains)})
        w->setEnabled(true);
    if (!m_checkBoxProfondeur->isChecked()) return;
    const ModeStockage mode = m_session.ListesComb().CombMode();
    if (mode == ModeStockage::RangsDeGain) m_label25->setText(Utf8(SortDepthGainRanks));
    if (mode == ModeStockage::TousLesRangs) m_label25->setText(Utf8(SortDepthAllRanks));
    for (QWidget* w : {static_cast<QWidget*>(m_groupBoxRang), static_cast<QWidget*>(m_editRang),
                       static_cast<QWidget*>(m_upDownRang)})
        w->setEnabled(true);
    m_upDownRang->SetPosition(m_editRang->text().toInt());
}

void CombinaisonsTab::SwitchOffTeaSort() {
    if (m_rangs) m_rangs->TeaDialog().SwitchOff();
    for (int k = kFirstTeaSwitchedOff; k <= 10; ++k) m_teaLabels[std::size_t(k - 2)]->hide();
}

// Main list -------------------------------------------------------------------------------------

void CombinaisonsTab::ShowMainListCounts(const QString& inList, const QString& inMemory) {
    m_labelCombEnListe->setText(inList);
    m_labelCombEnMemoire->setText(inMemory);
}

void CombinaisonsTab::ShowSortedCombinationList(int k) {
    ApplyMainListView(::ShowSortedCombinationList(m_session.ListesComb(), m_session.RangsComb(), k));
}

void CombinaisonsTab::ApplyMainListView(const MainListView& view) {
    m_labelCombEnMemoire->setText(view.LabelCombEnMemoire);
    m_listBox->Model()->ShowList(m_session.ListesComb().ListeComb, view.Lines);
    m_cGauge1->setValue(0);
    m_labelCombEnListe->setText(view.LabelCombEnListe);
    if (view.Lines > 0) m_combCourante->AutoShowFirstCombination();
    m_buttonTri->setEnabled(true);
}

void CombinaisonsTab::FillListBox() {
    const CombList& list = m_session.ListesComb().ListeComb;
    const int lines = ShownLineCount(list.Count());
    m_listBox->Model()->ShowList(list, lines);
    m_cGauge1->setValue(0);
    ShowMainListCounts(CountInListText(lines), CountInMemoryText(list.Count(), list.NbNumeros()));
}

void CombinaisonsTab::SetListBoxLines(const QStringList& lines) {
    m_listBox->Model()->ShowLines(lines);
    m_labelCombEnListe->setText(CountInListText(m_listBox->Count()));
}

// Sort options ----------------------------------------------------------------------------------

void CombinaisonsTab::CheckBoxTriClick(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.CheckBoxTri = checked;
    const TriControlsView v = ::CheckBoxTriClick(lists, checked);
    if (v.ButtonTriVisible) m_buttonTri->setVisible(*v.ButtonTriVisible);
    if (v.ButtonTriProfondeurVisible) m_buttonTriProfondeur->setVisible(*v.ButtonTriProfondeurVisible);
    if (v.DepthControlsVisible) SetDepthControlsVisible(*v.DepthControlsVisible);
    for (QWidget* w : {static_cast<QWidget*>(m_radioGroupTriBox), static_cast<QWidget*>(m_radioGroupOrdreBox),
                       static_cast<QWidget*>(m_groupBox5), static_cast<QWidget*>(m_buttonTea),
                       static_cast<QWidget*>(m_label25)})
        w->setEnabled(v.OptionsEnabled);
}

void CombinaisonsTab::ButtonTriClick() {
    m_buttonTri->setEnabled(false);
    const std::optional<MainListView> view =
        ::ButtonTriClick(m_session.ListesComb(), m_session.RangsComb(), m_session.MoteurComb(), *m_services.Dialogs);
    if (view) ApplyMainListView(*view);
    else m_buttonTri->setEnabled(true);
}

void CombinaisonsTab::CheckBoxProfondeurClick(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.CheckBoxProfondeur = checked;
    if (checked) {
        if (lists.CombMode() == ModeStockage::RangsDeGain) m_label25->setText(Utf8(SortDepthGainRanks));
        else if (lists.CombMode() == ModeStockage::TousLesRangs) m_label25->setText(Utf8(SortDepthAllRanks));
        for (QWidget* w : {static_cast<QWidget*>(m_groupBoxRang), static_cast<QWidget*>(m_editRang),
                           static_cast<QWidget*>(m_upDownRang)})
            w->setEnabled(true);
        m_upDownRang->SetPosition(ClampRang(m_editRang->text(), {m_upDownRang->Min(), m_upDownRang->Max(), 0}));
        m_checkBoxGains->setChecked(false);
        lists.Options.CheckBoxGains = false;
    } else {
        m_label25->setText(Utf8(SortSimple));
        for (QWidget* w : {static_cast<QWidget*>(m_groupBoxRang), static_cast<QWidget*>(m_editRang),
                           static_cast<QWidget*>(m_upDownRang)})
            w->setEnabled(false);
        m_upDownRang->SetPosition(lists.CombNbNumeros());
    }
}

void CombinaisonsTab::CheckBoxGainsClick(bool checked) {
    CombLists& lists = m_session.ListesComb();
    lists.Options.CheckBoxGains = checked;
    if (!checked) {
        m_label25->setText(Utf8(SortSimple));
        return;
    }
    m_label25->setText(Utf8(SortGains));
    m_checkBoxProfondeur->setChecked(false);
    lists.Options.CheckBoxProfondeur = false;
    for (QWidget* w : {static_cast<QWidget*>(m_groupBoxRang), static_cast<QWidget*>(m_editRang),
                       static_cast<QWidget*>(m_upDownRang)})
        w->setEnabled(false);
    m_upDownRang->SetPosition(lists.CombNbNumeros());
}

void CombinaisonsTab::EditRangChange(const QString& text) {
    const int rang = ClampRang(text, {m_upDownRang->Min(), m_upDownRang->Max(), 0});
    if (text != QString::number(rang)) {
        m_editRang->setText(QString::number(rang));
        return;  // the rewrite comes back here
    }
    m_session.ListesComb().Tri.RangDebutTri = rang;
}

// "&Détails" ------------------------------------------------------------------------------------

void CombinaisonsTab::DetailsClick() {
    CombLists& lists = m_session.ListesComb();
    const DetailsDialog d = Details(lists, m_session.MoteurComb());
    if (!d.Busy) {
        m_services.Dialogs->ShowInfoDialog(d.Instruction, QString::fromUtf8(AppTexts::MessageTitle), d.Content);
        return;
    }
    if (m_detailsDialog) return;
    m_detailsDialog = new CombDetailsDialog(lists, this);
    connect(m_detailsDialog, &QDialog::finished, this, [this](int result) {
        DetailsBusyClosed(result, m_session.MoteurComb());
        m_detailsDialog->deleteLater();
        m_detailsDialog = nullptr;
    });
    // Window-modal without a nested loop: the searches go on feeding the list meanwhile.
    m_detailsDialog->open();
}
