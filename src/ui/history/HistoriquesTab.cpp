#include "history/HistoriquesTab.h"

#include "app/HintText.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "draws/BoardState.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "numbers/NumbersTableRules.h"
#include "session/Session.h"
#include "widgets/FitTextLabel.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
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
    setObjectName(QStringLiteral("Keno6"));
    BuildControls();
}

HistoriquesTab::~HistoriquesTab() = default;

void HistoriquesTab::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("RxLabel20"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    auto* top = new QHBoxLayout;
    auto* headingBox = new QVBoxLayout;
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Label51"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("RichEdit2"));
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    headingBox->addWidget(m_heading);
    headingBox->addWidget(m_description);
    headingBox->addStretch(1);
    top->addLayout(headingBox, 1);

    // The header figures of the listing, their captions above them; double clicks list the current
    // gap or put the draw of a maximum in relief.
    const char* captions[5] = {HistoryTexts::CaptionCurrentGap, HistoryTexts::CaptionMaxGap, HistoryTexts::CaptionMeanGap,
                               HistoryTexts::CaptionCurrentRun, HistoryTexts::CaptionMaxRun};
    const char* captionNames[5] = {"Label40", "Label42", "Label44", "Label46", "Label48"};
    const char* names[5] = {"Label41", "Label43", "Label45", "Label47", "Label49"};
    auto* figures = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        m_captions[i] = new FitTextLabel(this);
        m_captions[i]->setText(T(captions[i]));
        m_captions[i]->setObjectName(QLatin1String(captionNames[i]));
        m_captions[i]->setAlignment(Qt::AlignCenter);
        // Wide enough for the longest caption a view writes.
        m_captions[i]->setMinimumWidth(m_captions[i]->fontMetrics().horizontalAdvance(QStringLiteral("Actuelle")) + 10);
        m_figures[i] = new QLabel(this);
        m_figures[i]->setObjectName(QLatin1String(names[i]));
        m_figures[i]->setAlignment(Qt::AlignCenter);
        m_figures[i]->setFont(headingFont);
        m_figures[i]->setMinimumWidth(48);
        m_captions[i]->installEventFilter(this);
        m_figures[i]->installEventFilter(this);
        figures->addWidget(m_captions[i], 0, i);
        figures->addWidget(m_figures[i], 1, i);
    }
    for (QLabel* l : {m_captions[1], m_figures[1]}) SetHint(l, T(HistoryTexts::HintMaxGap));
    for (int i : {0, 1, 4})
        for (QLabel* l : {m_captions[i], m_figures[i]}) l->setCursor(ProgramCursors::Get(37));
    top->addLayout(figures);

    m_group = new QGroupBox(T(HistoryTexts::GroupGapZero), this);
    m_group->setObjectName(QStringLiteral("GroupBox4"));
    SetHint(m_group, T(HistoryTexts::GroupHintGapZero));
    auto* listing = new QVBoxLayout(m_group);
    listing->setContentsMargins(6, 2, 6, 2);
    m_sortis = new QRadioButton(T(HistoryTexts::RadioSortis), m_group);
    m_sortis->setObjectName(QStringLiteral("RadioButton3"));
    m_tout = new QRadioButton(T(HistoryTexts::RadioTout), m_group);
    m_tout->setObjectName(QStringLiteral("RadioButton4"));
    m_brises = new QRadioButton(T(HistoryTexts::RadioBrises), m_group);
    m_brises->setObjectName(QStringLiteral("RadioButton5"));
    m_sortis->setChecked(true);
    listing->addWidget(m_sortis);
    listing->addWidget(m_tout);
    listing->addWidget(m_brises);
    top->addWidget(m_group);

    // The gap to list.
    auto* gapBox = new QVBoxLayout;
    m_ecartHisto = new SpinEdit(this);
    m_ecartHisto->setObjectName(QStringLiteral("RxSpinEditEcartHisto"));
    m_ecartHisto->setMaxLength(5);
    m_ecartHisto->SetKeyGuard(true);
    m_ecartHisto->SetSelectAllOnClick(true);
    m_ecartHisto->SetRange(0, 1);
    m_ecartHisto->SetValue(0);
    m_ecartHisto->setFixedWidth(70);
    SetHint(m_ecartHisto, T(HistoryTexts::HintEcartHisto));
    m_ecartHisto->installEventFilter(this);
    m_lister = new QPushButton(T(HistoryTexts::ButtonListerEcart), this);
    m_lister->setObjectName(QStringLiteral("BitBtnWithColor36"));
    SetHint(m_lister, T(HistoryTexts::HintListerEcart));
    m_lister->installEventFilter(this);
    gapBox->addWidget(m_ecartHisto);
    gapBox->addWidget(m_lister);
    top->addLayout(gapBox);

    auto* options = new QGridLayout;
    auto makeCheck = [this](const char* caption, const char* name, const char* hint) {
        auto* box = new QCheckBox(T(caption), this);
        box->setObjectName(QLatin1String(name));
        SetHint(box, T(hint));
        return box;
    };
    m_ep = makeCheck(HistoryTexts::CheckEP, "CheckBox8", HistoryTexts::HintEP);
    m_sp = makeCheck(HistoryTexts::CheckSP, "CheckBoxSP", HistoryTexts::HintSP);
    m_bp = makeCheck(HistoryTexts::CheckRP, "CheckBoxBP", HistoryTexts::HintRP);
    m_ns = makeCheck(HistoryTexts::CheckNS, "CheckBoxNS", HistoryTexts::HintNS);
    m_bp->setEnabled(false);
    m_ns->setEnabled(false);
    options->addWidget(m_ep, 0, 0);
    options->addWidget(m_sp, 0, 1);
    options->addWidget(m_bp, 1, 0);
    options->addWidget(m_ns, 1, 1);
    top->addLayout(options);

    auto* focus = new QHBoxLayout;
    focus->addWidget(new QLabel(T(HistoryTexts::LabelTFocus), this));
    m_tfocus = new SpinEdit(this);
    m_tfocus->setObjectName(QStringLiteral("RxSpinEditTFocus"));
    m_tfocus->setMaxLength(5);
    m_tfocus->SetKeyGuard(true);
    m_tfocus->SetSelectAllOnClick(true);
    m_tfocus->SetRange(0, 0);
    m_tfocus->setFixedWidth(90);
    SetHint(m_tfocus, T(HistoryTexts::HintTFocus));
    m_tfocus->installEventFilter(this);
    m_valider = new QPushButton(T(HistoryTexts::ButtonValider), this);
    m_valider->setObjectName(QStringLiteral("BitBtnWithColor37"));
    SetHint(m_valider, T(HistoryTexts::HintValider));
    m_valider->installEventFilter(this);
    m_tirage = new QPushButton(T(HistoryTexts::ButtonTirage), this);
    m_tirage->setObjectName(QStringLiteral("BitBtnWithColor40"));
    SetHint(m_tirage, T(HistoryTexts::HintTirage));
    focus->addWidget(m_tfocus);
    focus->addWidget(m_valider);
    focus->addSpacing(12);
    focus->addWidget(m_tirage);
    top->addLayout(focus);
    layout->addLayout(top);

    const HistoryStudy& study = m_session.Historique();
    m_model = new HistoryTableModel(study, this);
    m_proxy = new HistoryTableProxy(this);
    m_proxy->setSourceModel(m_model);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("AdvStringGrid3"));
    m_table->setModel(m_proxy);
    m_delegate = new HistoryCellDelegate(study, m_options, m_borders, this);
    m_table->setItemDelegate(m_delegate);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table->verticalHeader()->hide();
    m_table->setMouseTracking(true);
    // The window's edit menu ("Co&pier" of the cell right-clicked) opens on the table.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(0,128,128); gridline-color: rgb(0,90,90); }"));
    QHeaderView* header = m_table->horizontalHeader();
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

    m_table->setColumnHidden(23, true);

    connect(header, &QHeaderView::sectionClicked, this, &HistoriquesTab::HeaderClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                m_tfocus->SetValue(DrawAtRow(current.row()));
                SetEcartHistoFromDraw(DrawAtRow(current.row()) - 1);
            });
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == 0) m_table->selectRow(index.row());
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == 0) ListHistoryAll(0);
    });
    // A click on the view shown does nothing.
    connect(m_sortis, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Sortis) MajHistorique(true);
    });
    connect(m_brises, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Brises) EnterBrises();
    });
    connect(m_tout, &QRadioButton::clicked, this, [this] {
        if (m_session.Historique().Vue != HistoryListing::Tout) ListHistoryAll(0);
    });
    connect(m_ep, &QCheckBox::toggled, this, [this](bool on) {
        m_session.Historique().EcartPrecedent = on;
        ApplyColumns();
        OptionsChanged();
    });
    connect(m_bp, &QCheckBox::toggled, this, &HistoriquesTab::RPChanged);
    for (QCheckBox* box : {m_sp, m_ns}) connect(box, &QCheckBox::toggled, this, &HistoriquesTab::OptionsChanged);
    connect(m_lister, &QPushButton::clicked, this, [this] { ListEcartHistorique(true); });
    connect(m_tfocus, &SpinEdit::Changed, this, &HistoriquesTab::TFocusChanged);
    connect(m_valider, &QPushButton::clicked, this, &HistoriquesTab::BitBtnWithColor37Click);
    connect(m_tirage, &QPushButton::clicked, this, &HistoriquesTab::BitBtnWithColor40Click);
}

