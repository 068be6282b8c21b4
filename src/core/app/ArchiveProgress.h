#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class QIODevice;

// The progress events of an archive operation, by the codes the progress handler receives.
enum class ZipProgress { NouveauFichier = 0, Progression = 1, FinDeLot = 2, NombreDeFichiers = 3, TailleTotale = 4 };

// What one event changes in the status bar: the text of panel 0 and the position of the bar of
// panel 1, each only when the event sets it.
struct ArchiveDisplay {
    std::optional<QString> StatusText;
    std::optional<int> Bar;
};

// The archive progress handler: the counters of the current file and of the batch, and whether the
// running operation is an extraction. The bar runs from 1 to 10001 while the batch works.
class ArchiveProgress {
public:
    bool DecompressionZip = true;

    ArchiveDisplay ZipBuilderProgress(ZipProgress type, qint64 size);

    qint64 FileSize() const { return m_fileSize; }
    qint64 FileDone() const { return m_fileDone; }
    qint64 BatchSize() const { return m_batchSize; }
    qint64 BatchDone() const { return m_batchDone; }

private:
    qint64 m_fileSize = 0;
    qint64 m_fileDone = 0;
    qint64 m_batchSize = 0;
    qint64 m_batchDone = 0;
};

// Who is told the progress of an archive operation.
class ZipProgressEvents {
public:
    virtual ~ZipProgressEvents() = default;
    virtual void ZipBuilderProgress(ZipProgress type, qint64 size) = 0;
};

class NoZipProgressEvents final : public ZipProgressEvents {
public:
    void ZipBuilderProgress(ZipProgress, qint64) override {}
    static NoZipProgressEvents& Instance();
};

// One archive of `size` bytes read or written as one batch of one file: the total size, the number
// of files and the new file are reported at once; the batch ends when this goes out of scope,
// whatever the outcome.
class ArchiveBatch {
public:
    ArchiveBatch(ZipProgressEvents& events, qint64 size);
    ~ArchiveBatch();
    ArchiveBatch(const ArchiveBatch&) = delete;
    ArchiveBatch& operator=(const ArchiveBatch&) = delete;

    void Progress(qint64 bytes) { m_events.ZipBuilderProgress(ZipProgress::Progression, bytes); }

private:
    ZipProgressEvents& m_events;
};

// Archives move to and from the disk in this many pieces, each reported as progress.
inline constexpr int ArchiveChunks = 4;

// Up to `maxBytes` bytes of the device, read in a few pieces.
QByteArray ReadInChunks(QIODevice& device, qint64 maxBytes, ArchiveBatch& batch);
// All of `bytes` written in a few pieces; false when the device took fewer.
bool WriteInChunks(QIODevice& device, const QByteArray& bytes, ArchiveBatch& batch);
