#include "app/ControlFontTable.h"

#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsTabNames.h"

namespace {

void Add(std::vector<NominalFont>& out, int size, std::initializer_list<const char*> names) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), size});
}

template <std::size_t N>
void AddAll(std::vector<NominalFont>& out, int size, const char* const (&names)[N]) {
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
    Add(t, 7, {JokerPanelNames::LabelJoker, "LabelJokerTitre"});
    Add(t, 9, {"RxLabelMode", "RxCheckListBox13", JokerPanelNames::OtherCountEdit, "EditTirGlob", "EditHisto"});
    Add(t, 10,
        {GrillesPanelNames::GrilleCaption, GrillesPanelNames::NumberCountLabel, GrillesPanelNames::NumberCountCaption,
         GrillesPanelNames::StakeCaption, GrillesPanelNames::GainCaption, GrillesPanelNames::MatchedCountLabel,
         GrillesPanelNames::StakeLabel, GrillesPanelNames::GainLabel, GrillesPanelNames::MatchedCaption,
         GrillesPanelNames::AnnuityLabel, "LabelHisto", "CommunsButton", JokerPanelNames::CountGroup,
         JokerPanelNames::NonParticipant, JokerPanelNames::AuChoix});
    AddAll(t, 10, JokerPanelNames::CountButtons);
    Add(t, 11, {"LabelGrillesVides", "RxLabelNbTirages"});
    Add(t, 12, {"MaskEdit2"});
    AddRange(t, 13, "Button", 1, 70);
    AddRange(t, 13, "Label", 1, 20);
    AddAll(t, 13, GrillesPanelNames::GrilleNumberLabels);
    Add(t, 13, {"LabelTirageNum", "LabelTirageAn", "Tcom", "Tsel", "Nsel", "RxEHisto", "RxBESRHisto", "RxBRHisto",
                "RxBAPAHisto", "RxSPHisto"});
    Add(t, 14, {"LabelDate"});
    // Numéros
    Add(t, 6, {NumerosTabNames::ComboRatio});
    Add(t, 7, {NumerosTabNames::ComboMulti});
    Add(t, 10,
        {NumerosTabNames::LabelEcart, NumerosTabNames::LabelAnnonce, NumerosTabNames::Label, NumerosTabNames::Annonce,
         NumerosTabNames::Ecart});
    Add(t, 11, {NumerosTabNames::LabelLower, NumerosTabNames::LabelUpper});
    // Combinaisons
    AddRange(t, 4, "CGauge", 1, 4);
    Add(t, 6, {"CBAutoR", "CheckBoxSeries", "ComboBoxRN"});
    AddRange(t, 7, "RxLabel", 13, 19);
    Add(t, 7, {"RxLabel22", "RxLabel25", "Label25", "RadioGroup1"});
    Add(t, 9, {"RxLabel10", "RxLabel11", "RxLabel12", "EditRang"});
    AddRange(t, 9, "Edit", 2, 19);
    Add(t, 10, {"BitBtnWithColor9", "BitBtnWithColor11", "BitBtnWithColor13", "LabelTemps", "LabelTirages"});
    Add(t, 13, {"Label"});
    // Sélections
    Add(t, 6, {SelectionsTabNames::ComboBoxRNS});
    Add(t, 11, {SelectionsTabNames::IntervalLabel});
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
    Add(t, 9, {BulletinsTabNames::SlipNumberEdit});
    // Systèmes
    Add(t, 4, {SystemesTabNames::FinalisationGauge});
    Add(t, 7, {SystemesTabNames::CatalogueCountLabel, SystemesTabNames::SystemeSummaryLabel});
    Add(t, 11, {SystemesTabNames::GuaranteeLabel, SystemesTabNames::ChosenSystemeLabel});
    Add(t, 14, {SystemesTabNames::ShownGridLabel});
    return t;
}

}  // namespace

const std::vector<NominalFont>& NominalFontSizes() {
    static const std::vector<NominalFont> table = Build();
    return table;
}
