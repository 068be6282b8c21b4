#include "comblists/StudyKinds.h"

#include "comblists/CombLines.h"
#include "comblists/CombListsTexts.h"

#include <algorithm>

RangRange RangRangeFor(ModeStockage mode, int k, const CombRankTable& ranks) {
    switch (mode) {
    case ModeStockage::PremierRang:
        return {k, k, k};
    case ModeStockage::RangsDeGain: {
        const CombLayout& layout = ranks.Layout(mode, k);
        return {layout.IsValid() ? layout.LowestRank() : k, k, k};
    }
    case ModeStockage::TousLesRangs:
        return {0, k, k};
    }
    return {k, k, k};
}

int ClampRang(const QString& text, const RangRange& range) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return range.Minimum;
    return int(std::clamp<qlonglong>(value, range.Minimum, range.Maximum));
}

BoundControls BoundControlsFor(StudyKind kind, int k, int intervalLength, const BorneCacheState& bornes) {
    switch (kind) {
    case StudyKind::PlusOuMoinsSorties:
        return {true, false, true, false};
    case StudyKind::SelonLesBornes:
        if (bornes.HoldsFor(k, intervalLength))
            return {false, true, true, true};
        return {true, false, false, false};
    case StudyKind::ManipulationDeListes:
        return {true, false, false, false};
    }
    return {};
}

namespace {

SortControlsView SortControlsFor(const CombLists& lists, const CombRankTable& ranks) {
    const CombList& list = lists.ListeComb;
    const int k = list.NbNumeros();
    const bool several = list.Count() > 1;
    const bool tri = lists.Options.SortOn;
    SortControlsView view;
    view.SortInForce = QString::fromUtf8(CombListsTexts::SortSimpleOneLine);
    view.DepthControlsEnabled = false;
    view.UpDownRang = RangRangeFor(list.Mode(), k, ranks);
    if (list.Mode() == ModeStockage::PremierRang) {
        view.DepthControlsVisible = false;
        view.ButtonTriVisible = several && tri;
    } else if (several && tri) {
        view.DepthControlsVisible = true;
        view.ButtonTriVisible = true;
    } else if (!several) {
        view.DepthControlsVisible = false;
        view.ButtonTriVisible = false;
    }
    return view;
}

// The main list written back into ListBox with its labels (step 7 of kinds 1 and 2).
void FillMainList(StudyKindView& view, const CombLists& lists) {
    const CombList& list = lists.ListeComb;
    if (lists.CombNbNumeros() == 0) {
        view.CountInList = QString();
        return;
    }
    view.FillListBox = true;
    view.Lines = ShownLineCount(list.Count());
    view.CountInList = CountInListText(view.Lines);
    view.CountInMemory = CountInMemoryText(list.Count(), list.NbNumeros());
}

// forced: the tab turns to kind 1 during an import; only what the screen shows changes.
StudyKindView KindView(CombLists& lists, const CombEngine& engine, StudyKind kind, int intervalLength,
                       const CombRankTable& ranks, bool forced) {
    StudyKindView view;
    view.Kind = kind;
    lists.ComboBox1Precedent = kind;
    const BorneCacheState bornes = engine.Bornes();
    for (int k = 2; k <= 10; ++k)
        view.Bounds[std::size_t(k - 2)] = BoundControlsFor(kind, k, intervalLength, bornes);

    switch (kind) {
    case StudyKind::PlusOuMoinsSorties:
        view.NotebookPage = 0;
        view.OptionsPanelVisible = false;
        view.CheckBoxOptionsVisible = false;
        view.GroupBoxesTriNumerosVisible = false;
        view.SeriesAndIntervalEnabled = true;
        view.ListBoxOwnerDrawn = true;
        view.CountInList = QString();
        view.ShowCombBounds = true;
        break;
    case StudyKind::SelonLesBornes: {
        view.NotebookPage = 1;
        view.OptionsPanelVisible = true;
        view.CheckBoxOptionsVisible = true;
        view.CheckBoxOptionsCaption = QString::fromUtf8(CombListsTexts::CalculOptionsCaption);
        view.GroupBoxesTriNumerosVisible = true;
        view.SeriesAndIntervalEnabled = false;
        view.ListBoxOwnerDrawn = true;
        CombList& list = lists.ListeComb;
        if (lists.Tri.TypeTriActif == -1 || list.NbNumeros() == 0) {
            view.SortControls = SortControlsFor(lists, ranks);
            if (list.Mode() != ModeStockage::PremierRang && !forced)
                list.SetRangsRemplis(list.IsEmpty());
        }
        if (!engine.ImportStatsActif() && !forced)
            FillMainList(view, lists);
        view.ValidateSelection = !forced;
        break;
    }
    case StudyKind::ManipulationDeListes:
        view.NotebookPage = 2;
        view.OptionsPanelVisible = false;
        view.CheckBoxOptionsVisible = true;
        view.CheckBoxOptionsCaption = QString::fromUtf8(CombListsTexts::BufferListsCaption);
        view.SeriesAndIntervalEnabled = false;
        view.LabelTempsEmptied = true;
        view.ListBoxOwnerDrawn = false;
        view.ListBoxDragsAutomatically = true;
        FillMainList(view, lists);
        break;
    }
    return view;
}

}  // namespace

