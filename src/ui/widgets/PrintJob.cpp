#include "widgets/PrintJob.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileSave.h"
#include "app/PrintedFile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

PrintJob::PrintJob(QPrinter& printer) : m_printer(printer), m_file(printer.outputFileName()) {
    if (!m_file.isEmpty() && (!WriteRefusal(m_file).isEmpty() || !ToMemory())) {
        m_failed = PrintFailurePoint::Start;
        return;
    }
    if (!m_painter.begin(&printer)) m_failed = PrintFailurePoint::Start;
}

PrintJob::~PrintJob() {
    if (m_painter.isActive()) m_painter.end();
    if (m_memory >= 0) {
        m_printer.setOutputFileName(m_file);
        ::close(m_memory);
    }
}

// The printer writes into a file of memory (else a nameless file of the temporary folder), under
// its name in /proc: nothing reaches the file asked for before the document is whole.
bool PrintJob::ToMemory() {
    m_memory = ::memfd_create("keno-impression", MFD_CLOEXEC);
    if (m_memory < 0)
        m_memory = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_memory < 0) return false;
    m_printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(m_memory));
    return true;
}

bool PrintJob::NewPage() {
    if (!Running()) return false;
    if (m_printer.newPage()) return true;
    m_failed = PrintFailurePoint::NewPage;
    return false;
}

Outcome PrintJob::Finish() {
    const bool ended = !m_painter.isActive() || m_painter.end();
    if (!m_failed && (!ended || m_printer.printerState() == QPrinter::Error)) m_failed = PrintFailurePoint::End;
    if (m_memory >= 0) {
        m_printer.setOutputFileName(m_file);
        return SaveFile();
    }
    if (!m_failed) return Outcome::Ok();
    return Outcome::Failure(PrintFailureText({m_file, m_printer.printerName()}, *m_failed));
}

Outcome PrintJob::SaveFile() {
    const QString failure = T(AppTexts::PrintFileNotSaved).arg(QDir::toNativeSeparators(m_file));
    QFile memory;
    const QByteArray document = memory.open(m_memory, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) &&
                                        memory.seek(0)
                                    ? memory.readAll()
                                    : QByteArray();
    // A document cut short while it was made (a size limit on the process's files) is not saved.
    QString cut = PrintedFileFault(document);
    if (m_failed && cut.isEmpty()) cut = SaveReason(0);
    if (!cut.isEmpty()) return Outcome::Failure(SaveFailureMessage(failure, cut, SaveFindsFile(m_file)));
    return SaveFileBytes(m_file, document, failure);
}
void ShowPrintFailure(DialogService& dialogs, const QString& notPrinted, const Outcome& failure,
                      const PrintStatusSink& status) {
    if (status) status(QString());
    dialogs.ShowInfoDialog(notPrinted, T(AppTexts::MessageTitle), failure.message());
}

bool RunPrint(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
              const std::function<Outcome()>& print) {
    status(T(AppTexts::PrintingStarted));
    const Outcome printed = print();
    if (!printed) {
        ShowPrintFailure(dialogs, notPrinted, printed, status);
        return false;
    }
    status(T(AppTexts::PrintingDone));
    return true;
}
