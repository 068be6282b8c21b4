#pragma once

#include <QObject>
#include <array>

class CombinaisonsTab;
class QLineEdit;
class TUpDown;

// The 18 bound fields of the Combinaisons tab and their up-downs as the user edits them: only
// digits, only in the bounds mode and only into a computed size; the rules are BoundPairModel's.
// What the program writes into them (ShowCombBounds) runs no rule.
class BoundEditsControls : public QObject {
    Q_OBJECT
public:
    explicit BoundEditsControls(CombinaisonsTab& tab);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Row {
        QLineEdit* lo = nullptr;
        QLineEdit* hi = nullptr;
        TUpDown* uLo = nullptr;
        TUpDown* uHi = nullptr;
    };
    enum class Act { TypeLo, TypeHi, ExitLo, ExitHi, StepLo, StepHi };
    // Runs one action on the row's model, loaded from the widgets, and writes the result back.
    void Run(int row, Act act, bool up = false, const QString& text = {});
    int RowOf(QObject* field, bool& lower) const;

    CombinaisonsTab& m_tab;
    std::array<Row, 9> m_rows{};
    bool m_writing = false;
};
