#include "app/FormBases.h"

#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

void PlaceDialog(QWidget& dialog, const QWidget* owner, const QMargins& assumedFrame) {
    const QWidget* window = owner ? owner->window() : nullptr;
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A hidden owner has no place on the screen yet: the dialog then centres on the work area.
    const QRect around = window && window->isVisible() ? window->frameGeometry() : QRect();
    // The native window, once created, tells the frame's size where the platform knows it.
    (void)dialog.winId();
    const QMargins known = dialog.windowHandle() ? dialog.windowHandle()->frameMargins() : QMargins();
    const QMargins frame = known.isNull() ? assumedFrame : known;
    const QPoint outer = CenteredPosition(dialog.size().grownBy(frame), around, screen->availableGeometry());
    // move() places the frame Qt knows of (none before the first show) at the point given.
    const QPoint strut = dialog.geometry().topLeft() - dialog.pos();
    dialog.move(outer + QPoint(frame.left(), frame.top()) - strut);
}

int ShowModal(QDialog& dialog) {
    PlaceDialog(dialog, dialog.parentWidget());
    return dialog.exec();
}

void TMainFormC::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) emit Minimized();
}
