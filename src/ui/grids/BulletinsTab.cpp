/*
 * Runs the slips tab. Six pictures show the grids at positions 0 to 5 of the slip chosen in the
 * number edit, and check lists show that slip's days, midday and evening draws, and two jokers.
 * Tool buttons apply days or a stake to every slip, copy jokers, multipliers or draws from the
 * shown slip, change the mark size, edit and save the printer offsets, and print. The slip state
 * lives in the session's Bulletins(), and the grids come from Shown(). RefreshBulletins redraws
 * everything under m_guard so that check changes made by code are not written back as user
 * choices, and TakeSettings runs each time the session applies its settings.
 */
#include "grids/BulletinsTab.h"
#include "grids/BulletinsTabNames.h"
#include "widgets/PlacedExtent.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/StartupSequence.h"
#include "grids/BulletinTexts.h"
#include "session/Session.h"
#include "widgets/CheckList.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"
#include "widgets/TUpDown.h"
#include "widgets/KeyFilters.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// Converts a UTF-8 text constant to a QString; no translation lookup happens here.
QString Tr(const char* text) { return QString::fromUtf8(text); }

// Builds a named check list with the hand cursor and one item per text, in the given order. The
// handlers read items by row, so row 0 is always the first text.
CheckList* NewCheckList(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
    auto* list = new CheckList(parent);
    list->setObjectName(QLatin1String(name));
    ProgramCursors::Attach(list, CursorIndex::Hand);
    QStringList texts;
    for (const char* text : items) texts << Tr(text);
    list->AddItems(texts);
    return list;
}

void SetChecked(QListWidgetItem* item, bool on) { item->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
bool Checked(const QListWidgetItem* item) { return item->checkState() == Qt::Checked; }

// Places a label at a fixed geometry in design units. The parent owns it, and the pointer is
// returned only so the caller can style it further.
QLabel* Label(QWidget* parent, const QString& text, const QRect& at) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    return l;
}

}  // namespace

// The tab places its children by fixed geometry instead of a layout, so its minimum size hint is
// the extent that PlacedExtent computes from them.
QSize BulletinsTab::minimumSizeHint() const { return PlacedExtent(this); }

BulletinsTab::BulletinsTab(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services),
      m_dialogChoice(*services.Dialogs, Tr(BulletinTexts::ImpressionImpossible),
                     [this](const QString& text) { m_services.BarreEtat->ShowTextNow(text); }) {
    setObjectName(QLatin1String(BulletinsTabNames::Page));
    // Build creates every control before the SettingsApplied connection, so TakeSettings always
    // finds the offset spins and the stakes combo in place.
    Build();
    connect(&m_session, &Session::SettingsApplied, this, &BulletinsTab::TakeSettings);
}

// ---- Building (design units of the 800 x 577 window)

void BulletinsTab::Build() {
    // A picture with no stakes drawn: every image starts blank until TakeSettings supplies the
    // stake table and RefreshBulletins redraws.
    const QImage blank = BlankSlipPicture({});
    for (int k = 0; k < 6; ++k) {
        auto* image = new QLabel(this);
        image->setObjectName(QLatin1String(BulletinsTabNames::Images[k]));
        // Six columns 129 units apart: image k starts at x = 8 + 129k, so image 5 runs from 653 to
        // 776 with its width of 123.
        image->setGeometry(8 + k * 129, 6, 123, 232);
        image->setScaledContents(true);
        image->setFrameShape(QFrame::Box);
        // A mouse release on any of the six images reaches eventFilter, which answers it with
        // ImageClick's information dialog.
        image->installEventFilter(this);
        m_slipImages[std::size_t(k)] = blank;
        image->setPixmap(QPixmap::fromImage(blank));
        m_images[std::size_t(k)] = image;

        auto* box = new QCheckBox(Tr(BulletinTexts::Multiplicateur), this);
        box->setObjectName(QLatin1String(BulletinsTabNames::MultiplicateurBoxes[k]));
        box->setGeometry(14 + k * 129, 242, 115, 20);
        ProgramCursors::Attach(box, CursorIndex::Hand);
        // Connected to clicked, not toggled, so only a user's click calls
        // MultiplicateurClickCheck; the setChecked calls in RefreshBulletins do not emit clicked.
        connect(box, &QCheckBox::clicked, this, [this, k] { MultiplicateurClickCheck(k); });
        m_multiplicateurBoxes[std::size_t(k)] = box;
    }
    BuildOptions();
    BuildTools();
}

