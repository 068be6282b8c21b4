#include "widgets/StatsTable.h"

#include "numbers/StatsCompare.h"
#include "widgets/FocusRectangle.h"

#include <QHeaderView>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <numeric>

// ---- Model ----

StatsTableModel::StatsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void StatsTableModel::SetHeaders(const QStringList& headers) {
    beginResetModel();
    m_headers = headers;
    endResetModel();
}

void StatsTableModel::SetComparator(int column, StatsComparator compare) { m_comparators[column] = std::move(compare); }

void StatsTableModel::SetSortable(int column, bool sortable) { m_sortable[column] = sortable; }

bool StatsTableModel::Sortable(int column) const {
    return column >= 0 && column < columnCount() && column != m_posColumn && m_sortable.value(column, true);
}

void StatsTableModel::SetProgressRange(int column, int min, int max) { m_progressRange[column] = {min, std::max(min, max)}; }

void StatsTableModel::SetRows(std::vector<StatsRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    m_hidden.assign(m_rows.size(), false);
    m_keys.clear();
    RebuildDisplay();
    endResetModel();
}

void StatsTableModel::RebuildDisplay() {
    m_display.clear();
    for (int r : m_order)
        if (!m_hidden[static_cast<size_t>(r)]) m_display.push_back(r);
}

template <class Change>
void StatsTableModel::Relayout(Change&& change) {
    emit layoutAboutToBeChanged();
    // The selection and the current cell are persistent indexes: each follows its row.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rowOf;
    rowOf.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before)
        rowOf.push_back(i.isValid() && i.row() < static_cast<int>(m_display.size()) ? m_display[static_cast<size_t>(i.row())] : -1);
    change();
    RebuildDisplay();
    std::vector<int> where(m_rows.size(), -1);
    for (size_t d = 0; d < m_display.size(); ++d) where[static_cast<size_t>(m_display[d])] = static_cast<int>(d);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k) {
        const int r = rowOf[static_cast<size_t>(k)];
        after << (r >= 0 && where[static_cast<size_t>(r)] >= 0 ? index(where[static_cast<size_t>(r)], before[k].column())
                                                               : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void StatsTableModel::SortBy(std::vector<StatsSortColumn> keys) {
    std::erase_if(keys, [this](const StatsSortColumn& k) { return !Sortable(k.Column); });
    Relayout([&] {
        m_keys = std::move(keys);
        std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
            const StatsRow& x = m_rows[static_cast<size_t>(a)];
            const StatsRow& y = m_rows[static_cast<size_t>(b)];
            for (const StatsSortColumn& k : m_keys) {
                const QString& s = x.Cells.value(k.Column);
                const QString& t = y.Cells.value(k.Column);
                const auto custom = m_comparators.constFind(k.Column);
                const int c = custom != m_comparators.cend() && *custom ? (*custom)(s, t) : CompareAlphaNumeric(s, t);
                if (c != 0) return k.Order == Qt::AscendingOrder ? c < 0 : c > 0;
            }
            return false;
        });
    });
}

void StatsTableModel::SetRowHidden(int key, bool hidden) {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].Key != key || m_hidden[r] == hidden) continue;
        Relayout([&] { m_hidden[r] = hidden; });
        return;
    }
}

bool StatsTableModel::IsRowHidden(int key) const {
    for (size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].Key == key) return m_hidden[r];
    return false;
}

int StatsTableModel::DisplayRowOfKey(int key) const {
    for (size_t d = 0; d < m_display.size(); ++d)
        if (m_rows[static_cast<size_t>(m_display[d])].Key == key) return static_cast<int>(d);
    return -1;
}

const StatsRow* StatsTableModel::RowAt(int displayRow) const {
    if (displayRow < 0 || displayRow >= static_cast<int>(m_display.size())) return nullptr;
    return &m_rows[static_cast<size_t>(m_display[static_cast<size_t>(displayRow)])];
}

const StatsRow* StatsTableModel::RowOfKey(int key) const {
    for (const StatsRow& r : m_rows)
        if (r.Key == key) return &r;
    return nullptr;
}

int StatsTableModel::ProgressLevel(int value, int min, int max) {
    if (max <= min || value >= max) return 3;
    const int64_t part = int64_t{100} * (std::max(value, min) - min);
    const int64_t whole = int64_t{max} - min;
    if (part < 33 * whole) return 0;
    if (part < 66 * whole) return 1;
    return 2;
}

int StatsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_display.size());
}

int StatsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant StatsTableModel::data(const QModelIndex& index, int role) const {
    const StatsRow* row = RowAt(index.row());
    if (!row || index.column() < 0 || index.column() >= columnCount()) return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == m_posColumn) return QString::number(index.row() + 1);
        return row->Cells.value(column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case KeyRole:
        return row->Key;
    case Qt::ToolTipRole: {
        const QString tip = m_hooks ? m_hooks->ToolTip(*row, column) : QString();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::ForegroundRole:
        if (m_hooks)
            if (const std::optional<QColor> c = m_hooks->TextColor(*row, column)) return *c;
        return {};
    case Qt::FontRole:
        if (m_hooks)
            if (const std::optional<QFont> f = m_hooks->Font(*row, column)) return *f;
        return {};
    case GradientRole:
        if (m_hooks)
            if (const std::optional<StatsGradient> g = m_hooks->Gradient(*row, column))
                return QVariantList{g->From, g->To};
        return {};
    case ProgressRole:
    case ProgressLevelRole:
    case ProgressFractionRole: {
        const auto value = row->Progress.constFind(column);
        if (value == row->Progress.cend()) return {};
        const auto [min, max] = m_progressRange.value(column, {0, 100});
        if (role == ProgressRole) return *value;
        if (role == ProgressLevelRole) return ProgressLevel(*value, min, max);
        return max > min ? std::clamp(static_cast<double>(*value - min) / (max - min), 0.0, 1.0) : 1.0;
    }
    default:
        return {};
    }
}

QVariant StatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return m_headers.value(section);
    if (role == Qt::ToolTipRole && m_hooks) {
        const QString tip = m_hooks->HeaderToolTip(section);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return {};
}

// ---- Delegate ----

void StatsTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QRect r = opt.rect;
    painter->save();
    painter->setClipRect(r);
    std::vector<QColor> ground;
    if (const QVariant g = index.data(StatsTableModel::GradientRole); g.isValid()) {
        const QVariantList colours = g.toList();
        ground = {colours.value(0).value<QColor>(), colours.value(1).value<QColor>()};
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, colours.value(0).value<QColor>());
        fill.setColorAt(1, colours.value(1).value<QColor>());
        painter->fillRect(r, fill);
    } else {
        // The table's own ground, over whatever the style painted for a selected row.
        painter->fillRect(r, opt.palette.brush(QPalette::Base));
        ground = {opt.palette.color(QPalette::Base)};
    }
    painter->setFont(opt.font);
    if (const QVariant fraction = index.data(StatsTableModel::ProgressFractionRole); fraction.isValid()) {
        // A short row (the eleven ranks of ten numbers) brings the bar's edges nearer the cell's, so
        // that its frame keeps a pixel clear of the figure above and below.
        const int figure = opt.fontMetrics.tightBoundingRect(opt.text).height();
        const int inset = std::clamp((r.height() - figure - 4) / 2, 0, 2);
        const QRect bar = r.adjusted(2, inset, -3, -inset - 1);
        // A bar near the cell's edge is under the focus frame too.
        if (inset < 2) ground.push_back(m_look.Empty);
        painter->fillRect(bar, m_look.Empty);
        QRect filled = bar;
        filled.setWidth(static_cast<int>(std::lround(bar.width() * fraction.toDouble())));
        const StatsGradient& level = m_look.Levels[static_cast<size_t>(
            std::clamp(index.data(StatsTableModel::ProgressLevelRole).toInt(), 0, 3))];
        QLinearGradient fill(filled.topLeft(), filled.bottomLeft());
        fill.setColorAt(0, level.From);
        fill.setColorAt(1, level.To);
        if (filled.width() > 0) painter->fillRect(filled, fill);
        painter->setPen(m_look.Border);
        painter->drawRect(bar);
        painter->setPen(m_look.Text);
        // Centred on the bar, the figure is clipped by its cell only, not by the bar, which is lower
        // than the figure's line (its ascent and descent) in a short row.
        painter->drawText(bar, Qt::AlignCenter | Qt::TextDontClip, opt.text);
    } else {
        const QVariant fg = index.data(Qt::ForegroundRole);
        painter->setPen(fg.isValid() ? fg.value<QColor>() : opt.palette.color(QPalette::Text));
        const QRect text = r.adjusted(3, 0, -3, 0);
        const QString shown = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, text.width());
        // In a row lower than the font's line (the eleven ranks of ten numbers), the line centred
        // would put the foot of a parenthesis below the row: the letters themselves are centred,
        // those of the figures and parentheses alike so that the cells of a row share one baseline.
        const QFontMetricsF metrics(opt.font);
        const QRectF ink = metrics.tightBoundingRect(QStringLiteral("(0123456789)") + shown);
        if (metrics.height() > text.height() && ink.height() <= text.height()) {
            painter->drawText(QPointF(text.left(), text.top() + (text.height() - ink.height()) / 2 - ink.top()), shown);
        } else {
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
        }
    }
    if (opt.state & QStyle::State_Selected) {
        // The selected row keeps its colours and gets an outline around the whole row.
        QPen pen(opt.palette.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        const QRect edge = r.adjusted(0, 0, -1, -1);
        painter->drawLine(edge.topLeft(), edge.topRight());
        painter->drawLine(edge.bottomLeft(), edge.bottomRight());
        if (index.column() == 0) painter->drawLine(edge.topLeft(), edge.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1) painter->drawLine(edge.topRight(), edge.bottomRight());
    }
    // The cell the arrows move from, while the table has the keys.
    if (opt.state & QStyle::State_HasFocus) DrawFocusRectangle(*painter, r.adjusted(1, 1, -1, -1), ground);
    painter->restore();
}