void HistoriquesTab::StudyRequested(const HistoryStudyRequest& request) {
    HistoryStudy& study = m_session.Historique();
    emit StatusText(T(HistoryTexts::EnTraitement));
    const std::optional<HistoryStudyView> view = RunHistoryStudy(study, m_session.Draws(), request);
    if (!view) {
        emit StatusText(QString());
        return;
    }

    // The look follows the screen's scale, known once the start-up has measured it.
    const double scale = m_session.Echelles().EchelleEcran;
    m_borders = HistoryBorders(scale);
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPixelSize(std::max(8, RoundHalfUp(11 * scale)));
    m_table->setFont(cellFont);
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setBold(true);
    headerFont.setPixelSize(std::max(8, RoundHalfUp(17 * scale)));
    m_table->horizontalHeader()->setFont(headerFont);
    m_table->verticalHeader()->setDefaultSectionSize(RoundHalfUp(21 * scale));

    m_table->setUpdatesEnabled(false);
    m_model->Reset();
    m_title->setText(view->RxLabel20);
    if (view->Label51) m_heading->setText(*view->Label51);
    if (view->RichEdit2) m_description->setText(*view->RichEdit2);

    // The listing "Sortis", latest output first, "EctP" hidden.
    {
        const QSignalBlocker b1(m_ep), b2(m_bp), b3(m_ns), b4(m_sortis), b5(m_tout), b6(m_brises);
        m_ep->setChecked(false);
        m_bp->setChecked(false);
        m_bp->setEnabled(false);
        m_ns->setChecked(false);
        m_ns->setEnabled(false);
        m_sortis->setChecked(true);
    }
    // "RP" unchecked quietly: the column shows the new study's relative gaps again.
    m_model->SetRelatifPrecedent(false);
    OptionsChanged();
    m_sortis->setText(view->RadioButton3);
    m_tout->setText(view->RadioButton4);
    m_brises->setText(view->RadioButton5);
    m_brises->setEnabled(view->RadioButton5Enabled);
    // The header of the "Sortis" view of gap 0, with the figures of the study.
    ApplyHeader(BuildHistoryHeader(study, HistoryListing::Sortis));
    // The study's own hints, until a view writes its header.
    for (QLabel* l : {m_captions[0], m_figures[0]}) SetHint(l, T(HistoryTexts::HintCurrentGap));
    for (QLabel* l : {m_captions[3], m_figures[3]}) SetHint(l, T(HistoryTexts::HintCurrentRun));
    for (QLabel* l : {m_captions[4], m_figures[4]}) SetHint(l, T(HistoryTexts::HintMaxRun));
    m_figures[0]->setText(view->Label41);
    m_figures[1]->setText(view->Label43);
    m_figures[2]->setText(view->Label45);
    m_figures[3]->setText(view->Label47);
    m_figures[4]->setText(view->Label49);
    m_ecartHisto->SetRange(0, std::max(0, view->EcartHistoMax));
    {
        const QSignalBlocker block(m_ecartHisto);
        m_ecartHisto->SetValue(0);
    }

    ApplyColumns();
    m_sortColumn = 0;
    m_sortOrder = Qt::DescendingOrder;
    m_proxy->sort(0, Qt::DescendingOrder);
    m_table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    m_proxy->SetHiddenRows({});
    ApplyListing();
    const int base = RoundHalfUp(21 * scale);
    for (int c = 0; c < HistoryColumnCount; ++c) m_table->setColumnWidth(c, base + 4);
    m_table->setColumnWidth(0, RoundHalfUp(51 * scale));
    // The date, and the columns whose header is wider than their figures, fit their texts whole.
    for (int c : {1, 22, 23, 24, 25, 26, 27, 28}) {
        m_table->resizeColumnToContents(c);
        m_table->setColumnWidth(c, std::max(m_table->columnWidth(c) + 4, base + 4));
    }
    // The 20 numbers share the width left, so that the table fills the tab.
    for (int c = 2; c <= 21; ++c) m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    if (m_proxy->rowCount() > 0) {
        m_table->setCurrentIndex(m_proxy->index(0, 0));
        m_table->selectRow(0);
        m_table->scrollToTop();
    }
    m_tfocus->SetRange(view->TFocusMin, view->TFocusMax);
    m_tfocus->SetValue(view->TFocusValue);
    m_table->setUpdatesEnabled(true);

    emit ListingChanged();
    emit GapStudyReady(GapStudyHandOver{view->RxLabel32, view->RichEdit3, view->GapStudy});
    emit StatusText(QString());
}

