#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumberSelectionPanelNames.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/FileSave.h"
#include "app/Services.h"
#include "comblists/CombLists.h"
#include "numbers/NumbersTexts.h"
#include "numbers/SelectionFile.h"
#include "numbers/SelectionFileTexts.h"
#include "session/Session.h"
#include "widgets/FitTextLabel.h"
#include "widgets/FocusRectangle.h"
#include "widgets/EditContextMenu.h"
#include "widgets/KeyFilters.h"
#include "widgets/Hints.h"
#include "widgets/TUpDown.h"
#include "app/CursorSizes.h"
#include "numbers/SelectionColors.h"
#include "widgets/Colors.h"
#include "widgets/ProgramCursors.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

namespace {
using namespace NumbersTexts;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A legend of the marks, in the mark's colour on the list's own ground.
QString LegendStyle(uint32_t color) {
    return QStringLiteral("QLabel { color: %1; background: %2; padding: 0 2px; }")
        .arg(FromBgr(color).name(), FromBgr(SelectionColors::Ground).name());
}

constexpr int kColumns = NumberCheckGrid::Columns;
// The smallest digits a user reads, in pixels of ink.
constexpr int kReadableDigits = 7;
constexpr int kRows = NumberCheckGrid::Rows;

template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, QRect geometry) {
    auto* b = Named(new QPushButton(Utf8(caption), parent), name);
    b->setGeometry(geometry);
    SetHint(b, Utf8(hint));
    return b;
}

}  // namespace

// ---- NumberCheckList

NumberCheckList::NumberCheckList(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    ProgramCursors::Attach(this, CursorIndex::Hand);
    SetHint(this, Utf8(CheckListHint));
}

void NumberCheckList::SetStates(const NumberStates& states) {
    if (states == m_states) return;
    m_states = states;
    update();
    emit StatesChanged();
}

void NumberCheckList::SetState(int number, qint16 state) {
    if (number < 1 || number > 70) return;
    NumberStates s = m_states;
    s[static_cast<size_t>(number - 1)] = state;
    SetStates(s);
}

// The lines share the list's whole height, a pixel more for some where it does not divide by
// ten, and the columns its whole width.
QRect NumberCheckList::CellRect(int number) const {
    const int column = (number - 1) / kRows;
    const int row = (number - 1) % kRows;
    const int left = column * width() / kColumns;
    const int top = row * height() / kRows;
    return QRect(left, top, (column + 1) * width() / kColumns - left, (row + 1) * height() / kRows - top);
}

int NumberCheckList::NumberAt(const QPoint& p) const {
    if (!rect().contains(p)) return 0;
    for (int n = 1; n <= 70; ++n)
        if (CellRect(n).contains(p)) return n;
    return 0;
}

void NumberCheckList::Tick(int number) {
    m_current = number;
    update();
    SetState(number, NumberCheckGrid::NextState(m_states[static_cast<size_t>(number - 1)]));
}

void NumberCheckList::mousePressEvent(QMouseEvent* e) {
    const int n = NumberAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || n == 0) return;
    Tick(n);
}

