#include "widgets/PrintJob.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"

#include <QPrinter>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

PrintJob::PrintJob(QPrinter& printer) : m_printer(printer) {
    if (!m_painter.begin(&printer)) m_failed = PrintFailurePoint::Start;
}

PrintJob::~PrintJob() {
    if (m_painter.isActive()) m_painter.end();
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
    if (!m_failed) return Outcome::Ok();
    return Outcome::Failure(PrintFailureText({m_printer.outputFileName(), m_printer.printerName()}, *m_failed));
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
