#pragma once

#include "comblists/CombList.h"

#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

class CombRankTable;

// The four orders of a combination list.
enum class SortKind {
    Numeros,     // CompareNumeros: the numbers only
    Critere,     // CompareCritere: one criterion of the main block
    Profondeur,  // CompareProfondeur: the criterion from the start rank down through the stored ranks
    Gains,       // CompareGains: what the record's counts would have won
};

// Everything a comparison reads, given explicitly.
struct SortContext {
    CombLayout Layout;      // k and storage mode of the list
    int Critere = 0;        // 0..4: NbFois, Ecart, EcartMax, Suite, SuiteMax
    bool Croissant = true;  // false: descending
    int RangDebut = 0;      // start rank of the depth order
    std::array<double, MaxCombNumbers + 1> Prizes{};  // by rank m: the prize at the first stake
};

SortContext MakeSortContext(const CombLayout& layout, const CombRankTable& ranks, int critere, bool croissant,
                            int rangDebut);

// The ranks the depth order compares, from the start rank down: every stored rank at or below it.
// The highlight of the compared cells uses the same list.
std::vector<int> DepthRanks(const CombLayout& layout, int rangDebut);

// The gain value of a record: over its blocks, the block's NbFois times the prize of its rank.
double RecordGain(const SortContext& context, std::span<const qint16> record);

// Comparators of two records: > 0 places a after b. Values compare as signed 16-bit words,
// gains as doubles; the direction flag swaps the sign.
int CompareNumeros(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b);
int CompareCritere(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b);
int CompareProfondeur(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b);
int CompareGains(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b);
int Compare(SortKind kind, const SortContext& context, std::span<const qint16> a, std::span<const qint16> b);

// Buffers a sort reuses from one call to the next, so that sorting a large list again asks the
// system for no new memory. Trim gives it all back when it was sized for more entries.
class SortScratch {
public:
    void Trim(qsizetype keepEntries);

private:
    friend struct SortEngine;
    struct KeyEntry {
        quint64 Key;
        quint32 Index;
    };
    std::vector<quint64> m_keys;
    std::vector<quint16> m_digits;
    std::vector<KeyEntry> m_pairs, m_pairsOut;
    std::vector<quint32> m_order, m_slots;
    std::vector<quint32> m_counts;
};

// The order of the list by one comparator, stable (equal entries keep their order): order[i] is
// the entry that goes to position i. Each record's key is computed once.
std::vector<quint32> SortedOrder(const CombList& list, SortKind kind, const SortContext& context);
// Sorts the list in place (stable), moving no record.
void SortList(CombList& list, SortKind kind, const SortContext& context, SortScratch* scratch = nullptr);

// The sort options of GroupBoxTri as ShowSortedCombinationList reads them.
struct SortOptions {
    bool SortOn = false;
    bool DepthSort = true;
    bool GainsSort = false;
};

// Which comparator ShowSortedCombinationList uses on the main list (TypeTriActif: -1 none,
// 0 criterion, 1 depth, 2 gains). The depth and gain orders need every record's ranks and more
// than the main block: mode 1 with k > 2, or mode 2.
struct SortChoice {
    int TypeTriActif = -1;
    std::optional<SortKind> Kind;
    friend bool operator==(const SortChoice&, const SortChoice&) = default;
};
SortChoice ChooseSort(const SortOptions& options, ModeStockage mode, int k, bool rangsRemplis);
