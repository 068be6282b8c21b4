#include "app/FormBases.h"

#include "app/ShellLogic.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

int ShowModal(QDialog& dialog) {
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen) dialog.move(KeepOnMonitor(dialog.frameGeometry(), screen->availableGeometry()));
    return dialog.exec();
}

void TMainFormC::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && m_onMinimize)
        m_onMinimize();
}
