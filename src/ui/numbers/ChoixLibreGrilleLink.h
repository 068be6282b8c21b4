#pragma once

#include "draws/NumberMask.h"

#include <QObject>

class CombinaisonsTab;
class NumberSelectionPanel;
class TabSwitcher;

// "Grl" of the board's free choice: the free choice becomes the validated number selection of
// the Combinaisons tab, searched by its bounds with the options in view, and that tab comes to
// the front.
class ChoixLibreGrilleLink : public QObject {
    Q_OBJECT
public:
    ChoixLibreGrilleLink(CombinaisonsTab& combinaisons, NumberSelectionPanel& selection, TabSwitcher& tabs,
                         QObject* parent = nullptr);

    // The numbers are those the board holds pressed, which "Choix Libre" of the selection reads.
    void CopyFreeChoice(const NumberMask& numbers);

private:
    CombinaisonsTab& m_combinaisons;
    NumberSelectionPanel& m_selection;
    TabSwitcher& m_tabs;
};
