#pragma once

#include <QWidget>

// The "Bulletins" tab of the main window.
class BulletinsTab : public QWidget {
    Q_OBJECT
public:
    explicit BulletinsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Bulletins"); }
};
