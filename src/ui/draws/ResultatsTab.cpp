#include "draws/ResultatsTab.h"
#include "draws/ResultatsTabNames.h"
#include "widgets/PlacedExtent.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "app/Settings.h"
#include "draws/BoardHints.h"
#include "draws/BoardWidgets.h"
#include "draws/DrawDates.h"
#include "draws/DrawTexts.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "session/Session.h"
#include "widgets/TUpDown.h"
#include "widgets/ButtonGlyphs.h"
#include "widgets/ShadowLabel.h"
#include "widgets/KeyFilters.h"
#include "widgets/FitTextLabel.h"
#include "widgets/Fonts.h"
#include "widgets/Colors.h"
#include "widgets/FocusRectangle.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"
#include <QTimeZone>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {
QString LabelStyle(uint32_t font) {
    return QStringLiteral("QLabel { color: %1; background: #1c2a5a; border-radius: 4px; padding: 0 4px; }")
        .arg(FromBgr(font).name());
}

// "Communs": white while up, fuchsia while down, on the board's dark blue so that both read.
QString CommunsStyle(bool down) {
    return QStringLiteral("QToolButton { color: %1; background: #1c2a5a; border: 1px solid #7f8fbf; border-radius: 3px; }"
                          "QToolButton:checked { background: #0c1634; }")
        .arg(FromBgr(down ? BoardColors::Fuchsia : BoardColors::White).name());
}
}  // namespace

namespace {
const NoBoardSources kNoSources;

// In grid entry every number can be ticked, as in the open free choice.
ButtonLook LookOf(const BoardState& board, int n) {
    if (board.ModeNormal || board.ChoixLibreOuvert) return NumberButtonLook(board, n);
    BoardState entry = board;
    entry.ChoixLibreOuvert = true;
    return NumberButtonLook(entry, n);
}
}

ResultatsTab::ResultatsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_services(services),
      m_historySource(&kNoSources),
      m_gridSource(&kNoSources),
      m_selectionSource(&kNoSources) {
    setObjectName(QLatin1String(ResultatsTabNames::Page));
    Build();
    connect(&m_session, &Session::BoardModeChanged, this, &ResultatsTab::BoardModeChanged);
}

ResultatsTab::~ResultatsTab() = default;

QSize ResultatsTab::minimumSizeHint() const { return PlacedExtent(this); }

void ResultatsTab::SetSources(const HistorySelectionSource& history, const CombinationGridSource& grid,
                              const SelectionTextSource& selection) {
    m_historySource = &history;
    m_gridSource = &grid;
    m_selectionSource = &selection;
}

bool ResultatsTab::Ready() const { return m_session.Draws().NbTirages() > 0; }
static QString PickerHint() { return QStringLiteral("Sélection de tirages par date"); }

double ResultatsTab::Echelle() const { return m_session.Echelles().EchelleEcran; }

void ResultatsTab::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::ControlesDesTirages, [this] { SetDrawCount(m_session.Draws().NbTirages()); });
    seq.Bind(Phase::SelecteurDeDate, [this] { SetLatestDate(m_session.Draws().HeureLoterie.Local.date()); });
    seq.Bind(Phase::VisibiliteDuTableau, [this] { InitialVisibility(); });
    seq.Bind(Phase::BoutonsDesNumeros, [this] { DisableNumberButtons(); });
    seq.Bind(Phase::DispositionDuTableau, [this] { ApplyStoredLayout(m_session.Parametres().ReadDisposition() != 0); });
}

void ResultatsTab::BindFirstShow(StartupSequence& seq) {
    seq.Bind(Phase::PremierOuSecondTirage, [this] { SelectDrawOfDayOfLatest(); });
    seq.Bind(Phase::DernierTirage, [this] { ShowLatestDraw(); });
    seq.Bind(Phase::CouleursDesLibelles, [this] { ColourDrawLabels(); });
    seq.Bind(Phase::EtatDeLaBase, [this] {
        const LotteryTime now = LotteryLocalTime(m_services.Horloge->NowUtc(), 1);
        ShowDrawStatus(UpdateDrawStatus(m_session.Draws().DrawTable, now, QTimeZone::systemTimeZone()));
    });
    seq.Bind(Phase::MinuterieDuMode, [this] { m_blinkTimer->start(); });
    seq.Bind(Phase::LibelleDuMode, [this] { ShowModeLabel(); });
}

// The board's own controls that make way while the gains consultation is on.
void ResultatsTab::BoardModeChanged(BoardMode mode) {
    const bool wasGains = m_mode == BoardMode::Gains;
    const bool wasEntry = m_mode == BoardMode::SaisieGrilles;
    m_mode = mode;
    if (mode == BoardMode::SaisieGrilles && !wasEntry) EnterGrilleEntry();
    if (mode != BoardMode::SaisieGrilles && wasEntry) LeaveGrilleEntry();
    if ((mode == BoardMode::Gains) == wasGains) return;
    for (QWidget* w : {static_cast<QWidget*>(m_nbTirages), static_cast<QWidget*>(m_reInit),
                       static_cast<QWidget*>(m_exit)})
        w->setVisible(mode != BoardMode::Gains);
}

// Grid entry puts the draw shown aside: its boxes, selectors and labels, and the buttons of the
// normal mode. The free choice was already released by the grids' panel.
void ResultatsTab::EnterGrilleEntry() {
    BoardState& b = m_session.Board();
    const FrozenPanel f1(m_numbersPanel, true);
    if (b.CommunsEnfonce) {
        m_communs->setChecked(false);
        CommunsButtonClick(BoardPainting::AsIs);
        b.CommunsMemorise = true;
    }
    ClearNumberHints();
    m_hiddenForEntry.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_drawnPanel, m_communs, m_editTirGlob, m_drawNumberUpDown, m_drawOfDayCombo, m_labelTirageNum,
             m_labelTirageAn, m_picker, m_tsel, m_tcom, m_labelJoker, m_labelMulti, m_jokerEdit, m_multiplierList,
             m_nbTirages, m_exit, m_reInit}) {
        if (w->isHidden()) continue;
        m_hiddenForEntry.push_back(w);
        w->hide();
    }
    m_deSelectPlace = m_deSelect->geometry();
    m_deSelect->setEnabled(true);
    m_deSelect->show();
    EnableDrawnNumbers();
}

void ResultatsTab::LeaveGrilleEntry() {
    BoardState& b = m_session.Board();
    const FrozenPanel f1(m_numbersPanel, true);
    m_deSelect->hide();
    m_deSelect->setEnabled(true);
    if (m_deSelectPlace.isValid()) m_deSelect->setGeometry(m_deSelectPlace);
    m_deSelectNeighbour = nullptr;
    ShowGrillesVides(false);
    // The counters come back with the draw view and the free choice, when they apply.
    for (QWidget* w : m_hiddenForEntry)
        if (w != m_tsel && w != m_tcom) w->show();
    m_hiddenForEntry.clear();
    EnableDrawnNumbers();
    if (b.CommunsMemorise) {
        m_communs->setChecked(true);
        CommunsButtonClick(BoardPainting::AsIs);
        b.CommunsMemorise = false;
    }
}

