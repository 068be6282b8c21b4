#pragma once

#include "widgets/SortMarkHeader.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// One row of a statistics table: a key that names its item (a number, a multiplier value, a
// rank...) and stays with it through every sort, the texts of its cells, and the value of its
// progress cells (column -> value).
struct StatsRow {
    int Key = 0;
    QStringList Cells;
    QHash<int, int> Progress;
};

// A two-colour vertical gradient behind a cell.
struct StatsGradient {
    QColor From;
    QColor To;
};

// What the owner of a table decides cell by cell, from the row's key and texts. Each is asked at
// paint time, so the looks follow the owner's state (the board, the interval) without a refill.
class StatsTableHooks {
public:
    virtual ~StatsTableHooks() = default;
    virtual std::optional<StatsGradient> Gradient(const StatsRow&, int /*column*/) const { return std::nullopt; }
    virtual std::optional<QColor> TextColor(const StatsRow&, int /*column*/) const { return std::nullopt; }
    virtual std::optional<QFont> Font(const StatsRow&, int /*column*/) const { return std::nullopt; }
    virtual QString ToolTip(const StatsRow&, int /*column*/) const { return {}; }
    virtual QString HeaderToolTip(int /*column*/) const { return {}; }
    // The pointer over a data cell; nothing gives the table's own.
    virtual std::optional<QCursor> Cursor(const StatsRow&, int /*column*/) const { return std::nullopt; }
};

// Compares two cell texts: -1, 0 or 1 as the first sorts below, level with or above the second.
using StatsComparator = std::function<int(const QString&, const QString&)>;

struct StatsSortColumn {
    int Column = 0;
    Qt::SortOrder Order = Qt::AscendingOrder;
};

// The model behind StatsTable: rows in display order, hidden rows left out, an optional "Pos"
// column that reads each shown row's rank from the top.
class StatsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,  // int: the row's key
        GradientRole,                // QVariantList {from, to}, when the hooks give one
        ProgressRole,                // int: the progress value, when the cell is a progress cell
        ProgressLevelRole,           // int 0..3: the colour level of that value
        ProgressFractionRole,        // double 0..1: the filled share of the bar
    };

    explicit StatsTableModel(QObject* parent = nullptr);

    void SetHeaders(const QStringList& headers);
    void SetHooks(const StatsTableHooks* hooks) { m_hooks = hooks; }
    void SetPosColumn(int column) { m_posColumn = column; }
    int PosColumn() const { return m_posColumn; }
    void SetComparator(int column, StatsComparator compare);
    void SetSortable(int column, bool sortable);
    bool Sortable(int column) const;
    void SetProgressRange(int column, int min, int max);

    // New content, in this order and unsorted; every row shown.
    void SetRows(std::vector<StatsRow> rows);
    // Sorts by the keys in turn (stable); the selection and the current cell follow their rows.
    void SortBy(std::vector<StatsSortColumn> keys);
    const std::vector<StatsSortColumn>& SortKeys() const { return m_keys; }
    void SetRowHidden(int key, bool hidden);
    bool IsRowHidden(int key) const;

    int DisplayRowOfKey(int key) const;  // -1 when absent or hidden
    const StatsRow* RowAt(int displayRow) const;
    const StatsRow* RowOfKey(int key) const;

    // The colour level of a progress value: below 33 % of the range 0, below 66 % 1, below the
    // maximum 2, at the maximum 3.
    static int ProgressLevel(int value, int min, int max);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    template <class Change>
    void Relayout(Change&& change);
    void RebuildDisplay();

    QStringList m_headers;
    const StatsTableHooks* m_hooks = nullptr;
    int m_posColumn = -1;
    QHash<int, StatsComparator> m_comparators;
    QHash<int, bool> m_sortable;
    QHash<int, std::pair<int, int>> m_progressRange;
    std::vector<StatsRow> m_rows;
    std::vector<int> m_order;    // every row, in sorted order
    std::vector<int> m_display;  // the rows shown, in order
    std::vector<bool> m_hidden;
    std::vector<StatsSortColumn> m_keys;
};

// The look of progress cells: navy border and text, white unfilled part, and the filled part's
// gradient by level (green, pink, orange, red at the full range).
struct StatsProgressLook {
    QColor Border{0, 0, 128};
    QColor Text{0, 0, 128};
    QColor Empty{255, 255, 255};
    std::array<StatsGradient, 4> Levels{{{QColor(115, 255, 115), QColor(193, 255, 193)},
                                         {QColor(255, 189, 255), QColor(255, 210, 255)},
                                         {QColor(255, 181, 106), QColor(255, 197, 138)},
                                         {QColor(255, 32, 32), QColor(255, 68, 68)}}};
};

class StatsTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StatsTableDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void SetProgressLook(const StatsProgressLook& look) { m_look = look; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    StatsProgressLook m_look;
};

// The header of a statistics table: the keys of its model's sort carry their marks (and, on a
// sort by several columns, their indexes).
class StatsHeader : public SortMarkHeader {
public:
    // The marks are black, as the captions of the tables' headers.
    StatsHeader(const StatsTableModel& model, QWidget* parent) : SortMarkHeader(parent), m_model(model) {
        SetMarkColor(QColor(0, 0, 0));
    }

protected:
    std::vector<Key> Keys() const override;

private:
    const StatsTableModel& m_model;
};

// A statistics table: header sorts with a comparator per column (alphanumeric by default), an
// optional fixed "Pos" column that never sorts, the current item kept selected through every sort,
// gradient and progress cells, and tooltips, fonts, colours and cursor from the owner's hooks.
// Whole rows are selected; a selected row is outlined rather than repainted. It is one Tab stop.
class StatsTable : public QTableView {
    Q_OBJECT
public:
    explicit StatsTable(QWidget* parent = nullptr);

    StatsTableModel* Model() const { return m_model; }
    StatsTableDelegate* Delegate() const { return m_delegate; }
    StatsHeader* Header() const { return m_header; }

    void SetHeaders(const QStringList& headers) { m_model->SetHeaders(headers); }
    void SetHooks(const StatsTableHooks* hooks);
    void SetPosColumn(int column) { m_model->SetPosColumn(column); }
    void SetComparator(int column, StatsComparator compare) { m_model->SetComparator(column, std::move(compare)); }
    void SetSortable(int column, bool sortable) { m_model->SetSortable(column, sortable); }
    void SetProgressRange(int column, int min, int max) { m_model->SetProgressRange(column, min, max); }
    // The pointer over the table gives it the focus, so that the wheel and keys act where it points.
    void SetFocusOnHover(bool on) { m_focusOnHover = on; }

    // New content, in the given order; the current row stays at its place on screen.
    void SetRows(std::vector<StatsRow> rows);
    void SortBy(std::vector<StatsSortColumn> keys);
    void SetRowHidden(int key, bool hidden);

    // The width the texts of a column take, over all its rows, as the delegate paints them.
    int ContentWidth(int column) const;

    int CurrentKey() const;  // -1 when no row is current
    void SelectKey(int key);
    QString Text(int key, int column) const;

signals:
    void CellClicked(int key, int column);
    // The keys of the sort changed (a header click, or a sort asked by the owner).
    void SortChanged();
    void CellDoubleClicked(int key, int column);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void OnSortIndicatorChanged(int column, Qt::SortOrder order);
    void ShowSortIndicator();
    void SelectDisplayRow(int row, int column);

    StatsTableModel* m_model;
    StatsTableDelegate* m_delegate;
    StatsHeader* m_header;
    const StatsTableHooks* m_hooks = nullptr;
    bool m_focusOnHover = false;
};
