#pragma once

#include "app/Services.h"

class QLabel;
class QProgressBar;
class QStatusBar;

// The main window's status bar: panel 0 for the work under way, panel 1 for the processors, then
// the progress bar. Screens reach it through the services.
class MainStatusBar final : public StatusBar {
public:
    explicit MainStatusBar(QStatusBar& bar);

    QString Text() const override;
    void ShowText(const QString& text) override;
    void ShowTextNow(const QString& text) override;
    void SetProgressRange(int minimum, int maximum) override;
    void SetProgress(int value) override;
    int ProgressMinimum() const override;
    int ProgressMaximum() const override;
    int Progress() const override;

    QLabel* WorkPanel() const { return m_work; }
    QLabel* ProcessorPanel() const { return m_processors; }

private:
    QLabel* m_work;
    QLabel* m_processors;
    QProgressBar* m_progress;
};
