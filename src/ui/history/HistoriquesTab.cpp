#include "history/HistoriquesTab.h"

#include "app/HintText.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "draws/BoardState.h"
#include "history/HistoriquesTabNames.h"
#include "history/HistoryColumns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "numbers/NumbersTableRules.h"
#include "session/Session.h"
#include "widgets/CompactButton.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FitTextLabel.h"
#include "widgets/Fonts.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "widgets/SortMarkHeader.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The short part of a hint as the tooltip, the long part in the status bar.
void ShowHintText(const QString& hint, const QPoint& globalPos, QWidget* over) {
    QStatusTipEvent tip(hint.isEmpty() ? QString() : LongHint(hint));
    QCoreApplication::sendEvent(over, &tip);
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, ShortHint(hint), over);
}

}  // namespace

HistoriquesTab::HistoriquesTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(HistoriquesTabNames::Page));
    BuildControls();
}

HistoriquesTab::~HistoriquesTab() = default;

void HistoriquesTab::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QLatin1String(HistoriquesTabNames::TitleLabel));
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_titleLabel->setFont(titleFont);
    layout->addWidget(m_titleLabel);

    auto* top = new QHBoxLayout;
    auto* headingBox = new QVBoxLayout;
    m_headingLabel = new QLabel(this);
    m_headingLabel->setObjectName(QLatin1String(HistoriquesTabNames::HeadingLabel));
    QFont headingFont = m_headingLabel->font();
    headingFont.setBold(true);
    m_headingLabel->setFont(headingFont);
    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setObjectName(QLatin1String(HistoriquesTabNames::DescriptionLabel));
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    headingBox->addWidget(m_headingLabel);
    headingBox->addWidget(m_descriptionLabel);
    headingBox->addStretch(1);
    top->addLayout(headingBox, 1);

    // The header figures of the listing, their captions above them; double clicks list the current
    // gap or put the draw of a maximum in relief.
    const char* captions[5] = {HistoryTexts::CaptionCurrentGap, HistoryTexts::CaptionMaxGap, HistoryTexts::CaptionMeanGap,
                               HistoryTexts::CaptionCurrentRun, HistoryTexts::CaptionMaxRun};
    auto* figures = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        m_captions[i] = new FitTextLabel(this);
        m_captions[i]->setText(T(captions[i]));
        m_captions[i]->setObjectName(QLatin1String(HistoriquesTabNames::CaptionLabels[i]));
        m_captions[i]->setAlignment(Qt::AlignCenter);
        m_figures[i] = new QLabel(this);
        m_figures[i]->setObjectName(QLatin1String(HistoriquesTabNames::FigureLabels[i]));
        m_figures[i]->setAlignment(Qt::AlignCenter);
        m_figures[i]->setFont(headingFont);
        m_captions[i]->installEventFilter(this);
        m_figures[i]->installEventFilter(this);
        figures->addWidget(m_captions[i], 0, i);
        figures->addWidget(m_figures[i], 1, i);
    }
    for (QLabel* l : {m_captions[1], m_figures[1]}) SetHint(l, T(HistoryTexts::HintMaxGap));
    for (int i : {0, 1, 4})
        for (QLabel* l : {m_captions[i], m_figures[i]}) l->setCursor(ProgramCursors::Get(37));
    top->addLayout(figures);

    m_listingGroup = new QGroupBox(T(HistoryTexts::GroupGapZero), this);
    m_listingGroup->setObjectName(QLatin1String(HistoriquesTabNames::ListingGroup));
    SetHint(m_listingGroup, T(HistoryTexts::GroupHintGapZero));
    auto* listing = new QVBoxLayout(m_listingGroup);
    listing->setContentsMargins(6, 2, 6, 2);
    m_sortisRadio = new QRadioButton(T(HistoryTexts::RadioSortis), m_listingGroup);
    m_sortisRadio->setObjectName(QLatin1String(HistoriquesTabNames::SortisRadio));
    m_toutRadio = new QRadioButton(T(HistoryTexts::RadioTout), m_listingGroup);
    m_toutRadio->setObjectName(QLatin1String(HistoriquesTabNames::ToutRadio));
    m_brisesRadio = new QRadioButton(T(HistoryTexts::RadioBrises), m_listingGroup);
    m_brisesRadio->setObjectName(QLatin1String(HistoriquesTabNames::BrisesRadio));
    m_sortisRadio->setChecked(true);
    listing->addWidget(m_sortisRadio);
    listing->addWidget(m_toutRadio);
    listing->addWidget(m_brisesRadio);
    top->addWidget(m_listingGroup);

    // The gap to list.
    // The tools in two rows: the gap to list and its button, the four options, the draw to put in
    // view with its button, then "Tirage" and the buttons beside it.
    auto* tools = new QGridLayout;
    tools->setHorizontalSpacing(6);
    auto* gapBox = new QVBoxLayout;
    m_gapToListEdit = new SpinEdit(this);
    m_gapToListEdit->setObjectName(QLatin1String(HistoriquesTabNames::GapToListEdit));
    m_services.MenuEdition->Attach(m_gapToListEdit);
    m_gapToListEdit->setMaxLength(5);
    m_gapToListEdit->SetKeyGuard(true);
    m_gapToListEdit->SetSelectAllOnClick(true);
    m_gapToListEdit->SetRange(0, 1);
    m_gapToListEdit->SetValue(0);
    SetHint(m_gapToListEdit, T(HistoryTexts::HintEcartHisto));
    m_gapToListEdit->installEventFilter(this);
    m_listGapButton = new CompactButton(T(HistoryTexts::ButtonListerEcart), this);
    m_listGapButton->setObjectName(QLatin1String(HistoriquesTabNames::ListGapButton));
    SetHint(m_listGapButton, T(HistoryTexts::HintListerEcart));
    m_listGapButton->installEventFilter(this);
    gapBox->addWidget(m_gapToListEdit);
    gapBox->addWidget(m_listGapButton);

    auto* options = new QGridLayout;
    auto makeCheck = [this](const char* caption, const char* name, const char* hint) {
        auto* box = new QCheckBox(T(caption), this);
        box->setObjectName(QLatin1String(name));
        SetHint(box, T(hint));
        return box;
    };
    m_previousGapCheck = makeCheck(HistoryTexts::CheckEP, HistoriquesTabNames::PreviousGapCheck, HistoryTexts::HintEP);
    m_perfectRunsCheck = makeCheck(HistoryTexts::CheckSP, HistoriquesTabNames::PerfectRunsCheck, HistoryTexts::HintSP);
    m_relativePreviousCheck =
        makeCheck(HistoryTexts::CheckRP, HistoriquesTabNames::RelativePreviousCheck, HistoryTexts::HintRP);
    m_selectionCheck = makeCheck(HistoryTexts::CheckNS, HistoriquesTabNames::SelectionCheck, HistoryTexts::HintNS);
    m_relativePreviousCheck->setEnabled(false);
    m_selectionCheck->setEnabled(false);
    options->addWidget(m_previousGapCheck, 0, 0);
    options->addWidget(m_perfectRunsCheck, 0, 1);
    options->addWidget(m_relativePreviousCheck, 1, 0);
    options->addWidget(m_selectionCheck, 1, 1);
    tools->addLayout(gapBox, 0, 0, 2, 1);
    tools->addLayout(options, 0, 1, 2, 1);

    auto* focus = new QHBoxLayout;
    focus->addWidget(new QLabel(T(HistoryTexts::LabelTFocus), this));
    m_focusDrawEdit = new SpinEdit(this);
    m_focusDrawEdit->setObjectName(QLatin1String(HistoriquesTabNames::FocusDrawEdit));
    m_services.MenuEdition->Attach(m_focusDrawEdit);
    m_focusDrawEdit->setMaxLength(5);
    m_focusDrawEdit->SetKeyGuard(true);
    m_focusDrawEdit->SetSelectAllOnClick(true);
    m_focusDrawEdit->SetRange(0, 0);
    SetHint(m_focusDrawEdit, T(HistoryTexts::HintTFocus));
    m_focusDrawEdit->installEventFilter(this);
    m_validateFocusButton = new CompactButton(T(HistoryTexts::ButtonValider), this);
    m_validateFocusButton->setObjectName(QLatin1String(HistoriquesTabNames::ValidateFocusButton));
    SetHint(m_validateFocusButton, T(HistoryTexts::HintValider));
    m_validateFocusButton->installEventFilter(this);
    m_tirageButton = new CompactButton(T(HistoryTexts::ButtonTirage), this);
    m_tirageButton->setObjectName(QLatin1String(HistoriquesTabNames::TirageButton));
    SetHint(m_tirageButton, T(HistoryTexts::HintTirage));
    focus->addWidget(m_focusDrawEdit);
    focus->addWidget(m_validateFocusButton);
    focus->addStretch(1);
    m_focusRow = new QHBoxLayout;
    m_focusRow->addWidget(m_tirageButton);
    m_focusRow->addStretch(1);
    tools->addLayout(focus, 0, 2);
    tools->addLayout(m_focusRow, 1, 2);
    top->addLayout(tools);
    layout->addLayout(top);

    const HistoryStudy& study = m_session.Historique();
    m_model = new HistoryTableModel(study, this);
    m_proxy = new HistoryTableProxy(this);
    m_proxy->setSourceModel(m_model);
    m_table = new QTableView(this);
    m_table->setObjectName(QLatin1String(HistoriquesTabNames::Table));
    m_services.MenuEdition->Attach(m_table);
    m_table->setModel(m_proxy);
    m_delegate = new HistoryCellDelegate(study, m_options, m_borders, this);
    m_table->setItemDelegate(m_delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // One Tab stop, as every table: its arrows move between the cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setMouseTracking(true);
    // The window's edit menu ("Co&pier" of the cell right-clicked) opens on the table.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(0,128,128); gridline-color: rgb(0,90,90); }"));
    // The sorted column's mark stands beside its caption, in the captions' colour.
    auto* header = new SortMarkHeader(m_table);
    m_table->setHorizontalHeader(header);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::DescendingOrder);
    header->setMouseTracking(true);
    header->viewport()->installEventFilter(this);
    ClearStatusOnLeave(header->viewport());
    header->setMinimumSectionSize(8);
    m_table->viewport()->installEventFilter(this);
    ClearStatusOnLeave(m_table->viewport());
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);

    m_table->setColumnHidden(HistoryColumn::EcartPrec, true);

    connect(header, &QHeaderView::sectionClicked, this, &HistoriquesTab::HeaderClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                m_focusDrawEdit->SetValue(DrawAtRow(current.row()));
                SetGapToListFromRow(DrawAtRow(current.row()) - 1);
            });
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == HistoryColumn::Tirage) m_table->selectRow(index.row());
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == HistoryColumn::Tirage) ListAllDraws(0);
    });
    // A click on the view shown does nothing.
    connect(m_sortisRadio, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Sortis) ShowSortis(true);
    });
    connect(m_brisesRadio, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Brises) EnterBrises();
    });
    connect(m_toutRadio, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Tout) ListAllDraws(0);
    });
    connect(m_previousGapCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_session.Historique().EcartPrecedent = on;
        ApplyColumns();
        OptionsChanged();
    });
    connect(m_relativePreviousCheck, &QCheckBox::toggled, this, &HistoriquesTab::RPChanged);
    for (QCheckBox* box : {m_perfectRunsCheck, m_selectionCheck}) connect(box, &QCheckBox::toggled, this, &HistoriquesTab::OptionsChanged);
    connect(m_listGapButton, &QPushButton::clicked, this, [this] { ListChosenGap(true); });
    connect(m_focusDrawEdit, &SpinEdit::Changed, this, &HistoriquesTab::FocusDrawEdited);
    connect(m_focusDrawEdit, &SpinEdit::Changed, this, &HistoriquesTab::FocusedDrawChanged);
    connect(m_validateFocusButton, &QPushButton::clicked, this, &HistoriquesTab::PutFocusedDrawInView);
    connect(m_tirageButton, &QPushButton::clicked, this, &HistoriquesTab::ShowFocusedDrawOnBoard);
}