HistoryListing HistoriquesTab::Listing() const { return m_session.Historique().Vue; }

int HistoriquesTab::DrawAtRow(int row) const {
    return m_proxy->index(row, 0).data(HistoryTableModel::SortRole).toInt();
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
    m_sortColumn = 0;
    m_sortOrder = Qt::DescendingOrder;
    m_proxy->sort(0, Qt::DescendingOrder);
    m_table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    m_proxy->SetHiddenRows(std::move(hidden));
}

void HistoriquesTab::ShowViewButton(HistoryListing view) {
    QRadioButton* radio = view == HistoryListing::Sortis ? m_sortis : view == HistoryListing::Brises ? m_brises : m_tout;
    radio->setChecked(true);
}

void HistoriquesTab::ApplyHeader(const HistoryHeader& h) {
    if (h.GroupBox4) m_group->setTitle(*h.GroupBox4);
    SetHint(m_group, h.GroupBox4Hint);
    const QString* captions[5] = {&h.Label40, &h.Label42, &h.Label44, &h.Label46, &h.Label48};
    for (int i = 0; i < 5; ++i) m_captions[i]->setText(*captions[i]);
    for (QLabel* l : {m_captions[0], m_figures[0]}) {
        SetHint(l, h.CurrentGapHint);
        if (h.CurrentGapCursor) l->setCursor(ProgramCursors::Get(37));
        else l->unsetCursor();
    }
    for (QLabel* l : {m_captions[3], m_figures[3]}) SetHint(l, h.RunHint);
    for (QLabel* l : {m_captions[4], m_figures[4]}) SetHint(l, h.MaxRunHint);
    m_figures[0]->setText(h.Label41);
    m_figures[1]->setText(h.Label43);
    m_figures[2]->setText(h.Label45);
    if (h.Label47) m_figures[3]->setText(*h.Label47);
    m_figures[4]->setText(h.Label49);
}

