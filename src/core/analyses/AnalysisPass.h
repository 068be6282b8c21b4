#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <vector>

class DrawTable;

// One number over the interval. While a draw is read Ecart holds -9 for a number of that draw.
struct AnalyseNumero {
    int32_t Numero = 0;
    int32_t NbFois = 0;
    int32_t Ecart = 0;     // draws since its last output (since the interval's start when none)
    int32_t EcartMax = 0;
    int32_t Suite = 0;     // consecutive draws, ending with the last one, that hold it
    int32_t SuiteMax = 0;
};

struct AnalyseTerminaison {
    int32_t Chiffre = 0;  // final digit 0..9
    int32_t NbFois = 0;
};

struct AnalyseDizaine {
    int32_t Dizaine = 0;  // 0 for 1..10, ..., 6 for 61..70
    int32_t NbFois = 0;
};

// One number in one output box (box k holds the k-th smallest number of a draw).
struct AnalyseCase {
    int32_t Numero = 0;
    int32_t NbFois = 0;
    int32_t DernierTirage = 0;  // draw counted from 1; meaningful only when NbFois > 0
};

using CommunsNumeros = std::array<int32_t, 20>;

// A new record of the numbers in common between draws Row + 1 and Row + 2 (counted from 1):
// a maximum, or a minimum. A pair can give both, the maximum first.
struct CommonsEvent {
    int32_t Row = 0;  // the first draw of the pair, as a row
    int32_t Count = 0;
    bool Maximum = true;
    CommunsNumeros Communs{};
};

inline constexpr int kNumeros = 70;
inline constexpr int kNbCases = 20;
using AnalyseCaseTable = std::array<AnalyseCase, kNumeros>;

// Everything the report reads of one interval, computed in one pass over its draws. The tables
// are in the order the report shows them: by count, most frequent first, ties in their first
// order (number, digit, decade).
struct AnalysisStats {
    int32_t LowerRow = 0;
    int32_t UpperRow = 0;
    std::array<AnalyseNumero, kNumeros> Numeros{};  // maxima include the gap and run still open
    std::array<AnalyseTerminaison, 10> Terminaisons{};
    std::array<AnalyseDizaine, 7> Dizaines{};
    int32_t NbPairs = 0;
    int32_t NbImpairs = 0;
    std::array<AnalyseCaseTable, kNbCases> Cases{};
    int32_t MaxCommuns = 0;
    int32_t MinCommuns = 1000;
    double SommeCommuns = 0;
    std::vector<CommonsEvent> Events;  // in the order of the pairs

    int32_t NbTirages() const { return UpperRow - LowerRow + 1; }
    int32_t NbPaires() const { return UpperRow - LowerRow; }
};

// The numbers common to two draws' ascending numbers, ascending in out (zeros after them); the
// count is returned. A 0 ends a draw's numbers.
int32_t CommonNumbers(const int32_t (&a)[20], const int32_t (&b)[20], CommunsNumeros& out);

// The pass over rows lowerRow..upperRow of the table (0 <= lowerRow <= upperRow < Count()).
AnalysisStats RunAnalysisPass(const DrawTable& table, int32_t lowerRow, int32_t upperRow);

// Stable sort by NbFois, most first: a record moves before its predecessors only while its
// count is strictly greater.
template <typename Record, size_t Size>
void SortByCount(std::array<Record, Size>& records) {
    for (size_t i = 1; i < Size; ++i) {
        const Record r = records[i];
        size_t j = i;
        while (j > 0 && records[j - 1].NbFois < r.NbFois) {
            records[j] = records[j - 1];
            --j;
        }
        records[j] = r;
    }
}
