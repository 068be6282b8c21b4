#pragma once

#include <QWidget>

// The splash window shown during the start-up: no border, on top, takes no input.
class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