void HistoriquesTab::ApplyCaptions(const HistoryListingCaptions& captions) {
    m_sortis->setText(captions.RadioButton3);
    m_brises->setText(captions.RadioButton5);
    m_brises->setEnabled(captions.RadioButton5Enabled);
}

// "RP" only means something in the "Brisés" view; leaving it gives column 25 back.
void HistoriquesTab::SwitchOffRP() {
    if (m_bp->isChecked()) m_bp->setChecked(false);
    m_bp->setEnabled(false);
}

void HistoriquesTab::RPChanged() {
    m_table->setUpdatesEnabled(false);
    m_model->SetRelatifPrecedent(m_bp->isChecked());
    OptionsChanged();
    m_table->setUpdatesEnabled(true);
}

void HistoriquesTab::EnterBrises() {
    m_bp->setEnabled(true);
    MajHistoriqueBrises(true);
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
        m_tfocus->SetValue(DrawAtRow(0));
    }
    if (header) ApplyHeader(*header);
    m_table->setUpdatesEnabled(true);
    SetEcartHistoFromDraw(CurrentDraw() - 1);
    if (header && header->UpDownHistoMax) emit ListingChanged();
}

void HistoriquesTab::MajHistorique(bool keep) { ShowView(HistoryListing::Sortis, keep); }

