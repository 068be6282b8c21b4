#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

class QMimeData;

class CombList;
class Session;

// The lines of the main list box: the first entries of a combination list, each line made when it
// is shown, or the text lines a search writes itself.
class CombListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Lines 0 .. lines - 1 show entries 0 .. lines - 1 of the list.
    void ShowList(const CombList& list, int lines);
    void ShowLines(const QStringList& lines);
    void Clear();
    // What the model shows: the first Rows entries of List, or else the text Lines.
    struct Content {
        const CombList* List = nullptr;
        int Rows = 0;
        QStringList Lines;
    };
    Content Shown() const { return {m_list, m_rows, m_lines}; }
    void ShowAgain(const Content& content);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Lines may be dragged; whether a list box drags at all is the list box's setting.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QString Line(int row) const;

private:
    const CombList* m_list = nullptr;
    int m_rows = 0;
    QStringList m_lines;
};

// Draws the main list box's lines: white, the active line (selected and current) aqua with a
// black frame, the text coloured by the combination's count against the bounds.
class CombLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CombLineDelegate(const Session& session, QObject* parent);
    void SetOwnerDrawn(bool on) { m_ownerDrawn = on; }
    bool OwnerDrawn() const { return m_ownerDrawn; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const Session& m_session;
    bool m_ownerDrawn = true;
};

// A list box of combinations: multi-select, one fixed line height; the mouse over it gives it the
// focus. Given a list number, it drags its selected rows to the other list boxes of the tab and
// takes theirs (the drop itself is its owner's: Dropped).
class CombListBox : public QListView {
    Q_OBJECT
public:
    CombListBox(const Session& session, QWidget* parent);
    CombListModel* Model() const { return m_model; }
    CombLineDelegate* Delegate() const { return m_delegate; }
    int Count() const { return m_model->rowCount(); }
    // The selected rows, ascending.
    std::vector<int> SelectedRows() const;
    // Where the user stands in the list: the current line (-1: none), the selected lines, the
    // scroll place, the line a Shift selection extends from (-1: none) and the selected lines that
    // a Shift move keeps (those outside the selection under way); put back without showing the
    // current line's combination again.
    struct Place {
        int Current = -1;
        std::vector<int> Selected;
        int Scroll = 0;
        int Anchor = -1;
        std::vector<int> Kept;
    };
    Place CurrentPlace() const;
    void RestorePlace(const Place& place);

    // The list this box shows among the tab's four (0 main, 1..3 buffers); -1: no drag and drop.
    void SetListNumber(int number) { m_listNumber = number; }
    int ListNumber() const { return m_listNumber; }
    // The data of a drag from this box, and the list a drag's data comes from (-1: not a list box's).
    QMimeData* DragData() const;
    static int DraggedList(const QMimeData* data);

signals:
    // Rows of the list box `sourceList` were dropped here.
    void Dropped(int sourceList);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool Accepts(const QMimeData* data) const;
    std::vector<int> KeptRows() const;
    void FollowAnchor(int previousCurrent);

    CombListModel* m_model;
    CombLineDelegate* m_delegate;
    int m_listNumber = -1;
    // The view keeps the line Shift extends from to itself, and loses it with the model's lines:
    // it is followed here by the view's own rule (a click or a move that starts a selection sets
    // it), so that a place put back gives it back too.
    int m_anchor = -1;
    struct Command {
        int Row;
        QItemSelectionModel::SelectionFlags Flags;
    };
    mutable std::optional<Command> m_command;  // the first one the view asked for in an event
    bool m_restoring = false;
};
