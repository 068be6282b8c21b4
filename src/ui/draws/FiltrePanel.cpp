#include "draws/FiltrePanel.h"
#include "draws/FiltrePanelNames.h"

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
    m_filterButton = new QPushButton(QString::fromUtf8(DrawTexts::FiltrerCaption), board.Surface());
    m_filterButton->setObjectName(QLatin1String(FiltrePanelNames::FilterButton));
    // Under "Disposition": the left column's foot holds the history controls of the board.
    m_filterButton->setGeometry(316, 436, 292, 26);
    SetHint(m_filterButton, QString::fromUtf8(DrawTexts::FiltrerHint));
    connect(m_filterButton, &QPushButton::clicked, this, &FiltrePanel::FilterButtonClick);
    m_box = new TMontantJackpotBox(session, services, numeros, window);
    connect(&session, &Session::BoardModeChanged, this, &FiltrePanel::BoardModeChanged);
}

void FiltrePanel::BoardModeChanged(BoardMode mode) { m_filterButton->setVisible(mode == BoardMode::Normal); }

void FiltrePanel::FilterButtonClick() {
    const int result = m_box->ShowModal();
    // The filter is kept; nothing in the program filters the draws with it yet, and the user is
    // told so rather than left to believe it was applied.
    if (result == TMontantJackpotBox::BaseTotale || result == TMontantJackpotBox::Historique)
        m_services.Dialogs->ShowInfoDialog(QString::fromUtf8(DrawTexts::ApplicationIndisponible),
                                           QString::fromUtf8(AppTexts::MessageTitle), QString());
}