// Laid out again for its frame, the table of the study shown takes the new scale's look and
// columns.
void HistoriquesTab::ApplyScale() {
    if (!m_studied) return;
    ApplyStudyLook();
    MeasureColumns();
}

// The look of a study's table follows the screen's scale, known once the start-up has measured it.
void HistoriquesTab::ApplyStudyLook() {
    const double scale = m_session.Echelles().EchelleEcran;
    m_borders = HistoryBorders(scale);
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPixelSize(std::max(8, RoundHalfUp(11 * scale)));
    m_table->setFont(cellFont);
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setBold(true);
    headerFont.setPixelSize(std::max(8, RoundHalfUp(17 * scale)));
    SetHeaderFont(*m_table->horizontalHeader(), headerFont);
    m_table->verticalHeader()->setDefaultSectionSize(RoundHalfUp(21 * scale));
}

// The figures of every column in the table's font, whether the tab shows or not.
void HistoriquesTab::MeasureColumns() {
    const double scale = m_session.Echelles().EchelleEcran;
    m_columnBase = RoundHalfUp(21 * scale);
    m_tirageWidth = RoundHalfUp(51 * scale);
    m_columnContent.assign(HistoryColumnCount, 0);
    const QAbstractItemView& table = *m_table;
    for (int c = 0; c < HistoryColumnCount; ++c) m_columnContent[std::size_t(c)] = table.sizeHintForColumn(c);
    ApplyColumns();
}

