#include "widgets/ArchiveStatus.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {
constexpr int BarEnd = 10001;
}

ArchiveStatus::ArchiveStatus(QWidget* anyWidgetOfTheWindow, Kind kind) {
    m_progress.DecompressionZip = kind == Kind::Extraction;
    QWidget* window = anyWidgetOfTheWindow ? anyWidgetOfTheWindow->window() : nullptr;
    if (!window) return;
    m_panel0 = window->findChild<QLabel*>(QStringLiteral("StatusBar1Panel1"));
    m_bar = window->findChild<QProgressBar*>(QStringLiteral("StatusBar1Progress"));
    if (m_bar) m_bar->setRange(1, BarEnd);
}

// A batch that never started or ended early still leaves the status bar clear.
ArchiveStatus::~ArchiveStatus() { Apply({QString(), 0}); }

void ArchiveStatus::ZipBuilderProgress(ZipProgress type, qint64 size) {
    Apply(m_progress.ZipBuilderProgress(type, size));
}

void ArchiveStatus::Apply(const ArchiveDisplay& display) {
    if (display.Panel0 && m_panel0 && m_panel0->text() != *display.Panel0) {
        m_panel0->setText(*display.Panel0);
        m_panel0->repaint();
    }
    if (display.Bar && m_bar) {
        // Position 0 (the end) lies below the working range.
        if (*display.Bar < m_bar->minimum()) m_bar->setMinimum(*display.Bar);
        m_bar->setValue(*display.Bar);
    }
}
