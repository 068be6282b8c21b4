#include "gapstudy/GapHistoryLink.h"

#include "app/Services.h"
#include "gapstudy/GapNavigation.h"
#include "history/HistoryNavigation.h"

GapHistoryLink::GapHistoryLink(HistoryNavigation& history, Services& services, QObject* parent)
    : QObject(parent), m_history(history), m_services(services) {}

// Each figure under the caption the header shows beside it, whatever the listing.
std::array<QString, 10> GapHistoryLink::Figures() const { return m_history.HeaderLabels(); }

void GapHistoryLink::Apply(const GapNavAction& action) {
    m_services.Onglets->ShowTab(MainTab::Historiques);
    if (action.Genre == GapNavAction::Kind::Atteintes) m_history.ListGapReached(action.Ecart);
    else if (action.Genre == GapNavAction::Kind::Brises) m_history.ListGapBroken(action.Ecart);
    // Without a draw of its own, the listing's latest, which the listing made the focused draw.
    if (action.MettreEnVue) m_history.PutDrawInView(action.Focus, action.CocherSP);
}