QRect ResultatsTab::DrawStatusPlace() const { return m_nbTirages->geometry(); }
QRect ResultatsTab::ExitPlace() const { return m_exit->geometry(); }

void ResultatsTab::PlaceDeSelectBefore(QWidget* neighbour) {
    m_deSelectNeighbour = neighbour;
    MoveDeSelectBesideNeighbour();
}

void ResultatsTab::MoveDeSelectBesideNeighbour() {
    if (!m_deSelectNeighbour) return;
    const QRect neighbour = m_deSelectNeighbour->geometry();
    const int gap = std::max(2, neighbour.height() / 4);
    m_deSelect->move(neighbour.left() - gap - m_deSelect->width(),
                     neighbour.top() + (neighbour.height() - m_deSelect->height()) / 2);
}

void ResultatsTab::SetDeSelectState(bool shown, bool enabled) {
    m_deSelect->setVisible(shown);
    m_deSelect->setEnabled(enabled);
}

void ResultatsTab::ShowGrillesVides(bool shown) {
    m_labelGrillesVides->setVisible(shown);
    SetModeLabelShown(m_labelGrillesVides, true);
    if (!shown) return;
    m_blink.Start();
    m_blinkTimer->start();
}

void ResultatsTab::LendDatePicker(const QDate& maximum, const QString& hint, const QRect& field) {
    if (!m_pickerLent) {
        m_pickerLent = PickerState{m_picker->maximumDate(), m_picker->geometry(), m_picker->isHidden(),
                                   m_picker->isEnabled()};
        disconnect(m_pickerChange);
    }
    m_picker->setMaximumDate(maximum);
    SetHint(m_picker, hint);
    m_picker->move(field.left() + (field.width() - m_picker->width()) / 2, field.bottom() - m_picker->height() + 1);
    m_picker->setEnabled(true);
    m_picker->show();
    m_picker->raise();
}

QDate ResultatsTab::PickedDate() const { return m_picker->date(); }

void ResultatsTab::GiveBackDatePicker() {
    if (!m_pickerLent) return;
    const PickerState before = *m_pickerLent;
    m_pickerLent.reset();
    {
        const QSignalBlocker block(m_picker);
        m_picker->setMaximumDate(before.Maximum);
    }
    SetHint(m_picker, PickerHint());
    m_picker->setGeometry(before.Place);
    m_picker->setEnabled(before.Enabled);
    m_picker->setHidden(before.Hidden);
    m_pickerChange = connect(m_picker, &QDateEdit::dateChanged, this, [this] { DateTimePickerChange(BoardPainting::Freeze); });
}

std::unique_ptr<BoardFreeze> ResultatsTab::Freeze() {
    return std::make_unique<BoardFreeze>(m_numbersPanel, true, m_drawnPanel, true);
}

void ResultatsTab::ShowDate(const QDate& date) {
    {
        const QSignalBlocker block(m_picker);
        m_picker->setDate(date);
    }
    DateTimePickerChange(BoardPainting::AsIs);
}

QDate ResultatsTab::LatestDate() const { return m_picker->maximumDate(); }

void ResultatsTab::PressNumbers(const NumberMask& numbers) {
    numbers.ForEach([this](int i) { NumberButtonClick(i + 1, true); });
}

void ResultatsTab::SetNumbersEnabled(bool enabled) { m_numbersPanel->setEnabled(enabled); }

void ResultatsTab::ShowMatchedCount(const QString& text) { m_tsel->setText(text); }

void ResultatsTab::ToggleFreeChoiceNumber(int number) {
    if (number < 1 || number > 70) return;
    if (!m_session.Board().ChoixLibreOuvert) ReInitClick(FreeChoiceCopy::None);
    {
        const BoardFreeze frozen(m_numbersPanel, true, m_drawnPanel, true);
        NumberButtonClick(number, !m_session.Board().Enfonces.Has(number));
    }
    ReInitClick(FreeChoiceCopy::None);
}

void ResultatsTab::ShowDrawWithNumber(int draw, int number) {
    NumberMask numbers;
    numbers.Set(number);
    ShowDrawWithNumbers(draw, numbers);
}

void ResultatsTab::ShowDrawWithNumbers(int draw, const NumberMask& numbers) {
    if (m_session.Board().ChoixLibreOuvert)
        SyncCLSelection();
    else
        ReInitClick(FreeChoiceCopy::None);
    {
        const BoardFreeze frozen(m_numbersPanel, true, m_drawnPanel, true);
        DeSelectClick(BoardPainting::AsIs);
        numbers.ForEach([this](int i) { NumberButtonClick(i + 1, true); });
    }
    ReInitClick(FreeChoiceCopy::ToSelections);
    SetEditTirGlob(QString::number(draw));
    EditTirGlobChange(BoardPainting::AsIs);
}

void ResultatsTab::ShowDraw(int draw) { m_editTirGlob->setText(QString::number(draw)); }

void ResultatsTab::ShowDrawOutsideFreeChoice(int draw) {
    if (m_session.Board().ChoixLibreOuvert) ReInitClick(FreeChoiceCopy::None);
    SetEditTirGlob(QString::number(draw));
    EditTirGlobChange(BoardPainting::AsIs);
}

void ResultatsTab::SetCounterHints(const QString& nselHint, const QString& tselHint) {
    SetHint(m_nsel, nselHint);
    SetHint(m_tsel, tselHint);
}