void HistoriquesTab::StudyRequested(const HistoryStudyRequest& request) {
    HistoryStudy& study = m_session.Historique();
    emit StatusText(T(HistoryTexts::EnTraitement));
    const std::optional<HistoryStudyView> view = RunHistoryStudy(study, m_session.Draws(), request);
    if (!view) {
        emit StatusText(QString());
        return;
    }

    m_studied = true;
    ApplyStudyLook();

    m_table->setUpdatesEnabled(false);
    m_model->Reset();
    m_titleLabel->setText(view->Title);
    if (view->Heading) m_headingLabel->setText(*view->Heading);
    if (view->Description) m_descriptionLabel->setText(*view->Description);

    // The listing "Sortis", latest output first, "EctP" hidden.
    {
        const QSignalBlocker b1(m_previousGapCheck), b2(m_relativePreviousCheck), b3(m_selectionCheck), b4(m_sortisRadio), b5(m_toutRadio), b6(m_brisesRadio);
        m_previousGapCheck->setChecked(false);
        m_relativePreviousCheck->setChecked(false);
        m_relativePreviousCheck->setEnabled(false);
        m_selectionCheck->setChecked(false);
        m_selectionCheck->setEnabled(false);
        m_sortisRadio->setChecked(true);
    }
    // "RP" unchecked quietly: the column shows the new study's relative gaps again.
    m_model->SetRelatifPrecedent(false);
    OptionsChanged();
    m_sortisRadio->setText(view->SortisCaption);
    m_toutRadio->setText(view->ToutCaption);
    m_brisesRadio->setText(view->BrisesCaption);
    m_brisesRadio->setEnabled(view->BrisesEnabled);
    // The header of the "Sortis" view of gap 0, with the figures of the study.
    ApplyHeader(BuildHistoryHeader(study, HistoryListing::Sortis));
    // The study's own hints, until a view writes its header.
    for (QLabel* l : {m_captions[0], m_figures[0]}) SetHint(l, T(HistoryTexts::HintCurrentGap));
    for (QLabel* l : {m_captions[3], m_figures[3]}) SetHint(l, T(HistoryTexts::HintCurrentRun));
    for (QLabel* l : {m_captions[4], m_figures[4]}) SetHint(l, T(HistoryTexts::HintMaxRun));
    m_figures[0]->setText(view->CurrentGap);
    m_figures[1]->setText(view->MaxGap);
    m_figures[2]->setText(view->MeanGap);
    m_figures[3]->setText(view->CurrentRun);
    m_figures[4]->setText(view->MaxRun);
    m_gapToListEdit->SetRange(0, std::max(0, view->EcartHistoMax));
    {
        const QSignalBlocker block(m_gapToListEdit);
        m_gapToListEdit->SetValue(0);
    }

    m_proxy->SetHiddenRows({});
    MeasureColumns();
    ApplyListing();
    if (m_proxy->rowCount() > 0) {
        m_table->setCurrentIndex(m_proxy->index(0, HistoryColumn::Tirage));
        m_table->selectRow(0);
        m_table->scrollToTop();
    }
    m_focusDrawEdit->SetRange(view->TFocusMin, view->TFocusMax);
    m_focusDrawEdit->SetValue(view->TFocusValue);
    m_table->setUpdatesEnabled(true);

    emit ListingChanged();
    emit GapStudyReady(GapStudyHandOver{view->GapStudyTitle, view->GapStudyNote, view->GapStudy});
    emit StatusText(QString());
}

