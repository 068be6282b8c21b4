#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <vector>

class DrawTable;
class GapStudyState;
struct GapTableRow;

// The gap-study headers stay out of this one: the program's moc units are compiled together and
// the Numéros rules name a constant GapColumn.

// The rows of the gap table as the 20 columns of AdvStringGrid6; the state owns the values.
class GapTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GapTableModel(const GapStudyState& state, QObject* parent = nullptr);
    // The table was built again.
    void Reset();
    // Columns "%E" and "%B" changed form.
    void RatiosChanged();

    const GapTableRow* Row(int sourceRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const GapStudyState& m_state;
};

// The rows a view shows, in the order of the last header sort (source order: ascending gaps).
class GapTableProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit GapTableProxy(const GapTableModel& model, QObject* parent = nullptr);
    // Grid rows (gap + 1) that the view hides; empty shows every row.
    void SetHiddenGridRows(const std::vector<int>& gridRows);
    bool HidesRows() const { return m_hiddenCount > 0; }
    // The proxy row that shows gap g; -1 when hidden or absent.
    int RowOfGap(int g) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const GapTableModel& m_model;
    std::vector<bool> m_hidden;
    int m_hiddenCount = 0;
};

// Paints a cell with the look of the table: gradients, fonts, the ratio bars and the bar of a
// special gap under "Ecarts".
class GapCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GapCellDelegate(const GapTableModel& model, const DrawTable& draws, QObject* parent = nullptr);
    // The bold font of "TE" and "TB" and the special bar follow the screen.
    void SetScale(double echelleEcran, double echelleFonte);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const GapTableModel& m_model;
    const DrawTable& m_draws;
    int m_boldPoints = 8;
    int m_barHeight = 2;
    int m_barInset = 1;
};