void NumberCheckList::keyPressEvent(QKeyEvent* e) {
    using NumberCheckGrid::Step;
    // The keypad's arrows carry the keypad's modifier: they move as the others do.
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    std::optional<Step> step;
    switch (e->key()) {
    case Qt::Key_Up: step = Step::Up; break;
    case Qt::Key_Down: step = Step::Down; break;
    case Qt::Key_Left: step = Step::Left; break;
    case Qt::Key_Right: step = Step::Right; break;
    case Qt::Key_Space:
        if (e->modifiers() == Qt::NoModifier) {
            // Held down, the key ticks once, as a check box changes once: its repeats do nothing.
            if (!e->isAutoRepeat()) Tick(m_current);
            return;
        }
        break;
    default: break;
    }
    if (!step || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    m_current = NumberCheckGrid::Moved(m_current, *step);
    update();
}

void NumberCheckList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Its own grounds: the theme's window colour would hide the numbers.
    const QColor text = FromBgr(isEnabled() ? SelectionColors::Text : SelectionColors::DisabledText);
    p.fillRect(rect(), FromBgr(isEnabled() ? SelectionColors::Ground : SelectionColors::DisabledGround));
    // The smallest line and column.
    const QSize cellSize(width() / kColumns, height() / kRows);
    // The room a number takes in its line, short of some room between two lines. The current
    // number's frame runs along its line's edges: where the line is tall enough to keep the digits
    // readable, the number keeps a clear pixel inside it.
    const int line = cellSize.height();
    const int apart = line - std::max(1, line / 6);
    const int room = line - 4 >= kReadableDigits ? std::min(apart, line - 4) : apart;
    // The tick boxes grow with the line as the digits do: four fifths of it, about the digits'
    // height, their outline within the room.
    const int side = std::min({line - 2, int(std::lround(line * 0.8)), room - 1});
    // Digits as tall as the room, as long as "70" fits beside its box; they stand centred in their
    // line, whatever the face's leading.
    const QString digits = QStringLiteral("0123456789");
    QFont f = font();
    QRectF ink;
    for (int px = std::max(6, line * 2); px >= 6; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        ink = fm.tightBoundingRect(digits);
        if (ink.height() <= room && fm.horizontalAdvance(QStringLiteral("70")) <= cellSize.width() - side - 6) break;
    }
    p.setFont(f);
    for (int n = 1; n <= 70; ++n) {
        const QRect cell = CellRect(n);
        const QRect box(cell.x() + 2, cell.y() + (cell.height() - side) / 2, side, side);
        const qint16 state = m_states[static_cast<size_t>(n - 1)];
        p.setPen(text);
        p.setBrush(state == NumberState::Grey ? QColor(220, 220, 220) : QColor(Qt::white));
        p.drawRect(box);
        if (state != NumberState::None) {
            QPen mark(FromBgr(state == NumberState::Green ? SelectionColors::Absolu : SelectionColors::Secondaire), 2);
            p.setPen(mark);
            p.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            p.drawLine(box.center().x(), box.bottom() - 2, box.right() - 1, box.top() + 2);
        }
        p.setPen(text);
        p.drawText(QPointF(cell.x() + side + 5, cell.y() + (cell.height() - ink.height()) / 2 - ink.top()),
                   QString::number(n));
    }
    if (hasFocus()) DrawFocusRectangle(p, CellRect(m_current), FromBgr(SelectionColors::Ground));
}

// ---- NumberSelectionPanel

