#include "comblists/CombListView.h"

#include "comblists/CombLines.h"
#include "comblists/CombList.h"
#include "session/Session.h"

#include "comblists/ListTransfers.h"
#include "widgets/FocusRectangle.h"
#include "widgets/ProgramCursors.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <iterator>

void CombListModel::ShowList(const CombList& list, int lines) {
    beginResetModel();
    m_list = &list;
    m_rows = int(std::clamp<qsizetype>(lines, 0, std::min<qsizetype>(list.Count(), CapaciteListe)));
    m_lines.clear();
    endResetModel();
}

void CombListModel::ShowLines(const QStringList& lines) {
    beginResetModel();
    m_list = nullptr;
    m_lines = lines.mid(0, CapaciteListe);
    m_rows = int(m_lines.size());
    endResetModel();
}

void CombListModel::Clear() {
    beginResetModel();
    m_list = nullptr;
    m_lines.clear();
    m_rows = 0;
    endResetModel();
}

void CombListModel::ShowAgain(const Content& content) {
    if (content.List) ShowList(*content.List, content.Rows);
    else ShowLines(content.Lines);
}

int CombListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QString CombListModel::Line(int row) const {
    if (row < 0 || row >= m_rows) return QString();
    if (!m_list) return m_lines.value(row);
    // The list may have lost entries since it was shown; such a line reads empty until the refill.
    if (row >= m_list->Count()) return QString();
    return FormatCombLine(*m_list, row);
}

QVariant CombListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return QVariant();
    return Line(index.row());
}

Qt::ItemFlags CombListModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags f = QAbstractListModel::flags(index);
    return index.isValid() ? f | Qt::ItemIsDragEnabled : f;
}

CombLineDelegate::CombLineDelegate(const Session& session, QObject* parent)
    : QStyledItemDelegate(parent), m_session(session) {}

namespace {
QColor FontColour(LineColour colour) {
    switch (colour) {
    case LineColour::Rouge:
        return QColor(255, 0, 0);
    case LineColour::Bleu:
        return QColor(0, 0, 255);
    case LineColour::Vert:
        return QColor(0, 128, 0);
    case LineColour::Noir:
        break;
    }
    return QColor(0, 0, 0);
}
}  // namespace

void CombLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!m_ownerDrawn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString line = index.data(Qt::DisplayRole).toString();
    const bool active = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus);
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, active ? QColor(0, 255, 255) : QColor(255, 255, 255));
    if (active) {
        painter->setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine));
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    }
    painter->setFont(option.font);
    painter->setPen(FontColour(CombLineColour(line, m_session.MoteurComb().Bornes())));
    painter->setClipRect(r);
    painter->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, line);
    painter->restore();
    // Its dots stand on the outer row of the black frame.
    if (active) DrawFocusRectangle(*painter, r, Qt::black);
}

QSize CombLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(std::max(16, option.fontMetrics.height() + 2));
    return s;
}

CombListBox::CombListBox(const Session& session, QWidget* parent) : QListView(parent) {
    m_model = new CombListModel(this);
    m_delegate = new CombLineDelegate(session, this);
    setModel(m_model);
    FrameWhileFocused(*this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    // Only the family and the weight are set: the size follows the window's.
    QFont f;
    f.setFamily(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    setFont(f);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_anchor = -1; });
}

QItemSelectionModel::SelectionFlags CombListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // Putting a place back sets the anchor and nothing else, whatever keys are held.
    const QItemSelectionModel::SelectionFlags flags =
        m_restoring ? QItemSelectionModel::NoUpdate : QListView::selectionCommand(index, event);
    if (!m_command) m_command = Command{index.isValid() ? index.row() : -1, flags};
    return flags;
}

// A command without Current starts a selection at its line; one that extends a selection starts
// it at the line current before, when none was started.
void CombListBox::FollowAnchor(int previousCurrent) {
    if (!m_command) return;
    if (!(m_command->Flags & QItemSelectionModel::Current)) m_anchor = m_command->Row;
    else if (m_anchor < 0) m_anchor = previousCurrent;
    m_command.reset();
}

void CombListBox::keyPressEvent(QKeyEvent* e) {
    const QPersistentModelIndex before = currentIndex();
    m_command.reset();
    QListView::keyPressEvent(e);
    // Only a move of the current line starts or extends a selection.
    if (QPersistentModelIndex(currentIndex()) != before) FollowAnchor(before.isValid() ? before.row() : -1);
    m_command.reset();
}

// Only the selection of line 0 and the focus: the current line, whose change shows a combination,
// is left alone.
void CombListBox::mouseMoveEvent(QMouseEvent* e) {
    if (!hasFocus() && Count() > 0 && focusPolicy() != Qt::NoFocus && isEnabled()) {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || current.row() == 0)
            selectionModel()->select(m_model->index(0), QItemSelectionModel::Select);
        setFocus(Qt::MouseFocusReason);
    }
    QListView::mouseMoveEvent(e);
}

// The view makes its first line current when it takes the focus with none: that would show a
// combination the user did not click. The focus leaves the list without a current line.
void CombListBox::focusInEvent(QFocusEvent* e) {
    if (currentIndex().isValid()) {
        QListView::focusInEvent(e);
        return;
    }
    {
        const QSignalBlocker block(selectionModel());
        QListView::focusInEvent(e);
        selectionModel()->clearCurrentIndex();
    }
    viewport()->update();
}

