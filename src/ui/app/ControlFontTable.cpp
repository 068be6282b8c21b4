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
#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsTabNames.h"

namespace {

void Add(std::vector<NominalFont>& out, int size, std::initializer_list<const char*> names) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), size});
}

template <std::size_t N>
void Add(std::vector<NominalFont>& out, int size, const char* const (&names)[N]) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), size});
}

void AddSeries(std::vector<NominalFont>& out, int size, QString (*name)(int), int from, int to) {
    for (int i = from; i <= to; ++i) out.push_back({name(i), size});
}

std::vector<NominalFont> Build() {
    std::vector<NominalFont> t;
    // Résultats
    Add(t, 5, {ShellButtonsNames::Theme});
    Add(t, 6, {ShellButtonsNames::AboutButton});
    Add(t, 7, {JokerPanelNames::LabelJoker, ResultatsTabNames::LabelJoker});
    Add(t, 9, {ResultatsTabNames::LabelMode, ResultatsTabNames::MultiplierList, JokerPanelNames::OtherCountEdit,
                ResultatsTabNames::EditTirGlob, BoardHistoryLabelsNames::EditHisto});
    Add(t, 10,
        {GrillesPanelNames::GrilleCaption, GrillesPanelNames::NumberCountLabel, GrillesPanelNames::NumberCountCaption,
         GrillesPanelNames::StakeCaption, GrillesPanelNames::GainCaption, GrillesPanelNames::MatchedCountLabel,
         GrillesPanelNames::StakeLabel, GrillesPanelNames::GainLabel, GrillesPanelNames::MatchedCaption,
         GrillesPanelNames::AnnuityLabel, BoardHistoryLabelsNames::LabelHisto, ResultatsTabNames::Communs,
         JokerPanelNames::CountGroup, JokerPanelNames::NonParticipant, JokerPanelNames::AuChoix});
    Add(t, 10, JokerPanelNames::CountButtons);
    Add(t, 11, {ResultatsTabNames::LabelGrillesVides, ResultatsTabNames::NbTirages});
    Add(t, 12, {ResultatsTabNames::JokerEdit});
    AddSeries(t, 13, ResultatsTabNames::NumberButton, 1, 70);
    AddSeries(t, 13, ResultatsTabNames::Box, 1, 20);
    Add(t, 13, GrillesPanelNames::GrilleNumberLabels);
    Add(t, 13, {ResultatsTabNames::LabelTirageNum, ResultatsTabNames::LabelTirageAn, ResultatsTabNames::Tcom,
                ResultatsTabNames::Tsel, ResultatsTabNames::Nsel});
    for (const char* label : BoardHistoryLabelsNames::Labels) Add(t, 13, {label});
    Add(t, 14, {ResultatsTabNames::LabelDate});
    // Numéros
    Add(t, 6, {NumerosTabNames::ComboRatio});
    Add(t, 7, {NumerosTabNames::ComboMulti});
    Add(t, 10,
        {NumerosTabNames::LabelEcart, NumerosTabNames::LabelAnnonce, NumerosTabNames::Label, NumerosTabNames::Annonce,
         NumerosTabNames::Ecart});
    Add(t, 11, {NumerosTabNames::LabelLower, NumerosTabNames::LabelUpper});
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
    Add(t, 6, {SelectionsTabNames::ComboBoxRNS});
    Add(t, 11, {SelectionsTabNames::IntervalLabel});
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

namespace {

void AddFace(std::vector<DesignFace>& out, const char* family, bool bold, std::initializer_list<const char*> names) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), family, bold});
}

template <std::size_t N>
void AddFace(std::vector<DesignFace>& out, const char* family, bool bold, const char* const (&names)[N]) {
    for (const char* n : names) out.push_back({QString::fromLatin1(n), family, bold});
}

std::vector<DesignFace> BuildFaces() {
    constexpr bool Bold = true;
    constexpr bool Regular = false;
    std::vector<DesignFace> t;
    AddFace(t, "Arial Black", Bold,
            {ResultatsTabNames::LabelMode, ResultatsTabNames::LabelJoker, ResultatsTabNames::LabelMulti,
             ResultatsTabNames::MultiplierList});
    AddFace(t, "Arial Narrow", Regular, JokerPanelNames::StakeButtons);
    AddFace(t, "Consolas", Bold, {NumerosTabNames::LabelEcart, NumerosTabNames::LabelAnnonce});
    AddFace(t, "Consolas", Bold, BufferListsPanelNames::Titles);
    AddFace(t, "Consolas", Bold, BufferListsPanelNames::LoadButtons);
    AddFace(t, "Trebuchet MS", Bold, {CurrentCombPanelNames::Caption, HistoriquesTabNames::HeadingLabel});
    AddFace(t, "Trebuchet MS", Regular, HistoriquesTabNames::FigureLabels);
    AddFace(t, "Trebuchet MS", Regular, {SystemesTabNames::ShownGridLabel});
    AddFace(t, "Verdana", Bold, {ShellButtonsNames::Theme});
    AddFace(t, "Verdana", Regular, {CombinaisonsTabNames::ProgressGauge, SystemesTabNames::FinalisationGauge});
    AddFace(t, "Verdana", Regular, BufferListsPanelNames::Gauges);
    AddFace(t, "Tahoma", Regular,
            {GraphesTabNames::DepthValueLabel, GraphesTabNames::SpeedValueLabel,
             PointagePageNames::PointsPerPageValueLabel});
    AddFace(t, "DejaVu Sans", Bold, {GrillesPanelNames::EntryTitleLabel});
    AddFace(t, "Lucida Casual", Regular, {JokerPanelNames::LabelJoker});
    return t;
}

}  // namespace

const std::vector<DesignFace>& DesignFaces() {
    static const std::vector<DesignFace> table = BuildFaces();
    return table;
}