void ResultatsTab::Build() {
    // Design units of the 800 x 577 window; the start-up scales them to the screen.
    m_numbersPanel = new QWidget(this);
    m_numbersPanel->setObjectName(QLatin1String(ResultatsTabNames::NumbersPanel));
    m_numbersPanel->setGeometry(8, 8, 292, 412);
    m_numbersPanel->setAutoFillBackground(true);
    for (int n = 1; n <= 70; ++n) {
        auto* b = new BoardButton(m_numbersPanel);
        b->setObjectName(ResultatsTabNames::NumberButton(n));
        b->setText(QString::number(n));
        b->setCheckable(true);
        b->SetHandCursor(true);
        b->setFont(BoldFont(11));
        const QPoint at = NumberButtonPosition(n, false, 1.0);
        b->setGeometry(at.x(), at.y(), 34, 34);
        connect(b, &QToolButton::clicked, this, [this, n](bool down) { NumberButtonClick(n, down); });
        m_buttons[static_cast<size_t>(n - 1)] = b;
    }

    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QLatin1String(ResultatsTabNames::Picker));
    m_picker->setGeometry(316, 8, 208, 24);
    m_picker->setLocale(QLocale(QLocale::French, QLocale::France));
    m_picker->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    m_picker->setCalendarPopup(true);
    m_picker->setMinimumDate(*IntToDate(BoardRules::PremiereDateSelectionnable));
    SetHint(m_picker, PickerHint());
    m_pickerChange = connect(m_picker, &QDateEdit::dateChanged, this, [this] { DateTimePickerChange(BoardPainting::Freeze); });

    m_editTirGlob = new QLineEdit(this);
    m_editTirGlob->setObjectName(QLatin1String(ResultatsTabNames::EditTirGlob));
    m_services.MenuEdition->Attach(m_editTirGlob);
    m_editTirGlob->setGeometry(530, 8, 42, 24);
    m_editTirGlob->setMaxLength(BoardRules::LongueurNumeroTirage);
    m_editTirGlob->setAlignment(Qt::AlignCenter);
    SetHint(m_editTirGlob, QStringLiteral("Sélection de tirages par numéro"));
    m_editTirGlob->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_editTirGlob);
    connect(m_editTirGlob, &QLineEdit::textChanged, this, [this] { EditTirGlobChange(BoardPainting::Freeze); });
    m_drawNumberUpDown = new TUpDown(m_editTirGlob, this);
    m_drawNumberUpDown->setObjectName(QLatin1String(ResultatsTabNames::DrawNumberUpDown));
    m_drawNumberUpDown->setGeometry(572, 8, 17, 24);
    m_drawNumberUpDown->SetRange(1, 100);
    m_drawNumberUpDown->SetPosition(100);

    m_drawOfDayCombo = new QComboBox(this);
    m_drawOfDayCombo->setObjectName(QLatin1String(ResultatsTabNames::DrawOfDayCombo));
    m_drawOfDayCombo->setGeometry(594, 8, 84, 24);
    m_drawOfDayCombo->addItems({QStringLiteral("Premier"), QStringLiteral("Second")});
    SetHint(m_drawOfDayCombo, QStringLiteral("Sélection du 1er ou 2ème Tirage"));
    connect(m_drawOfDayCombo, &QComboBox::currentIndexChanged, this, [this] { DrawOfDayChange(); });

    m_communs = new FocusFramedToolButton(this);
    m_communs->setObjectName(QLatin1String(ResultatsTabNames::Communs));
    m_communs->setText(QStringLiteral("Communs"));
    m_communs->setCheckable(true);
    m_communs->setGeometry(686, 8, 90, 24);
    m_communs->setFont(BoldFont(9));
    m_communs->setStyleSheet(CommunsStyle(false));
    SetHint(m_communs, QStringLiteral("Numéros communs par rapport au tirage précédent"));
    connect(m_communs, &QToolButton::clicked, this, [this] { CommunsButtonClick(BoardPainting::Freeze); });

    m_labelTirageNum = new ShadowLabel(this);
    m_labelTirageNum->setObjectName(QLatin1String(ResultatsTabNames::LabelTirageNum));
    m_labelTirageNum->setGeometry(316, 40, 64, 22);
    m_labelTirageAn = new ShadowLabel(this);
    m_labelTirageAn->setObjectName(QLatin1String(ResultatsTabNames::LabelTirageAn));
    m_labelTirageAn->setGeometry(384, 40, 80, 22);
    m_labelDate = new ShadowLabel(this);
    m_labelDate->setObjectName(QLatin1String(ResultatsTabNames::LabelDate));
    m_labelDate->setGeometry(468, 40, 118, 22);
    SetHint(m_labelDate, QStringLiteral("Tirages à saisir jusqu'à la date du jour"));
    for (ShadowLabel* l : {m_labelTirageNum, m_labelTirageAn, m_labelDate}) {
        l->SetShadowColor(Qt::black);
        l->installEventFilter(this);
        l->setFont(BoldFont(10));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(LabelStyle(BoardColors::DrawDayLabels));
    }

    m_nbTirages = new QLabel(this);
    m_nbTirages->setObjectName(QLatin1String(ResultatsTabNames::NbTirages));
    m_nbTirages->setGeometry(686, 38, 90, 26);
    m_nbTirages->setAlignment(Qt::AlignCenter);
    m_nbTirages->setStyleSheet(LabelStyle(BoardColors::NbTirages));

    // The design's heavy face is wider here: its captions shrink rather than lose a letter.
    auto* joker = new FitTextLabel(this);
    joker->setText(QStringLiteral("JOKER+"));
    joker->setObjectName(QLatin1String(ResultatsTabNames::LabelJoker));
    joker->setGeometry(316, 70, 53, 22);
    joker->setFont(BoldFont(9));
    m_labelJoker = joker;
    m_jokerEdit = new QLineEdit(this);
    m_jokerEdit->setObjectName(QLatin1String(ResultatsTabNames::JokerEdit));
    // A display, whatever its class: the menu of a masked field.
    m_services.MenuEdition->Attach(m_jokerEdit, FieldKind::MaskEdit);
    m_jokerEdit->setGeometry(370, 70, 122, 22);
    m_jokerEdit->setReadOnly(true);
    m_jokerEdit->setAlignment(Qt::AlignCenter);
    m_jokerEdit->setFont(BoldFont(10));
    SetHint(m_jokerEdit, QStringLiteral("Numéro Joker+"));

    auto* multiplicateur = new FitTextLabel(this);
    multiplicateur->setText(QStringLiteral("Multiplicateur"));
    multiplicateur->setObjectName(QLatin1String(ResultatsTabNames::LabelMulti));
    multiplicateur->setGeometry(496, 70, 94, 22);
    multiplicateur->setFont(BoldFont(9));
    m_labelMulti = multiplicateur;
    m_multiplierList = new QListWidget(this);
    m_multiplierList->setObjectName(QLatin1String(ResultatsTabNames::MultiplierList));
    ProgramCursors::Attach(m_multiplierList, CursorIndex::Hand);
    m_multiplierList->setGeometry(592, 68, 184, 26);
    m_multiplierList->setFlow(QListView::LeftToRight);
    m_multiplierList->setWrapping(false);
    m_multiplierList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_multiplierList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_multiplierList->setSelectionMode(QAbstractItemView::NoSelection);
    m_multiplierList->setFocusPolicy(Qt::NoFocus);
    SetHint(m_multiplierList, QStringLiteral("Multiplicateur"));
    // Disabled so that the user cannot change it, but the multiplier must stay readable.
    QPalette readable = m_multiplierList->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    readable.setColor(QPalette::Disabled, QPalette::Base, readable.color(QPalette::Active, QPalette::Base));
    m_multiplierList->setPalette(readable);
    m_multiForm = MultiplierForm::Quatre;  // anything but the form's, so that the first fill happens
    DrawRecord none{};
    none.Date = 20000101;
    ShowMultiplier(none);

    m_drawnPanel = new QWidget(this);
    m_drawnPanel->setObjectName(QLatin1String(ResultatsTabNames::DrawnPanel));
    m_drawnPanel->setGeometry(316, 102, 412, 92);
    for (int p = 1; p <= 20; ++p) {
        auto* box = new BoardButton(m_drawnPanel);
        box->setObjectName(ResultatsTabNames::Box(p));
        box->setFont(BoldFont(11));
        box->setGeometry(9 + 40 * ((p - 1) % 10), 9 + 40 * ((p - 1) / 10), 34, 34);
        m_boxes[static_cast<size_t>(p - 1)] = box;
    }

    m_nsel = new ShadowLabel(QStringLiteral("0"), this);
    m_nsel->setObjectName(QLatin1String(ResultatsTabNames::Nsel));
    m_nsel->setGeometry(640, 202, 40, 26);
    SetHint(m_nsel, QStringLiteral("|Total des numéros du choix libre"));
    m_nsel->setStyleSheet(LabelStyle(BoardColors::CouleurTirage));
    m_tsel = new ShadowLabel(QStringLiteral("0"), this);
    m_tsel->setObjectName(QLatin1String(ResultatsTabNames::Tsel));
    m_tsel->setGeometry(686, 202, 40, 26);
    SetHint(m_tsel, QStringLiteral("|Numéros sortis parmi votre choix libre"));
    m_tsel->setStyleSheet(LabelStyle(BoardColors::Tsel));
    m_tcom = new ShadowLabel(QStringLiteral("0"), this);
    m_tcom->setObjectName(QLatin1String(ResultatsTabNames::Tcom));
    m_tcom->setGeometry(732, 202, 40, 26);
    SetHint(m_tcom, QStringLiteral("|Total des numéros communs"));
    m_tcom->setStyleSheet(LabelStyle(BoardColors::Fuchsia));
    for (ShadowLabel* l : {m_nsel, m_tsel, m_tcom}) {
        l->SetShadowColor(Qt::black);
        l->setFont(BoldFont(12));
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
        l->hide();
    }

    m_labelMode = new ShadowLabel(QStringLiteral("Mode Mise à jour"), this);
    m_labelMode->setObjectName(QLatin1String(ResultatsTabNames::LabelMode));
    m_labelMode->setGeometry(316, 238, 300, 32);
    m_labelMode->setFont(BoldFont(16));
    m_labelGrillesVides = new ShadowLabel(QStringLiteral("Plus de Grilles en mémoire..."), this);
    m_labelGrillesVides->setObjectName(QLatin1String(ResultatsTabNames::LabelGrillesVides));
    m_labelGrillesVides->setGeometry(316, 272, 300, 24);
    m_labelGrillesVides->setFont(BoldFont(11));
    m_labelGrillesVides->hide();
    SetModeLabelShown(m_labelMode, true);
    SetModeLabelShown(m_labelGrillesVides, true);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QLatin1String(ResultatsTabNames::BlinkTimer));
    m_blinkTimer->setInterval(BoardRules::IntervalleClignotementMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &ResultatsTab::BlinkTimerTick);

    m_reInit = new QPushButton(QStringLiteral("&Choix libre"), this);
    m_reInit->setObjectName(QLatin1String(ResultatsTabNames::ReInit));
    m_reInit->setGeometry(316, 304, 120, 28);
    SetHint(m_reInit, QStringLiteral("Sélection libre de numéros à vérifier"));
    connect(m_reInit, &QPushButton::clicked, this, [this] { ReInitClick(FreeChoiceCopy::ToSelections); });

    m_deSelect = new QPushButton(QStringLiteral("Désélectionner les &boutons"), this);
    m_deSelect->setObjectName(QLatin1String(ResultatsTabNames::DeSelect));
    m_deSelect->setGeometry(316 + (412 - 170) / 2, 202, 170, 26);
    connect(m_deSelect, &QPushButton::clicked, this, [this] { DeSelectClick(BoardPainting::Freeze); });

    auto tool = [this](QPushButton*& b, const char* name, const QString& caption, const QString& hint, QRect at,
                       void (ResultatsTab::*handler)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        SetHint(b, hint);
        connect(b, &QPushButton::clicked, this, handler);
        m_freeChoiceTools.push_back(b);
    };
    tool(m_histoCL, ResultatsTabNames::HistoCL, QStringLiteral("His"),
         QStringLiteral("Copier la sélection de l'historique vers Choix Libre"), {316, 340, 40, 24},
         &ResultatsTab::HistoCLClick);
    tool(m_grilleCL, ResultatsTabNames::GrilleCL, QStringLiteral("Grl"),
         QStringLiteral("Sélection Grille Combinaisons vers Choix Libre|Copier la sélection de la Grille de l'onglet "
                        "Combinaisons vers Choix Libre"),
         {360, 340, 40, 24}, &ResultatsTab::GrilleCLClick);
    tool(m_selCL, ResultatsTabNames::SelCL, QStringLiteral("Sel"),
         QStringLiteral("Sélection active de l'onglet Sélections vers Choix Libre|Copier la sélection active de l'onglet "
                        "Sélections vers Choix Libre"),
         {404, 340, 40, 24}, &ResultatsTab::SelCLClick);
    tool(m_clGrille, ResultatsTabNames::ClGrille, QStringLiteral("Grl"),
         QStringLiteral("Sélection Choix Libre vers Grille Combinaisons|Copier le Choix Libre vers la sélection de la "
                        "Grille de l'onglet Combinaisons"),
         {456, 340, 40, 24}, &ResultatsTab::CLGrilleClick);
    tool(m_clSel, ResultatsTabNames::ClSel, QStringLiteral("Sel"),
         QStringLiteral("Copie du Choix Libre vers l'onglet Sélections"), {500, 340, 40, 24}, &ResultatsTab::CLSelClick);
    tool(m_aleatoireCL, ResultatsTabNames::AleatoireCL, QStringLiteral("Aléatoire"),
         QStringLiteral("Générer aléatoirement votre choix libre"), {552, 340, 80, 24}, &ResultatsTab::AleatoireCLClick);
    m_editCL = new QLineEdit(QStringLiteral("10"), this);
    m_editCL->setObjectName(QLatin1String(ResultatsTabNames::EditCL));
    m_services.MenuEdition->Attach(m_editCL);
    m_editCL->setGeometry(638, 340, 34, 24);
    m_editCL->setMaxLength(BoardRules::LongueurNumeroTirage);
    m_editCL->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_editCL);
    connect(m_editCL, &QLineEdit::textChanged, this, &ResultatsTab::EditCLChange);
    m_upDownCL = new TUpDown(m_editCL, this);
    m_upDownCL->setObjectName(QLatin1String(ResultatsTabNames::UpDownCL));
    m_upDownCL->setGeometry(672, 340, 17, 24);
    m_upDownCL->SetRange(1, DrawRules::NumberCount);
    m_upDownCL->SetPosition(10);
    m_labelNCL = new QLabel(QStringLiteral("Numéro(s)"), this);
    m_labelNCL->setObjectName(QLatin1String(ResultatsTabNames::LabelNCL));
    m_labelNCL->setGeometry(694, 340, 80, 24);
    m_freeChoiceTools.insert(m_freeChoiceTools.end(), {m_editCL, m_upDownCL, m_labelNCL, m_deSelect});
    for (QWidget* w : m_freeChoiceTools) w->hide();

    m_disposition = new QCheckBox(QStringLiteral("&Disposition"), this);
    m_disposition->setObjectName(QLatin1String(ResultatsTabNames::Disposition));
    m_disposition->setGeometry(316, 404, 120, 22);
    SetHint(m_disposition, QStringLiteral("Changer la disposition des numéros sur la grille|Changer la disposition des "
                                          "numéros (nouvelle et ancienne grille)"));
    // clicked, not toggled: setting the state from code must not write the settings.
    connect(m_disposition, &QCheckBox::clicked, this, [this] { CheckBoxDispositionClick(DispositionSave::Save); });

    m_exit = new QPushButton(QStringLiteral("&Quitter"), this);
    m_exit->setObjectName(QLatin1String(ResultatsTabNames::Exit));
    m_exit->setGeometry(700, 493, 80, 25);
    connect(m_exit, &QPushButton::clicked, this, &ResultatsTab::ExitClick);

    for (int n = 1; n <= 70; ++n) RestyleNumber(n);
    for (int p = 1; p <= 20; ++p) RestyleBox(p);
}