void HistoriquesTab::MajHistoriqueBrises(bool keep) { ShowView(HistoryListing::Brises, keep); }

void HistoriquesTab::FilterHistoriqueByEcart() { ApplyCaptions(::FilterHistoriqueByEcart(m_session.Historique())); }

void HistoriquesTab::ListEcartHistorique(bool keep) {
    if (m_session.Historique().DrawCount() == 0) return;
    SwitchOffRP();
    m_session.Historique().EcartHisto = m_ecartHisto->Value();
    FilterHistoriqueByEcart();
    MajHistorique(keep);
}

void HistoriquesTab::SetEcartHistoFromDraw(int row) {
    const QSignalBlocker block(m_ecartHisto);
    m_ecartHisto->SetValue(m_session.Historique().HistoEcart.ValueOr(row, 0));
}

void HistoriquesTab::ShowBoardDraw(int draw) {
    if (draw < 1) return;
    m_tfocus->SetValue(draw);
    BitBtnWithColor37Click();
}

void HistoriquesTab::Label41DblClick() {
    const std::optional<int> gap = CurrentGapToList(m_session.Historique());
    if (!gap) return;
    m_ecartHisto->SetValue(*gap);
    ListEcartHistorique(false);
}

void HistoriquesTab::Label43DblClick() {
    if (const std::optional<int> draw = MaxGapJumpTarget(m_session.Historique())) ShowBoardDraw(*draw);
}

void HistoriquesTab::Label49DblClick() {
    const HistoryJump jump = MaxRunJumpTarget(m_session.Historique());
    if (!jump.Message.isEmpty()) {
        m_services.Dialogs->ShowInfoDialog(jump.Message, T(AppTexts::MessageTitle), QString());
        return;
    }
    ShowBoardDraw(jump.Draw);
}

void HistoriquesTab::ApplyColumns() {
    // Exactly one of "EctP" and "Ecart" shows.
    m_table->setColumnHidden(23, !m_ep->isChecked());
    m_table->setColumnHidden(24, m_ep->isChecked());
}

void HistoriquesTab::OptionsChanged() {
    m_options.EP = m_ep->isChecked();
    m_options.SP = m_sp->isChecked();
    m_options.RP = m_bp->isChecked();
    m_options.NSEnabled = m_ns->isEnabled();
    m_options.NSChecked = m_ns->isChecked();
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
    m_table->setCurrentIndex(m_proxy->index(target, 0));
    m_table->selectRow(target);
    m_table->scrollTo(m_proxy->index(target, 0));
}

