#include "history/HistoryTable.h"

#include "history/HistoryStudy.h"
#include "history/HistoryTexts.h"
#include "history/HistoryViews.h"
#include "widgets/Colors.h"
#include "widgets/FitTextLabel.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor Teal(0, 128, 128);
const QColor ActiveRow(0, 0, 128);
const QColor ActiveCell(182, 202, 234);
// The active cell's face, in bold.
constexpr char ActiveCellFamily[] = "Tahoma";

// Every cell holds a whole number; the date sorts as YYYYMMDD and "R" by its value.
int SortKey(const HistoryRow& row, int column) {
    using namespace HistoryColumn;
    if (column >= PremierNumero && column <= DernierNumero)
        return row.Numeros[static_cast<size_t>(column - PremierNumero)];
    switch (column) {
    case Tirage: return row.Tirage;
    case Date: return row.Date;
    case Multiplicateur: return row.Multiplicateur;
    case EcartPrec: return row.EcartPrec;
    case Ecart: return row.Ecart;
    case Relatif: return row.Relatif;
    case N: return row.N;
    case S: return row.S;
    case Somme: return row.Somme;
    default: return 0;
    }
}

}  // namespace

HistoryTableModel::HistoryTableModel(const HistoryStudy& study, QObject* parent)
    : QAbstractTableModel(parent), m_study(study) {}

void HistoryTableModel::Reset() {
    beginResetModel();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, HistoryColumnCount - 1);
}

void HistoryTableModel::SetRelatifPrecedent(bool on) {
    if (on == m_relatifPrecedent) return;
    m_relatifPrecedent = on;
    if (rowCount() > 0) emit dataChanged(index(0, HistoryColumn::Relatif), index(rowCount() - 1, HistoryColumn::Relatif));
    emit headerDataChanged(Qt::Horizontal, HistoryColumn::Relatif, HistoryColumn::Relatif);
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_study.Rows.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : HistoryColumnCount; }

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HistoryRow& row = m_study.Rows[static_cast<size_t>(index.row())];
    if (m_relatifPrecedent && index.column() == HistoryColumn::Relatif && (role == Qt::DisplayRole || role == SortRole)) {
        const int rp = RelatifPrecedent(m_study, row.Tirage - 1);
        return role == SortRole ? QVariant(rp) : QVariant(QString::number(rp));
    }
    switch (role) {
    case Qt::DisplayRole: return HistoryCellText(row, index.column());
    case SortRole: return SortKey(row, index.column());
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= HistoryColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == HistoryColumn::N) return m_study.EnTeteN;
    if (section == HistoryColumn::S) return m_study.EnTeteS;
    if (section == HistoryColumn::Relatif) return QString::fromUtf8(m_relatifPrecedent ? HistoryTexts::HeaderRP : HistoryTexts::HeaderR);
    return QString::fromUtf8(HistoryTexts::ColumnHeaders[section]);
}

HistoryTableProxy::HistoryTableProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(HistoryTableModel::SortRole);
}

void HistoryTableProxy::SetHiddenRows(std::vector<bool> hidden) {
    m_hidden = std::move(hidden);
    invalidateFilter();
}

bool HistoryTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow < 0 || static_cast<size_t>(sourceRow) >= m_hidden.size() || !m_hidden[static_cast<size_t>(sourceRow)];
}

HistoryCellDelegate::HistoryCellDelegate(const HistoryStudy& study, const HistoryViewOptions& options,
                                         const HistoryBorderWidths& borders, QObject* parent)
    : QStyledItemDelegate(parent), m_study(study), m_options(options), m_borders(borders) {}

void HistoryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model());
    const QModelIndex source = proxy ? proxy->mapToSource(index) : index;
    if (!source.isValid() || static_cast<size_t>(source.row()) >= m_study.Rows.size()) return;
    const HistoryRow& row = m_study.Rows[static_cast<size_t>(source.row())];
    const int column = source.column();
    const HistoryCellStyle style = StyleHistoryCell(m_study, row, column, m_options);
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool current = option.state & QStyle::State_HasFocus;

    painter->save();
    QColor font = style.Font ? FromBgr(*style.Font) : QColor(Qt::white);
    QFont f = option.font;
    if (selected && current) {
        painter->fillRect(r, ActiveCell);
        font = Qt::black;
        f.setFamily(QString::fromLatin1(ActiveCellFamily));
        f.setBold(true);
        // Its free face is wider than the design's: a date shrinks rather than lose its ends.
        f = FittedFont(f, r.size(), Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    } else if (selected) {
        painter->fillRect(r, ActiveRow);
        font = Qt::white;
    } else if (style.Background) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, FromBgr(style.Background->From));
        g.setColorAt(1, FromBgr(style.Background->To));
        painter->fillRect(r, g);
    } else {
        painter->fillRect(r, Teal);
    }
    painter->setFont(f);
    painter->setPen(font);
    // The model's text, so that "RP" and every other switch of the text shows as painted.
    painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());

    const int t = m_borders.Line;
    if (style.BottomLine && t > 0) painter->fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), FromBgr(*style.BottomLine));
    if (style.RightLine && t > 0) painter->fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), FromBgr(*style.RightLine));
    if (style.Band && t > 1) {
        const int u = m_borders.BandInset;
        painter->fillRect(QRect(QPoint(r.left() + u, r.bottom() - (t - 2)), QPoint(r.right() - u, r.bottom())),
                          FromBgr(*style.Band));
    }
    painter->restore();
}