void BulletinsTab::BuildOptions() {
    Label(this, Tr(BulletinTexts::LabelBulletin), QRect(8, 272, 52, 22));
    // Starts at slip 1, although Slip() clamps whatever the text holds.
    m_slipNumberEdit = new QLineEdit(QStringLiteral("1"), this);
    m_slipNumberEdit->setObjectName(QLatin1String(BulletinsTabNames::SlipNumberEdit));
    m_services.MenuEdition->Attach(m_slipNumberEdit);
    m_slipNumberEdit->setGeometry(60, 272, 44, 22);
    m_slipNumberEdit->setMaxLength(4);
    // Zero to four digits: an empty text is accepted while typing, and Slip() reads a failed parse
    // as slip 1.
    m_slipNumberEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_slipNumberEdit));
    SetHint(m_slipNumberEdit, Tr(BulletinTexts::SlipNumberHint));
    m_services.GardeSuppr->Attach(m_slipNumberEdit);
    m_slipNumberUpDown = new TUpDown(m_slipNumberEdit, this);
    m_slipNumberUpDown->setObjectName(QLatin1String(BulletinsTabNames::SlipNumberUpDown));
    m_slipNumberUpDown->setGeometry(104, 272, 17, 22);
    // A single slip until SlipCountsChanged gives the real count.
    m_slipNumberUpDown->SetRange(1, 1);
    // textChanged fires on each keystroke, so every edit re-clamps the number and redraws the slip
    // at once.
    connect(m_slipNumberEdit, &QLineEdit::textChanged, this, &BulletinsTab::SlipNumberChanged);

    Label(this, Tr(BulletinTexts::Jours), QRect(8, 300, 70, 18));
    // Row i stands for the days value i + 1 in JoursClickCheck and ShowOptions, so the eighth
    // item, labelled 14, is stored as 8.
    m_jours = NewCheckList(this, BulletinsTabNames::Jours, {"1", "2", "3", "4", "5", "6", "7", "14"});
    m_jours->setGeometry(8, 318, 70, 164);
    connect(m_jours, &QListWidget::itemChanged, this, &BulletinsTab::JoursClickCheck);

    Label(this, Tr(BulletinTexts::Tirages), QRect(90, 300, 80, 18));
    m_midi = NewCheckList(this, BulletinsTabNames::Midi, {BulletinTexts::Midi});
    m_midi->setGeometry(90, 318, 80, 24);
    connect(m_midi, &QListWidget::itemChanged, this, &BulletinsTab::MidiClickCheck);
    Label(this, Tr(BulletinTexts::EtOu), QRect(112, 344, 58, 18));
    m_soir = NewCheckList(this, BulletinsTabNames::Soir, {BulletinTexts::Soir});
    m_soir->setGeometry(90, 364, 80, 24);
    connect(m_soir, &QListWidget::itemChanged, this, &BulletinsTab::SoirClickCheck);

    for (int j = 0; j < 2; ++j) {
        const int x = 182 + j * 92;
        Label(this, Tr(j == 0 ? BulletinTexts::Joker1 : BulletinTexts::Joker2), QRect(x, 300, 86, 18));
        CheckList* list = NewCheckList(this, BulletinsTabNames::Joker[j],
                                       {BulletinTexts::JokerUn, BulletinTexts::JokerDeux, BulletinTexts::PlusOuMoins});
        list->setGeometry(x, 318, 86, 70);
        // The lambda passes which = j + 1, so JokerClickCheck sees 1 or 2. itemChanged also fires
        // on checks set by code, and the handler's m_guard test drops those.
        connect(list, &QListWidget::itemChanged, this, [this, j](QListWidgetItem* item) { JokerClickCheck(j + 1, item); });
        m_joker[std::size_t(j)] = list;
    }
}