// A right press opens the menu on the selection as it stands: neither the selection nor the
// current line follows it.
void CombListBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    m_command.reset();
    QListView::mousePressEvent(e);
    FollowAnchor(before.isValid() ? before.row() : -1);
}

void CombListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    QListView::mouseReleaseEvent(e);
}

namespace {
// The drag data of a list box: the number of its list, within this program only.
const QString kListMime = QStringLiteral("application/x-keno-etudes-liste");
}  // namespace

std::vector<int> CombListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

namespace {
std::vector<int> Rows(const QItemSelection& selection) {
    std::vector<int> rows;
    for (const QModelIndex& i : selection.indexes()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QItemSelection Lines(const QAbstractItemModel& model, const std::vector<int>& rows) {
    QItemSelection selection;
    for (int row : rows)
        if (row < model.rowCount()) selection.select(model.index(row, 0), model.index(row, 0));
    return selection;
}

// The rows of `a` that are not in `b`, both ascending.
std::vector<int> Without(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Sets the selection under way over the kept lines so that `selected` shows: the lines it adds
// to them, or the lines it takes out of them (`current`: replacing the one under way).
void SelectUnderWay(QItemSelectionModel& selection, const QAbstractItemModel& model, const std::vector<int>& kept,
                    const std::vector<int>& selected, QItemSelectionModel::SelectionFlags current) {
    const std::vector<int> added = Without(selected, kept);
    const bool adds = !added.empty() || kept == selected;
    selection.select(Lines(model, adds ? added : Without(kept, selected)),
                     (adds ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | current);
}
}  // namespace

// The view holds its selection in two parts: the lines committed, and the selection under way,
// which a Shift move replaces (the lines from the anchor, or the line a click or Ctrl+click
// added or removed). Emptying the part under way for a moment shows the committed lines; it is
// put back as the lines it adds to them or removes from them, which a Shift move treats alike.
std::vector<int> CombListBox::KeptRows() const {
    QItemSelectionModel* model = selectionModel();
    const QSignalBlocker block(model);
    const std::vector<int> selected = Rows(model->selection());
    model->select(QItemSelection(), QItemSelectionModel::SelectCurrent);
    std::vector<int> kept = Rows(model->selection());
    SelectUnderWay(*model, *m_model, kept, selected, QItemSelectionModel::Current);
    return kept;
}

CombListBox::Place CombListBox::CurrentPlace() const {
    const QModelIndex current = currentIndex();
    return {current.isValid() ? current.row() : -1, SelectedRows(), verticalScrollBar()->value(), m_anchor, KeptRows()};
}

void CombListBox::RestorePlace(const Place& place) {
    {
        // The panel beside the list already shows that line's combination.
        const QSignalBlocker block(selectionModel());
        if (place.Anchor >= 0 && place.Anchor < Count()) {
            // The view takes as its anchor the line it is given as current.
            m_restoring = true;
            setCurrentIndex(m_model->index(place.Anchor));
            m_restoring = false;
            m_anchor = place.Anchor;
        }
        m_command.reset();
        selectionModel()->clearSelection();
        if (place.Current >= 0 && place.Current < Count())
            selectionModel()->setCurrentIndex(m_model->index(place.Current), QItemSelectionModel::NoUpdate);
        else selectionModel()->clearCurrentIndex();
        // The kept lines committed, then the selection under way as the difference: a Shift move
        // replaces that part only, as it would have before.
        selectionModel()->select(Lines(*m_model, place.Kept), QItemSelectionModel::Select);
        SelectUnderWay(*selectionModel(), *m_model, place.Kept, place.Selected, QItemSelectionModel::NoUpdate);
    }
    // The scroll bar's range follows the lines shown again only once they are laid out.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(place.Scroll);
    viewport()->update();
}

QMimeData* CombListBox::DragData() const {
    auto* data = new QMimeData;
    data->setData(kListMime, QByteArray::number(m_listNumber));
    return data;
}

int CombListBox::DraggedList(const QMimeData* data) {
    if (!data || !data->hasFormat(kListMime)) return -1;
    bool ok = false;
    const int n = data->data(kListMime).toInt(&ok);
    return ok && n >= 0 && n <= 3 ? n : -1;
}

bool CombListBox::Accepts(const QMimeData* data) const {
    const int source = DraggedList(data);
    return m_listNumber >= 0 && source >= 0 && AcceptsDrop(ListeId(m_listNumber), ListeId(source));
}

void CombListBox::startDrag(Qt::DropActions supportedActions) {
    if (m_listNumber < 0) {
        QListView::startDrag(supportedActions);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    const int selected = int(selectionModel()->selectedIndexes().size());
    drag->setDragCursor(ProgramCursors::Get(DragCursorIndex(selected)).pixmap(), Qt::CopyAction);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void CombListBox::dragEnterEvent(QDragEnterEvent* e) {
    if (m_listNumber < 0) return QListView::dragEnterEvent(e);
    if (Accepts(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void CombListBox::dragMoveEvent(QDragMoveEvent* e) {
    if (m_listNumber < 0) return QListView::dragMoveEvent(e);
    if (Accepts(e->mimeData())) e->acceptProposedAction();
    else e->ignore();
}

void CombListBox::dropEvent(QDropEvent* e) {
    if (m_listNumber < 0) return QListView::dropEvent(e);
    if (!Accepts(e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    emit Dropped(DraggedList(e->mimeData()));
}