// A header click sorts by its column; the current row stays current at its new place.
void HistoriquesTab::HeaderClicked(int column) {
    const QModelIndex current = m_proxy->mapToSource(m_table->currentIndex());
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    m_table->setUpdatesEnabled(false);
    m_proxy->sort(column, m_sortOrder);
    m_table->horizontalHeader()->setSortIndicator(column, m_sortOrder);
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

void HistoriquesTab::ListHistoryAll(int draw) {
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
    m_tfocus->SetValue(d);
    m_table->setUpdatesEnabled(true);
    SetEcartHistoFromDraw(CurrentDraw() - 1);
}

void HistoriquesTab::TableKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterScroll();
    } else if (key == Qt::Key_Asterisk && (modifiers & Qt::KeypadModifier)) {
        BitBtnWithColor40Click();
    } else if (key == Qt::Key_Z) {
        if (m_table->currentIndex().isValid()) ListHistoryAll(0);
    } else if (key == Qt::Key_L) {
        ListEcartHistorique(true);
    } else if (key == Qt::Key_B) {
        if (m_brises->isEnabled() && !m_brises->isChecked()) EnterBrises();
    }
}

// A draw typed replaces the text: above the maximum it becomes the maximum at once, below the
// minimum only once it has as many digits as the minimum.
void HistoriquesTab::TFocusChanged() {
    const QString text = m_tfocus->text();
    if (text.isEmpty()) return;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return;
    const int min = m_tfocus->Minimum();
    if (text.size() >= QString::number(min).size() && n < min) m_tfocus->SetValue(min);
}

void HistoriquesTab::BitBtnWithColor37Click() {
    if (m_session.Historique().DrawCount() == 0) return;
    const int d = m_tfocus->Value();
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
    ListHistoryAll(d);
}

void HistoriquesTab::BitBtnWithColor40Click() {
    const BoardMode mode = m_session.Board().Mode();
    if (mode == BoardMode::Gains || mode == BoardMode::SaisieGrilles) {
        m_services.Dialogs->ShowInfoDialog(T(HistoryTexts::NotNormalMode), T(AppTexts::MessageTitle), QString());
        return;
    }
    const HistoryStudy& study = m_session.Historique();
    if (study.DrawCount() == 0) return;
    const int number = study.EtudeItem > 0 && study.EtudeFlag == 0 ? study.EtudeItem : 0;
    emit TirageRequested(m_tfocus->Value(), number);
}

int HistoriquesTab::ShownPosition(int column) const {
    if (column < 23) return column;
    if (column <= 24) return 23;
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
    if (index.isValid() && index.column() == 0) m_table->viewport()->setCursor(ProgramCursors::Get(37));
    else m_table->viewport()->unsetCursor();
    if (!m_table->hasFocus() && m_table->isEnabled()) m_table->setFocus();
}

bool HistoriquesTab::eventFilter(QObject* watched, QEvent* event) {
    // Controls built before the table already send their events.
    if (!m_table) return QWidget::eventFilter(watched, event);
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        TableKey(key->key(), key->modifiers());
        // Enter belongs to the scroll above; the other keys go on to the table.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    } else if (watched == m_table->viewport()) {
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
    } else if (watched == m_tfocus && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) BitBtnWithColor37Click();
    } else if (watched == m_valider && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Z) BitBtnWithColor37Click();
    } else if (watched == m_ecartHisto && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) ListEcartHistorique(true);
    } else if (watched == m_lister && event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_L) ListEcartHistorique(true);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_captions[0] || watched == m_figures[0]) Label41DblClick();
        else if (watched == m_captions[1] || watched == m_figures[1]) Label43DblClick();
        else if (watched == m_captions[4] || watched == m_figures[4]) Label49DblClick();
    }
    return QWidget::eventFilter(watched, event);
}
