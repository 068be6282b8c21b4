/*
 * Builds the three buffer lists beside the main list, with their context menus, load and copy
 * buttons, and the tool that divides the main list into sub-lists, and turns each user action into
 * an operation on the session's lists. Boxes and menus are indexed by the ListeId's value: the
 * main list's box sits at 0 and buffer b's at b + 1. Each list action first asks Refused whether
 * the engine is busy and notes the main list's revision. It then runs the operation, refreshes
 * boxes and labels, and resets the sub-list tool when that revision moved. The tool's state
 * decides, through ApplyToolState, which of its controls are enabled.
 */
#include "comblists/BufferLists.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Services.h"
#include "comblists/BufferListFile.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "session/Session.h"
#include "widgets/ArchiveStatus.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace {
using namespace CombListsTexts;
namespace Names = BufferListsPanelNames;

// Every caption from CombListsTexts passes through here, decoded as UTF-8.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Names the widget and hands it back, so each control is created, named and stored in one
// expression.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Upper bound of the four spins until the sub-list tool narrows their ranges.
constexpr int kSpinMaximum = 14000000;

// Maps buffer index 0 to 2 to its list identifier, one higher: buffer 2 is ListeId(3), and
// m_boxes[3] holds its box.
ListeId Tampon(int b) { return ListeId(b + 1); }

// The coloured buttons keep the window's font: only their face takes the colour.
void SetButtonColour(QPushButton* button, const QColor& colour) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    button->setPalette(p);
}

// The two other buffers of buffer b, in the menus' order.
std::array<int, 2> OtherBuffers(int b) {
    // Any index other than 0 or 1 is treated as buffer 2; for example, b = 1 gives {0, 2}.
    switch (b) {
    case 0:
        return {1, 2};
    case 1:
        return {0, 2};
    default:
        return {0, 1};
    }
}

}  // namespace

// Parented to the tab, the panel lives as long as the tab does. The order matters. BuildBuffer
// fills m_boxes[1..3] before the loop wires all four boxes. BuildSubListTool configures the
// sub-list spins that BuildBuffer created. The menus are parented to the boxes.
BufferListsPanel::BufferListsPanel(Session& session, Services& services, CombinaisonsTab& tab,
                                   CombListBox* mainListBox, QWidget* page, QWidget* optionsPanel)
    : QObject(&tab), m_session(session), m_services(services), m_tab(tab) {
    setObjectName(QLatin1String(Names::Panel));
    m_boxes[0] = mainListBox;
    for (int b = 0; b < 3; ++b) BuildBuffer(b, page);
    for (int i = 0; i < 4; ++i) {
        CombListBox* box = m_boxes[std::size_t(i)];
        box->SetListNumber(i);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // The request's position is in viewport coordinates, so it is mapped from the viewport,
        // not the box, before the menu pops up there.
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box, i](const QPoint& pos) { OpenMenu(ListeId(i), box->viewport()->mapToGlobal(pos)); });
        // Dropped carries the list number given by SetListNumber, so a drop reads as target i and
        // source that number.
        connect(box, &CombListBox::Dropped, this, [this, i](int source) { Drop(ListeId(i), ListeId(source)); });
    }
    BuildSubListTool(optionsPanel);
    BuildMenus();
    // The page shown again: a division the main list outdated meanwhile goes back to idle.
    page->installEventFilter(this);
    // Both the page and the options panel are watched, so showing either one rechecks the
    // division.
    optionsPanel->installEventFilter(this);
}

