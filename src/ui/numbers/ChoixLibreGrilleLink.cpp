#include "numbers/ChoixLibreGrilleLink.h"

#include "comblists/CombinaisonsTab.h"
#include "numbers/NumberSelectionPanel.h"

#include "app/Services.h"

ChoixLibreGrilleLink::ChoixLibreGrilleLink(CombinaisonsTab& combinaisons, NumberSelectionPanel& selection,
                                           TabSwitcher& tabs, QObject* parent)
    : QObject(parent), m_combinaisons(combinaisons), m_selection(selection), m_tabs(tabs) {}

void ChoixLibreGrilleLink::CopyFreeChoice(const NumberMask& numbers) {
    if (numbers.Size() == 0) return;
    if (m_combinaisons.OptionsShown())
        m_combinaisons.SetStudyKind(StudyKind::SelonLesBornes);
    else
        m_combinaisons.SwitchStatsAndOptions();  // the same kind, with the options shown
    // "&Cocher" opens the list for editing, unless it already is, and validates it once filled.
    if (!m_selection.Editing()) m_selection.ButtonSelectClick();
    m_selection.FillWithFreeChoice();
    m_selection.ButtonSelectClick();
    m_tabs.ShowTab(MainTab::Combinaisons);
}