NumberSelectionPanel::NumberSelectionPanel(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services) {
    setObjectName(QLatin1String(NumberSelectionPanelNames::Panel));
    resize(265, 190);  // its group box, whose title the captions below leave clear
    auto* chosen = new QLabel(Utf8(NumerosChoisis), this);
    chosen->setGeometry(6, 20, 110, 13);
    // The legends are drawn whole whatever the scale: their fonts take whole points, their widths
    // do not.
    auto* absolu = new FitTextLabel(this);
    absolu->setText(Utf8(Absolu));
    absolu->setGeometry(142, 20, 50, 13);
    absolu->setStyleSheet(LegendStyle(SelectionColors::Absolu));
    auto* secondaire = new FitTextLabel(this);
    secondaire->setText(Utf8(Secondaire));
    // To the panel's edge and a unit higher: the widest legend keeps its letters whole where a small
    // screen shrinks the window.
    secondaire->setGeometry(193, 19, 71, 14);
    secondaire->setStyleSheet(LegendStyle(SelectionColors::Secondaire));

    m_checkList = Named(new NumberCheckList(this), NumberSelectionPanelNames::CheckList);
    // Ten lines of digits a user reads on the smallest screen: the buttons below are a little
    // shorter than the window's others to leave it the room.
    m_checkList->setGeometry(4, 33, 258, 100);
    m_checkList->setEnabled(false);

    m_buttonSelect = Button(this, NumberSelectionPanelNames::ButtonSelect, CocherCaption, CocherHint, {4, 134, 60, 18});
    m_buttonDecocher =
        Button(this, NumberSelectionPanelNames::ButtonDecocher, DecocherCaption, DecocherHint, {66, 134, 64, 18});
    m_tirage = Button(this, NumberSelectionPanelNames::Tirage, TirageCaption, TirageHint, {132, 134, 46, 18});
    m_choixLibre =
        Button(this, NumberSelectionPanelNames::ChoixLibre, ChoixLibreCaption, ChoixLibreHint, {180, 134, 82, 18});
    m_ouvrir = Button(this, NumberSelectionPanelNames::Ouvrir, OuvrirSltCaption, OuvrirSltHint, {4, 154, 50, 18});
    m_sauver = Button(this, NumberSelectionPanelNames::Sauver, SauverSltCaption, SauverSltHint, {56, 154, 50, 18});
    m_aleatoire =
        Button(this, NumberSelectionPanelNames::Aleatoire, AleatoireCaption, AleatoireHint, {108, 154, 62, 18});
    m_randomAbsoluteCountEdit =
        Named(new QLineEdit(QStringLiteral("1"), this), NumberSelectionPanelNames::RandomAbsoluteCountEdit);
    m_services.MenuEdition->Attach(m_randomAbsoluteCountEdit);
    m_randomAbsoluteCountEdit->setGeometry(172, 154, 28, 18);
    SetHint(m_randomAbsoluteCountEdit, Utf8(RandomAbsoluteCountHint));
    m_services.GardeSuppr->Attach(m_randomAbsoluteCountEdit);
    m_randomAbsoluteCountUpDown =
        Named(new TUpDown(m_randomAbsoluteCountEdit, this), NumberSelectionPanelNames::RandomAbsoluteCountUpDown);
    m_randomAbsoluteCountUpDown->setGeometry(200, 154, 14, 18);
    m_randomAbsoluteCountUpDown->SetRange(1, 70);
    m_randomAbsoluteCountUpDown->SetPosition(1);
    m_randomSecondaryCountEdit =
        Named(new QLineEdit(QStringLiteral("0"), this), NumberSelectionPanelNames::RandomSecondaryCountEdit);
    m_services.MenuEdition->Attach(m_randomSecondaryCountEdit);
    m_randomSecondaryCountEdit->setGeometry(218, 154, 28, 18);
    SetHint(m_randomSecondaryCountEdit, Utf8(RandomSecondaryCountHint));
    m_services.GardeSuppr->Attach(m_randomSecondaryCountEdit);
    m_randomSecondaryCountUpDown =
        Named(new TUpDown(m_randomSecondaryCountEdit, this), NumberSelectionPanelNames::RandomSecondaryCountUpDown);
    m_randomSecondaryCountUpDown->setGeometry(246, 154, 14, 18);
    m_randomSecondaryCountUpDown->SetRange(0, 69);
    m_randomSecondaryCountUpDown->SetPosition(0);
    for (QLineEdit* e : {m_randomAbsoluteCountEdit, m_randomSecondaryCountEdit}) e->setMaxLength(2);
    m_labelAbsolus = Named(new QLabel(Utf8(PrioriteAbsolue) + u'0', this), NumberSelectionPanelNames::LabelAbsolus);
    m_labelAbsolus->setGeometry(6, 174, 124, 14);
    m_labelSecondaires =
        Named(new QLabel(Utf8(PrioriteSecondaire) + u'0', this), NumberSelectionPanelNames::LabelSecondaires);
    m_labelSecondaires->setGeometry(132, 174, 130, 14);

    for (QPushButton* b : {m_buttonDecocher, m_tirage, m_choixLibre, m_sauver}) b->setEnabled(false);
    connect(m_buttonSelect, &QPushButton::clicked, this, &NumberSelectionPanel::ButtonSelectClick);
    connect(m_buttonDecocher, &QPushButton::clicked, this, &NumberSelectionPanel::ButtonDecocherClick);
    connect(m_tirage, &QPushButton::clicked, this, &NumberSelectionPanel::DrawShownClick);
    connect(m_choixLibre, &QPushButton::clicked, this, &NumberSelectionPanel::FillWithFreeChoice);
    connect(m_aleatoire, &QPushButton::clicked, this, &NumberSelectionPanel::RandomClick);
    connect(m_ouvrir, &QPushButton::clicked, this, &NumberSelectionPanel::ButtonOuvrirSltClick);
    connect(m_sauver, &QPushButton::clicked, this, &NumberSelectionPanel::ButtonSauverSltClick);
    connect(m_randomAbsoluteCountEdit, &QLineEdit::textChanged, this, &NumberSelectionPanel::RandomAbsoluteCountChange);
    connect(m_randomSecondaryCountEdit, &QLineEdit::textChanged, this,
            &NumberSelectionPanel::RandomSecondaryCountChange);
}

NumberStates NumberSelectionPanel::States() const { return m_checkList->States(); }
void NumberSelectionPanel::SetStates(const NumberStates& states) { m_checkList->SetStates(states); }

