#pragma once

#include "app/ArchiveProgress.h"

class QLabel;
class QProgressBar;
class QWidget;

// An archive operation shown in its window's status bar: the progress events move the bar of
// panel 1 (range 1..10001) and set the text of panel 0, which is painted at once because the
// operation runs without returning to the event loop. The bar and the text are cleared at the end.
class ArchiveStatus final : public ZipProgressEvents {
public:
    enum class Kind { Extraction, Compression };
    ArchiveStatus(QWidget* anyWidgetOfTheWindow, Kind kind);
    ~ArchiveStatus() override;
    ArchiveStatus(const ArchiveStatus&) = delete;
    ArchiveStatus& operator=(const ArchiveStatus&) = delete;

    void ZipBuilderProgress(ZipProgress type, qint64 size) override;

private:
    void Apply(const ArchiveDisplay& display);

    ArchiveProgress m_progress;
    QLabel* m_panel0 = nullptr;
    QProgressBar* m_bar = nullptr;
};
