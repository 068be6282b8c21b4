#include "graphs/PointageJumps.h"

#include "draws/ResultatsTab.h"
#include "graphs/PointageTexts.h"
#include "history/HistoriquesTab.h"
#include "session/Session.h"
#include "widgets/Hints.h"
#include "widgets/SpinEdit.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

PointageJumps::PointageJumps(ResultatsBoard& board, HistoriquesTab& historiques, Session& session, QObject* parent)
    : QObject(parent), m_board(board), m_historiques(historiques) {
    // Design units of the board, scaled with it at start-up.
    m_tversG = new QPushButton(QString::fromUtf8(PointageTexts::CaptionTversG), board.Surface());
    m_tversG->setObjectName(QStringLiteral("TversG"));
    m_tversG->setGeometry(700, 470, 80, 25);
    SetHint(m_tversG, QString::fromUtf8(PointageTexts::HintTversG));
    connect(m_tversG, &QPushButton::clicked, this, &PointageJumps::TversGClicked);
    connect(&session, &Session::BoardModeChanged, this, &PointageJumps::BoardModeChanged);

    // Beside "Tirage", in the row of the focused draw.
    QPushButton* tirage = historiques.BitBtnWithColor40();
    m_hversG = new QPushButton(QString::fromUtf8(PointageTexts::CaptionHversG), tirage->parentWidget());
    m_hversG->setObjectName(QStringLiteral("HversG"));
    SetHint(m_hversG, QString::fromUtf8(PointageTexts::HintHversG));
    for (QBoxLayout* l : tirage->parentWidget()->findChildren<QBoxLayout*>()) {
        const int at = l->indexOf(tirage);
        if (at >= 0) {
            l->insertWidget(at + 1, m_hversG);
            break;
        }
    }
    connect(m_hversG, &QPushButton::clicked, this, &PointageJumps::HversGClicked);
    historiques.AdvStringGrid3()->installEventFilter(this);
}

// "&Graphe" makes way for the free choice and grid entry, and takes the place of the hidden
// "&Quitter" in the gains consultation.
void PointageJumps::BoardModeChanged(BoardMode mode) {
    m_tversG->setVisible(mode == BoardMode::Normal || mode == BoardMode::Gains);
    if (mode == BoardMode::Gains) {
        if (m_normalPlace.isNull()) m_normalPlace = m_tversG->geometry();
        m_tversG->move(m_board.ExitPlace().topLeft());
    } else if (!m_normalPlace.isNull()) {
        m_tversG->setGeometry(m_normalPlace);
        m_normalPlace = QRect();
    }
}

int PointageJumps::FocusedDraw() const { return m_historiques.RxSpinEditTFocus()->Value(); }

bool PointageJumps::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_historiques.AdvStringGrid3()) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier)) {
            emit HversGClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
