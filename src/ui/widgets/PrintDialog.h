#pragma once

#include "widgets/PrintJob.h"
#include "widgets/PrintQueue.h"

#include <QPrintDialog>
#include <QString>

#include <memory>

class DialogService;
class QPrinter;
class QWidget;

// Qt's printer and print dialog ask the print server as they are made, and again as the dialog's
// "Imprimer" applies a queue, each question waiting a minute at a time for a server that took the
// connection and does not answer. Every print asks it first, within kPrintServerWait, here.

// Before a print makes its printer and its dialog: false when the print server kept silent, told
// in one box that says what was not printed (`notPrinted`) and that the print service does not
// answer, the print's status emptied. With no server at all there is nothing to wait for: the
// dialog opens at once, so that a print to a file stays possible. Else the print begins: a login
// its server asks for is asked through `dialogs` (see PrintLogins).
bool PrintServerAnswers(DialogService& dialogs, const QString& notPrinted, const PrintStatusSink& status,
                        PrintQueue& queue = SystemPrintQueue());

// The print dialog of every print. Its "Imprimer" on a print queue asks the same before Qt applies
// the queue: a silent server is told the same way, and the dialog stays open, for a print to a
// file or none. Closed without printing, the print ends.
class PrintDialog final : public QPrintDialog {
    Q_OBJECT
public:
    PrintDialog(QPrinter* printer, QWidget* parent, DialogService& dialogs, QString notPrinted, PrintStatusSink status,
                PrintQueue& queue = SystemPrintQueue());
    ~PrintDialog() override;
    void accept() override;
    void done(int result) override;

private:
    DialogService& m_dialogs;
    QString m_notPrinted;
    PrintStatusSink m_status;
    PrintQueue& m_queue;
    std::shared_ptr<PrintLogins> m_logins;  // the print's
    bool m_accepted = false;
};
