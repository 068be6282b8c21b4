#pragma once

#include <QObject>
#include <QString>

// The one rule by which a control is found by its objectName: among the controls `root` holds in
// its own window (a dialog, a menu or another window below it answers to its own name, but what it
// holds is not searched: look there from the window itself), and exactly one may answer. Whoever asks gets the failure spelled out rather than the first of several, or null.
struct ControlMatch {
    QObject* Control = nullptr;  // set only when exactly one control answered
    QString Failure;             // else why not, naming the control
};

ControlMatch FindControl(const QObject& root, const QString& name, const QMetaObject& type);

// For the program's own name tables: a name that does not answer exactly once is a fault of the
// program, stopped at once with its reason.
QObject* RequireControl(const QObject& root, const QString& name, const QMetaObject& type);

template <class T>
T* RequireControl(const QObject& root, const char* name) {
    return static_cast<T*>(RequireControl(root, QString::fromLatin1(name), T::staticMetaObject));
}