HistoryListing HistoriquesTab::Listing() const { return m_session.Historique().Vue; }

int HistoriquesTab::DrawAtRow(int row) const {
    return m_proxy->index(row, HistoryColumn::Tirage).data(HistoryTableModel::SortRole).toInt();
}

int HistoriquesTab::CurrentDraw() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? DrawAtRow(current.row()) : 0;
}

// Hides the rows of the view shown, the table sorted by draw, latest first.
void HistoriquesTab::ApplyListing() {
    const HistoryStudy& study = m_session.Historique();
    std::vector<bool> hidden(study.Rows.size(), false);
    if (study.Vue != HistoryListing::Tout) {
        const std::vector<int32_t>& rows =
            study.Vue == HistoryListing::Sortis ? study.HistoLignesAbsents : study.HistoLignesBrises;
        for (int32_t gridRow : rows)
            if (gridRow >= 1 && static_cast<size_t>(gridRow) <= hidden.size()) hidden[static_cast<size_t>(gridRow - 1)] = true;
    }
    SortTable(HistoryColumn::Tirage, Qt::DescendingOrder);
    m_proxy->SetHiddenRows(std::move(hidden));
}

void HistoriquesTab::SortTable(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    m_proxy->sort(column, order);
    m_table->horizontalHeader()->setSortIndicator(column, order);
    FitColumns();
}