// The three buffers side by side on their page, each list over its figures and its tools.
void BufferListsPanel::BuildBuffer(int b, QWidget* page) {
    constexpr int kWidth = 254;
    // Columns are 254 wide with a 3-unit gap, so x is 0, 257 and 514 for buffers 0, 1 and 2.
    const int x = (kWidth + 3) * b;
    m_titles[b] = Named(new QLabel(Utf8(TamponTitres[b]), page), Names::Titles[b]);
    m_titles[b]->setGeometry(x, 0, kWidth, 16);
    QFont bold = m_titles[b]->font();
    bold.setBold(true);
    m_titles[b]->setFont(bold);

    auto* box = Named(new CombListBox(m_session, page), Names::ListBoxes[b]);
    box->setGeometry(x, 18, kWidth, 104);
    box->Delegate()->SetOwnerDrawn(false);
    // Buffer list boxes drag by themselves and take the rows of the others.
    box->setDragDropMode(QAbstractItemView::DragDrop);
    m_boxes[std::size_t(b + 1)] = box;

    // The count, storage and interval labels start with the empty-list text until ShowInfo fills
    // them.
    m_counts[b] = Named(new QLabel(Utf8(ListeVide), page), Names::Counts[b]);
    m_counts[b]->setGeometry(x, 124, kWidth, 16);
    m_storage[b] = Named(new QLabel(Utf8(ListeVide), page), Names::Storage[b]);
    m_storage[b]->setGeometry(x, 140, kWidth, 16);
    m_intervals[b] = Named(new QLabel(Utf8(ListeVide), page), Names::Intervals[b]);
    m_intervals[b]->setGeometry(x, 156, kWidth, 16);
    auto* fin = new QLabel(Utf8(TamponFinProgressif), page);
    fin->setGeometry(x, 173, 76, 14);
    // A bare 0 to 100 gauge without text; RefillList puts it back to 0.
    m_gauges[b] = Named(new QProgressBar(page), Names::Gauges[b]);
    m_gauges[b]->setGeometry(x + 78, 176, kWidth - 80, 10);
    m_gauges[b]->setTextVisible(false);
    m_gauges[b]->setRange(0, 100);
    m_gauges[b]->setValue(0);

    m_loadButtons[b] = Named(new QPushButton(Utf8(NumerosTampon[b]), page), Names::LoadButtons[b]);
    m_loadButtons[b]->setGeometry(x, 190, 30, 24);
    SetHint(m_loadButtons[b], Utf8(ChargerListeHints[b]));
    // b is captured by value, so each button loads its own buffer.
    connect(m_loadButtons[b], &QPushButton::clicked, this, [this, b] { LoadFile(b); });

    m_copyButtons[b] = Named(new QPushButton(Utf8(AfficherListe), page), Names::CopyButtons[b]);
    m_copyButtons[b]->setGeometry(x + 34, 190, 130, 24);
    SetButtonColour(m_copyButtons[b], QColor(192, 220, 192));
    SetHint(m_copyButtons[b], Utf8(RemplirListeHints[b]));
    connect(m_copyButtons[b], &QPushButton::clicked, this, [this, b] { CopySubList(b); });

    m_subListNumbers[b] = Named(new SpinEdit(page), Names::SubListNumbers[b]);
    m_services.MenuEdition->Attach(m_subListNumbers[b]);
    m_subListNumbers[b]->setGeometry(x + 168, 190, kWidth - 168, 24);
    SetHint(m_subListNumbers[b], Utf8(NumeroSousListeHint));
}

void BufferListsPanel::BuildSubListTool(QWidget* optionsPanel) {
    // Must follow BuildBuffer: the loop below sets up the three sub-list spins it made, together
    // with the part size spin.
    m_divideButton = Named(new QPushButton(Utf8(DiviserCaption), optionsPanel), Names::DivideButton);
    m_divideButton->setGeometry(8, 118, 180, 26);
    SetButtonColour(m_divideButton, QColor(0, 181, 181));
    m_divideButton->setCursor(Qt::ArrowCursor);
    connect(m_divideButton, &QPushButton::clicked, this, &BufferListsPanel::DivideMainListClicked);
    m_partSizeEdit = Named(new SpinEdit(optionsPanel), Names::PartSizeEdit);
    m_services.MenuEdition->Attach(m_partSizeEdit);
    m_partSizeEdit->setGeometry(192, 119, 80, 24);
    m_partSizeEdit->setCursor(Qt::IBeamCursor);
    SetHint(m_partSizeEdit, Utf8(TailleSousListeHint));
    // All four spins start at 1 within 1 to kSpinMaximum. ApplyToolState, run last, narrows the
    // ranges and sets enablement from the tool's current state.
    for (SpinEdit* spin : {m_partSizeEdit, m_subListNumbers[0], m_subListNumbers[1], m_subListNumbers[2]}) {
        spin->SetRange(1, kSpinMaximum);
        spin->setMaxLength(10);
        spin->SetKeyGuard(true);
        spin->SetSelectAllOnClick(true);
        spin->SetValue(1);
        connect(spin, &SpinEdit::Changed, this, [this, spin] { SnapSpin(spin); });
    }
    ApplyToolState();
}

