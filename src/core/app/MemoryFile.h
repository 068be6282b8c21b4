#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// A file of the program's own that no other program sees and that goes when it is closed: a
// file of memory, else a nameless file of the temporary folder. A writer that opens its output by
// name (a printer, the workbook library) is given Name(); what it wrote is checked whole there,
// then copied through the save path to the file asked for, which nothing touches before.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Why it could not be made, in French (the temporary folder full, or refusing a file); empty
    // when it is open.
    const QString& Refusal() const { return m_refusal; }
    // The name a writer opens it by, under /proc; the writer may open it anew and empty it.
    QString Name() const;
    int Descriptor() const { return m_fd; }
    qint64 Size() const;
    // Up to `size` bytes from `offset`: fewer at its end, none when the reading fails.
    QByteArray Read(qint64 offset, qint64 size) const;
    // Copies it whole into `out`, piece by piece; false when `out` took fewer bytes than it was
    // given or a reading failed.
    bool CopyTo(QIODevice& out) const;
    // Why a writer may have stopped short while writing it, in French: it reached the limit on
    // the size of the process's files, or it lives in the temporary folder and that folder has no
    // room left; empty when neither holds.
    QString ShortReason() const;

private:
    int m_fd = -1;
    bool m_inTempFolder = false;  // no file of memory could be had
    QString m_refusal;
};

// The program's temporary folder: TMPDIR, else /tmp; named as given when it does not exist.
QString TempFolderPath();
// The limit set on the size of the process's files, in bytes; -1 when there is none.
qint64 FileSizeLimitNow();
// Whether the temporary folder (TMPDIR, else /tmp) can take `bytes` more.
bool TempFolderHasRoom(qint64 bytes);
// "plus de place dans le dossier temporaire « … »", naming the folder.
QString TempFolderFullReason();
