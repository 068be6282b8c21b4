#include "draws/FiltrePanel.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "draws/DrawTexts.h"
#include "draws/ResultatsTab.h"
#include "draws/TMontantJackpotBox.h"
#include "session/Session.h"
#include "widgets/Hints.h"

#include <QPushButton>

FiltrePanel::FiltrePanel(ResultatsBoard& board, Session& session, Services& services, const IntervalSource& numeros,
                         QWidget* window)
    : QObject(window), m_services(services) {
    m_button75 = new QPushButton(QString::fromUtf8(DrawTexts::Button75Caption), board.Surface());
    m_button75->setObjectName(QStringLiteral("Button75"));
    // Under "Disposition": the left column's foot holds the history controls of the board.
    m_button75->setGeometry(316, 436, 292, 26);
    SetHint(m_button75, QString::fromUtf8(DrawTexts::Button75Hint));
    connect(m_button75, &QPushButton::clicked, this, &FiltrePanel::Button75Click);
    m_box = new TMontantJackpotBox(session, services, numeros, window);
    connect(&session, &Session::BoardModeChanged, this, &FiltrePanel::BoardModeChanged);
}

void FiltrePanel::BoardModeChanged(BoardMode mode) { m_button75->setVisible(mode == BoardMode::Normal); }

int FiltrePanel::Button75Click() {
    const int result = m_box->ShowModal();
    // The filter is kept; nothing in the program filters the draws with it yet, and the user is
    // told so rather than left to believe it was applied.
    if (result == TMontantJackpotBox::BaseTotale || result == TMontantJackpotBox::Historique)
        m_services.Dialogs->ShowInfoDialog(QString::fromUtf8(DrawTexts::ApplicationIndisponible),
                                           QString::fromUtf8(AppTexts::MessageTitle), QString());
    return result;
}
