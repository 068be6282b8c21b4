#pragma once

#include <QObject>
#include <QSet>

class QAbstractSpinBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

// A number field takes digits only: a key press other than a digit or a move finds it read-only,
// Backspace included.
void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key);

// The main window's Delete guard as the screens see it: each screen hands it the number fields it
// creates whose text Delete must leave as it is.
class DeleteGuardedFields {
public:
    virtual ~DeleteGuardedFields() = default;
    virtual void Attach(QWidget* field) = 0;
};

// Until the main window exists, and for a screen tested alone: Delete edits as usual.
class NoDeleteGuard final : public DeleteGuardedFields {
public:
    void Attach(QWidget*) override {}
};

// The Delete guard of the number fields: Delete finds the field read-only, so its text stays as it
// is; the next other key gives the editing back. A field read-only for its own reasons keeps that.
// Nothing else is read on a key press.
class DeleteKeyGuard : public QObject, public DeleteGuardedFields {
public:
    explicit DeleteKeyGuard(QObject* parent = nullptr) : QObject(parent) {}
    // A line edit or a spin box; other widgets are left alone. The guard sees the key before the
    // filters the field already has: a screen attaches a field after installing its own.
    void Attach(QWidget* field) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const QObject*> m_madeReadOnly;
};

// A click in the spin box's text selects the whole text (unless the click made a selection), as
// a click does in the program's own spin edits.
void SelectAllOnClick(QAbstractSpinBox* spin);
