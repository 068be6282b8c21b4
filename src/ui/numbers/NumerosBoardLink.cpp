#include "numbers/NumerosBoardLink.h"

#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"

#include "app/Services.h"

NumerosBoardLink::NumerosBoardLink(ResultatsBoard& board, TabSwitcher& tabs, QObject* parent)
    : QObject(parent), m_board(board), m_tabs(tabs) {}

void NumerosBoardLink::ToggleFreeChoice(int number) { m_board.ToggleFreeChoiceNumber(number); }

void NumerosBoardLink::JumpToDraw(int draw, int number) {
    m_board.ShowDrawWithNumber(draw, number);
    m_tabs.ShowTab(MainTab::Resultats);
}

void NumerosBoardLink::CopyToFreeChoice(const NumberMask& numbers) {
    {
        const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
        m_board.ReleaseAllNumbers();
        m_board.PressNumbers(numbers);
    }
    m_tabs.ShowTab(MainTab::Resultats);
}

// The user's selections list and validated selection stay as they are: the free choice is left
// without its copy to the list, and the numbers are pressed on the draw shown.
void NumerosBoardLink::JumpWithNumbers(int draw, const NumberMask& numbers) {
    m_board.ShowDrawOutsideFreeChoice(draw);
    CopyToFreeChoice(numbers);
}
