#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombLists.h"

#include <QString>
#include <array>
#include <optional>

class CombRankTable;
class DialogService;

// The range of UpDownRang (the start rank of the depth sort) for a list of k numbers: k..k in
// mode 0, the lowest stored rank..k in mode 1, 0..k in mode 2; position k.
struct RangRange {
    int Minimum = 0;
    int Maximum = 0;
    int Position = 0;
    friend bool operator==(const RangRange&, const RangRange&) = default;
};
RangRange RangRangeFor(ModeStockage mode, int k, const CombRankTable& ranks);
// EditRangChange: the number typed brought into the range; an empty or unreadable text is the minimum.
int ClampRang(const QString& text, const RangRange& range);

// The bound edits, their up-downs and the COMB k button of one size.
struct BoundControls {
    bool EditsReadOnly = true;
    bool UpDownsEnabled = false;
    bool SearchEnabled = false;
    bool HintsEmptied = false;
    friend bool operator==(const BoundControls&, const BoundControls&) = default;
};
// Kind 0: read-only, search enabled. Kind 1: editable with the search enabled when the cached
// bounds of k hold for the interval's length, else the search disabled (the edits stay read-only
// as the other kinds leave them). Kind 2: read-only, all disabled.
BoundControls BoundControlsFor(StudyKind kind, int k, int intervalLength, const BorneCacheState& bornes);

// The sort controls that the kind "Combinaisons selon les bornes" sets up when no sort applies to
// the main list in its present order or the list has no k. nullopt: left as they are.
struct SortControlsView {
    QString SortInForce;
    // CheckBoxProfondeur, Label39, CheckBoxGains, GroupBoxRang, EditRang and UpDownRang: disabled.
    bool DepthControlsEnabled = false;
    // CheckBoxProfondeur, Label39, CheckBoxGains, GroupBoxRang and ButtonTriProfondeur.
    std::optional<bool> DepthControlsVisible;
    std::optional<bool> ButtonTriVisible;
    RangRange UpDownRang;
    friend bool operator==(const SortControlsView&, const SortControlsView&) = default;
};

// What the screen applies for a study kind. ListBox and RxLabelIndice are emptied in every kind.
struct StudyKindView {
    StudyKind Kind = StudyKind::PlusOuMoinsSorties;
    int NotebookPage = 0;
    bool OptionsPanelVisible = false;
    bool CheckBoxOptionsVisible = false;
    std::optional<QString> CheckBoxOptionsCaption;  // checked as well when given
    std::optional<bool> GroupBoxesTriNumerosVisible;  // GroupBoxTri and GroupBoxNumeros
    bool SeriesAndIntervalEnabled = false;           // CheckBoxSeries and BitBtnWithColor4
    bool LabelTempsEmptied = false;
    bool ListBoxOwnerDrawn = true;                   // fixed line height
    bool ListBoxDragsAutomatically = false;          // else only on request
    std::array<BoundControls, 9> Bounds{};           // k = 2..10 at k - 2
    bool ShowCombBounds = false;
    std::optional<SortControlsView> SortControls;
    // The main list written back into ListBox: its first Lines entries.
    bool FillListBox = false;
    int Lines = 0;
    std::optional<QString> CountInList;    // nullopt: unchanged
    std::optional<QString> CountInMemory;  // nullopt: unchanged
    // ButtonSelect takes the caption "&OK!" and ButtonSelectClick runs as its second press.
    bool ValidateSelection = false;
};

// ComboBox1Click: while a calculation runs, the busy message and ComboBox1 goes back to the kind
// in force (returned); otherwise nullopt and the change handler follows.
std::optional<StudyKind> StudyKindClick(const CombLists& lists, const CombEngine& engine, DialogService& dialogs);

// ComboBox1Change to `kind`: nothing (nullopt) while a calculation runs or when the kind is the
// one in force. Otherwise the kind comes into force; entering kind 1 with an unsorted list (or no
// k) in mode 1 or 2 counts the lower ranks as not filled.
std::optional<StudyKindView> StudyKindChange(CombLists& lists, const CombEngine& engine, StudyKind kind,
                                             int intervalLength, const CombRankTable& ranks);

// Keno3Show (the tab's OnShow). While an import into the statistics runs, the tab turns to kind 1:
// its layout only, since the import is a running calculation (no rank reset, no validation, no fill).
struct CombinaisonsShowView {
    bool ShowCombBounds = false;
    std::optional<StudyKindView> KindChange;
};
CombinaisonsShowView CombinaisonsShow(CombLists& lists, const CombEngine& engine, int intervalLength, const CombRankTable& ranks);

// CheckBoxOptionsClick: the NotebookStats page to show (nullopt: unchanged); in kind 1 a checked
// box also shows GroupBoxTri and GroupBoxNumeros.
std::optional<int> OptionsPage(StudyKind kind, bool checked);

// RadioGroup1Click: the item RadioGroup1 keeps. While a calculation runs it goes back to CombMode
// with the busy message; otherwise the choice is taken for the next search.
ModeStockage StorageModeClick(CombLists& lists, const CombEngine& engine, DialogService& dialogs, ModeStockage chosen);

// CheckBoxTriClick: the sort options shown or hidden. nullopt: unchanged.
struct TriControlsView {
    std::optional<bool> ButtonTriVisible;
    std::optional<bool> ButtonTriProfondeurVisible;
    std::optional<bool> DepthControlsVisible;  // GroupBoxRang, CheckBoxProfondeur, Label39, CheckBoxGains
    bool OptionsEnabled = false;               // RadioGroupTri, RadioGroupOrdre, GroupBox5, ButtonTEA, Label25
    friend bool operator==(const TriControlsView&, const TriControlsView&) = default;
};
TriControlsView SortOnClick(const CombLists& lists, bool checked);
