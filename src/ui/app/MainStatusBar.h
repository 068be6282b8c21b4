#pragma once

#include "app/Services.h"

#include <QStatusBar>

class QLabel;
class QProgressBar;

// The main window's bar: a control's long hint wider than the room left of the panels, as on a
// small screen, is drawn whole in the largest smaller size of the bar's font that fits.
class HintStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    using QStatusBar::QStatusBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QWidget*> ShownPanels() const;
};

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
