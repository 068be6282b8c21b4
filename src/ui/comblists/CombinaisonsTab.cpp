#include "comblists/CombinaisonsTab.h"

#include "app/StartupSequence.h"
#include "session/Session.h"

#include <QLabel>

CombinaisonsTab::CombinaisonsTab(Session& session, QWidget* parent) : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("Keno3"));
    m_labelTirages = new QLabel(this);
    m_labelTirages->setObjectName(QStringLiteral("LabelTirages"));
    m_labelTirages->setGeometry(8, 8, 500, 16);
}

void CombinaisonsTab::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::LibelleIntervalle, [this] { m_labelTirages->setText(m_session.Draws().IntervalCaption()); });
}
