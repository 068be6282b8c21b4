/*
 * Turns archive progress events into status-bar changes, and reports the reading or writing of one
 * archive as such events. An ArchiveBatch sends the total size, the file count and the new file
 * when it is built, and the end of the batch when it is destroyed. In between, ReadInChunks and
 * WriteInChunks move the bytes in about ArchiveChunks pieces and report each piece.
 * ArchiveProgress keeps the file and batch counters: TailleTotale and NouveauFichier reset them,
 * and Progression advances them.
 */
#include "app/ArchiveProgress.h"

#include "app/AppTexts.h"
#include "app/ShellRules.h"

#include <QIODevice>

#include <algorithm>

// NouveauFichier restarts the file counters and puts the bar at 1. Progression adds to both
// counters and places the bar by both ratios. FinDeLot clears the text and puts the bar at 0.
// NombreDeFichiers changes nothing. TailleTotale shows the size in whole kilobytes, truncated, so
// 5000 bytes shows 4.
ArchiveDisplay ArchiveProgress::ZipBuilderProgress(ZipProgress type, qint64 size) {
    switch (type) {
    case ZipProgress::NouveauFichier:
        m_fileSize = size;
        m_fileDone = 0;
        return {std::nullopt, 1};
    case ZipProgress::Progression:
        m_fileDone += size;
        m_batchDone += size;
        return {std::nullopt, ArchiveProgressPosition(m_fileDone, m_fileSize, m_batchDone, m_batchSize)};
    case ZipProgress::FinDeLot:
        return {QString(), 0};
    case ZipProgress::NombreDeFichiers:
        return {};
    case ZipProgress::TailleTotale:
        m_batchSize = size;
        m_batchDone = 0;
        return {DecompressionZip ? QString::fromUtf8(AppTexts::Decompressing)
                                 : QString::fromUtf8(AppTexts::CompressingTotal).arg(size / 1024),
                1};
    }
    // Reached only by a value outside the enumeration, which changes nothing on screen.
    return {};
}

NoZipProgressEvents& NoZipProgressEvents::Instance() {
    static NoZipProgressEvents none;
    return none;
}

ArchiveBatch::ArchiveBatch(ZipProgressEvents& events, qint64 size) : m_events(events) {
    m_events.ZipBuilderProgress(ZipProgress::TailleTotale, size);
    m_events.ZipBuilderProgress(ZipProgress::NombreDeFichiers, 1);
    m_events.ZipBuilderProgress(ZipProgress::NouveauFichier, size);
}

ArchiveBatch::~ArchiveBatch() { m_events.ZipBuilderProgress(ZipProgress::FinDeLot, 0); }

QByteArray ReadInChunks(QIODevice& device, qint64 maxBytes, ArchiveBatch& batch) {
    // For a random-access device, only the bytes left after the current position are expected. A
    // sequential device cannot tell how many are left, so the full maxBytes is assumed.
    const qint64 expected = device.isSequential() ? maxBytes : std::min(maxBytes, device.size() - device.pos());
    // Rounds up so that four pieces cover everything: 10 expected bytes give pieces of 3, 3, 3 and
    // 1. The minimum of 1 still lets an expected size of 0 read.
    const qint64 chunk = std::max<qint64>(1, (expected + ArchiveChunks - 1) / ArchiveChunks);
    QByteArray out;
    if (!device.isSequential()) out.reserve(std::max<qint64>(0, expected));
    while (out.size() < maxBytes) {
        const QByteArray piece = device.read(std::min(chunk, maxBytes - out.size()));
        // An empty read means the end of the data or an error; either way, what was read so far is
        // returned.
        if (piece.isEmpty()) break;
        out += piece;
        batch.Progress(piece.size());
    }
    return out;
}

bool WriteInChunks(QIODevice& device, const QByteArray& bytes, ArchiveBatch& batch) {
    // Same split as reading: 10 bytes go as 3, 3, 3 and 1. An empty array writes nothing and
    // returns true.
    const qsizetype chunk = std::max<qsizetype>(1, (bytes.size() + ArchiveChunks - 1) / ArchiveChunks);
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const qsizetype n = std::min(chunk, bytes.size() - at);
        // A short write stops at once, without reporting that piece as progress.
        if (device.write(bytes.constData() + at, n) != n) return false;
        batch.Progress(n);
    }
    return true;
}
