#include "gapstudy/GapHistoryLink.h"

#include "gapstudy/GapNavigation.h"
#include "history/HistoriquesTab.h"
#include "history/HistoryStudy.h"
#include "history/HistoryTexts.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

GapHistoryLink::GapHistoryLink(HistoriquesTab& historiques, QTabWidget& pages, HistoryStudy& study, QObject* parent)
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
    if (action.Genre == GapNavAction::Kind::Atteintes) {
        m_historiques.RxSpinEditEcartHisto()->SetValue(action.Ecart);
        m_historiques.ListEcartHistorique(false);
    } else if (action.Genre == GapNavAction::Kind::Brises) {
        m_historiques.RxSpinEditEcartHisto()->SetValue(action.Ecart);
        m_study.EcartHisto = m_historiques.RxSpinEditEcartHisto()->Value();
        m_historiques.GroupBox4()->setTitle(QString::fromUtf8(HistoryTexts::GroupGap).arg(m_study.EcartHisto));
        m_historiques.FilterHistoriqueByEcart();
        // The "Brisés" listing shows the draws its list of rows does not hide.
        if (m_study.DrawCount() != int(m_study.HistoLignesBrises.size())) {
            m_historiques.CheckBoxBP()->setEnabled(true);
            m_historiques.MajHistoriqueBrises(false);
            m_historiques.RadioButton5()->setChecked(true);
        }
    }
    if (!action.MettreEnVue) return;
    // Without a draw of its own, the listing's latest, which the listing put in RxSpinEditTFocus.
    if (action.Focus) m_historiques.RxSpinEditTFocus()->SetValue(*action.Focus);
    if (action.CocherSP && !m_historiques.CheckBoxSP()->isChecked()) m_historiques.CheckBoxSP()->setChecked(true);
    m_historiques.BitBtnWithColor37Click();
}
