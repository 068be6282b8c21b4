#pragma once

#include "grids/JokerSaisie.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <vector>

class GrillesPanel;
class QCheckBox;
class QFrame;
class QPropertyAnimation;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class ResultatsBoard;
class Session;
struct Services;

// The JOKER+ numbers of a receipt, after its grids: the count ("Numéros JOKER+"), each number
// with its stake, then the participation date; the receipt is then written in the grids folder
// and becomes the receipt in memory.
class JokerPanel : public QObject {
    Q_OBJECT
public:
    JokerPanel(ResultatsBoard& board, Session& session, Services& services, GrillesPanel& grilles);

    // GrillesPanel::RecuJokerEntryRequested: the count group is shown.
    void Begin();
    void Button87Click();
    void ButtonValiderJackClick();

    QFrame* Panel5() const { return m_panel5; }
    QRadioButton* RBut(int n) const { return m_rbut[std::size_t(n - 1)]; }
    QRadioButton* RButNonParticipant() const { return m_nonParticipant; }
    QRadioButton* RButAuChoix() const { return m_auChoix; }
    QSpinBox* Edit26() const { return m_edit26; }
    QLineEdit* MaskEdit2() const { return m_maskEdit2; }
    QLabel* LabelJokerNumero() const { return m_labelNumero; }
    QLabel* LabelJoker() const { return m_labelJoker; }
    QRadioButton* Mise(int choice) const { return m_mise[std::size_t(choice)]; }
    QCheckBox* CheckBoxPM1() const { return m_pm1; }
    QPushButton* Button87() const { return m_button87; }
    QPushButton* ButtonValiderJack() const { return m_validerJack; }
    // The panel that covers the count group while the count is asked, and slides away to open it.
    QFrame* Door() const { return m_door; }
    QPoint DoorHome() const { return m_doorHome; }
    int DoorMoveLength() const;

private:
    void Build();
    void ShowTyping(bool shown);
    void ShowDateStep();
    void ValidateDate();
    void Info(const QString& instruction);
    void SlideDoor(bool open);

    ResultatsBoard& m_board;
    Session& m_session;
    Services& m_services;
    GrillesPanel& m_grilles;
    JokerSaisie m_saisie;
    bool m_dateStep = false;

    QFrame* m_panel5 = nullptr;
    std::array<QRadioButton*, 10> m_rbut{};
    QRadioButton* m_nonParticipant = nullptr;
    QRadioButton* m_auChoix = nullptr;
    QSpinBox* m_edit26 = nullptr;
    QPushButton* m_button87 = nullptr;
    QFrame* m_door = nullptr;
    QPropertyAnimation* m_doorSlide = nullptr;
    QPoint m_doorHome;
    std::vector<QWidget*> m_typing;  // the controls of the numbers being typed
    QLineEdit* m_maskEdit2 = nullptr;
    QLabel* m_labelNumero = nullptr;
    QLabel* m_labelJoker = nullptr;
    std::array<QRadioButton*, 2> m_mise{};
    QCheckBox* m_pm1 = nullptr;
    QPushButton* m_validerJack = nullptr;
};
