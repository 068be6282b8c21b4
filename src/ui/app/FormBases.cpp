#include "app/FormBases.h"

#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

void PlaceDialog(QWidget& dialog, const QWidget* owner) {
    const QWidget* window = owner ? owner->window() : nullptr;
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A hidden owner has no place on the screen yet: the dialog then centres on the work area.
    const QRect around = window && window->isVisible() ? window->frameGeometry() : QRect();
    // The native window, once created, tells the frame's size where the platform knows it.
    (void)dialog.winId();
    dialog.move(CenteredPosition(dialog.frameGeometry().size(), around, screen->availableGeometry()));
}

int ShowModal(QDialog& dialog) {
    PlaceDialog(dialog, dialog.parentWidget());
    return dialog.exec();
}

void TMainFormC::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) emit Minimized();
}
