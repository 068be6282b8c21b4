#include "widgets/ArchiveStatus.h"

#include <algorithm>

#include "app/Services.h"

namespace {
constexpr int BarEnd = 10001;
}

ArchiveStatus::ArchiveStatus(StatusBar& status, Kind kind) : m_status(status) {
    m_progress.DecompressionZip = kind == Kind::Extraction;
    m_status.SetProgressRange(1, BarEnd);
}

// A batch that never started or ended early still leaves the status bar clear.
ArchiveStatus::~ArchiveStatus() { Apply({QString(), 0}); }

void ArchiveStatus::ZipBuilderProgress(ZipProgress type, qint64 size) {
    Apply(m_progress.ZipBuilderProgress(type, size));
}

void ArchiveStatus::Apply(const ArchiveDisplay& display) {
    if (display.StatusText && m_status.Text() != *display.StatusText) m_status.ShowTextNow(*display.StatusText);
    if (display.Bar) {
        // Position 0 (the end) lies below the working range.
        if (*display.Bar < m_status.ProgressMinimum())
            m_status.SetProgressRange(*display.Bar, std::max(*display.Bar, m_status.ProgressMaximum()));
        m_status.SetProgress(*display.Bar);
    }
}
