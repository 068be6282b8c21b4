#include "gapstudy/GapHistoryLink.h"

#include "gapstudy/GapNavigation.h"
#include "history/HistoriquesTab.h"
#include "history/HistoryStudy.h"
#include "history/HistoryTexts.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

GapHistoryLink::GapHistoryLink(HistoriquesTab& historiques, QTabWidget& pages, const HistoryStudy& study, QObject* parent)
    : QObject(parent), m_historiques(historiques), m_pages(pages), m_study(study) {}

std::array<QString, 10> GapHistoryLink::Figures() const {
    auto t = [](const char* text) { return QString::fromUtf8(text); };
    return {t(HistoryTexts::CaptionCurrentGap), m_historiques.Label41()->text(),
            t(HistoryTexts::CaptionMaxGap),     m_historiques.Label43()->text(),
            t(HistoryTexts::CaptionMeanGap),    m_historiques.Label45()->text(),
            t(HistoryTexts::CaptionCurrentRun), m_historiques.Label47()->text(),
            t(HistoryTexts::CaptionMaxRun),     m_historiques.Label49()->text()};
}

void GapHistoryLink::Apply(const GapNavAction& action) {
    m_pages.setCurrentWidget(&m_historiques);
    if (!action.MettreEnVue) return;
    int draw = 0;
    if (action.Focus)
        draw = *action.Focus;
    else if (action.Ecart == 0)
        draw = m_study.EtudeTirageSup - m_study.EtudeEcart;  // the latest output
    else
        draw = m_study.EcartDernierAtteint.ValueOr(action.Ecart, 0);
    if (action.CocherSP && !m_historiques.CheckBoxSP()->isChecked()) m_historiques.CheckBoxSP()->setChecked(true);
    m_historiques.RxSpinEditTFocus()->SetValue(draw);
    m_historiques.BitBtnWithColor37Click();
}
