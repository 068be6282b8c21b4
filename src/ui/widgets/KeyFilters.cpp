#include "widgets/KeyFilters.h"

#include "draws/BoardModel.h"

#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QLineEdit>

void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key) {
    const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Left ||
                            key->key() == Qt::Key_Right || key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (!navigation) edit->setReadOnly(!IsDrawNumberKey(key->text()));
}

namespace {

bool IsReadOnly(const QObject* field) {
    if (const auto* e = qobject_cast<const QLineEdit*>(field)) return e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(field)) return s->isReadOnly();
    return false;
}

void SetReadOnly(QObject* field, bool on) {
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->setReadOnly(on);
    if (auto* s = qobject_cast<QAbstractSpinBox*>(field)) s->setReadOnly(on);
}

}  // namespace

void DeleteKeyGuard::Attach(QWidget* field) {
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field)) return;
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this, field] { m_madeReadOnly.remove(field); });
}

bool DeleteKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (!IsReadOnly(watched)) {
            SetReadOnly(watched, true);
            m_madeReadOnly.insert(watched);
        }
    } else if (m_madeReadOnly.remove(watched)) {
        SetReadOnly(watched, false);
    }
    return false;
}

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The press has placed the cursor or begun a drag selection; the release changes neither.
        if (event->type() == QEvent::MouseButtonRelease)
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->hasSelectedText()) edit->selectAll();
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void SelectAllOnClick(QAbstractSpinBox* spin) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    if (edit) edit->installEventFilter(new SelectAllFilter(edit));
}
