#pragma once

#include "app/DialogService.h"
#include "app/Scaling.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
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
        // Fields to fill in under the texts, each with its caption and what it holds at first; a
        // hidden one shows dots for what is typed.
        struct Field {
            QString Label, Text;
            bool Hidden = false;
        };
        QList<Field> Fields = {};
    };
    TaskDialog(const Setup& setup, QWidget* parent);
    int Result() const { return m_result; }
    // The field `i` of the setup's.
    QLineEdit* Field(int i) const { return m_fields.value(i); }
    // Closes the dialog as the program takes its question back: DialogResult::Retiree.
    void Withdraw();

    // Sizes the dialog for its texts at the width it gets within `room` (its screen's work area
    // less its frame): their natural width at most, their height at that width. Texts taller than
    // the room scroll, by the keys too, the buttons staying in sight.
    void FitInto(const QSize& room);

protected:
    void reject() override;
    void keyPressEvent(class QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(class QPaintEvent* e) override;

private:
    // Breaks each piece of a text that no line may break and that is wider than `width` at the last
    // letter that fits a line.
    void BreakWithin(int width);
    // The texts scroll where their panel is too low for them at its width.
    void ScrollWhereNeeded();
    // Around the scrolled texts, in the layout's margin: where they show they have the keys.
    QRect FocusRing() const;
    static constexpr int kFocusRing = 2;

    bool m_allowCancel;
    int m_result = DialogResult::Ferme;
    QScrollArea* m_text;
    QList<QLabel*> m_labels;
    QStringList m_shown;  // the texts as shown before any break for the width
    QBoxLayout* m_buttons;
    QFormLayout* m_form = nullptr;  // the fields, when there are any
    QList<QLineEdit*> m_fields;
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
    int AskOkCancelUnless(const QString& instruction, const QString& title, const QString& content,
                          const QuestionWithdrawal& withdrawal) override;
    std::optional<PrintLogin> AskLogin(const QString& instruction, const QString& title, const QString& content,
                                       const QString& user, const QuestionWithdrawal& withdrawal) override;

    static TaskDialog::Setup InfoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup OkCancelSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup YesNoSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup YesNoCancelSetup(const QString& i, const QString& t, const QString& c);
    static TaskDialog::Setup QuitNowSetup(const QString& i, const QString& t, const QString& c);
    // "OK " and "Annuler " under two fields: the user name, holding `user`, and the hidden password.
    static TaskDialog::Setup LoginSetup(const QString& i, const QString& t, const QString& c, const QString& user);

    // The dialog as it is shown: scaled, sized and placed, not yet shown.
    std::unique_ptr<TaskDialog> Build(TaskDialog::Setup setup) const;

private:
    int Run(const TaskDialog::Setup& setup);
    // Run, unless `withdrawal` takes the dialog back; `read` sees it once it closed.
    int Run(const TaskDialog::Setup& setup, const QuestionWithdrawal& withdrawal,
            const std::function<void(TaskDialog&)>& read = {});
    QWidget* m_owner;
    double m_factor = 1.0;
};
