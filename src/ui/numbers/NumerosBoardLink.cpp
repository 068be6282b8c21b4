#include "numbers/NumerosBoardLink.h"

#include "draws/ResultatsTab.h"

#include <QTabWidget>

NumerosBoardLink::NumerosBoardLink(ResultatsBoard& board, QWidget& boardTab, QTabWidget& pages, QObject* parent)
    : QObject(parent), m_board(board), m_boardTab(boardTab), m_pages(pages) {}

void NumerosBoardLink::ToggleFreeChoice(int number) { m_board.ToggleFreeChoiceNumber(number); }

void NumerosBoardLink::JumpToDraw(int draw, int number) {
    m_board.ShowDrawWithNumber(draw, number);
    m_pages.setCurrentWidget(&m_boardTab);
}
