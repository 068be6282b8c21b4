#include "app/ControlFontTable.h"

#include "analyses/AnalysesTabNames.h"
#include "app/ShellButtonsNames.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanelNames.h"
#include "draws/ResultatsTabNames.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/PointagePageNames.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"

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

void AddSeries(std::vector<NominalFont>& out, int size, QString (*name)(int), int from, int to) {
    for (int i = from; i <= to; ++i) out.push_back({name(i), size});
}

std::vector<NominalFont> Build() {
    std::vector<NominalFont> t;
    // Résultats
    Add(t, 5, {ShellButtonsNames::Theme});
    Add(t, 6, {ShellButtonsNames::AboutButton});
    Add(t, 7, {"LabelJoker", ResultatsTabNames::LabelJoker});
    Add(t, 9, {ResultatsTabNames::LabelMode, ResultatsTabNames::MultiplierList, "Edit26",
                ResultatsTabNames::EditTirGlob, BoardHistoryLabelsNames::EditHisto});
    Add(t, 10, {"LabelGrilles", "LabelNumComb", "LabelNumeros", "LabelMise", "LabelGain", "LabelNumSortis", "LabelMiseF",
                "LabelGainF", "LabelSortis", "LabelGainFE", BoardHistoryLabelsNames::LabelHisto,
                ResultatsTabNames::Communs, "GroupBox15", "RButNonParticipant", "RButAuChoix"});
    AddRange(t, 10, "RBut", 1, 10);
    Add(t, 11, {ResultatsTabNames::LabelGrillesVides, ResultatsTabNames::NbTirages});
    Add(t, 12, {ResultatsTabNames::JokerEdit});
    AddSeries(t, 13, ResultatsTabNames::NumberButton, 1, 70);
    AddSeries(t, 13, ResultatsTabNames::Box, 1, 20);
    AddRange(t, 13, "LabelComb", 1, 10);
    Add(t, 13, {ResultatsTabNames::LabelTirageNum, ResultatsTabNames::LabelTirageAn, ResultatsTabNames::Tcom,
                ResultatsTabNames::Tsel, ResultatsTabNames::Nsel});
    for (const char* label : BoardHistoryLabelsNames::Labels) Add(t, 13, {label});
    Add(t, 14, {ResultatsTabNames::LabelDate});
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
    Add(t, 10, {AnalysesTabNames::LowerDrawLabel, AnalysesTabNames::UpperDrawLabel});
    Add(t, 12, {AnalysesTabNames::Heading});
    // Graphes
    Add(t, 5, {PointagePageNames::HistorySyncLabel, PointagePageNames::BoardSyncLabel,
               PointagePageNames::SelectionColourLabel, PointagePageNames::CrossLabel});
    Add(t, 10, {GraphesTabNames::SortLabel});
    Add(t, 11, {PointagePageNames::UpperDrawLabel});
    // Historiques
    Add(t, 5, {HistoriquesTabNames::ListingGroup, HistoriquesTabNames::SortisRadio, HistoriquesTabNames::ToutRadio,
               HistoriquesTabNames::BrisesRadio});
    for (const char* caption : HistoriquesTabNames::CaptionLabels) Add(t, 10, {caption});
    Add(t, 10, {HistoriquesTabNames::HeadingLabel});
    Add(t, 11, {HistoriquesTabNames::TitleLabel});
    for (const char* figure : HistoriquesTabNames::FigureLabels) Add(t, 13, {figure});
    // Étude Écarts
    Add(t, 11, {EtudeEcartsTabNames::Title});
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