void HistoriquesTab::FitColumns() {
    if (m_columnContent.empty()) return;
    QHeaderView* header = m_table->horizontalHeader();
    std::vector<HistoryColumnRoom> rooms(HistoryColumnCount);
    for (int c = 0; c < HistoryColumnCount; ++c) {
        if (m_table->isColumnHidden(c)) continue;
        // The figures and the caption whole, the sorted column's mark beside its caption.
        const int need = std::max(m_columnContent[std::size_t(c)], header->sectionSizeHint(c));
        // The 20 numbers share what the others leave, so that the table fills the tab.
        const bool number = c >= HistoryColumn::PremierNumero && c <= HistoryColumn::DernierNumero;
        const int wish = number                       ? need
                         : c == HistoryColumn::Tirage ? std::max(need, m_tirageWidth)
                                                      : std::max(need, m_columnBase) + 4;
        rooms[std::size_t(c)] = {need, wish, number};
    }
    const std::vector<int> widths = HistoryColumnWidths(rooms, m_table->viewport()->width());
    for (int c = 0; c < HistoryColumnCount; ++c)
        if (!m_table->isColumnHidden(c)) m_table->setColumnWidth(c, widths[std::size_t(c)]);
}

void HistoriquesTab::ShowViewButton(HistoryListing view) {
    QRadioButton* radio = view == HistoryListing::Sortis ? m_sortisRadio : view == HistoryListing::Brises ? m_brisesRadio : m_toutRadio;
    radio->setChecked(true);
}

void HistoriquesTab::ApplyHeader(const HistoryHeader& h) {
    if (h.GroupTitle) m_listingGroup->setTitle(*h.GroupTitle);
    SetHint(m_listingGroup, h.GroupHint);
    const QString* captions[5] = {&h.CurrentGapCaption, &h.MaxGapCaption, &h.MeanGapCaption, &h.CurrentRunCaption, &h.MaxRunCaption};
    for (int i = 0; i < 5; ++i) m_captions[i]->setText(*captions[i]);
    for (QLabel* l : {m_captions[0], m_figures[0]}) {
        SetHint(l, h.CurrentGapHint);
        if (h.CurrentGapCursor) l->setCursor(ProgramCursors::Get(37));
        else l->unsetCursor();
    }
    for (QLabel* l : {m_captions[3], m_figures[3]}) SetHint(l, h.RunHint);
    for (QLabel* l : {m_captions[4], m_figures[4]}) SetHint(l, h.MaxRunHint);
    m_figures[0]->setText(h.CurrentGap);
    m_figures[1]->setText(h.MaxGap);
    m_figures[2]->setText(h.MeanGap);
    if (h.CurrentRun) m_figures[3]->setText(*h.CurrentRun);
    m_figures[4]->setText(h.MaxRun);
}

void HistoriquesTab::ApplyCaptions(const HistoryListingCaptions& captions) {
    m_sortisRadio->setText(captions.SortisCaption);
    m_brisesRadio->setText(captions.BrisesCaption);
    m_brisesRadio->setEnabled(captions.BrisesEnabled);
}

// "RP" only means something in the "Brisés" view; leaving it gives the "R" column back.
void HistoriquesTab::SwitchOffRP() {
    if (m_relativePreviousCheck->isChecked()) m_relativePreviousCheck->setChecked(false);
    m_relativePreviousCheck->setEnabled(false);
}

void HistoriquesTab::RPChanged() {
    m_table->setUpdatesEnabled(false);
    m_model->SetRelatifPrecedent(m_relativePreviousCheck->isChecked());
    OptionsChanged();
    m_table->setUpdatesEnabled(true);
}

void HistoriquesTab::EnterBrises() {
    m_relativePreviousCheck->setEnabled(true);
    ShowBrises(true);
}

