#pragma once

#include "history/HistoryCellStyle.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <vector>

struct HistoryStudy;

// The rows of the study as the 29 columns of AdvStringGrid3; the study owns the values.
class HistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit HistoryTableModel(const HistoryStudy& study, QObject* parent = nullptr);
    // The study was written again.
    void Reset();
    // "RP": column 25 shows the relative gap of each break under the header "RP".
    void SetRelatifPrecedent(bool on);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const HistoryStudy& m_study;
    bool m_relatifPrecedent = false;
};

// The listing shown (rows hidden by the listing) and the order of a header sort.
class HistoryTableProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HistoryTableProxy(QObject* parent = nullptr);
    // hidden: one flag per study row (row 0 is the first draw of the interval).
    void SetHiddenRows(std::vector<bool> hidden);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::vector<bool> m_hidden;
};

// Paints a cell with the colours, gradient and lines of the study for the options in force.
class HistoryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    HistoryCellDelegate(const HistoryStudy& study, const HistoryViewOptions& options,
                        const HistoryBorderWidths& borders, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const HistoryStudy& m_study;
    const HistoryViewOptions& m_options;
    const HistoryBorderWidths& m_borders;
};
