#include "widgets/CheckList.h"

#include "widgets/FocusRectangle.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

CheckList::CheckList(QWidget* parent, Marks marks) : QListWidget(parent), m_marks(marks) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new CheckListDelegate(this));
}

void CheckList::AddItems(const QStringList& texts) {
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(m_marks == Marks::ByBox ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
}

void CheckList::ClearCurrent() {
    const QSignalBlocker block(this);
    // Set as no current item: the view does not take its first one by itself with the focus.
    setCurrentIndex(QModelIndex());
}

void CheckList::MarksShown() {
    if (!hasFocus()) ClearCurrent();
}

void CheckList::ShowKeys() {
    if (currentRow() < 0 && count() > 0) setCurrentRow(0);
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    viewport()->update();
}

void CheckList::focusInEvent(QFocusEvent* e) {
    if (currentRow() < 0) {
        const bool byTab = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
        if (byTab && count() > 0) setCurrentRow(0);
        else ClearCurrent();
    }
    QListWidget::focusInEvent(e);
}

void CheckList::keyPressEvent(QKeyEvent* e) {
    // The keys at work show the current item, as the focus marks show once Tab has moved the focus:
    // an arrow pressed in a list that took the focus otherwise too.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        viewport()->update();
    }
    if (m_marks == Marks::ByOwner && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Select)) {
        if (currentRow() >= 0) emit Pressed(currentRow());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void CheckList::mousePressEvent(QMouseEvent* e) {
    if (m_marks == Marks::ByBox) {
        QListWidget::mousePressEvent(e);
        ClearCurrent();
        return;
    }
    ClearCurrent();
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(e->position().toPoint());
    if (index.isValid()) emit Pressed(index.row());
}

void CheckList::mouseDoubleClickEvent(QMouseEvent* e) {
    // The owner's marks take a double click as a second press.
    if (m_marks == Marks::ByOwner) {
        mousePressEvent(e);
        return;
    }
    QListWidget::mouseDoubleClickEvent(e);
    ClearCurrent();
}

void CheckList::mouseReleaseEvent(QMouseEvent* e) {
    if (m_marks == Marks::ByOwner) {
        e->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(e);
    ClearCurrent();
}

void CheckListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    PaintItem(painter, plain, index);
    // Shown as the desktop's styles show their marks: once the keys have moved the focus in the window.
    const QStyle::State keys = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((option.state & keys) != keys || option.rect.isEmpty()) return;
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QImage under(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    under.setDevicePixelRatio(ratio);
    under.fill(option.palette.color(alternate ? QPalette::AlternateBase : QPalette::Base));
    {
        QPainter p(&under);
        p.translate(-option.rect.topLeft());
        PaintItem(&p, plain, index);
    }
    painter->save();
    painter->translate(option.rect.topLeft());
    DrawFocusRectangle(*painter, QRect(QPoint(0, 0), option.rect.size()), under);
    painter->restore();
}

void CheckListDelegate::PaintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
}
