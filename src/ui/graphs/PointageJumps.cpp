#include "graphs/PointageJumps.h"

#include "draws/ResultatsTab.h"
#include "graphs/PointageJumpsNames.h"
#include "graphs/PointageTexts.h"
#include "history/HistoryNavigation.h"
#include "session/Session.h"
#include "widgets/CompactButton.h"
#include "widgets/Hints.h"

#include <QPushButton>

PointageJumps::PointageJumps(ResultatsBoard& board, HistoryNavigation& history, Session& session, QObject* parent)
    : QObject(parent), m_board(board), m_history(history) {
    // Design units of the board, scaled with it at start-up.
    m_tversG = new QPushButton(QString::fromUtf8(PointageTexts::CaptionTversG), board.Surface());
    m_tversG->setObjectName(QLatin1String(PointageJumpsNames::TversG));
    m_tversG->setGeometry(700, 464, 80, 25);
    SetHint(m_tversG, QString::fromUtf8(PointageTexts::HintTversG));
    connect(m_tversG, &QPushButton::clicked, this, &PointageJumps::TversGClicked);
    connect(&session, &Session::BoardModeChanged, this, &PointageJumps::BoardModeChanged);

    // Beside "Tirage", in the row of the focused draw.
    m_hversG = new CompactButton(QString::fromUtf8(PointageTexts::CaptionHversG));
    m_hversG->setObjectName(QLatin1String(PointageJumpsNames::HversG));
    SetHint(m_hversG, QString::fromUtf8(PointageTexts::HintHversG));
    history.AddBesideTirage(m_hversG);
    connect(m_hversG, &QPushButton::clicked, this, &PointageJumps::HversGClicked);
}

// "&Graphe" makes way for the free choice and grid entry, and takes the place of the hidden
// "&Quitter" in the gains consultation.
void PointageJumps::BoardModeChanged(BoardMode mode) {
    m_tversG->setVisible(mode == BoardMode::Normal || mode == BoardMode::Gains);
    if (mode == BoardMode::Gains) {
        MoveForGains();
    } else if (!m_normalPlace.isNull()) {
        m_tversG->setGeometry(m_normalPlace);
        m_normalPlace = QRect();
    }
}

void PointageJumps::MoveForGains() {
    if (m_normalPlace.isNull()) m_normalPlace = m_tversG->geometry();
    m_tversG->move(m_board.ExitPlace().topLeft());
}

void PointageJumps::ApplyScale() {
    if (m_normalPlace.isNull()) return;
    m_normalPlace = QRect();
    MoveForGains();
}

int PointageJumps::FocusedDraw() const { return m_history.FocusedDraw(); }
