#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

// A list of check boxes, as the screens hold them (the draw filter's lists, a slip's days, draws
// and JOKER+, a system's selection grid). Only the marks show: nothing is ever selected. It is a
// stop of the Tab key: reached by it, its current item, where Space acts, shows by the program's
// dotted frame (its first item when none was current), and the arrows move it; Space acts on it
// as a click on its box does. A click shows no current item.
class CheckList : public QListWidget {
    Q_OBJECT
public:
    // Who sets an item's mark: its own box, on a click or on Space (the owner hears of it by
    // itemChanged), or the owner, told of each press by Pressed.
    enum class Marks { ByBox, ByOwner };
    explicit CheckList(QWidget* parent, Marks marks = Marks::ByBox);

    // Appends unticked items.
    void AddItems(const QStringList& texts);
    // The owner showed the marks anew: no current item, but where the keys are, which stay on
    // theirs.
    void MarksShown();
    // The keys are here, as after a Tab: the current item shows, the first when none is.
    void ShowKeys();

signals:
    // Marks::ByOwner: an item pressed by the mouse (each press of a double click), or the current
    // item by Space.
    void Pressed(int row);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ClearCurrent();

    const Marks m_marks;
};

// A check list's painter: each item as PaintItem paints it, without the style's mark of the
// current item, which the program's dotted frame takes the place of while the keys are in the
// list, reading on what the item paints along its edge.
class CheckListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;

protected:
    // The item, without its focus: as the style paints it, box and text.
    virtual void PaintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
