#include "gapstudy/GapHistoryLink.h"

#include "app/Services.h"
#include "gapstudy/GapNavigation.h"
#include "history/HistoryNavigation.h"
#include "history/HistoryTexts.h"

GapHistoryLink::GapHistoryLink(HistoryNavigation& history, Services& services, QObject* parent)
    : QObject(parent), m_history(history), m_services(services) {}

std::array<QString, 10> GapHistoryLink::Figures() const {
    auto t = [](const char* text) { return QString::fromUtf8(text); };
    const std::array<QString, 5> figures = m_history.HeaderFigures();
    return {t(HistoryTexts::CaptionCurrentGap), figures[0], t(HistoryTexts::CaptionMaxGap),     figures[1],
            t(HistoryTexts::CaptionMeanGap),    figures[2], t(HistoryTexts::CaptionCurrentRun), figures[3],
            t(HistoryTexts::CaptionMaxRun),     figures[4]};
}

void GapHistoryLink::Apply(const GapNavAction& action) {
    m_services.Onglets->ShowTab(MainTab::Historiques);
    if (action.Genre == GapNavAction::Kind::Atteintes) m_history.ListGapReached(action.Ecart);
    else if (action.Genre == GapNavAction::Kind::Brises) m_history.ListGapBroken(action.Ecart);
    // Without a draw of its own, the listing's latest, which the listing made the focused draw.
    if (action.MettreEnVue) m_history.PutDrawInView(action.Focus, action.CocherSP);
}