// ---- start-up and first show

void ResultatsTab::SetDrawCount(int count) {
    m_drawNumberUpDown->SetRange(1, std::max(1, count));
    m_drawNumberUpDown->SetPosition(count);
}

void ResultatsTab::SetLatestDate(const QDate& date) {
    const QSignalBlocker block(m_picker);
    m_picker->setMaximumDate(date);
    m_picker->setDate(date);
}

void ResultatsTab::InitialVisibility() {
    FitScaledLabels();
    m_labelDate->hide();
    m_deSelect->hide();
    for (QLabel* l : {m_nsel, m_tsel, m_tcom}) l->hide();
    m_jokerEdit->setReadOnly(true);
    m_jokerEdit->clear();
    m_multiplierList->setEnabled(false);
}

// Laid out again for its frame, the board takes the sizes of the new factors: its labels, the draw
// status, and the new layout of the numbers when it is the one in force.
void ResultatsTab::ApplyScale() {
    FitScaledLabels();
    // Laid out from the design, "Désélectionner les boutons" stands at its normal place at the new
    // factors; grid entry puts it beside its neighbour again.
    if (m_mode == BoardMode::SaisieGrilles) {
        m_deSelectPlace = m_deSelect->geometry();
        MoveDeSelectBesideNeighbour();
    }
    if (m_nbTiragesSizeClass > 0) ScaleDrawStatusFont();
    if (m_disposition->isChecked())
        for (int n = 1; n <= 70; ++n) Button(n)->move(NumberButtonPosition(n, true, Echelle()));
}

