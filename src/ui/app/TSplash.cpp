#include "app/TSplash.h"
#include "app/TSplashNames.h"

#include "app/AppTexts.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QLatin1String(TSplashNames::Splash));
    setFixedSize(526, 316);
    setEnabled(false);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x6e));
    g.setColorAt(1, QColor(0x0b, 0x16, 0x2c));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xff, 0xd7, 0x6b));
    QFont f = font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, QString::fromUtf8(AppTexts::ApplicationTitle));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, QString::fromUtf8(AppTexts::SplashLoading));
}
