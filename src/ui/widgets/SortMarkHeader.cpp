#include "widgets/SortMarkHeader.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

SortMarkHeader::SortMarkHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void SortMarkHeader::SetCaptionFont(const QFont& font) {
    m_captionFont = font;
    viewport()->update();
}

void SortMarkHeader::SetMarkColor(const QColor& color) {
    m_markColor = color;
    viewport()->update();
}

std::vector<SortMarkHeader::Key> SortMarkHeader::Keys() const {
    if (!isSortIndicatorShown() || sortIndicatorSection() < 0 || sortIndicatorSection() >= count()) return {};
    return {{sortIndicatorSection(), sortIndicatorOrder()}};
}

int SortMarkHeader::KeyOf(int column) const {
    const std::vector<Key> keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].Column == column) return int(i);
    return -1;
}

int SortMarkHeader::KeyIndex(int column) const { return Keys().size() < 2 ? -1 : KeyOf(column); }

QFont SortMarkHeader::IndexFont() const {
    // The header's own font: a style sheet may paint the captions larger.
    QFont f = font();
    f.setBold(true);
    return f;
}

// The triangle's width: a third of the caption's height.
int SortMarkHeader::MarkSize() const {
    return std::max(7, QFontMetrics(m_captionFont.value_or(font()), this).height() / 3);
}

int SortMarkHeader::SortIndexWidth() const {
    return QFontMetrics(IndexFont(), this).horizontalAdvance(QLatin1Char('9')) + 2;
}

int SortMarkHeader::SortMarksWidth(bool withIndex) const { return MarkSize() + 6 + (withIndex ? SortIndexWidth() : 0); }

QRect SortMarkHeader::MarkRect(const QRect& section) const {
    const int size = MarkSize();
    return QRect(section.right() - 3 - size, section.top(), size, section.height());
}

QRect SortMarkHeader::IndexRect(const QRect& section) const {
    const QRect mark = MarkRect(section);
    const int width = SortIndexWidth();
    return QRect(mark.left() - 2 - width, section.top(), width, section.height());
}

QRect SortMarkHeader::SortMarkRect(int column) const {
    if (KeyOf(column) < 0) return {};
    return MarkRect(QRect(sectionViewportPosition(column), 0, sectionSize(column), height()));
}

QRect SortMarkHeader::SortIndexRect(int column) const {
    if (KeyIndex(column) < 0) return {};
    return IndexRect(QRect(sectionViewportPosition(column), 0, sectionSize(column), height()));
}

// The caption's room as the style measures it, without the style's own mark, which every section
// would otherwise keep; a key of the sort adds the room of its marks.
QSize SortMarkHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (isSortIndicatorShown()) {
        QStyleOptionHeader opt;
        initStyleOptionForIndex(&opt, logicalIndex);
        size.rwidth() -= size.height() + style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, this);
    }
    if (const int key = KeyOf(logicalIndex); key >= 0) size.rwidth() += SortMarksWidth(KeyIndex(logicalIndex) >= 0);
    return size;
}

void SortMarkHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const int key = KeyOf(logicalIndex);
    if (key < 0 || !rect.isValid()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const Key sort = Keys()[std::size_t(key)];
    const bool withIndex = KeyIndex(logicalIndex) >= 0;
    painter->save();
    painter->setClipRect(rect);
    // The section's ground and its caption as the style draws them, the caption beside the marks
    // rather than under them; the style's own mark is left out (a style sheet hides or shrinks it).
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    opt.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    opt.rect = rect.adjusted(0, 0, -SortMarksWidth(withIndex), 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
    // The order: a triangle pointing up for an ascending key, down for a descending one.
    const QColor color = m_markColor.value_or(opt.palette.color(QPalette::ButtonText));
    const QRectF mark = MarkRect(rect);
    const double half = mark.width() / 2.0;
    const double top = mark.center().y() - half / 1.5, bottom = mark.center().y() + half / 1.5;
    const QPolygonF triangle = sort.Order == Qt::AscendingOrder
                                   ? QPolygonF({QPointF(mark.left(), bottom), QPointF(mark.right() + 1, bottom),
                                                QPointF(mark.center().x() + 0.5, top)})
                                   : QPolygonF({QPointF(mark.left(), top), QPointF(mark.right() + 1, top),
                                                QPointF(mark.center().x() + 0.5, bottom)});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(triangle);
    if (withIndex) {
        painter->setFont(IndexFont());
        painter->setPen(color);
        painter->drawText(IndexRect(rect), Qt::AlignRight | Qt::AlignVCenter, QString::number(key + 1));
    }
    painter->restore();
}