void HistoriquesTab::ShowView(HistoryListing view, bool keep) {
    HistoryStudy& study = m_session.Historique();
    if (study.DrawCount() == 0) return;
    if (view != HistoryListing::Brises) SwitchOffRP();
    const int remembered = keep ? CurrentDraw() : 0;
    if (keep && !m_table->hasFocus() && m_table->isEnabled()) m_table->setFocus();
    const std::optional<HistoryHeader> header = SetHistoryView(study, view);
    m_table->setUpdatesEnabled(false);
    ApplyListing();
    ShowViewButton(view);
    bool shown = false;
    for (int r = 0; keep && r < m_proxy->rowCount() && !shown; ++r) shown = DrawAtRow(r) == remembered;
    if (shown) {
        SelectDraw(remembered);
        EnterScroll();
    } else if (m_proxy->rowCount() > 0) {
        SelectDraw(DrawAtRow(0));
        m_table->scrollToTop();
        m_focusDrawEdit->SetValue(DrawAtRow(0));
    }
    if (header) ApplyHeader(*header);
    m_table->setUpdatesEnabled(true);
    SetGapToListFromRow(CurrentDraw() - 1);
    if (header && header->UpDownHistoMax) emit ListingChanged();
}

void HistoriquesTab::ShowSortis(bool keep) { ShowView(HistoryListing::Sortis, keep); }

void HistoriquesTab::ShowBrises(bool keep) { ShowView(HistoryListing::Brises, keep); }

void HistoriquesTab::FilterByGapToList() { ApplyCaptions(::FilterHistoriqueByEcart(m_session.Historique())); }

void HistoriquesTab::ListChosenGap(bool keep) {
    if (m_session.Historique().DrawCount() == 0) return;
    SwitchOffRP();
    m_session.Historique().EcartHisto = m_gapToListEdit->Value();
    FilterByGapToList();
    ShowSortis(keep);
}

void HistoriquesTab::SetGapToListFromRow(int row) {
    const QSignalBlocker block(m_gapToListEdit);
    m_gapToListEdit->SetValue(m_session.Historique().HistoEcart.ValueOr(row, 0));
}

void HistoriquesTab::ShowBoardDraw(int draw) {
    if (draw < 1) return;
    m_focusDrawEdit->SetValue(draw);
    PutFocusedDrawInView();
}

std::array<QString, 10> HistoriquesTab::HeaderLabels() const {
    std::array<QString, 10> labels;
    for (size_t i = 0; i < 5; ++i) {
        labels[2 * i] = m_captions[i]->text();
        labels[2 * i + 1] = m_figures[i]->text();
    }
    return labels;
}

void HistoriquesTab::ListGapReached(int gap) {
    m_gapToListEdit->SetValue(gap);
    ListChosenGap(false);
}

void HistoriquesTab::ListGapBroken(int gap) {
    m_gapToListEdit->SetValue(gap);
    HistoryStudy& study = m_session.Historique();
    study.EcartHisto = m_gapToListEdit->Value();
    m_listingGroup->setTitle(T(HistoryTexts::GroupGap).arg(study.EcartHisto));
    FilterByGapToList();
    // The "Brisés" listing shows the draws its list of rows does not hide.
    if (study.DrawCount() != int(study.HistoLignesBrises.size())) {
        m_relativePreviousCheck->setEnabled(true);
        ShowBrises(false);
        m_brisesRadio->setChecked(true);
    }
}

void HistoriquesTab::PutDrawInView(std::optional<int> draw, bool showPerfectRuns) {
    if (draw) m_focusDrawEdit->SetValue(*draw);
    if (showPerfectRuns && !m_perfectRunsCheck->isChecked()) m_perfectRunsCheck->setChecked(true);
    PutFocusedDrawInView();
}

int HistoriquesTab::FocusedDraw() const { return m_focusDrawEdit->Value(); }

void HistoriquesTab::AddBesideTirage(QPushButton* button) {
    m_focusRow->insertWidget(m_focusRow->indexOf(m_tirageButton) + 1, button);
}

void HistoriquesTab::CurrentGapDoubleClicked() {
    if (const std::optional<int> gap = CurrentGapToList(m_session.Historique())) ListGapReached(*gap);
}

void HistoriquesTab::MaxGapDoubleClicked() {
    if (const std::optional<int> draw = MaxGapJumpTarget(m_session.Historique())) ShowBoardDraw(*draw);
}

