#include "app/ControlFontTable.h"

#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanelNames.h"

namespace {

void Add(std::vector<NominalFont>& out, int size, std::initializer_list<const char*> names) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), size});
}

template <std::size_t N>
void Add(std::vector<NominalFont>& out, int size, const char* const (&names)[N]) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), size});
}

void AddRange(std::vector<NominalFont>& out, int size, const char* prefix, int from, int to) {
    for (int i = from; i <= to; ++i) out.push_back({QString::fromLatin1(prefix) + QString::number(i), size});
}

std::vector<NominalFont> Build() {
    std::vector<NominalFont> t;
    // Résultats
    Add(t, 5, {"Theme"});
    Add(t, 6, {"ButtonApropos"});
    Add(t, 7, {"LabelJoker", "LabelJokerTitre"});
    Add(t, 9, {"RxLabelMode", "RxCheckListBox13", "Edit26", "EditTirGlob", "EditHisto"});
    Add(t, 10, {"LabelGrilles", "LabelNumComb", "LabelNumeros", "LabelMise", "LabelGain", "LabelNumSortis", "LabelMiseF",
                "LabelGainF", "LabelSortis", "LabelGainFE", "LabelHisto", "CommunsButton", "GroupBox15",
                "RButNonParticipant", "RButAuChoix"});
    AddRange(t, 10, "RBut", 1, 10);
    Add(t, 11, {"LabelGrillesVides", "RxLabelNbTirages"});
    Add(t, 12, {"MaskEdit2"});
    AddRange(t, 13, "Button", 1, 70);
    AddRange(t, 13, "Label", 1, 20);
    AddRange(t, 13, "LabelComb", 1, 10);
    Add(t, 13, {"LabelTirageNum", "LabelTirageAn", "Tcom", "Tsel", "Nsel", "RxEHisto", "RxBESRHisto", "RxBRHisto",
                "RxBAPAHisto", "RxSPHisto"});
    Add(t, 14, {"LabelDate"});
    // Numéros
    Add(t, 6, {"ComboBoxRatio"});
    Add(t, 7, {"ComboBoxMulti"});
    Add(t, 10, {"LabelChoixEcart", "LabelNbAnnonce", "RxLabelStats1", "RxSpinEditAnnonce", "RxSpinEditEcart"});
    Add(t, 11, {"RxLabel4", "RxLabel5"});
    // Combinaisons
    {
        namespace Tab = CombinaisonsTabNames;
        namespace Buffers = BufferListsPanelNames;
        namespace Current = CurrentCombPanelNames;
        Add(t, 4, {Tab::ProgressGauge});
        Add(t, 4, Buffers::Gauges);
        Add(t, 6, {Current::AutoRankBox, Tab::SeriesBox, Current::RatioDisplayBox});
        Add(t, 7, Tab::TeaLabels);
        Add(t, 7, {Tab::SortInForceLabel, Tab::StorageModeBox});
        Add(t, 9, Buffers::Titles);
        Add(t, 9, {Tab::RankEdit});
        Add(t, 9, Tab::LowerBoundEdits);
        Add(t, 9, Tab::UpperBoundEdits);
        Add(t, 10, Buffers::LoadButtons);
        Add(t, 10, {Tab::ElapsedLabel, Tab::IntervalCaption});
        Add(t, 13, {Current::Caption});
    }
    // Sélections
    Add(t, 6, {"ComboBoxRNS"});
    Add(t, 11, {"RxLabel21"});
    // Analyses
    Add(t, 10, {"RxLabelInf", "RxLabelSup"});
    Add(t, 12, {"RxLabel3"});
    // Graphes
    Add(t, 5, {"LabelH", "LabelCL", "LabelG", "LabelC"});
    Add(t, 10, {"RxLabel8"});
    Add(t, 11, {"RxLabel1"});
    // Historiques
    Add(t, 5, {"GroupBox4", "RadioButton3", "RadioButton4", "RadioButton5"});
    Add(t, 10, {"Label40", "Label42", "Label44", "Label46", "Label48", "Label51"});
    Add(t, 11, {"RxLabel20"});
    Add(t, 13, {"Label41", "Label43", "Label45", "Label47", "Label49"});
    // Étude Écarts
    Add(t, 11, {"RxLabel32"});
    // Bulletins
    Add(t, 9, {"Edit23"});
    // Systèmes
    Add(t, 4, {"CGauge5"});
    Add(t, 7, {"Label63", "Label67"});
    Add(t, 11, {"RxLabel23", "RxLabel24"});
    Add(t, 14, {"Label79"});
    return t;
}

}  // namespace

const std::vector<NominalFont>& NominalFontSizes() {
    static const std::vector<NominalFont> table = Build();
    return table;
}
