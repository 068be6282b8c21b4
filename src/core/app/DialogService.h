#pragma once

#include "app/PrintLogin.h"

#include <QObject>
#include <QString>

#include <optional>

// Results of the message and question dialogs: custom buttons are numbered from 100 in the order
// they are added; dismissing a dialog (Esc, close button) gives 2.
namespace DialogResult {
constexpr int Premier = 100;
constexpr int Second = 101;
constexpr int Troisieme = 102;
constexpr int Ferme = 2;
// Closed by the program: what the question asked about was settled meanwhile.
constexpr int Retiree = 3;
}

// How the program takes back a question it asked, once what the question asked about is settled:
// the question closes, or is not shown when it is already withdrawn as it is asked.
class QuestionWithdrawal : public QObject {
    Q_OBJECT
public:
    bool IsWithdrawn() const { return m_withdrawn; }
    void Withdraw() {
        if (m_withdrawn) return;
        m_withdrawn = true;
        emit Withdrawn();
    }

signals:
    void Withdrawn();

private:
    bool m_withdrawn = false;
};

// Every message and question of the program goes through this service, so that tests can script
// the answers. The three texts are the instruction (first line), the title and the content.
class DialogService {
public:
    virtual ~DialogService() = default;
    // "OK " (100); the result is dropped.
    virtual void ShowInfoDialog(const QString& instruction, const QString& title, const QString& content) = 0;
    // "OK " (100), "Annuler " (101); Esc gives 2.
    virtual int AskOkCancel(const QString& instruction, const QString& title, const QString& content) = 0;
    // The same, until `withdrawal` takes it back: then DialogResult::Retiree.
    virtual int AskOkCancelUnless(const QString& instruction, const QString& title, const QString& content,
                                  const QuestionWithdrawal& withdrawal) = 0;
    // "Oui " (100), "Non " (101); cannot be dismissed.
    virtual int AskYesNo(const QString& instruction, const QString& title, const QString& content) = 0;
    // "Oui " (100), "Non " (101), "Annuler " (102); Esc gives 2.
    virtual int AskYesNoCancel(const QString& instruction, const QString& title, const QString& content) = 0;
    // Command links "Oui, Quitter l'application maintenant " (100) and
    // "Non, je souhaite continuer à travailler " (101, the default); Esc gives 2.
    virtual int AskQuitNow(const QString& instruction, const QString& title, const QString& content) = 0;
    // A user name (proposed: `user`) and a password, under the texts given; "OK " (100) gives them,
    // "Annuler " (101) and Esc none, nor does a question `withdrawal` takes back.
    virtual std::optional<PrintLogin> AskLogin(const QString& instruction, const QString& title, const QString& content,
                                               const QString& user, const QuestionWithdrawal& withdrawal) = 0;
};
