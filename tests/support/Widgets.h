#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The one way tests reach a control: by its objectName under `root`. A name the window lacks (or a
// control of another type) stops the test program at once, naming it, instead of going on with a
// null pointer.
template <class T>
T* Widget(const QObject* root, const QString& name) {
    T* w = root ? root->template findChild<T*>(name) : nullptr;
    if (!w) qFatal("No control named \"%s\" of the type the test expects", qPrintable(name));
    return w;
}

template <class T>
T* Widget(const QObject* root, const char* name) {
    return Widget<T>(root, QString::fromLatin1(name));
}

template <class T>
T* Widget(const QObject& root, const char* name) {
    return Widget<T>(&root, QString::fromLatin1(name));
}