void BulletinsTab::BuildTools() {
    Label(this, Tr(BulletinTexts::TousLesAbonnements), QRect(372, 270, 180, 18));
    m_allJoursCombo = new QComboBox(this);
    m_allJoursCombo->setObjectName(QLatin1String(BulletinsTabNames::AllJoursCombo));
    m_allJoursCombo->setGeometry(372, 288, 110, 22);
    // Row i of this combo is applied as days value i + 1 by ApplyJoursToAllClick.
    for (const char* item : BulletinTexts::Abonnements) m_allJoursCombo->addItem(Tr(item));
    SetHint(m_allJoursCombo, Tr(BulletinTexts::AllJoursHint));
    m_applyJoursButton = new QPushButton(Tr(BulletinTexts::Appliquer), this);
    m_applyJoursButton->setObjectName(QLatin1String(BulletinsTabNames::ApplyJoursButton));
    m_applyJoursButton->setGeometry(486, 288, 72, 22);
    SetHint(m_applyJoursButton, Tr(BulletinTexts::Appliquer));
    connect(m_applyJoursButton, &QPushButton::clicked, this, &BulletinsTab::ApplyJoursToAllClick);

    Label(this, Tr(BulletinTexts::ToutesLesMises), QRect(372, 316, 180, 18));
    m_allStakesCombo = new QComboBox(this);
    m_allStakesCombo->setObjectName(QLatin1String(BulletinsTabNames::AllStakesCombo));
    m_allStakesCombo->setGeometry(372, 334, 110, 22);
    SetHint(m_allStakesCombo, Tr(BulletinTexts::AllStakesHint));
    m_applyStakeButton = new QPushButton(Tr(BulletinTexts::Appliquer), this);
    m_applyStakeButton->setObjectName(QLatin1String(BulletinsTabNames::ApplyStakeButton));
    m_applyStakeButton->setGeometry(486, 334, 72, 22);
    SetHint(m_applyStakeButton, Tr(BulletinTexts::Appliquer));
    connect(m_applyStakeButton, &QPushButton::clicked, this, &BulletinsTab::ApplyStakeToAllClick);

    // A table of the three copy buttons. button is a reference to the member pointer, so the
    // assignment in the loop stores each new button into its member.
    struct Tool {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        void (BulletinsTab::*click)();
    } tools[] = {{m_copyJokersButton, BulletinsTabNames::CopyJokersButton, BulletinTexts::ButtonJoker,
                  BulletinTexts::CopyJokersHint, &BulletinsTab::CopyJokersClick},
                 {m_copyMultiplicateursButton, BulletinsTabNames::CopyMultiplicateursButton,
                  BulletinTexts::ButtonMultiplicateurs, BulletinTexts::CopyMultiplicateursHint,
                  &BulletinsTab::CopyMultiplicateursClick},
                 {m_copyTiragesButton, BulletinsTabNames::CopyTiragesButton, BulletinTexts::ButtonTirages,
                  BulletinTexts::CopyTiragesHint, &BulletinsTab::CopyTiragesClick}};
    // Buttons 30 units wide and 34 apart, at x = 372, 406 and 440.
    int x = 372;
    for (Tool& t : tools) {
        t.button = new QPushButton(Tr(t.caption), this);
        t.button->setObjectName(QLatin1String(t.name));
        t.button->setGeometry(x, 372, 30, 26);
        SetHint(t.button, Tr(t.hint));
        connect(t.button, &QPushButton::clicked, this, t.click);
        x += 34;
    }
    auto* tous = Label(this, Tr(BulletinTexts::TousLabel), QRect(372, 402, 202, 68));
    tous->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Four long lines: a smaller font than the window's, scaled with the tab.
    QFont small = tous->font();
    small.setPointSizeF(8);
    tous->setFont(small);

    auto* sizes = new QGroupBox(Tr(BulletinTexts::TailleDesMarques), this);
    sizes->setGeometry(578, 266, 212, 48);
    for (int s = 1; s <= 4; ++s) {
        auto* b = new QRadioButton(QString::number(s), sizes);
        b->setObjectName(QLatin1String(BulletinsTabNames::MarkSizeButtons[s - 1]));
        b->setGeometry(12 + (s - 1) * 50, 20, 44, 22);
        b->setChecked(s == MarkSizeStart);
        // Fires on press rather than on toggle; MarkSizeMouseDown ignores a press on the size
        // already in force.
        connect(b, &QRadioButton::pressed, this, [this, s] { MarkSizeMouseDown(s); });
        m_markSizeButtons[std::size_t(s - 1)] = b;
    }

    // sizes->parentWidget() is this tab, so the offsets box is a sibling of the sizes box.
    auto* offsets = new QGroupBox(Tr(BulletinTexts::DecalageImprimante), sizes->parentWidget());
    offsets->setGeometry(578, 318, 212, 112);
    // The French locale gives the offset spins a comma as decimal separator, whatever the system
    // locale is.
    const QLocale french(QLocale::French, QLocale::France);
    for (int i = 0; i < 2; ++i) {
        Label(offsets, Tr(i == 0 ? BulletinTexts::BordHaut : BulletinTexts::BordGauche), QRect(10, 22 + i * 28, 96, 22));
        auto* spin = new QDoubleSpinBox(offsets);
        spin->setObjectName(
            QLatin1String(i == 0 ? BulletinsTabNames::DecalageHaut : BulletinsTabNames::DecalageGauche));
        m_services.MenuEdition->Attach(spin);
        spin->setLocale(french);
        spin->setDecimals(1);
        spin->setSingleStep(0.1);
        spin->setRange(-200, 200);
        spin->setGeometry(108, 22 + i * 28, 94, 22);
        SetHint(spin, Tr(BulletinTexts::DecalageHint));
        SelectAllOnClick(spin);
        // Each change copies both spin values into the slip state and enables the save button.
        connect(spin, &QDoubleSpinBox::valueChanged, this, &BulletinsTab::DecalageChange);
        (i == 0 ? m_decalageHaut : m_decalageGauche) = spin;
    }
    m_sauverParams = new QPushButton(Tr(BulletinTexts::SauverParams), offsets);
    m_sauverParams->setObjectName(QLatin1String(BulletinsTabNames::SauverParams));
    m_sauverParams->setGeometry(10, 80, 192, 24);
    // Disabled until an offset changes; a successful save and each new set of settings disable it
    // again.
    m_sauverParams->setEnabled(false);
    SetHint(m_sauverParams, Tr(BulletinTexts::SauverParamsHint));
    connect(m_sauverParams, &QPushButton::clicked, this, &BulletinsTab::ButtonSauverParamsClick);

    m_imprimer = new QPushButton(Tr(BulletinTexts::Imprimer), this);
    m_imprimer->setObjectName(QLatin1String(BulletinsTabNames::Imprimer));
    m_imprimer->setGeometry(578, 438, 212, 28);
    SetHint(m_imprimer, Tr(BulletinTexts::ImprimerHint));
    connect(m_imprimer, &QPushButton::clicked, this, &BulletinsTab::ImprimerClick);
}

