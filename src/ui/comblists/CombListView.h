#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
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

// The main list box: multi-select, one fixed line height; the mouse over it gives it the focus.
class CombListBox : public QListView {
    Q_OBJECT
public:
    CombListBox(const Session& session, QWidget* parent);
    CombListModel* Model() const { return m_model; }
    CombLineDelegate* Delegate() const { return m_delegate; }
    int Count() const { return m_model->rowCount(); }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    CombListModel* m_model;
    CombLineDelegate* m_delegate;
};