void NumberSelectionPanel::Validate() {
    m_session.SelectionNumeros().StatsARefaire = true;
    ButtonSelectClick();
}

NumberMask NumberSelectionPanel::SelectionAbsolue() const {
    const SelectionTables& t = m_session.SelectionNumeros().Tables();
    NumberMask mask;
    for (int i = 1; i <= std::min(t.Absolus(), 70); ++i) mask.Set(t.SelectionAbsolue[static_cast<size_t>(i)]);
    return mask;
}

bool NumberSelectionPanel::Editing() const { return m_checkList->isEnabled(); }
bool NumberSelectionPanel::SeriesMode() const { return m_series && m_series->isChecked(); }

bool NumberSelectionPanel::RefusedWhileBusy() {
    if (!m_session.MoteurComb().Busy()) return false;
    ShowBusyMessage(*m_services.Dialogs);
    return true;
}

void NumberSelectionPanel::Message(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Utf8(AppTexts::MessageTitle), content);
}

void NumberSelectionPanel::SetEditing(bool editing) {
    m_buttonSelect->setText(Utf8(editing ? ValiderCaption : CocherCaption));
    SetHint(m_buttonSelect, Utf8(editing ? ValiderHint : CocherHint));
    for (QWidget* w : std::initializer_list<QWidget*>{m_buttonDecocher, m_tirage, m_choixLibre, m_checkList})
        w->setEnabled(editing);
    m_ouvrir->setEnabled(!editing);
    if (editing) m_sauver->setEnabled(false);
}

void NumberSelectionPanel::ButtonSelectClick() {
    if (RefusedWhileBusy()) return;
    NumberSelectionState& state = m_session.SelectionNumeros();
    if (!Editing() && !state.StatsARefaire) {
        if (SeriesMode()) {
            Message(Utf8(NoSeriesSelection));
            return;
        }
        SetEditing(true);
        return;
    }
    ValidateNow();
}

void NumberSelectionPanel::ValidateNow() {
    NumberSelectionState& state = m_session.SelectionNumeros();
    const DrawData& draws = m_session.Draws();
    SelectionValidation v = ValidateSelection(States(), draws.DrawTable, draws.SortiesIntervalle);
    if (!v.Ok) {
        // The check list stays in editing; the searches keep the tables of the last validation.
        SetEditing(true);
        Message(v.Refusal.Instruction, v.Refusal.Content);
        return;
    }
    const SelectionTicks ticks = TicksOf(States());
    const bool differs =
        !SameSelection(ticks.Verte, state.Sauvee.Verte) || !SameSelection(ticks.Grise, state.Sauvee.Grise);
    m_labelAbsolus->setText(Utf8(PrioriteAbsolue) + QString::number(v.Tables.Absolus()));
    m_labelSecondaires->setText(Utf8(PrioriteSecondaire) + QString::number(v.Tables.Secondaires()));
    SetEditing(false);
    if (differs && ticks.Verte[0] > 0) m_sauver->setEnabled(true);
    state.StatsARefaire = false;
    state.Commit(std::move(v.Tables));
}

void NumberSelectionPanel::ButtonDecocherClick() {
    m_checkList->SetStates({});
    m_sauver->setEnabled(false);
}

void NumberSelectionPanel::DrawShownClick() {
    const BoardState& board = m_session.Board();
    const DrawTable& table = m_session.Draws().DrawTable;
    if (board.LigneAffichee < 0 || board.LigneAffichee >= table.Count()) {
        Message(Utf8(NoActiveDraw));
        return;
    }
    NumberStates s{};
    for (int32_t n : table.Row(board.LigneAffichee).Numeros)
        if (n >= 1 && n <= 70) s[static_cast<size_t>(n - 1)] = NumberState::Green;
    m_checkList->SetStates(s);
}

void NumberSelectionPanel::FillWithFreeChoice() {
    NumberStates s{};
    m_session.Board().Enfonces.ForEach([&s](int i) { s[static_cast<size_t>(i)] = NumberState::Green; });
    m_checkList->SetStates(s);
}

void NumberSelectionPanel::RandomClick() {
    if (SeriesMode()) {
        Message(Utf8(NoSeriesSelection));
        return;
    }
    ButtonDecocherClick();
    m_checkList->SetStates(RandomStates(*m_services.Hasard, m_randomAbsoluteCountEdit->text().toInt(),
                                        m_randomSecondaryCountEdit->text().toInt()));
    SetEditing(true);
    ButtonSelectClick();
}

