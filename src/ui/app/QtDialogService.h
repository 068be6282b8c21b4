#pragma once

#include "app/DialogService.h"
#include "app/Scaling.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QWidget;

// The one question dialog of the program: an instruction, a content, and buttons numbered 100, 101
// in order. Esc and the close button give 2 where the dialog may be dismissed.
class TaskDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString Instruction, Title, Content;
        QStringList Buttons;
        bool CommandLinks = false;
        bool AllowCancel = true;
        int DefaultButton = 0;  // index in Buttons
        int FontPointSize = 0;  // 0: the application's font
        int MinimumWidth = 0;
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

// The dialogs open centred on the owner (the main window), or on the primary screen's work area
// while there is none, and their text follows EchelleFonte x EchelleDialogue (1 until the scale is set).
class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(QWidget* owner = nullptr) : m_owner(owner) {}
    void SetOwner(QWidget* owner) { m_owner = owner; }
    void SetScale(const ScaleFactors& factors) { m_factor = factors.EchelleFonte * factors.EchelleDialogue; }

    void ShowInfoDialog(const QString& instruction, const QString& title, const QString& content) override;
    int AskOkCancel(const QString& instruction, const QString& title, const QString& content) override;
    int AskYesNo(const QString& instruction, const QString& title, const QString& content) override;
    int AskYesNoCancel(const QString& instruction, const QString& title, const QString& content) override;
    int AskQuitNow(const QString& instruction, const QString& title, const QString& content) override;

    static TaskDialog::Setup InfoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup OkCancelSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup YesNoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup YesNoCancelSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup QuitNowSetup(const QString& i, const QString& t, const QString& c);

    // The dialog as it is shown: scaled, sized and placed, not yet shown.
    std::unique_ptr<TaskDialog> Build(TaskDialog::Setup setup) const;

private:
    int Run(const TaskDialog::Setup& setup);
    QWidget* m_owner;
    double m_factor = 1.0;
};
