#include "gapstudy/GapTableModel.h"

#include "gapstudy/GapCellStyle.h"
#include "gapstudy/GapStudyState.h"
#include "gapstudy/GapStudyTexts.h"
#include "widgets/Colors.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor Teal = FromBgr(GapColors::Teal);

QLinearGradient Vertical(const QRect& r, const GapGradient& g) {
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, FromBgr(g.From));
    gradient.setColorAt(1, FromBgr(g.To));
    return gradient;
}

// The progress bar of a ratio in hundredths of a percent (0..10000): a navy frame, the filled
// part in the colour of its level, the rest white, the value in navy.
void PaintBar(QPainter* p, const QRect& cell, int value, const QFont& font) {
    const QRect frame = cell.adjusted(1, 1, -2, -2);
    p->fillRect(frame, Qt::white);
    const double share = std::clamp(value / 10000.0, 0.0, 1.0);
    const GapGradient& level = share >= 1.0    ? GapColors::BarFull
                               : share >= 0.66 ? GapColors::BarLevels[2]
                               : share >= 0.33 ? GapColors::BarLevels[1]
                                               : GapColors::BarLevels[0];
    const int filled = static_cast<int>(frame.width() * share + 0.5);
    if (filled > 0) {
        const QRect part(frame.left(), frame.top(), filled, frame.height());
        p->fillRect(part, Vertical(part, level));
    }
    p->setPen(FromBgr(GapColors::Navy));
    p->drawRect(frame);
    p->setFont(font);
    p->drawText(frame, Qt::AlignCenter, QString::number(value));
}

}  // namespace

GapTableModel::GapTableModel(const GapStudyState& state, QObject* parent) : QAbstractTableModel(parent), m_state(state) {}

void GapTableModel::Reset() {
    beginResetModel();
    endResetModel();
}

void GapTableModel::RatiosChanged() {
    if (rowCount() == 0) return;
    emit dataChanged(index(0, GapColumn::PourcentE), index(rowCount() - 1, GapColumn::PourcentB));
}

const GapTableRow* GapTableModel::Row(int sourceRow) const {
    const auto& rows = m_state.Table().Rows;
    return sourceRow >= 0 && static_cast<size_t>(sourceRow) < rows.size() ? &rows[static_cast<size_t>(sourceRow)] : nullptr;
}

int GapTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_state.Table().Rows.size());
}

int GapTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : GapColumnCount; }

QVariant GapTableModel::data(const QModelIndex& index, int role) const {
    const GapTableRow* row = index.isValid() ? Row(index.row()) : nullptr;
    if (!row) return {};
    switch (role) {
    case Qt::DisplayRole: return row->Cells[static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return int((index.column() == GapColumn::Ecarts ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant GapTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < GapColumnCount)
        return QString::fromUtf8(GapStudyTexts::EnTetes[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

GapTableProxy::GapTableProxy(const GapTableModel& model, QObject* parent) : QSortFilterProxyModel(parent), m_model(model) {}

void GapTableProxy::SetHiddenGridRows(const std::vector<int>& gridRows) {
    m_hidden.assign(static_cast<size_t>(m_model.rowCount()), false);
    m_hiddenCount = 0;
    for (int gridRow : gridRows) {
        const int source = gridRow - 1;
        if (source < 0 || static_cast<size_t>(source) >= m_hidden.size() || m_hidden[static_cast<size_t>(source)]) continue;
        m_hidden[static_cast<size_t>(source)] = true;
        ++m_hiddenCount;
    }
    invalidateFilter();
}

int GapTableProxy::RowOfGap(int g) const {
    // Source row g holds gap g.
    if (g < 0 || g >= m_model.rowCount()) return -1;
    const QModelIndex shown = mapFromSource(m_model.index(g, 0));
    return shown.isValid() ? shown.row() : -1;
}

bool GapTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow < 0 || static_cast<size_t>(sourceRow) >= m_hidden.size() || !m_hidden[static_cast<size_t>(sourceRow)];
}

bool GapTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const GapTableRow* a = m_model.Row(left.row());
    const GapTableRow* b = m_model.Row(right.row());
    if (!a || !b) return false;
    return CompareGapRows(*a, *b, left.column()) < 0;
}

GapCellDelegate::GapCellDelegate(const GapTableModel& model, const DrawTable& draws, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_draws(draws) {}

void GapCellDelegate::SetScale(double echelleEcran, double echelleFonte) {
    m_boldPoints = std::max(6, GapBoldPointSize(echelleEcran, echelleFonte));
    const GapBarGeometry bar = GapBar(echelleEcran);
    m_barHeight = bar.Height;
    m_barInset = bar.Inset;
}

void GapCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model());
    const QModelIndex source = proxy ? proxy->mapToSource(index) : index;
    const GapTableRow* row = m_model.Row(source.row());
    if (!row) return;
    const int column = source.column();
    const GapCellStyle style = StyleGapCell(*row, column, m_draws);
    const QRect r = option.rect;

    painter->save();
    if (style.Background)
        painter->fillRect(r, Vertical(r, *style.Background));
    else
        painter->fillRect(r, Teal);

    QFont font = option.font;
    if (style.Bold) {
        font.setBold(true);
        font.setPointSize(m_boldPoints);
    }
    const QString& text = row->Cells[static_cast<size_t>(column)];
    const bool bar = (column == GapColumn::PourcentE && row->BarE) || (column == GapColumn::PourcentB && row->BarB);
    if (bar) {
        PaintBar(painter, r, text.toInt(), font);
    } else {
        painter->setFont(font);
        painter->setPen(style.Font ? FromBgr(*style.Font) : QColor(Qt::white));
        const Qt::Alignment align = (column == GapColumn::Ecarts ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        painter->drawText(r.adjusted(2, 0, -2, 0), int(align), text);
    }

    if (style.Bar && m_barHeight > 0) {
        const QRect line(QPoint(r.left() + m_barInset, r.bottom() - m_barHeight + 1), QPoint(r.right() - m_barInset, r.bottom()));
        painter->fillRect(line, FromBgr(*style.Bar));
    }
    // The selected row is framed, not filled.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::black, 1));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0) painter->drawLine(r.topLeft(), r.bottomLeft());
        if (proxy && index.column() == proxy->columnCount() - 1) painter->drawLine(r.topRight(), r.bottomRight());
    }
    painter->restore();
}