std::optional<StudyKind> StudyKindClick(const CombLists& lists, const CombEngine& engine, DialogService& dialogs) {
    const BusyDecision busy = BusyRefusal(BusyHandler::StudyKindClick, engine);
    if (!busy.Refused)
        return std::nullopt;
    if (busy.ShowMessage)
        ShowBusyMessage(dialogs);
    return lists.ComboBox1Precedent;
}

std::optional<StudyKindView> StudyKindChange(CombLists& lists, const CombEngine& engine, StudyKind kind,
                                             int intervalLength, const CombRankTable& ranks) {
    if (BusyRefusal(BusyHandler::StudyKindChange, engine).Refused || kind == lists.ComboBox1Precedent)
        return std::nullopt;
    return KindView(lists, engine, kind, intervalLength, ranks, false);
}

CombinaisonsShowView CombinaisonsShow(CombLists& lists, const CombEngine& engine, int intervalLength, const CombRankTable& ranks) {
    CombinaisonsShowView view;
    view.ShowCombBounds = lists.ComboBox1Precedent == StudyKind::PlusOuMoinsSorties;
    if (engine.ImportStatsActif() && lists.ComboBox1Precedent != StudyKind::SelonLesBornes)
        view.KindChange = KindView(lists, engine, StudyKind::SelonLesBornes, intervalLength, ranks, engine.Busy());
    return view;
}

std::optional<int> OptionsPage(StudyKind kind, bool checked) {
    if (!checked)
        return 0;
    switch (kind) {
    case StudyKind::PlusOuMoinsSorties:
        return std::nullopt;
    case StudyKind::SelonLesBornes:
        return 1;
    case StudyKind::ManipulationDeListes:
        return 2;
    }
    return std::nullopt;
}

ModeStockage StorageModeClick(CombLists& lists, const CombEngine& engine, DialogService& dialogs, ModeStockage chosen) {
    const BusyDecision busy = BusyRefusal(BusyHandler::StorageModeClick, engine);
    if (busy.Refused) {
        if (busy.ShowMessage)
            ShowBusyMessage(dialogs);
        lists.Options.StorageMode = lists.CombMode();
        return lists.CombMode();
    }
    lists.Options.StorageMode = chosen;
    return chosen;
}

TriControlsView SortOnClick(const CombLists& lists, bool checked) {
    TriControlsView view;
    view.OptionsEnabled = checked;
    if (!checked) {
        view.ButtonTriVisible = false;
        view.ButtonTriProfondeurVisible = false;
        view.DepthControlsVisible = false;
        return view;
    }
    const CombList& list = lists.ListeComb;
    const bool several = list.Count() > 1;
    if (several)
        view.ButtonTriVisible = true;
    const bool ranksSort = (list.Mode() == ModeStockage::RangsDeGain && list.NbNumeros() > 2) ||
                           list.Mode() == ModeStockage::TousLesRangs;
    if (ranksSort && several) {
        view.ButtonTriProfondeurVisible = !list.RangsRemplis();
        view.DepthControlsVisible = true;
    }
    return view;
}
