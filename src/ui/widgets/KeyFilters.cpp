#include "widgets/KeyFilters.h"

#include "draws/BoardModel.h"

#include <QKeyEvent>
#include <QLineEdit>

void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key) {
    const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Left ||
                            key->key() == Qt::Key_Right || key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (!navigation) edit->setReadOnly(!IsDrawNumberKey(key->text()));
}