void HistoriquesTab::MaxRunDoubleClicked() {
    const HistoryJump jump = MaxRunJumpTarget(m_session.Historique());
    if (!jump.Message.isEmpty()) {
        m_services.Dialogs->ShowInfoDialog(jump.Message, T(AppTexts::MessageTitle), QString());
        return;
    }
    ShowBoardDraw(jump.Draw);
}

void HistoriquesTab::ApplyColumns() {
    // Exactly one of "EctP" and "Ecart" shows.
    m_table->setColumnHidden(HistoryColumn::EcartPrec, !m_previousGapCheck->isChecked());
    m_table->setColumnHidden(HistoryColumn::Ecart, m_previousGapCheck->isChecked());
    FitColumns();
}

void HistoriquesTab::OptionsChanged() {
    m_options.EP = m_previousGapCheck->isChecked();
    m_options.SP = m_perfectRunsCheck->isChecked();
    m_options.RP = m_relativePreviousCheck->isChecked();
    m_options.NSEnabled = m_selectionCheck->isEnabled();
    m_options.NSChecked = m_selectionCheck->isChecked();
    m_table->viewport()->update();
}

// The draw's row becomes current (the first row when the listing hides it).
void HistoriquesTab::SelectDraw(int draw) {
    const int rows = m_proxy->rowCount();
    if (rows == 0) return;
    int target = 0;
    for (int r = 0; r < rows; ++r)
        if (DrawAtRow(r) == draw) {
            target = r;
            break;
        }
    m_table->setCurrentIndex(m_proxy->index(target, HistoryColumn::Tirage));
    m_table->selectRow(target);
    m_table->scrollTo(m_proxy->index(target, HistoryColumn::Tirage));
}

// A header click sorts by its column; the current row stays current at its new place.
void HistoriquesTab::HeaderClicked(int column) {
    const QModelIndex current = m_proxy->mapToSource(m_table->currentIndex());
    const Qt::SortOrder order =
        column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_table->setUpdatesEnabled(false);
    SortTable(column, order);
    if (current.isValid()) {
        const QModelIndex moved = m_proxy->mapFromSource(current);
        m_table->setCurrentIndex(moved);
        m_table->selectRow(moved.row());
        m_table->scrollTo(moved);
    }
    m_table->setUpdatesEnabled(true);
}

// Enter brings the current row near the top, or shows the end of the table when it is too near it.
void HistoriquesTab::EnterScroll() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) return;
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    const int rowCount = m_proxy->rowCount() + 1;  // with the header row
    const std::optional<int> top = EnterTopRow(m_table->height(), rowHeight, rowCount, current.row() + 1);
    m_table->setUpdatesEnabled(false);
    if (top) m_table->verticalScrollBar()->setValue(*top - 1);
    else m_table->scrollToBottom();
    m_table->selectRow(current.row());
    m_table->setUpdatesEnabled(true);
}

void HistoriquesTab::ListAllDraws(int draw) {
    HistoryStudy& study = m_session.Historique();
    if (study.DrawCount() == 0) return;
    const int d = draw > 0 ? draw : CurrentDraw();
    SetHistoryView(study, HistoryListing::Tout);
    SwitchOffRP();
    m_table->setUpdatesEnabled(false);
    ApplyListing();
    ShowViewButton(HistoryListing::Tout);
    SelectDraw(d);
    EnterScroll();
    m_focusDrawEdit->SetValue(d);
    m_table->setUpdatesEnabled(true);
    SetGapToListFromRow(CurrentDraw() - 1);
}

void HistoriquesTab::TableKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterScroll();
    } else if (key == Qt::Key_Asterisk && (modifiers & Qt::KeypadModifier)) {
        ShowFocusedDrawOnBoard();
    } else if (key == Qt::Key_Z) {
        if (m_table->currentIndex().isValid()) ListAllDraws(0);
    } else if (key == Qt::Key_L) {
        ListChosenGap(true);
    } else if (key == Qt::Key_B) {
        if (m_brisesRadio->isEnabled() && !m_brisesRadio->isChecked()) EnterBrises();
    }
}

// A draw typed replaces the text: above the maximum it becomes the maximum at once, below the
// minimum only once it has as many digits as the minimum.
void HistoriquesTab::FocusDrawEdited() {
    const QString text = m_focusDrawEdit->text();
    if (text.isEmpty()) return;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return;
    const int min = m_focusDrawEdit->Minimum();
    if (text.size() >= QString::number(min).size() && n < min) m_focusDrawEdit->SetValue(min);
}

