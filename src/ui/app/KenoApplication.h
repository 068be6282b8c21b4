#pragma once

#include <QApplication>
#include <QTranslator>

class DialogService;

// The application object: an exception that escapes an event handler is shown in the error box and
// the program goes on. The dialogs Qt supplies (files, printing, standard buttons) speak French,
// whatever the system's language.
class KenoApplication : public QApplication {
    Q_OBJECT
public:
    KenoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The dialog service that shows the error box; null: the error is written to standard error.
    static void SetErrorDialogs(DialogService* dialogs);
    static void ShowHandlerError(const QString& what);

    // Qt's own French texts were found and installed.
    bool QtEnFrancais() const { return m_qtEnFrancais; }

private:
    QTranslator m_qtFrancais;
    bool m_qtEnFrancais = false;
};
