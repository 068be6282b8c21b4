#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class QAbstractSpinBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

// A number field takes digits only: a key press other than a digit or a move finds it read-only,
// Backspace included.
void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key);

// The Delete guard of the number fields: Delete finds the field read-only, so its text stays as it
// is; the next other key gives the editing back. A field read-only for its own reasons keeps that.
// Nothing else is read on a key press.
class DeleteKeyGuard : public QObject {
public:
    explicit DeleteKeyGuard(QObject* parent = nullptr) : QObject(parent) {}
    // A line edit or a spin box; other widgets are left alone.
    void Attach(QWidget* field);
    // The fields of `root` with these object names.
    void AttachNamed(QWidget* root, const QStringList& names);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const QObject*> m_madeReadOnly;
};

// A click in the spin box's text selects the whole text (unless the click made a selection), as
// a click does in the program's own spin edits.
void SelectAllOnClick(QAbstractSpinBox* spin);