// A value typed out of range snaps to the nearest bound at once; an empty text is left alone.
void BufferListsPanel::SnapSpin(SpinEdit* spin) {
    // With a range of 1 to 50, "75" becomes "50" and "0" becomes "1"; text that does not parse as
    // a 64-bit integer becomes the minimum. The text is set only when it differs, so a Changed
    // raised by setText ends on the next pass.
    const QString text = spin->text();
    if (text.isEmpty()) return;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    const qint64 snapped = ok ? std::clamp<qint64>(v, spin->Minimum(), spin->Maximum()) : spin->Minimum();
    const QString wanted = QString::number(snapped);
    if (wanted != text) spin->setText(wanted);
}

void BufferListsPanel::BuildMenus() {
    BuildMainMenu();
    for (int b = 0; b < 3; ++b) BuildBufferMenu(b);
}

namespace {
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> action = {}) {
    // A caption of "-" makes a separator and any other makes a plain item. The action is parented
    // to the menu and connected with the menu as context, so both end with it. Items given no
    // action stay unconnected.
    QAction* a = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
    a->setParent(menu);
    a->setObjectName(QLatin1String(name));
    if (action) QObject::connect(a, &QAction::triggered, menu, std::move(action));
    return a;
}
}  // namespace

void BufferListsPanel::BuildMainMenu() {
    namespace N = Names::MainMenu;
    // Parented to the main list box. Its head item starts empty, and OpenMenu writes the selection
    // count into it before each popup.
    auto* menu = Named(new QMenu(m_boxes[0]), N::Menu);
    m_menus[0] = menu;
    const QString sep = QStringLiteral("-");
    m_heads[0] = AddItem(menu, N::Head, QString());
    AddItem(menu, N::Separators[0], sep);
    AddItem(menu, N::Annuler, Utf8(MenuAnnuler));
    AddItem(menu, N::Separators[1], sep);
    AddItem(menu, N::CopierVersBulletins, Utf8(MenuCopierVersBulletins), [this] { emit CopierVersBulletins(); });
    // Moves and copies from the main list reach each of the three buffers, with the moves listed
    // first.
    for (int b = 0; b < 3; ++b)
        AddItem(menu, N::DeplacerVers[b], Utf8(MenuDeplacerVers) + Utf8(NumerosTampon[b]),
                [this, b] { Transfer(true, ListeId::Principale, Tampon(b)); });
    for (int b = 0; b < 3; ++b)
        AddItem(menu, N::CopierVers[b], Utf8(MenuCopierVers) + Utf8(NumerosTampon[b]),
                [this, b] { Transfer(false, ListeId::Principale, Tampon(b)); });
    AddItem(menu, N::Supprimer, Utf8(MenuSupprimer), [this] { DeleteSelected(ListeId::Principale); });
    AddItem(menu, N::Separators[2], sep);
    AddItem(menu, N::Vider, Utf8(MenuVider), [this] { Clear(ListeId::Principale); });
    AddItem(menu, N::TriCroissant, Utf8(MenuTriCroissant), [this] { Sort(ListeId::Principale, true); });
    AddItem(menu, N::TriDecroissant, Utf8(MenuTriDecroissant), [this] { Sort(ListeId::Principale, false); });
    AddItem(menu, N::RetirerOccurrences, Utf8(MenuRetirerOccurrences),
            [this] { RemoveOccurrences(ListeId::Principale); });
    AddItem(menu, N::SelectionnerTout, Utf8(MenuSelectionnerTout), [this] { SelectAll(ListeId::Principale); });
}

