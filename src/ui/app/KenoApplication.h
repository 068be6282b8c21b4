#pragma once

#include <QApplication>

class DialogService;

// The application object: an exception that escapes an event handler is shown in the error box and
// the program goes on.
class KenoApplication : public QApplication {
    Q_OBJECT
public:
    KenoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The dialog service that shows the error box; null: the error is written to standard error.
    static void SetErrorDialogs(DialogService* dialogs);
    static void ShowHandlerError(const QString& what);
};
