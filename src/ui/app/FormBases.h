#pragma once

#include <QDialog>
#include <QMainWindow>
#include <functional>

// Moves a dialog, at its present size, to the centre of `owner`'s window (the primary screen's
// work area when there is no owner), kept inside the work area of the owner's screen, its frame
// included: the frame the platform knows, or `assumedFrame` while the window manager has not told
// it (it frames a window only once shown).
void PlaceDialog(QWidget& dialog, const QWidget* owner, const QMargins& assumedFrame = {});

// Shows a dialog modally, centred on its parent's window as PlaceDialog does.
int ShowModal(QDialog& dialog);

// Base of the program's dialogs: its modal show centres the window on its parent and keeps it on
// its monitor.
class TFormC : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    int ShowModal() { return ::ShowModal(*this); }
};

// Base of the main window: minimising fires the application's minimise event (the charts' balloons
// are hidden by it).
class TMainFormC : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

signals:
    // The window was minimised: the charts hide their balloons.
    void Minimized();

protected:
    void changeEvent(QEvent* e) override;
};