void ResultatsTab::FitScaledLabels() {
    // The scaled font may be wider than the button was drawn for: it grows about its centre.
    const int needed = m_deSelect->fontMetrics().horizontalAdvance(m_deSelect->text().remove(u'&')) +
                       2 * m_deSelect->fontMetrics().averageCharWidth() + 8;
    if (needed > m_deSelect->width()) {
        const QRect r = m_deSelect->geometry();
        m_deSelect->setGeometry(r.center().x() - needed / 2, r.y(), needed, r.height());
    }
    for (ShadowLabel* l : {m_labelTirageNum, m_labelTirageAn, m_labelDate, m_nsel, m_tsel, m_tcom, m_labelMode,
                           m_labelGrillesVides})
        l->SetShadowScale(Echelle());
}

void ResultatsTab::DisableNumberButtons() {
    for (int n = 1; n <= 70; ++n) RestyleNumber(n);
}

void ResultatsTab::ApplyStoredLayout(bool nouvelle) {
    if (!nouvelle) return;
    m_disposition->setChecked(true);
    CheckBoxDispositionClick(DispositionSave::Keep);
}

void ResultatsTab::SelectDrawOfDayOfLatest() {
    if (!Ready()) return;
    const DrawTable& t = m_session.Draws().DrawTable;
    SetDrawOfDay(IsSecondDraw(t.Row(t.Count() - 1)) ? DrawOfDay::Second : DrawOfDay::Premier);
}

void ResultatsTab::ShowLatestDraw() {
    if (!Ready()) return;
    const DrawTable& t = m_session.Draws().DrawTable;
    if (const auto date = IntToDate(t.Row(t.Count() - 1).Date)) {
        const QSignalBlocker block(m_picker);
        m_picker->setDate(*date);
    }
    DateTimePickerChange(BoardPainting::Freeze);
}

void ResultatsTab::ColourDrawLabels() {
    m_nsel->setStyleSheet(LabelStyle(m_session.ThemeActif().CouleurTirage()));
    m_tsel->setStyleSheet(LabelStyle(BoardColors::Tsel));
    for (QLabel* l : {m_labelTirageNum, m_labelTirageAn, m_labelDate}) l->setStyleSheet(LabelStyle(BoardColors::DrawDayLabels));
}

void ResultatsTab::ShowDrawStatus(const DrawStatus& status) {
    m_nbTirages->setText(status.Caption);
    m_nbTiragesSizeClass = status.CaptionSizeClass;
    ScaleDrawStatusFont();
    SetHint(m_nbTirages, status.Hint);
}

// The draw status's font: its size class at the factors in force.
void ResultatsTab::ScaleDrawStatusFont() {
    const double factor = m_session.Echelles().EchelleEcran * m_session.Echelles().EchelleFonte;
    QFont f = m_nbTirages->font();
    f.setPointSize(std::max(1, ScaleFontSize(m_nbTiragesSizeClass, factor)));
    m_nbTirages->setFont(f);
}

// ---- the draw view

void ResultatsTab::DateTimePickerChange(BoardPainting painting) {
    if (!Ready()) return;
    BoardState& b = m_session.Board();
    const bool freeze = painting == BoardPainting::Freeze;
    const FrozenPanel f1(m_numbersPanel, freeze);
    const FrozenPanel f2(m_drawnPanel, freeze && m_drawnPanel->isVisible());
    const DrawOfDay choice = m_drawOfDayCombo->currentIndex() == 1 ? DrawOfDay::Second : DrawOfDay::Premier;
    const DateRow d = RowFromDate(m_session.Draws().DrawTable, m_session.Draws().NbTirages(), DateToInt(m_picker->date()), choice);
    if (d.Row < 0) {
        b.TiragePrecedent = d.Previous;
        ShowEmptyBoard();
        b.TirageAbsent = true;
        AfterShow(-1, DrawShowCause::NewDraw);
        return;
    }
    if (d.ComboTo) SetDrawOfDay(*d.ComboTo);
    b.TirageAbsent = false;
    SetEditTirGlob(QString::number(d.Row + 1));
    ShowRow(d.Row);
    AfterShow(d.Row, DrawShowCause::NewDraw);
}