void BulletinsTab::BindStartup(StartupSequence& seq) {
    // At the startup phase for the slip tables, the session's slip state is reset.
    seq.Bind(Phase::TablesDesBulletins, [this] { m_session.Bulletins().Reset(); });
}

// The settings are read: the offsets, the stake items and the blank pictures follow them.
void BulletinsTab::TakeSettings() {
    const Settings& settings = m_session.Parametres();
    BulletinsState& b = m_session.Bulletins();
    // The state is set directly because the spins' signals are blocked below, so DecalageChange
    // does not run and loading the settings does not enable the save button.
    b.DecalageHaut = settings.DecalageHaut;
    b.DecalageGauche = settings.DecalageGauche;
    {
        const QSignalBlocker h(m_decalageHaut), g(m_decalageGauche);
        m_decalageHaut->setValue(settings.DecalageHaut);
        m_decalageGauche->setValue(settings.DecalageGauche);
    }
    m_sauverParams->setEnabled(false);
    m_allStakesCombo->clear();
    // The items are rebuilt for the current stake table and currency. ApplyStakeToAllClick reads
    // the chosen row as an index into StakeTable and does nothing when that index is out of range.
    for (const QString& item : ToutesLesMisesItems(settings.StakeTable, settings.Devise)) m_allStakesCombo->addItem(item);
    RefreshBulletins();
}

// ---- The slip shown

int BulletinsTab::Slip() const {
    // A failed parse, such as an empty text, counts as 1, and the result is clamped to
    // 1..NbBulletins. For example, text 9 with 4 slips gives 4.
    bool ok = false;
    const int v = m_slipNumberEdit->text().toInt(&ok);
    return std::clamp(ok ? v : 1, 1, m_session.Bulletins().NbBulletins());
}

