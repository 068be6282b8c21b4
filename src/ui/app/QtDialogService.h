#pragma once

#include "app/DialogService.h"

#include <QDialog>
#include <QStringList>

class QWidget;

// The one question dialog of the program: an instruction, a content, and buttons numbered 100, 101
// in order. Esc and the close button give 2 where the dialog may be dismissed.
class TaskDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString instruction, title, content;
        QStringList buttons;
        bool commandLinks = false;
        bool allowCancel = true;
        int defaultButton = 0;  // index in buttons
    };
    TaskDialog(const Setup& setup, QWidget* parent);
    int Result() const { return m_result; }

protected:
    void reject() override;
    void keyPressEvent(class QKeyEvent* e) override;

private:
    bool m_allowCancel;
    int m_result = DialogResult::Ferme;
};

class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowInfoDialog(const QString& instruction, const QString& title, const QString& content) override;
    int AskOkCancel(const QString& instruction, const QString& title, const QString& content) override;
    int AskYesNo(const QString& instruction, const QString& title, const QString& content) override;
    int AskQuitNow(const QString& instruction, const QString& title, const QString& content) override;

    static TaskDialog::Setup InfoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup OkCancelSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup YesNoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup QuitNowSetup(const QString& i, const QString& t, const QString& c);

private:
    int Run(const TaskDialog::Setup& setup);
    QWidget* m_parent;
};