void ResultatsTab::EditTirGlobChange(BoardPainting painting, DrawShowCause cause) {
    if (!Ready()) return;
    const DrawTable& t = m_session.Draws().DrawTable;
    const int count = m_session.Draws().NbTirages();
    const auto r = RowFromDrawNumber(m_editTirGlob->text(), count, FirstSelectableRow(t, count));
    if (!r) return;
    const bool freeze = painting == BoardPainting::Freeze;
    const FrozenPanel f1(m_numbersPanel, freeze);
    const FrozenPanel f2(m_drawnPanel, freeze && m_drawnPanel->isVisible());
    if (r->FieldText) SetEditTirGlob(*r->FieldText);
    m_drawNumberUpDown->SetPosition(r->Row + 1);
    // A draw is on the board again, whichever way it was reached.
    m_session.Board().TirageAbsent = false;
    ShowRow(r->Row);
    if (const auto date = IntToDate(t.Row(r->Row).Date)) {
        const QSignalBlocker block(m_picker);
        m_picker->setDate(*date);
    }
    AfterShow(r->Row, cause);
}

void ResultatsTab::EditTirGlobEnter() {
    if (!Ready() || !m_session.Board().TirageAbsent) return;
    SetEditTirGlob(QString::number(m_session.Board().TiragePrecedent + 1));
    m_session.Board().TirageAbsent = false;
    EditTirGlobChange(BoardPainting::Freeze);
}

void ResultatsTab::DrawOfDayChange() {
    if (!Ready()) return;
    const DrawOfDay choice = m_drawOfDayCombo->currentIndex() == 1 ? DrawOfDay::Second : DrawOfDay::Premier;
    const DrawChoiceChange c = ::DrawOfDayChange(m_session.Draws().DrawTable, m_session.Draws().NbTirages(),
                                                 m_editTirGlob->text(), choice, m_picker->date(),
                                                 m_session.Board().TiragePrecedent);
    m_session.Board().TiragePrecedent = c.TiragePrecedent;
    if (c.ComboTo) SetDrawOfDay(*c.ComboTo);
    // The field's own handler shows the draw.
    if (c.DrawNumberText) m_editTirGlob->setText(*c.DrawNumberText);
}

void ResultatsTab::ShowRow(int row) {
    BoardState& b = m_session.Board();
    const DrawRecord& draw = m_session.Draws().DrawTable.Row(row);
    const DrawDayLabelTexts labels = DrawDayLabels(draw);
    m_labelTirageNum->setText(labels.DayOfYear);
    m_labelTirageAn->setText(labels.Year);
    SetDrawOfDay(IsSecondDraw(draw) ? DrawOfDay::Second : DrawOfDay::Premier);
    m_jokerEdit->setText(JokerText(draw.Joker));
    ShowMultiplier(draw);

    const std::span<const int32_t> shown =
        b.AffichageInitial ? std::span<const int32_t>() : std::span<const int32_t>(b.NumerosAffiches, 20);
    const std::vector<NumberTransition> changes = MergeDrawNumbers(shown, std::span<const int32_t>(draw.Numeros, 20));
    std::copy(draw.Numeros, draw.Numeros + 20, b.NumerosAffiches);
    b.AffichageInitial = false;
    b.LigneAffichee = row;
    b.Communs = b.CommunsEnfonce ? CommonNumbers(m_session.Draws().DrawTable, row) : NumberMask{};
    for (const NumberTransition& c : changes) RestyleNumber(c.Number);
    for (int p = 1; p <= 20; ++p) RestyleBox(p);
    ShowCounters();
    ApplyHints();
}

void ResultatsTab::ShowEmptyBoard() {
    BoardState& b = m_session.Board();
    const FrozenPanel f1(m_numbersPanel, true);
    if (!b.AffichageInitial) {
        b.AffichageInitial = true;
        b.LigneAffichee = -1;
        b.Communs = {};
        for (int32_t n : b.NumerosAffiches) RestyleNumber(n);
        for (int p = 1; p <= 20; ++p) RestyleBox(p);
    }
    ClearNumberHints();
    SetEditTirGlob(QString());
    m_labelTirageNum->clear();
    m_labelTirageAn->clear();
    m_jokerEdit->clear();
    if (m_nsel->text() == QStringLiteral("0")) m_nsel->hide();
    for (QLabel* l : {m_tsel, m_tcom}) {
        l->setText(QStringLiteral("0"));
        l->hide();
    }
}

void ResultatsTab::AfterShow(int row, DrawShowCause cause) {
    emit DrawShown(row, cause);
    ApplyHover();
}

void ResultatsTab::ShowCounters() {
    const BoardState& b = m_session.Board();
    const BoardCounters c = CountBoard(b);
    m_tsel->setText(QString::number(c.Tsel));
    m_tcom->setText(QString::number(c.Tcom));
    if (!m_nsel->isHidden() && !b.ChoixLibreOuvert) m_tsel->show();
    if (b.CommunsEnfonce && !b.TirageAbsent) m_tcom->show();
}

void ResultatsTab::ShowMultiplier(const DrawRecord& draw) {
    const MultiplierForm form = MultiplierFormFor(draw.Date);
    if (form != m_multiForm || m_multiplierList->count() == 0) {
        m_multiForm = form;
        m_multiplierList->clear();
        const QStringList items = MultiplierItems(form);
        for (const QString& text : items) {
            auto* item = new QListWidgetItem(text, m_multiplierList);
            item->setFlags(Qt::ItemIsEnabled);  // shown, never changed by the user
            item->setCheckState(Qt::Unchecked);
        }
        // One column per item plus one, as the list was designed.
        const int columns = static_cast<int>(form);
        m_multiplierList->setGridSize(QSize(std::max(1, m_multiplierList->width() / columns + 4),
                                            std::max(1, m_multiplierList->height() - 4)));
        m_multiplierList->setProperty("colonnes", columns);
    }
    const int checked = MultiplierItemIndex(form, draw.Multiplicateur);
    for (int i = 0; i < m_multiplierList->count(); ++i)
        m_multiplierList->item(i)->setCheckState(i == checked ? Qt::Checked : Qt::Unchecked);
    m_multiplierList->setCurrentRow(checked);
}

void ResultatsTab::RestyleNumber(int n) {
    if (n < 1 || n > 70) return;
    Button(n)->ApplyLook(LookOf(m_session.Board(), n));
    const QSignalBlocker block(Button(n));
    Button(n)->setChecked(m_session.Board().Enfonces.Has(n));
}

void ResultatsTab::RestyleBox(int p) {
    const BoardState& b = m_session.Board();
    const int n = BoxNumber(b, p);
    Box(p)->setText(n > 0 ? QString::number(n) : QString());
    Box(p)->ApplyLook(DrawBoxLook(b, n));
}

int ResultatsTab::BoxOf(int n) const {
    const BoardState& b = m_session.Board();
    if (b.AffichageInitial) return 0;
    for (int j = 0; j < 20; ++j)
        if (b.NumerosAffiches[j] == n) return j + 1;
    return 0;
}