void BufferListsPanel::BuildBufferMenu(int b) {
    namespace N = Names::BufferMenu;
    const ListeId self = Tampon(b);
    // Buffer b's menu goes on m_boxes[b + 1] and into m_menus[b + 1], matching the ListeId index
    // of Tampon(b).
    auto* menu = Named(new QMenu(m_boxes[std::size_t(b + 1)]), N::Menu[b]);
    m_menus[std::size_t(b + 1)] = menu;
    const QString sep = QStringLiteral("-");
    const std::array<int, 2> others = OtherBuffers(b);
    m_heads[std::size_t(b + 1)] = AddItem(menu, N::Head[b], QString());
    AddItem(menu, N::Separators[b][0], sep);
    AddItem(menu, N::Annuler[b], Utf8(MenuAnnuler));
    AddItem(menu, N::Separators[b][1], sep);
    AddItem(menu, N::DeplacerPrincipale[b], Utf8(MenuDeplacerPrincipale),
            [this, self] { Transfer(true, self, ListeId::Principale); });
    // OtherBuffers lists the two remaining buffers, so a buffer never offers a transfer to itself.
    // o is captured separately for each item.
    for (int i = 0; i < 2; ++i)
        AddItem(menu, N::DeplacerVersAutres[b][i], Utf8(MenuDeplacerVers) + Utf8(NumerosTampon[others[std::size_t(i)]]),
                [this, self, o = others[std::size_t(i)]] { Transfer(true, self, Tampon(o)); });
    AddItem(menu, N::CopierPrincipale[b], Utf8(MenuCopierPrincipale),
            [this, self] { Transfer(false, self, ListeId::Principale); });
    for (int i = 0; i < 2; ++i)
        AddItem(menu, N::CopierVersAutres[b][i], Utf8(MenuCopierVers) + Utf8(NumerosTampon[others[std::size_t(i)]]),
                [this, self, o = others[std::size_t(i)]] { Transfer(false, self, Tampon(o)); });
    AddItem(menu, N::Supprimer[b], Utf8(MenuSupprimer), [this, self] { DeleteSelected(self); });
    AddItem(menu, N::Separators[b][2], sep);
    AddItem(menu, N::Vider[b], Utf8(MenuVider), [this, self] { Clear(self); });
    AddItem(menu, N::TriCroissant[b], Utf8(MenuTriCroissant), [this, self] { Sort(self, true); });
    AddItem(menu, N::TriDecroissant[b], Utf8(MenuTriDecroissant), [this, self] { Sort(self, false); });
    AddItem(menu, N::RetirerOccurrences[b], Utf8(MenuRetirerOccurrences), [this, self] { RemoveOccurrences(self); });
    // One item per parity filter, from 0 to ParityFilterCount - 1, each applied to this buffer
    // only.
    for (int f = 0; f < ParityFilterCount; ++f)
        AddItem(menu, N::Parite[b][f], Utf8(MenuParite[f]), [this, b, f] { Filter(b, ParityFilter(f)); });
    AddItem(menu, N::SelectionnerTout[b], Utf8(MenuSelectionnerTout), [this, self] { SelectAll(self); });
}

