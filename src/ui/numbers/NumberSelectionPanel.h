#pragma once

#include "comblists/NumberSelection.h"
#include "comblists/SelectionTables.h"
#include "draws/BoardSources.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Session;
class TUpDown;
struct Services;

// The number check list: the 70 numbers in 7 columns, each unchecked, grayed (grey mark) or checked
// (green mark); a click goes from unchecked to grayed, from grayed to checked, from checked to
// unchecked. From the keyboard it is one Tab stop: the arrows move the current number, marked while
// the list has the focus, and Space ticks it as a click does.
class NumberCheckList : public QWidget {
    Q_OBJECT
public:
    explicit NumberCheckList(QWidget* parent = nullptr);
    const NumberStates& States() const { return m_states; }
    void SetStates(const NumberStates& states);
    void SetState(int number, qint16 state);
    // The number under a point of the widget, 0 for none.
    int NumberAt(const QPoint& p) const;
    QRect CellRect(int number) const;
    int CurrentNumber() const { return m_current; }

signals:
    void StatesChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Tick(int number);

    NumberStates m_states{};
    int m_current = 1;
};

// GroupBoxNumeros of the Combinaisons tab: the number selection that restricts the searches,
// its "&Cocher" two-state button, its fills (draw shown, free choice, random) and its ".slt"
// files. Validation builds every table aside and commits them to the session only when it
// succeeds.
class NumberSelectionPanel : public QWidget, public NumberSelection, public CombinationGridSource {
    Q_OBJECT
public:
    NumberSelectionPanel(Session& session, Services& services, QWidget* parent = nullptr);

    // NumberSelection
    NumberStates States() const override;
    void SetStates(const NumberStates& states) override;
    void Validate() override;
    // CombinationGridSource: the numbers of absolute priority of the last validation.
    NumberMask SelectionAbsolue() const override;

    // The "Séries" check box of the tab: no number selection in series mode.
    void SetSeriesBox(const QCheckBox* box) { m_series = box; }
    bool Editing() const;

    // "&Cocher": opens the list for editing, or validates it.
    void ButtonSelectClick();
    // "Décocher": every number unchecked.
    void ButtonDecocherClick();
    // "Choix Libre": the numbers pressed on the board, checked green.
    void FillWithFreeChoice();

    NumberCheckList* CheckList() const { return m_checkList; }

private:
    void DrawShownClick();  // "Tirage"
    void RandomClick();     // "Aléatoire"
    void ButtonOuvrirSltClick();
    void ButtonSauverSltClick();
    bool SeriesMode() const;
    bool RefusedWhileBusy();
    void Message(const QString& instruction, const QString& content = {});
    void SetEditing(bool editing);
    void ValidateNow();
    void RandomAbsoluteCountChange();
    void RandomSecondaryCountChange();

    Session& m_session;
    Services& m_services;
    const QCheckBox* m_series = nullptr;

    NumberCheckList* m_checkList = nullptr;
    QPushButton* m_buttonSelect = nullptr;
    QPushButton* m_buttonDecocher = nullptr;
    QPushButton* m_tirage = nullptr;
    QPushButton* m_choixLibre = nullptr;
    QPushButton* m_ouvrir = nullptr;
    QPushButton* m_sauver = nullptr;
    QPushButton* m_aleatoire = nullptr;
    QLineEdit* m_randomAbsoluteCountEdit = nullptr;   // green numbers of "Aléatoire"
    QLineEdit* m_randomSecondaryCountEdit = nullptr;  // grey numbers of "Aléatoire"
    TUpDown* m_randomAbsoluteCountUpDown = nullptr;
    TUpDown* m_randomSecondaryCountUpDown = nullptr;
    QLabel* m_labelAbsolus = nullptr;
    QLabel* m_labelSecondaires = nullptr;
};