void HistoriquesTab::PutFocusedDrawInView() {
    if (m_session.Historique().DrawCount() == 0) return;
    const int d = m_focusDrawEdit->Value();
    if (!m_table->hasFocus()) m_table->setFocus();
    if (CurrentDraw() == d) {
        EnterScroll();
        return;
    }
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        if (DrawAtRow(r) == d) {
            SelectDraw(d);
            EnterScroll();
            return;
        }
    ListAllDraws(d);
}

void HistoriquesTab::ShowFocusedDrawOnBoard() {
    const BoardMode mode = m_session.Board().Mode();
    if (mode == BoardMode::Gains || mode == BoardMode::SaisieGrilles) {
        m_services.Dialogs->ShowInfoDialog(T(HistoryTexts::NotNormalMode), T(AppTexts::MessageTitle), QString());
        return;
    }
    const HistoryStudy& study = m_session.Historique();
    if (study.DrawCount() == 0) return;
    const int number = study.EtudeItem > 0 && study.EtudeFlag == 0 ? study.EtudeItem : 0;
    emit TirageRequested(m_focusDrawEdit->Value(), number);
}

int HistoriquesTab::ShownPosition(int column) const {
    if (column < HistoryColumn::EcartPrec) return column;
    if (column <= HistoryColumn::Ecart) return HistoryColumn::EcartPrec;  // the one of the two shown
    return column - 1;
}

void HistoriquesTab::ShowHint(const QPoint& viewportPos, const QPoint& globalPos) {
    const QModelIndex index = m_table->indexAt(viewportPos);
    const HistoryStudy& study = m_session.Historique();
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid() || static_cast<size_t>(source.row()) >= study.Rows.size()) {
        QToolTip::hideText();
        return;
    }
    HistoryHintPlace place;
    place.Index = index.row() + 1;
    place.ShownRows = m_proxy->rowCount();
    place.Listing = Listing();
    place.DrawAbove = index.row() > 0 ? DrawAtRow(index.row() - 1) : 0;
    place.DrawBelow = index.row() + 1 < place.ShownRows ? DrawAtRow(index.row() + 1) : 0;
    const QString hint =
        HistoryCellHint(study, study.Rows[static_cast<size_t>(source.row())], source.column(), place, m_options);
    ShowHintText(hint, globalPos, m_table->viewport());
}

void HistoriquesTab::ShowHeaderHint(const QPoint& pos, const QPoint& globalPos) {
    const int column = m_table->horizontalHeader()->logicalIndexAt(pos);
    const QString hint =
        column < 0 ? QString() : HistoryHeaderHint(m_session.Historique(), ShownPosition(column), m_options);
    ShowHintText(hint, globalPos, m_table->horizontalHeader()->viewport());
}

void HistoriquesTab::MouseMoved(const QPoint& viewportPos) {
    const QModelIndex index = m_table->indexAt(viewportPos);
    if (index.isValid() && index.column() == HistoryColumn::Tirage) m_table->viewport()->setCursor(ProgramCursors::Get(37));
    else m_table->viewport()->unsetCursor();
    if (!m_table->hasFocus() && m_table->isEnabled()) m_table->setFocus();
}

bool HistoriquesTab::eventFilter(QObject* watched, QEvent* event) {
    // Controls built before the table already send their events.
    if (!m_table) return QWidget::eventFilter(watched, event);
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Slash && (key->modifiers() & Qt::KeypadModifier)) {
            emit ChartKeyPressed();
            return true;
        }
        TableKey(key->key(), key->modifiers());
        // Enter belongs to the scroll above; the other keys go on to the table.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    } else if (watched == m_table->viewport()) {
        if (event->type() == QEvent::Resize) FitColumns();
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            ShowHint(help->pos(), help->globalPos());
            return true;
        }
        if (event->type() == QEvent::MouseMove) MouseMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == m_table->horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowHeaderHint(help->pos(), help->globalPos());
        return true;
    } else if (watched == m_focusDrawEdit && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) PutFocusedDrawInView();
    } else if (watched == m_validateFocusButton && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Z) PutFocusedDrawInView();
    } else if (watched == m_gapToListEdit && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) ListChosenGap(true);
    } else if (watched == m_listGapButton && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_L) ListChosenGap(true);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_captions[0] || watched == m_figures[0]) CurrentGapDoubleClicked();
        else if (watched == m_captions[1] || watched == m_figures[1]) MaxGapDoubleClicked();
        else if (watched == m_captions[4] || watched == m_figures[4]) MaxRunDoubleClicked();
    }
    return QWidget::eventFilter(watched, event);
}
