#pragma once

#include "app/ArchiveProgress.h"

class StatusBar;

// An archive operation shown in the status bar: the progress events move the bar of
// panel 1 (range 1..10001) and set the text of panel 0, which is painted at once because the
// operation runs without returning to the event loop. The bar and the text are cleared at the end.
class ArchiveStatus final : public ZipProgressEvents {
public:
    enum class Kind { Extraction, Compression };
    ArchiveStatus(StatusBar& status, Kind kind);
    ~ArchiveStatus() override;
    ArchiveStatus(const ArchiveStatus&) = delete;
    ArchiveStatus& operator=(const ArchiveStatus&) = delete;

    void ZipBuilderProgress(ZipProgress type, qint64 size) override;

private:
    void Apply(const ArchiveDisplay& display);

    ArchiveProgress m_progress;
    StatusBar& m_status;
};
