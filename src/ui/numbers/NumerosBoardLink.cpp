#include "numbers/NumerosBoardLink.h"

#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {
// The free choice is open while its tools are on the board.
bool FreeChoiceOpen(const ResultatsTab& board) { return !board.HistoCL()->isHidden(); }
}  // namespace

NumerosBoardLink::NumerosBoardLink(ResultatsTab& board, QTabWidget& pages, QObject* parent)
    : QObject(parent), m_board(board), m_pages(pages) {}

void NumerosBoardLink::ToggleFreeChoice(int number) {
    if (number < 1 || number > 70) return;
    if (!FreeChoiceOpen(m_board)) m_board.ReInitClick(m_board.ReInit());
    {
        const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
        BoardButton* button = m_board.Button(number);
        m_board.Button1Click(number, !button->isChecked());
    }
    m_board.ReInitClick(nullptr);
}

void NumerosBoardLink::JumpToDraw(int draw, int number) {
    if (FreeChoiceOpen(m_board)) m_board.SyncCLSelection();
    else m_board.ReInitClick(m_board.ReInit());
    {
        const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
        m_board.DeSelectClick(nullptr);
        if (number >= 1 && number <= 70) m_board.Button1Click(number, true);
    }
    m_board.ReInitClick(m_board.ReInit());
    {
        const QSignalBlocker block(m_board.EditTirGlob());
        m_board.EditTirGlob()->setText(QString::number(draw));
    }
    m_board.EditTirGlobChange(nullptr);
    m_pages.setCurrentWidget(&m_board);
}