bool BufferListsPanel::OpenMenu(ListeId id, const QPoint& globalPos) {
    // An empty list shows no menu and gives focus back to the tab. The main list's menu opens only
    // while the tab's study kind is ManipulationDeListes. The head shows the number of selected
    // rows, and true means the menu was shown.
    CombListBox* box = m_boxes[std::size_t(id)];
    if (box->Count() == 0) {
        m_tab.setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (id == ListeId::Principale && m_tab.CurrentKind() != StudyKind::ManipulationDeListes) return false;
    m_heads[std::size_t(id)]->setText(MenuHeadCaption(int(box->SelectedRows().size())));
    m_menus[std::size_t(id)]->popup(globalPos);
    return true;
}

// Procedures ------------------------------------------------------------------------------------

bool BufferListsPanel::Refused() {
    std::optional<DialogMessage> message;
    // Returns true when RefusedWhileBusy refuses the action because the engine is busy. The
    // message it gave is shown, and the caller stops before touching any list.
    if (!RefusedWhileBusy(m_session.MoteurComb(), message)) return false;
    Show(*message);
    return true;
}

void BufferListsPanel::Show(const DialogMessage& message) {
    m_services.Dialogs->ShowInfoDialog(message.Instruction, message.Title, message.Content);
}

// The status bar shows the work before it starts; the work itself is one linear pass, so it is
// painted at once rather than after a pause that would let other input in.
void BufferListsPanel::BusyBegin(qsizetype maximum) {
    // The range is clamped to at least 1 and at most INT_MAX. RemoveOccurrences on a one-row list
    // asks for 0 and on an empty list for -1; both become a range of 0 to 1.
    StatusBar& status = *m_services.BarreEtat;
    status.ShowTextNow(Utf8(OperationMemoire));
    status.SetProgressRange(0, int(std::clamp<qsizetype>(maximum, 1, std::numeric_limits<int>::max())));
    status.SetProgress(0);
}

void BufferListsPanel::BusyEnd() {
    // Clears the text and gauge that BusyBegin set.
    m_services.BarreEtat->ShowText(QString());
    m_services.BarreEtat->SetProgress(0);
}

void BufferListsPanel::RefillList(ListeId id) {
    // The main list is refilled by the tab. A buffer shows ShownLineCount rows, its gauge returns
    // to 0, and its count label takes that shown count.
    if (id == ListeId::Principale) {
        m_tab.FillListBox();
        return;
    }
    const int b = TamponIndex(id);
    const CombList& list = m_session.ListesComb().ListeTampon[std::size_t(b)];
    const int lines = ShownLineCount(list.Count());
    m_boxes[std::size_t(id)]->Model()->ShowList(list, lines);
    m_gauges[b]->setValue(0);
    m_counts[b]->setText(QString::number(lines));
}

void BufferListsPanel::ShowInfo(int b) {
    // Labels come from ShowTamponInfo; the storage label changes only when the info carries one.
    const CombList& list = m_session.ListesComb().ListeTampon[std::size_t(b)];
    const TamponInfo info = ShowTamponInfo(b, list.NbNumeros(), int(list.Mode()), list.Interval(),
                                           m_boxes[std::size_t(b + 1)]->Count());
    m_titles[b]->setText(info.Titre);
    m_counts[b]->setText(info.Nombre);
    if (info.Stockage) m_storage[b]->setText(*info.Stockage);
    m_intervals[b]->setText(info.Intervalle);
}

void BufferListsPanel::ShowCleared(ListeId id) {
    // The main list is only refilled; a buffer also has all four labels set to those of an empty
    // buffer.
    RefillList(id);
    if (id == ListeId::Principale) return;
    const int b = TamponIndex(id);
    const TamponInfo info = EmptyTamponInfo(b);
    m_titles[b]->setText(info.Titre);
    m_counts[b]->setText(info.Nombre);
    m_storage[b]->setText(*info.Stockage);
    m_intervals[b]->setText(info.Intervalle);
}

// Any change of the main list's entries or order puts the sub-list tool back to idle.
void BufferListsPanel::AfterMainChange(quint64 revisionBefore) {
    // Comparing revisions means an operation that left the main list unchanged, such as one only
    // on buffers, keeps the division.
    if (m_session.ListesComb().ListeComb.Revision() != revisionBefore) ResetSousListes();
}

void BufferListsPanel::Apply(const TransferEffects& effects, ListeId source, ListeId target, quint64 mainRevision) {
    // When nothing changed, only the message, if any, is shown. When source and target are the
    // same list, as in DeleteSelected, only the source handling runs. A buffer target is refilled
    // only when flagged, but its labels are always updated. The main list as target is always
    // refilled and announces a changed interval.
    if (effects.Changed) {
        if (target != source) {
            if (IsTampon(target)) {
                if (effects.RefillTarget) RefillList(target);
                ShowInfo(TamponIndex(target));
            } else {
                RefillList(target);
                if (effects.MainIntervalChanged) emit IntervalleChange();
            }
        }
        if (effects.SourceCleared) ShowCleared(source);
        else if (effects.RefillSource) RefillList(source);
        AfterMainChange(mainRevision);
    }
    if (effects.Message) Show(*effects.Message);
}

void BufferListsPanel::Transfer(bool move, ListeId source, ListeId target) {
    // Rows and the main list's revision are taken before the operation. An empty selection does
    // nothing, and only a move shows progress, sized by the number of rows.
    if (Refused()) return;
    const std::vector<int> rows = m_boxes[std::size_t(source)]->SelectedRows();
    if (rows.empty()) return;
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    if (move) BusyBegin(qsizetype(rows.size()));
    const TransferEffects effects = CopyOrMove(m_session.ListesComb(), m_session.Draws(), m_session.MoteurComb(),
                                               m_session.RangsComb(), move, source, target, rows);
    if (move) BusyEnd();
    Apply(effects, source, target, revision);
}

void BufferListsPanel::Drop(ListeId target, ListeId source) {
    // A drop is always a copy, with no progress shown and no check for an empty selection.
    // AcceptsDrop first decides whether the pair may exchange rows.
    if (!AcceptsDrop(target, source) || Refused()) return;
    const std::vector<int> rows = m_boxes[std::size_t(source)]->SelectedRows();
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    const TransferEffects effects = CopyOrMove(m_session.ListesComb(), m_session.Draws(), m_session.MoteurComb(),
                                               m_session.RangsComb(), false, source, target, rows);
    Apply(effects, source, target, revision);
}

void BufferListsPanel::DeleteSelected(ListeId id) {
    // The number of selected rows sizes the progress, and the list is both source and target for
    // Apply.
    if (Refused()) return;
    const std::vector<int> rows = m_boxes[std::size_t(id)]->SelectedRows();
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    BusyBegin(qsizetype(rows.size()));
    const TransferEffects effects = ::DeleteSelected(m_session.ListesComb(), m_session.MoteurComb(),
                                                     m_session.RangsComb(), id, rows, m_boxes[std::size_t(id)]->Count());
    BusyEnd();
    Apply(effects, id, id, revision);
}

void BufferListsPanel::Clear(ListeId id) {
    // ShowCleared both refills the list and, for a buffer, resets its labels.
    if (Refused()) return;
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    ClearList(m_session.ListesComb(), m_session.RangsComb(), id);
    ShowCleared(id);
    AfterMainChange(revision);
}

void BufferListsPanel::Sort(ListeId id, bool ascending) {
    if (Refused()) return;
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    SortLexicographic(m_session.ListesComb(), id, ascending);
    // Only the list box: the labels stay.
    if (IsTampon(id)) {
        const CombList& list = ListOf(m_session.ListesComb(), id);
        m_boxes[std::size_t(id)]->Model()->ShowList(list, ShownLineCount(list.Count()));
    } else {
        RefillList(id);
    }
    AfterMainChange(revision);
}

void BufferListsPanel::RemoveOccurrences(ListeId id) {
    if (Refused()) return;
    const quint64 revision = m_session.ListesComb().ListeComb.Revision();
    BusyBegin(ListOf(m_session.ListesComb(), id).Count() - 1);
    RemoveMultipleOccurrences(m_session.ListesComb(), id);
    BusyEnd();
    // The whole list is refilled afterwards, while the buffer's labels stay as they were.
    RefillList(id);
    AfterMainChange(revision);
}

void BufferListsPanel::SelectAll(ListeId id) {
    // Even selection is refused while the engine is busy.
    if (Refused()) return;
    m_boxes[std::size_t(id)]->selectAll();
}

void BufferListsPanel::Filter(int b, ParityFilter filter) {
    if (Refused()) return;
    // Filters work only on buffers, so b indexes ListeTampon directly.
    CombList& list = m_session.ListesComb().ListeTampon[std::size_t(b)];
    BusyBegin(list.Count() - 1);
    const qsizetype removed = ApplyParityFilter(list, filter);
    BusyEnd();
    // The buffer's other labels stay, even when it is emptied.
    if (removed > 0) RefillList(Tampon(b));
}

// Sub-lists ---------------------------------------------------------------------------------------

void BufferListsPanel::ApplyToolState() {
    using Etat = SousListes::Etat;
    // The state shapes the controls. Arme enables the part size spin, with its range and value at
    // m_tool.TailleMaximum(). Repos puts the part size and the sub-list numbers back to 1. Divise
    // enables the copy buttons and sub-list spins, ranged 1 to m_tool.Nombre() and set to
    // NumerosInitiaux. In any other case the values are left as they were.
    const Etat state = m_tool.State();
    const bool divided = state == Etat::Divise;
    m_divideButton->setText(Utf8(state == Etat::Arme ? DiviserArme : DiviserCaption));
    SetHint(m_divideButton, Utf8(state == Etat::Arme ? DiviserHintArme : DiviserHint));
    m_partSizeEdit->setEnabled(state == Etat::Arme);
    if (state == Etat::Arme) {
        m_partSizeEdit->SetRange(1, m_tool.TailleMaximum());
        m_partSizeEdit->SetValue(m_tool.TailleMaximum());
    } else if (state == Etat::Repos) {
        m_partSizeEdit->SetValue(1);
    }
    const std::array<int, 3> numbers = m_tool.NumerosInitiaux();
    for (int b = 0; b < 3; ++b) {
        m_copyButtons[b]->setEnabled(divided);
        m_subListNumbers[b]->setEnabled(divided);
        if (divided) {
            m_subListNumbers[b]->SetRange(1, m_tool.Nombre());
            m_subListNumbers[b]->SetValue(numbers[std::size_t(b)]);
        } else if (state == Etat::Repos) {
            m_subListNumbers[b]->SetValue(1);
        }
    }
}

void BufferListsPanel::ResetSousListes() {
    // Returns the tool to its start and updates its controls to match.
    m_tool.Reset();
    ApplyToolState();
}

void BufferListsPanel::DivideMainListClicked() {
    // Press acts on the tool's current state with the main list and the typed part size. The
    // controls follow the new state before any message Press returns is shown.
    const std::optional<DialogMessage> message = m_tool.Press(m_session.ListesComb().ListeComb, m_partSizeEdit->Value());
    ApplyToolState();
    if (message) Show(*message);
}

void BufferListsPanel::CopySubList(int b) {
    CombLists& lists = m_session.ListesComb();
    // A division outdated by a change to the main list is reset instead of copied from. A
    // non-empty buffer is overwritten only when the first answer is chosen, and a failed copy
    // leaves the display untouched.
    if (m_tool.ResetIfStale(lists.ListeComb)) {
        ApplyToolState();
        return;
    }
    if (!lists.ListeTampon[std::size_t(b)].IsEmpty() &&
        m_services.Dialogs->AskYesNo(Utf8(ListeEnCoursPerdue), Utf8(AppTexts::QuestionTitle), QString()) !=
            DialogResult::Premier)
        return;
    if (!m_tool.CopyTo(lists, m_session.Draws(), b, m_subListNumbers[b]->Value())) return;
    RefillList(Tampon(b));
    ShowInfo(b);
}

// Buffer-list files -------------------------------------------------------------------------------

void BufferListsPanel::LoadFile(int b) {
    CombLists& lists = m_session.ListesComb();
    // Same overwrite check as CopySubList. An empty path means the dialog was cancelled.
    if (!lists.ListeTampon[std::size_t(b)].IsEmpty() &&
        m_services.Dialogs->AskYesNo(Utf8(ListeEnCoursPerdue), Utf8(AppTexts::QuestionTitle), QString()) !=
            DialogResult::Premier)
        return;
    const QString path = m_services.FileDialogs->OpenFileName(Utf8(ChargerListeTitre), m_session.Dossiers().DataFolder(),
                                                              Utf8(ListeFiltre), 1);
    if (path.isEmpty()) return;
    m_services.BarreEtat->ShowTextNow(Utf8(ChargementListe));
    // The ArchiveStatus lives only inside the lambda, so it is gone before the status text is
    // cleared below.
    OutcomeOf<CombList> read = [&] {
        ArchiveStatus zip(*m_services.BarreEtat, ArchiveStatus::Kind::Extraction);
        return BufferListFile::Load(path, m_session.RangsComb(), m_session.Draws().NbTirages(), zip);
    }();
    m_services.BarreEtat->ShowText(QString());
    // A failed read shows its message and leaves the buffer as it was.
    if (!read) {
        Show({read.message(), Utf8(AppTexts::MessageTitle), QString()});
        return;
    }
    lists.ListeTampon[std::size_t(b)] = std::move(read.value());
    RefillList(Tampon(b));
    ShowInfo(b);
}

bool BufferListsPanel::eventFilter(QObject* watched, QEvent* e) {
    // Only Show events of the page and the options panel arrive here. Every event is passed on to
    // the base filter and never stopped.
    if (e->type() == QEvent::Show && m_tool.ResetIfStale(m_session.ListesComb().ListeComb)) ApplyToolState();
    return QObject::eventFilter(watched, e);
}