void NumberSelectionPanel::ButtonOuvrirSltClick() {
    if (RefusedWhileBusy()) return;
    if (SeriesMode()) {
        Message(Utf8(NoSeriesSelection));
        return;
    }
    if (m_sauver->isEnabled() &&
        m_services.Dialogs->AskYesNo(Utf8(SaveCurrentQuestion), Utf8(AppTexts::QuestionTitle), QString()) ==
            DialogResult::Premier)
        ButtonSauverSltClick();
    const QString path = m_services.FileDialogs->OpenFileName(
        Utf8(SelectionFileTexts::OpenTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog2),
        Utf8(SelectionFileTexts::Filter), 1);
    if (path.isEmpty()) return;
    const OutcomeOf<SelectionFile::Contents> read = SelectionFile::Load(path);
    if (!read) {
        Message(read.message());
        return;
    }
    NumberSelectionState& state = m_session.SelectionNumeros();
    state.StatsARefaire = true;
    // The saved copy keeps the file's own count; a count that differs from its green numbers
    // makes the selection count as unsaved.
    SelectionTicks saved;
    saved.Verte[0] = static_cast<qint16>(std::clamp<qint64>(read.value().Count, -32768, 32767));
    NumberStates s{};
    for (int i = 0; i < 70; ++i) {
        const std::uint8_t v = read.value().Marks[static_cast<size_t>(i)];
        s[static_cast<size_t>(i)] = v;
        saved.Verte[static_cast<size_t>(i + 1)] = v == SelectionFile::Green ? 1 : 0;
        saved.Grise[static_cast<size_t>(i + 1)] = v == SelectionFile::Grey ? 1 : 0;
        saved.Grise[0] = static_cast<qint16>(saved.Grise[0] + (v == SelectionFile::Grey ? 1 : 0));
    }
    // A copy of old bytes named by a save cut short is no file of the user's, and goes once its
    // file is whole again: what it held counts as not saved, and "Sauver" asks where.
    state.Sauvee = CopyMadeOf(path).isEmpty() ? saved : SelectionTicks{};
    ButtonDecocherClick();
    m_checkList->SetStates(s);
    m_sauver->setEnabled(false);
    ButtonSelectClick();
}

void NumberSelectionPanel::ButtonSauverSltClick() {
    if (RefusedWhileBusy()) return;
    const QString path = m_services.FileDialogs->SaveFileName(
        Utf8(SelectionFileTexts::SaveTitle), m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog2),
        Utf8(SelectionFileTexts::Filter), QString::fromLatin1(SelectionFileTexts::Extension), 1);
    if (path.isEmpty()) return;
    const SelectionTicks ticks = TicksOf(States());
    SelectionFile::Values values{};
    for (int i = 0; i < 70; ++i) values[static_cast<size_t>(i)] = static_cast<std::uint8_t>(States()[static_cast<size_t>(i)]);
    const Outcome saved = SelectionFile::Save(path, values, SelectionFile::Layout::NoFinalBlank, ticks.Verte[0]);
    if (!saved) {
        Message(saved.message());
        return;
    }
    m_session.SelectionNumeros().Sauvee = ticks;
    m_sauver->setEnabled(false);
}

void NumberSelectionPanel::RandomAbsoluteCountChange() {
    const QString text = m_randomAbsoluteCountEdit->text();
    if (text.isEmpty()) return;  // left for the next digit
    const int value = ClampGreenCount(text.toInt(), m_randomSecondaryCountEdit->text().toInt());
    if (QString::number(value) != text) {
        const QSignalBlocker block(m_randomAbsoluteCountEdit);
        m_randomAbsoluteCountEdit->setText(QString::number(value));
    }
    m_randomAbsoluteCountUpDown->SetPosition(value);
}

void NumberSelectionPanel::RandomSecondaryCountChange() {
    const QString text = m_randomSecondaryCountEdit->text();
    if (text.isEmpty()) return;
    const int value = ClampGreyCount(text.toInt(), std::max(1, m_randomAbsoluteCountEdit->text().toInt()));
    if (QString::number(value) != text) {
        const QSignalBlocker block(m_randomSecondaryCountEdit);
        m_randomSecondaryCountEdit->setText(QString::number(value));
    }
    m_randomSecondaryCountUpDown->SetPosition(value);
}
