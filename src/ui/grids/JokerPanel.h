#pragma once

#include "grids/JokerSaisie.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <vector>

class GrillesPanel;
class QCheckBox;
class QFrame;
class QGroupBox;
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

    // The door that covers the count group while the count is asked, and slides away to open it:
    // where it stands closed, and how far it slides.
    QPoint DoorHome() const { return m_doorHome; }
    int DoorMoveLength() const;

private:
    // Handlers.
    void ValidateCountClick();
    void ButtonValiderJackClick();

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

    // The count step.
    QFrame* m_countPanel = nullptr;
    QGroupBox* m_countGroup = nullptr;  // "Numéros JOKER+"
    std::array<QRadioButton*, 10> m_countButtons{};
    QRadioButton* m_nonParticipant = nullptr;
    QRadioButton* m_auChoix = nullptr;
    QSpinBox* m_otherCountEdit = nullptr;          // a count chosen "au choix"
    QPushButton* m_validateCountButton = nullptr;  // "&Valider" the count
    QFrame* m_door = nullptr;
    QPropertyAnimation* m_doorSlide = nullptr;
    QPoint m_doorHome;
    // The numbers typed one by one.
    std::vector<QWidget*> m_typing;  // the controls of the numbers being typed
    QLineEdit* m_jokerNumberEdit = nullptr;
    QLabel* m_labelNumero = nullptr;
    QLabel* m_labelJoker = nullptr;  // the numbers left to type
    std::array<QRadioButton*, 2> m_stakeButtons{};
    QCheckBox* m_plusOuMoinsCheck = nullptr;  // "+ou-1"
    QPushButton* m_validerJack = nullptr;     // "&Valider" a number, then the date
};
