#pragma once

#include "draws/DrawTable.h"
#include "draws/NumberStats.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One number over the chart's interval; the field index is the sort key of the same index.
struct NumberStatsRow {
    enum Field { Numero, Sorties, Ecart, EcartMax, Suite, SuiteMax, EcartPrec, SuitePrec, FieldCount };
    std::array<int16_t, FieldCount> F{};
    int16_t operator[](int field) const { return F[static_cast<size_t>(field)]; }
    bool operator==(const NumberStatsRow&) const = default;
};
// Row i is the point at position i + 1 of the bottom axis.
using NumberStatsRows = std::array<NumberStatsRow, DrawRules::NumberCount>;

// Rows in number order from the statistics over rows lowerRow..upperRow (counted from 0).
NumberStatsRows FillNumberStats(const NumberListSet& sortiesBase, int lowerRow, int upperRow);

// Hoare's quicksort, ascending on the key field; rows with equal keys end in this scheme's order.
int PartitionNumberStats(NumberStatsRows& rows, int lo, int hi, int key);
void SortNumberStats(NumberStatsRows& rows, int lo, int hi, int key);

// One point of the statistics chart: position, height, label and colour (a TColor).
struct StatsPoint {
    int X = 0;
    int Y = 0;
    int Numero = 0;
    bool Sorti = false;  // in the upper draw: coloured CouleurSortis, its mark in bold
    uint32_t Couleur = 0;
    bool operator==(const StatsPoint&) const = default;
};
std::vector<StatsPoint> StatsSeries(const NumberStatsRows& rows, const DrawTable& table, int upperRow,
                                    uint32_t couleurSortis, uint32_t couleurNonSortis);

// The chart's title for draws l..u (counted from 1); lastDraw is the latest draw of the table.
QString StatsChartTitle(const DrawTable& table, int l, int u, int lastDraw);

// An interval edit's value after a typed text: nullopt when the text is empty or not a number
// (the interval stays), else the value brought into 1..maximum.
std::optional<int> ReadIntervalText(const QString& text, int maximum);

// The animation grows the interval one draw per tick from the lower draw up to the upper draw
// that was shown when it started.
class AnimationStepper {
public:
    // Returns the upper draw to show first (the lower draw).
    int Start(int lower, int upper) {
        m_saved = upper - 1;
        m_running = true;
        return lower;
    }
    // The next upper draw, or nullopt when the animation ends (the saved upper draw is reached).
    std::optional<int> Tick(int upper) {
        if (m_saved == upper - 1) return std::nullopt;
        return upper + 1;
    }
    // The upper draw to put back when the animation stops.
    int Stop() {
        m_running = false;
        return m_saved + 1;
    }
    bool Running() const { return m_running; }
    // Timer interval in ms for a speed position 1..20.
    static int Interval(int speed) { return (21 - speed) * 50; }

private:
    int m_saved = 0;
    bool m_running = false;
};
