#include "widgets/PrintDialog.h"

#include "app/PrintFailure.h"

#include <QPrinter>

#include <utility>

namespace {

// The server told as not answering, for the queue named `printer` (empty: none chosen yet).
void TellSilent(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
                const QString& printer) {
    ShowPrintFailure(dialogs, notPrinted, Outcome::Failure(PrintServerSilence(printer)), status);
}

}  // namespace

bool PrintServerAnswers(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
                        PrintQueue& queue) {
    if (queue.ServerAnswers()) return true;
    TellSilent(dialogs, notPrinted, status, {});
    return false;
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent, DialogService& dialogs, QString notPrinted,
                         PrintStatusSink status, PrintQueue& queue)
    : QPrintDialog(printer, parent), m_dialogs(dialogs), m_notPrinted(std::move(notPrinted)),
      m_status(std::move(status)), m_queue(queue) {}

void PrintDialog::accept() {
    // The dialog's list sets the printer as it changes: a queue is the native format, a file PDF.
    if (printer()->outputFormat() == QPrinter::NativeFormat && !m_queue.ServerAnswers()) {
        TellSilent(m_dialogs, m_notPrinted, m_status, printer()->printerName());
        return;
    }
    QPrintDialog::accept();
}
