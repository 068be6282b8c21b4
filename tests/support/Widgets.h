#pragma once

#include "widgets/ControlLookup.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

// The one way tests reach a control: by its objectName among `root`'s own controls, by the same
// rule as the program's name tables (exactly one control of the type under that name, dialogs and
// other windows not searched). Any other answer stops the test program at once, with its reason,
// instead of going on with a null pointer or the first of several.
template <class T>
T* Widget(const QObject* root, const QString& name) {
    if (!root) qFatal("No root to look for the control \"%s\" under", qPrintable(name));
    const ControlMatch match = FindControl(*root, name, T::staticMetaObject);
    if (!match.Control) qFatal("%s", qPrintable(match.Failure));
    return static_cast<T*>(match.Control);
}

template <class T>
T* Widget(const QObject* root, const char* name) {
    return Widget<T>(root, QString::fromLatin1(name));
}

template <class T>
T* Widget(const QObject& root, const char* name) {
    return Widget<T>(&root, QString::fromLatin1(name));
}
