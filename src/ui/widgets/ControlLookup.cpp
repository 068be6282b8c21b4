#include "widgets/ControlLookup.h"

#include <QWidget>

namespace {

void Collect(const QObject& parent, const QString& name, const QMetaObject& type, QList<QObject*>& found,
             int& otherType) {
    for (QObject* child : parent.children()) {
        if (child->objectName() == name) {
            if (type.cast(child)) found.append(child);
            else ++otherType;
        }
        // A window below (a dialog, a menu, a balloon) answers to its own name, but what it holds
        // is its own business: a dialog may reuse a name of the window's.
        if (const auto* w = qobject_cast<const QWidget*>(child); w && w->isWindow()) continue;
        Collect(*child, name, type, found, otherType);
    }
}

}  // namespace

ControlMatch FindControl(const QObject& root, const QString& name, const QMetaObject& type) {
    QList<QObject*> found;
    int otherType = 0;
    Collect(root, name, type, found, otherType);
    if (found.size() == 1) return {found.front(), {}};
    const QString where = QStringLiteral("« %1 » (%2) sous « %3 »")
                              .arg(name, QString::fromLatin1(type.className()), root.objectName());
    if (found.isEmpty() && otherType > 0)
        return {nullptr, QStringLiteral("%1 : le contrôle de ce nom est d'un autre type").arg(where)};
    if (found.isEmpty()) return {nullptr, QStringLiteral("%1 : aucun contrôle de ce nom").arg(where)};
    return {nullptr, QStringLiteral("%1 : %2 contrôles portent ce nom").arg(where).arg(found.size())};
}

QObject* RequireControl(const QObject& root, const QString& name, const QMetaObject& type) {
    const ControlMatch match = FindControl(root, name, type);
    if (!match.Control) qFatal("%s", qPrintable(match.Failure));
    return match.Control;
}
