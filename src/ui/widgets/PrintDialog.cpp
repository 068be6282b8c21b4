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
    if (!queue.ServerAnswers()) {
        TellSilent(dialogs, notPrinted, status, {});
        return false;
    }
    BeginPrintLogins([&dialogs](const QString& printer, const QString& user, bool lastRefused) {
        return AskPrintLogin(dialogs, printer, user, lastRefused, QuestionWithdrawal());
    });
    return true;
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent, DialogService& dialogs, QString notPrinted,
                         PrintStatusSink status, PrintQueue& queue)
    : QPrintDialog(printer, parent), m_dialogs(dialogs), m_notPrinted(std::move(notPrinted)),
      m_status(std::move(status)), m_queue(queue), m_logins(CurrentPrintLogins()) {}

PrintDialog::~PrintDialog() {
    // Gone without printing, with its window: the login typed for the print is not kept.
    if (!m_accepted) EndPrintLogins(m_logins);
}

void PrintDialog::accept() {
    // The dialog's list sets the printer as it changes: a queue is the native format, a file PDF.
    if (printer()->outputFormat() == QPrinter::NativeFormat && !m_queue.ServerAnswers()) {
        TellSilent(m_dialogs, m_notPrinted, m_status, printer()->printerName());
        return;
    }
    QPrintDialog::accept();
}

void PrintDialog::done(int result) {
    // Nothing printed: the login typed for the print is not kept. Accepted, the print's job takes it.
    m_accepted = result == QDialog::Accepted;
    if (!m_accepted) EndPrintLogins(m_logins);
    QPrintDialog::done(result);
}