// The grids of the slips, as GrillesBulletins picks them from the session's grids and the board.
GrilleList& BulletinsTab::Shown() { return GrillesBulletins(m_session.Grilles(), m_session.Board()); }

void BulletinsTab::SlipCountsChanged(const SlipCounts& counts) {
    BulletinsState& b = m_session.Bulletins();
    // The state takes the new counts before Slip() runs, so the clamp below uses the new slip
    // count.
    b.SetCounts(counts);
    m_slipNumberUpDown->SetRange(1, b.NbBulletins());
    // A slip that no longer exists: the last one is shown.
    const int a = Slip();
    // The text is rewritten only when clamping changed it. Signals are blocked so
    // SlipNumberChanged does not run a redraw of its own before the one below.
    if (m_slipNumberEdit->text() != QString::number(a)) {
        const QSignalBlocker block(m_slipNumberEdit);
        m_slipNumberEdit->setText(QString::number(a));
    }
    m_slipNumberUpDown->SetPosition(a);
    RefreshBulletins();
}

void BulletinsTab::RefreshBulletins() {
    BulletinsState& b = m_session.Bulletins();
    const GrilleList& list = Shown();
    const std::vector<double>& stakes = m_session.Parametres().StakeTable;
    const int a = Slip();
    const QImage blank = BlankSlipPicture(stakes);
    // m_guard covers the loop and ShowOptions: their setChecked calls emit itemChanged, and
    // without the guard the handlers would treat them as user edits and write them back into the
    // state.
    m_guard = true;
    for (int k = 0; k < 6; ++k) {
        // Position k of slip a maps to an index in the shown grids. A negative or past-the-end
        // index gives a blank image and an unchecked multiplier box.
        const int index = b.GrilleIndex(a, k);
        QImage& image = m_slipImages[std::size_t(k)];
        if (index < 0 || index >= list.Count()) {
            m_multiplicateurBoxes[std::size_t(k)]->setChecked(false);
            image = blank;
        } else {
            const GrilleRecord& grille = list[index];
            m_multiplicateurBoxes[std::size_t(k)]->setChecked(MultiplicateurChecked(grille.StakeCode));
            image = DrawSlipImage(blank, grille, stakes, b.TailleMarques);
            // The stake amount of each grid shown is recorded in BulletinMises at its position k.
            b.BulletinMises[std::size_t(k)] = SplitStakeCode(grille.StakeCode).Amount;
        }
        m_images[std::size_t(k)]->setPixmap(QPixmap::fromImage(image));
    }
    ShowOptions(a);
    m_guard = false;
}

void BulletinsTab::ShowOptions(int slip) {
    const BulletinsState& b = m_session.Bulletins();
    SetChecked(m_midi->item(0), b.Midi(slip));
    SetChecked(m_soir->item(0), b.Soir(slip));
    // Only the item at row Jours - 1 is checked; a Jours value of 8 checks the last item, labelled
    // 14.
    for (int i = 0; i < m_jours->count(); ++i) SetChecked(m_jours->item(i), i == b.Jours(slip) - 1);
    ShowJoker(m_joker[0], b.Joker1(slip));
    ShowJoker(m_joker[1], b.Joker2(slip));
    for (CheckList* list : {m_jours, m_midi, m_soir, m_joker[0], m_joker[1]}) list->MarksShown();
}

void BulletinsTab::ShowJoker(QListWidget* list, int value) {
    // JokerChecksOf splits the stored joker value into the states of the three items.
    const JokerChecks c = JokerChecksOf(value);
    SetChecked(list->item(0), c.Un);
    SetChecked(list->item(1), c.Deux);
    SetChecked(list->item(2), c.PlusOuMoins);
}

void BulletinsTab::Info(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Tr(AppTexts::MessageTitle), content);
}

template <class Change>
void BulletinsTab::ChangeStakes(Change&& change) {
    // GrillesChoixChanged is emitted only when ChangerMises reports that the grids changed.
    if (ChangerMises(m_session.Grilles(), m_session.Board(), change)) emit GrillesChoixChanged();
}

void BulletinsTab::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The grids may have changed their numbers or stakes on another tab since the last redraw.
    RefreshBulletins();
}

