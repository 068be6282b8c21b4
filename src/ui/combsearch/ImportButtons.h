#pragma once

#include <QObject>
#include <array>

class IntervalControls;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The two import buttons: GroupBox12 ("Importer des grilles de :", sizes 2..10, "6" at first)
// with Button89 on the Résultats board, shown and enabled with the board's random-grid group
// (the free-choice controls), and Button84 on the Systèmes tab under "Importer vers Grilles".
class ImportButtons : public QObject {
    Q_OBJECT
public:
    ImportButtons(QWidget& resultats, QWidget& systemes, IntervalControls& controls);

    void Button89Click();
    void Button84Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FollowBoard();
    void FitButton84();

    IntervalControls& m_controls;
    QWidget* m_boardGroup = nullptr;  // the board's GroupBox2, whose state the import follows
    QGroupBox* m_groupBox12 = nullptr;
    std::array<QRadioButton*, 9> m_sizes{};
    QPushButton* m_button89 = nullptr;
    QPushButton* m_button84 = nullptr;
};