void ResultatsTab::ApplyHints() {
    const BoardState& b = m_session.Board();
    if (b.ChoixLibreOuvert) return;
    const BoardHintTexts h = BuildNumberHints(m_session.Draws().SortiesBase, b);
    for (int n = 1; n <= 70; ++n) SetHint(Button(n), h.Buttons[static_cast<size_t>(n - 1)]);
    for (int p = 1; p <= 20; ++p) SetHint(Box(p), h.Boxes[static_cast<size_t>(p - 1)]);
}

void ResultatsTab::ClearNumberHints() {
    for (BoardButton* b : m_buttons) SetHint(b, QString());
    for (BoardButton* b : m_boxes) SetHint(b, QString());
}

void ResultatsTab::ApplyHover() {
    const BoardState& b = m_session.Board();
    for (int n = 1; n <= 70; ++n) Button(n)->setVisible(NumberVisibleOnHover(b, m_hover, n));
    for (int p = 1; p <= 20; ++p) Box(p)->setVisible(BoxVisibleOnHover(b, m_hover, p));
}

void ResultatsTab::SetEditTirGlob(const QString& text) {
    const QSignalBlocker block(m_editTirGlob);
    m_editTirGlob->setText(text);
}

void ResultatsTab::SetDrawOfDay(DrawOfDay choice) {
    const QSignalBlocker block(m_drawOfDayCombo);
    m_drawOfDayCombo->setCurrentIndex(choice == DrawOfDay::Second ? 1 : 0);
}

void ResultatsTab::CommunsButtonClick(BoardPainting painting) {
    BoardState& b = m_session.Board();
    const bool freeze = painting == BoardPainting::Freeze;
    const FrozenPanel f1(m_numbersPanel, freeze);
    const FrozenPanel f2(m_drawnPanel, freeze);
    b.CommunsEnfonce = m_communs->isChecked();
    QFont f = m_communs->font();
    m_communs->setStyleSheet(CommunsStyle(b.CommunsEnfonce));
    m_communs->setFont(f);
    if (b.TirageAbsent) return;
    m_tcom->setVisible(b.CommunsEnfonce);
    EditTirGlobChange(BoardPainting::AsIs, DrawShowCause::Communs);
}

// ---- number buttons and the free choice

void ResultatsTab::NumberButtonClick(int n, bool down) {
    BoardState& b = m_session.Board();
    if (PressNumber(b, n, down) == PressResult::Refused) {
        RestyleNumber(n);
        Message(QStringLiteral("Pas plus de 10 numéros pour une combinaison..."), QString());
        return;
    }
    RestyleNumber(n);
    if (const int p = BoxOf(n)) RestyleBox(p);
    if (b.ModeNormal) emit FreeChoicePressed(b.NbNumerosCoches > 0);
    const BoardCounters c = CountBoard(b);
    m_nsel->setText(QString::number(c.Nsel));
    m_nsel->setVisible(c.Nsel > 0);
    // No draw is shown while grids are entered.
    if (b.ModeNormal && !b.ChoixLibreOuvert && !b.TirageAbsent && !b.AffichageInitial) {
        m_tsel->setText(QString::number(c.Tsel));
        m_tsel->setVisible(c.Nsel > 0);
    }
    // The tag of the hint follows the press (free choice closed, outside the grid modes).
    if (b.ModeNormal && !b.ModeGains && !b.ChoixLibreOuvert) ApplyHints();
    emit NumbersChanged();
}

void ResultatsTab::PressProgrammatically(int n) {
    if (m_session.Board().Enfonces.Has(n)) return;
    NumberButtonClick(n, true);
}

void ResultatsTab::DeSelectClick(BoardPainting painting) {
    const bool freeze = painting == BoardPainting::Freeze;
    const FrozenPanel f1(m_numbersPanel, freeze);
    const FrozenPanel f2(m_drawnPanel, freeze && m_drawnPanel->isVisible());
    for (int n = 1; n <= 70; ++n)
        if (m_session.Board().Enfonces.Has(n)) NumberButtonClick(n, false);
}

void ResultatsTab::SaveSelection() {
    BoardState& b = m_session.Board();
    std::fill(std::begin(b.NumerosEnfonces), std::end(b.NumerosEnfonces), false);
    for (int n = 1; n <= 70; ++n) {
        if (!b.Enfonces.Has(n)) continue;
        b.NumerosEnfonces[n] = true;
        NumberButtonClick(n, false);
    }
}

void ResultatsTab::RestoreSelection() {
    for (int n = 1; n <= 70; ++n)
        if (m_session.Board().NumerosEnfonces[n]) PressProgrammatically(n);
}

void ResultatsTab::EnableDrawnNumbers() {
    const FrozenPanel f1(m_numbersPanel, true);
    for (int n = 1; n <= 70; ++n) RestyleNumber(n);
}

void ResultatsTab::ReInitClick(FreeChoiceCopy copy) {
    BoardState& b = m_session.Board();
    const FrozenPanel f1(m_numbersPanel, true);
    const FrozenPanel f2(m_drawnPanel, true);
    if (!b.ChoixLibreOuvert) {
        if (b.CommunsEnfonce) {
            m_communs->setChecked(false);
            CommunsButtonClick(BoardPainting::AsIs);
            b.CommunsMemorise = true;
        }
        m_communs->hide();
        m_tsel->hide();
        m_nbTirages->hide();
        ClearNumberHints();
        b.ChoixLibreOuvert = true;
        EnableDrawnNumbers();
        for (QWidget* w : {static_cast<QWidget*>(m_editTirGlob), static_cast<QWidget*>(m_picker),
                           static_cast<QWidget*>(m_drawOfDayCombo), static_cast<QWidget*>(m_drawNumberUpDown)})
            w->setEnabled(false);
        for (QWidget* w : m_freeChoiceTools) w->show();
        m_reInit->setText(QStringLiteral("&Valider"));
        m_reInit->setIcon(ReInitGlyph());
        SetHint(m_reInit, QStringLiteral("Validation de la sélection libre"));
        m_session.BoardModeMaybeChanged();
        return;
    }
    if (copy == FreeChoiceCopy::ToSelections) SyncCLSelection();
    b.ChoixLibreOuvert = false;
    EnableDrawnNumbers();
    m_communs->show();
    m_nbTirages->show();
    for (QWidget* w : {static_cast<QWidget*>(m_editTirGlob), static_cast<QWidget*>(m_picker),
                       static_cast<QWidget*>(m_drawOfDayCombo), static_cast<QWidget*>(m_drawNumberUpDown)})
        w->setEnabled(true);
    for (QWidget* w : m_freeChoiceTools) w->hide();
    m_reInit->setText(QStringLiteral("&Choix libre"));
    m_reInit->setIcon(QIcon());
    SetHint(m_reInit, QStringLiteral("Sélection libre de numéros à vérifier"));
    m_session.BoardModeMaybeChanged();
    if (b.CommunsMemorise) {
        m_communs->setChecked(true);
        CommunsButtonClick(BoardPainting::AsIs);
        b.CommunsMemorise = false;
    }
    DateTimePickerChange(BoardPainting::AsIs);
}

