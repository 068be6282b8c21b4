#pragma once

#include <QDialog>
#include <QMainWindow>
#include <functional>

// Shows a dialog modally after moving it into the work area of its screen.
int ShowModal(QDialog& dialog);

// Base of the program's dialogs: its modal show keeps the window on its monitor.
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
    void SetOnMinimize(std::function<void()> f) { m_onMinimize = std::move(f); }

protected:
    void changeEvent(QEvent* e) override;

private:
    std::function<void()> m_onMinimize;
};