// ---- Header ----

std::vector<SortMarkHeader::Key> StatsHeader::Keys() const {
    std::vector<Key> keys;
    for (const StatsSortColumn& k : m_model.SortKeys()) keys.push_back({k.Column, k.Order});
    return keys;
}

// ---- View ----

StatsTable::StatsTable(QWidget* parent)
    : QTableView(parent),
      m_model(new StatsTableModel(this)),
      m_delegate(new StatsTableDelegate(this)),
      m_header(new StatsHeader(*m_model, this)) {
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One Tab stop: Tab and Shift+Tab go on to the controls around it, the arrows move between
    // its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &StatsTable::OnSortIndicatorChanged);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    FrameWhileFocused(*this);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        emit CellClicked(i.data(StatsTableModel::KeyRole).toInt(), i.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        emit CellDoubleClicked(i.data(StatsTableModel::KeyRole).toInt(), i.column());
    });
}

void StatsTable::SetHooks(const StatsTableHooks* hooks) {
    m_hooks = hooks;
    m_model->SetHooks(hooks);
    viewport()->update();
}

void StatsTable::SetRows(std::vector<StatsRow> rows) {
    const QModelIndex current = currentIndex();
    m_model->SetRows(std::move(rows));
    ShowSortIndicator();
    if (current.isValid() && m_model->rowCount() > 0)
        SelectDisplayRow(std::min(current.row(), m_model->rowCount() - 1), current.column());
}

void StatsTable::SortBy(std::vector<StatsSortColumn> keys) {
    m_model->SortBy(std::move(keys));
    ShowSortIndicator();
    emit SortChanged();
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void StatsTable::SetRowHidden(int key, bool hidden) { m_model->SetRowHidden(key, hidden); }

void StatsTable::ShowSortIndicator() {
    const QSignalBlocker block(horizontalHeader());
    const std::vector<StatsSortColumn>& keys = m_model->SortKeys();
    if (keys.empty()) horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    else horizontalHeader()->setSortIndicator(keys.front().Column, keys.front().Order);
    // The marks of the other keys change with the sort as well.
    horizontalHeader()->viewport()->update();
}

void StatsTable::OnSortIndicatorChanged(int column, Qt::SortOrder order) {
    // The header flips its indicator on every click; a column that does not sort gets it back.
    if (!m_model->Sortable(column)) {
        ShowSortIndicator();
        return;
    }
    SortBy({{column, order}});
}

int StatsTable::ContentWidth(int column) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, column);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return widest;
}

int StatsTable::CurrentKey() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(StatsTableModel::KeyRole).toInt() : -1;
}

void StatsTable::SelectDisplayRow(int row, int column) {
    const QModelIndex i = m_model->index(row, std::max(column, 0));
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void StatsTable::SelectKey(int key) {
    const int row = m_model->DisplayRowOfKey(key);
    if (row < 0) return;
    SelectDisplayRow(row, currentIndex().isValid() ? currentIndex().column() : 0);
    scrollTo(currentIndex());
}

QString StatsTable::Text(int key, int column) const {
    const StatsRow* row = m_model->RowOfKey(key);
    return row ? row->Cells.value(column) : QString();
}

QModelIndex StatsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Home and End go to the first and the last row, in the current column.
    if ((action == MoveHome || action == MoveEnd) && m_model->rowCount() > 0) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return m_model->index(action == MoveHome ? 0 : m_model->rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void StatsTable::mouseMoveEvent(QMouseEvent* e) {
    QTableView::mouseMoveEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    const StatsRow* row = i.isValid() ? m_model->RowAt(i.row()) : nullptr;
    std::optional<QCursor> cursor;
    if (m_hooks && row) cursor = m_hooks->Cursor(*row, i.column());
    if (cursor) viewport()->setCursor(*cursor);
    else viewport()->unsetCursor();
    if (m_focusOnHover && !hasFocus() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
}