void ResultatsTab::SyncCLSelection() {
    const int count = m_nsel->isHidden() ? 0 : m_session.Board().Enfonces.Size();
    if (SelectionLineProblem(count)) return;
    emit CopyToSelections(SelectionLine(m_session.Board().Enfonces), false);
}

void ResultatsTab::AleatoireCLClick() {
    const FrozenPanel f1(m_numbersPanel, true);
    DeSelectClick(BoardPainting::AsIs);
    for (int n : RandomNumbers(CorrectCount(m_editCL->text()), *m_services.Hasard)) PressProgrammatically(n);
}

void ResultatsTab::HistoCLClick() {
    const std::optional<HistorySelection> study = m_historySource->CurrentHistorySelection();
    if (!study) return;
    const HistorySelection& h = *study;
    if (h.Multiplicateur) {
        Message(QStringLiteral("L'historique actuel s'applique au Multiplicateur, pas de copie..."), QString());
        return;
    }
    const FrozenPanel f1(m_numbersPanel, true);
    DeSelectClick(BoardPainting::AsIs);
    if (h.Item >= 1) {
        PressProgrammatically(h.Item);
    } else {
        for (int n : h.Numeros) PressProgrammatically(n);
    }
}

void ResultatsTab::GrilleCLClick() {
    const NumberMask grid = m_gridSource->SelectionAbsolue();
    if (grid.Size() == 0) {
        Message(QStringLiteral("La grille de l'onglet Combinaisons est vide..."),
                QStringLiteral("Modifiez la sélection pour qu'elle contienne au moins 1 numéro."));
        return;
    }
    const FrozenPanel f1(m_numbersPanel, true);
    DeSelectClick(BoardPainting::AsIs);
    grid.ForEach([this](int i) { PressProgrammatically(i + 1); });
}

void ResultatsTab::SelCLClick() {
    const std::optional<QString> text = m_selectionSource->SelectionText();
    if (!text) return;
    const std::vector<int> numbers = ParseSelectionText(*text);
    const FrozenPanel f1(m_numbersPanel, true);
    DeSelectClick(BoardPainting::AsIs);
    for (int n : numbers) PressProgrammatically(n);
}

void ResultatsTab::CLGrilleClick() {
    if (m_session.Board().NbNumerosCoches == 0) {
        const InfoMessage empty = *SelectionLineProblem(0);  // the same words as for Sélections
        Message(empty.Instruction, empty.Content);
        return;
    }
    emit CopyToCombinaisons(m_session.Board().Enfonces);
}

void ResultatsTab::CLSelClick() {
    const int count = m_nsel->isHidden() ? 0 : m_session.Board().Enfonces.Size();
    if (const auto problem = SelectionLineProblem(count)) {
        Message(problem->Instruction, problem->Content);
        return;
    }
    emit CopyToSelections(SelectionLine(m_session.Board().Enfonces), true);
}

void ResultatsTab::ResetCLClick() {
    if (!m_session.Board().ChoixLibreOuvert) ReInitClick(FreeChoiceCopy::None);
    DeSelectClick(BoardPainting::AsIs);
    ReInitClick(FreeChoiceCopy::ToSelections);
}

void ResultatsTab::EditCLChange() {
    const QString corrected = QString::number(CorrectCount(m_editCL->text()));
    m_upDownCL->SetPosition(corrected.toInt());
    // An empty field is left for the next digit; anything else is brought into 1..70.
    if (m_editCL->text().isEmpty() || m_editCL->text() == corrected) return;
    const QSignalBlocker block(m_editCL);
    m_editCL->setText(corrected);
}

// ---- layout and mode label

void ResultatsTab::CheckBoxDispositionClick(DispositionSave save) {
    const bool nouvelle = m_disposition->isChecked();
    {
        const FrozenPanel f1(m_numbersPanel, true);
        for (int n = 1; n <= 70; ++n) Button(n)->move(NumberButtonPosition(n, nouvelle, Echelle()));
    }
    m_numbersPanel->update();
    if (save != DispositionSave::Save) return;
    const QString path = m_session.Dossiers().SettingsFile();
    QString error;
    if (!Settings::WriteDisposition(path, nouvelle, &error))
        Message(QString::fromUtf8(DrawTexts::DispositionNotSaved).arg(path), error);
}

void ResultatsTab::ShowModeLabel() {
    m_labelMode->setText(ModeLabelText(m_session.Board()));
    m_blink.Start();
    m_blinkTimer->start();
}

void ResultatsTab::SetModeLabelShown(QWidget* label, bool shown) {
    // Hidden by taking the window's own colour, so that the layout does not move.
    QPalette p = label->palette();
    const Theme& theme = m_session.ThemeActif();
    p.setColor(QPalette::WindowText, shown ? FromBgr(theme.LabelFont()) : palette().color(QPalette::Window));
    label->setPalette(p);
    static_cast<ShadowLabel*>(label)->SetShadowColor(shown ? FromBgr(theme.LabelShadow())
                                                           : palette().color(QPalette::Window));
    (label == m_labelMode ? m_modeShown : m_grillesVidesShown) = shown;
}

void ResultatsTab::BlinkTimerTick() {
    const bool grillesVides = !m_labelGrillesVides->isHidden();
    QWidget* label = grillesVides ? static_cast<QWidget*>(m_labelGrillesVides) : m_labelMode;
    const bool labelShown = grillesVides ? m_grillesVidesShown : m_modeShown;
    const ModeLabelBlink::Step s = m_blink.Tick(grillesVides, labelShown, m_modeShown);
    if (s.RestoreMode) SetModeLabelShown(m_labelMode, true);
    SetModeLabelShown(label, s.Visible);
    if (s.Stop) m_blinkTimer->stop();
}

void ResultatsTab::Message(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, QString::fromUtf8(AppTexts::MessageTitle), content);
}

bool ResultatsTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editTirGlob || watched == m_editCL) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            DigitsOnlyKeyPress(edit, static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::FocusIn && watched == m_editTirGlob) {
            EditTirGlobEnter();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            edit->selectAll();
        }
        return false;
    }
    if (watched == m_labelTirageNum || watched == m_labelTirageAn || watched == m_labelDate) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            static_cast<ShadowLabel*>(watched)->SetShadowSize(event->type() == QEvent::Enter ? 2 : 1);
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_nsel || watched == m_tsel || watched == m_tcom) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            static_cast<ShadowLabel*>(watched)->SetShadowSize(event->type() == QEvent::Enter ? 2 : 1);
        if (event->type() == QEvent::Enter) {
            m_hover = watched == m_nsel ? CounterHover::Nsel : watched == m_tsel ? CounterHover::Tsel : CounterHover::Tcom;
            const FrozenPanel f1(m_numbersPanel, true);
            ApplyHover();
        } else if (event->type() == QEvent::Leave) {
            m_hover = CounterHover::None;
            ApplyHover();
        }
    }
    return QWidget::eventFilter(watched, event);
}