bool BulletinsTab::eventFilter(QObject* watched, QEvent* event) {
    // A release on one of the six images is consumed; every other event goes to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLabel* image : m_images)
            if (watched == image) {
                ImageClick();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Handlers

void BulletinsTab::SlipNumberChanged() {
    const int a = Slip();
    if (m_slipNumberEdit->text() != QString::number(a)) {
        const QSignalBlocker block(m_slipNumberEdit);
        // The cursor keeps its place, limited to the new text length. For example, typing 99 with
        // 4 slips gives 4, and the cursor moves from 2 to 1.
        const int cursor = m_slipNumberEdit->cursorPosition();
        m_slipNumberEdit->setText(QString::number(a));
        m_slipNumberEdit->setCursorPosition(std::min(cursor, int(m_slipNumberEdit->text().size())));
    }
    m_slipNumberUpDown->SetPosition(a);
    RefreshBulletins();
}

void BulletinsTab::JoursClickCheck(QListWidgetItem* item) {
    // Checks set by RefreshBulletins and by this handler arrive while m_guard is set and are
    // ignored.
    if (m_guard || !item) return;
    const int row = m_jours->row(item);
    const int a = Slip();
    m_guard = true;
    // The days list behaves like radio buttons: checking one item unchecks the others and stores
    // row + 1 as the slip's days.
    if (Checked(item)) {
        for (int i = 0; i < m_jours->count(); ++i)
            if (i != row) SetChecked(m_jours->item(i), false);
        m_session.Bulletins().SetJours(a, row + 1);
    } else {
        // A radio list keeps its one checked item.
        SetChecked(item, true);
    }
    m_guard = false;
}

void BulletinsTab::MidiClickCheck() {
    // The single item of the list is the slip's midday flag; the evening list below works the same
    // way.
    if (!m_guard) m_session.Bulletins().SetMidi(Slip(), Checked(m_midi->item(0)));
}

void BulletinsTab::SoirClickCheck() {
    if (!m_guard) m_session.Bulletins().SetSoir(Slip(), Checked(m_soir->item(0)));
}

void BulletinsTab::JokerClickCheck(int which, QListWidgetItem* item) {
    if (m_guard || !item) return;
    QListWidget* list = m_joker[std::size_t(which - 1)];
    BulletinsState& b = m_session.Bulletins();
    const int a = Slip();
    // after is the state Qt has already applied. ApplyJokerClick takes the stored value, the
    // clicked row and that state, and returns the checks to show, the value to store and whether
    // to ask the user to check another item first.
    const JokerChecks after{Checked(list->item(0)), Checked(list->item(1)), Checked(list->item(2))};
    const JokerClick click = ApplyJokerClick(which == 1 ? b.Joker1(a) : b.Joker2(a), list->row(item), after);
    m_guard = true;
    SetChecked(list->item(0), click.Checks.Un);
    SetChecked(list->item(1), click.Checks.Deux);
    SetChecked(list->item(2), click.Checks.PlusOuMoins);
    m_guard = false;
    if (which == 1)
        b.SetJoker1(a, click.Value);
    else
        b.SetJoker2(a, click.Value);
    // The notice comes after the value is stored, so the slip state already holds the corrected
    // joker.
    if (click.CochezDAbord) Info(Tr(BulletinTexts::CochezDAbord), QString());
}

void BulletinsTab::MultiplicateurClickCheck(int k) {
    if (m_guard) return;
    QCheckBox* box = m_multiplicateurBoxes[std::size_t(k)];
    const int index = m_session.Bulletins().GrilleIndex(Slip(), k);
    // The check is repeated because the slip can end before position k; the box is then unchecked
    // at once.
    if (index < 0 || index >= Shown().Count()) {
        // No grid at this position: nothing to change, and the box says so at once.
        box->setChecked(false);
        return;
    }
    const bool on = box->isChecked();
    // The box's new state becomes the multiplier flag of the grid at index.
    ChangeStakes([index, on](GrilleList& grilles) { SetMultiplicateur(grilles, index, on); });
}

void BulletinsTab::ImageClick() {
    Info(Tr(BulletinTexts::SaisieDansResultats), Tr(BulletinTexts::SaisieDansResultatsContent));
}

void BulletinsTab::ApplyJoursToAllClick() {
    // Combo row i applies days value i + 1 to every slip.
    m_session.Bulletins().AppliquerJours(m_allJoursCombo->currentIndex() + 1);
    RefreshBulletins();
}

void BulletinsTab::ApplyStakeToAllClick() {
    const std::vector<double>& stakes = m_session.Parametres().StakeTable;
    const int i = m_allStakesCombo->currentIndex();
    if (i < 0 || i >= int(stakes.size())) return;
    // The stake is applied over the grids that the slips hold, as counted by NbGrillesBulletins.
    const int count = m_session.Bulletins().NbGrillesBulletins();
    const double amount = stakes[std::size_t(i)];
    ChangeStakes([count, amount](GrilleList& grilles) { AppliquerMise(grilles, count, amount); });
    RefreshBulletins();
}

void BulletinsTab::CopyJokersClick() {
    m_session.Bulletins().CopierJokers(Slip());
    RefreshBulletins();
}

void BulletinsTab::CopyMultiplicateursClick() {
    std::array<bool, BulletinsState::GrillesParBulletin> boxes{};
    // The multiplier boxes are read as shown, by position, and copied from the shown slip.
    for (int k = 0; k < 6; ++k) boxes[std::size_t(k)] = m_multiplicateurBoxes[std::size_t(k)]->isChecked();
    const BulletinsState& bulletins = m_session.Bulletins();
    const int from = Slip();
    ChangeStakes([&](GrilleList& grilles) { CopierMultiplicateurs(grilles, bulletins, from, boxes); });
    RefreshBulletins();
}

void BulletinsTab::CopyTiragesClick() {
    m_session.Bulletins().CopierTirages(Slip());
    RefreshBulletins();
}

void BulletinsTab::MarkSizeMouseDown(int size) {
    BulletinsState& b = m_session.Bulletins();
    // Choosing the size already in force redraws nothing.
    if (size == b.TailleMarques) return;
    b.TailleMarques = size;
    RefreshBulletins();
}

void BulletinsTab::DecalageChange() {
    BulletinsState& b = m_session.Bulletins();
    b.DecalageHaut = m_decalageHaut->value();
    b.DecalageGauche = m_decalageGauche->value();
    m_sauverParams->setEnabled(true);
}

void BulletinsTab::ButtonSauverParamsClick() {
    QString error;
    const BulletinsState& b = m_session.Bulletins();
    // The offsets are written to the settings file. On failure the error text is shown and the
    // button stays enabled, so the user can try again.
    if (!Settings::WriteDecalages(m_session.Dossiers().SettingsFile(), b.DecalageHaut, b.DecalageGauche, &error)) {
        Info(Tr(BulletinTexts::DecalagesNonSauves), error);
        return;
    }
    m_sauverParams->setEnabled(false);
}

void BulletinsTab::ImprimerClick() {
    const BulletinsState& b = m_session.Bulletins();
    // Nothing is printed unless the print server answers; the messages of that check go to the
    // status bar.
    if (!PrintServerAnswers(*m_services.Dialogs, Tr(BulletinTexts::ImpressionImpossible),
                            [this](const QString& text) { m_services.BarreEtat->ShowTextNow(text); }))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // The printer dialog is offered one page per slip.
    if (!m_printerChoice->Choose(printer, b.NbBulletins(), this)) return;
    int from = printer.fromPage(), to = printer.toPage();
    // A page range of 0 means all pages: from slip 1 to the last one, so with 5 slips the range is
    // 1 to 5.
    if (from <= 0) {
        from = 1;
        to = b.NbBulletins();
    }
    StatusBar& status = *m_services.BarreEtat;
    const bool toFile = !printer.outputFileName().isEmpty();
    // PrintBulletins sets started through its pointer, and the text lambda reads it. A job that
    // never began gives ImpressionImpossible; one that began gives ImpressionNonEcrite when
    // writing to a file and ImpressionInterrompue when printing.
    bool started = false;
    RunPrint(
        this, *m_services.Dialogs,
        // A job that began failed in its writing: it is not told as one that could not start.
        [&] {
            return Tr(!started ? BulletinTexts::ImpressionImpossible
                      : toFile ? BulletinTexts::ImpressionNonEcrite
                               : BulletinTexts::ImpressionInterrompue);
        },
        [&status](const QString& text) { status.ShowTextNow(text); },
        [&] { return PrintBulletins(printer, b, Shown(), m_session.Parametres().StakeTable, from, to, &started); });
}
