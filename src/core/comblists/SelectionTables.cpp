#include "comblists/SelectionTables.h"

#include "app/Services.h"
#include "numbers/NumbersTexts.h"

#include <algorithm>

SelectionTables::SelectionTables() { EtatNumeros.fill(-1); }

namespace NumberCheckGrid {
int Moved(int number, Step step) {
    const int last = Rows * Columns;
    int to = number;
    switch (step) {
    case Step::Up: to = number - 1; break;
    case Step::Down: to = number + 1; break;
    case Step::Left: to = number - Rows; break;
    case Step::Right: to = number + Rows; break;
    }
    return to >= 1 && to <= last ? to : number;
}

qint16 NextState(qint16 state) {
    switch (state) {
    case NumberState::Grey: return NumberState::Green;
    case NumberState::Green: return NumberState::None;
    default: return NumberState::Grey;
    }
}
}  // namespace NumberCheckGrid

SelectionTicks TicksOf(const NumberStates& states) {
    SelectionTicks t;
    for (int n = 1; n <= 70; ++n) {
        const qint16 s = states[static_cast<size_t>(n - 1)];
        t.Verte[static_cast<size_t>(n)] = s == NumberState::Green ? 1 : 0;
        t.Grise[static_cast<size_t>(n)] = s == NumberState::Grey ? 1 : 0;
        t.Verte[0] = static_cast<qint16>(t.Verte[0] + t.Verte[static_cast<size_t>(n)]);
        t.Grise[0] = static_cast<qint16>(t.Grise[0] + t.Grise[static_cast<size_t>(n)]);
    }
    return t;
}

bool SameSelection(const SelectionRecord& a, const SelectionRecord& b) { return a == b; }

int FindCombinationDraws(const NumberListSet& lists, const SelectionRecord& selection, int rows) {
    const int k = selection[0];
    if (k < 1) return 0;
    std::vector<std::span<const int16_t>> outputs;
    std::vector<size_t> cursor(static_cast<size_t>(k), 0);
    for (int i = 1; i <= k; ++i) outputs.push_back(lists.List(selection[static_cast<size_t>(i)] - 1));
    int counted = 0;
    for (int r = 0; r < rows; ++r) {
        int hits = 0;
        for (size_t i = 0; i < outputs.size(); ++i) {
            if (cursor[i] < outputs[i].size() && outputs[i][cursor[i]] == r) {
                ++hits;
                ++cursor[i];
            }
        }
        if (hits == k) ++counted;
    }
    return counted;
}

CompanionTable CollectCompanionDraws(const DrawTable& table, const NumberListSet& lists, int a,
                                     const SelectionRecord& slotMap) {
    CompanionTable out;
    for (int16_t row : lists.List(a - 1)) {
        for (int32_t m : table.Row(row).Numeros) {
            if (m == a || m < 1 || m > 70) continue;
            const int slot = slotMap[static_cast<size_t>(m)];
            if (slot < 0 || slot >= 69) continue;
            out.Rows[static_cast<size_t>(slot)].push_back(row);
            ++out.Counts[static_cast<size_t>(slot)];
        }
    }
    return out;
}

SelectionValidation ValidateSelection(const NumberStates& states, const DrawTable& table,
                                      const NumberListSet& sortiesIntervalle) {
    SelectionValidation v;
    const SelectionTicks ticks = TicksOf(states);
    if (ticks.Verte[0] == 0 && ticks.Grise[0] > 0) {
        v.Refusal = {QString::fromUtf8(NumbersTexts::NeedOneGreen), QString::fromUtf8(NumbersTexts::NeedOneGreenContent)};
        return v;
    }
    SelectionTables& t = v.Tables;
    const int k = ticks.Verte[0];
    t.SelectionVerte[0] = ticks.Verte[0];
    t.SelectionGrise[0] = ticks.Grise[0];
    for (int n = 1; n <= 70; ++n) {
        const auto i = static_cast<size_t>(n);
        if (ticks.Verte[i]) {
            t.SelectionAbsolue[static_cast<size_t>(++t.SelectionAbsolue[0])] = static_cast<qint16>(n);
            t.SelectionVerte[i] = -1;
            t.SelectionGrise[i] = -1;
            t.EtatNumeros[i] = 0;
            continue;
        }
        t.SelectionVerte[i] = t.SelectionAutres[0];
        t.SelectionAutres[static_cast<size_t>(++t.SelectionAutres[0])] = static_cast<qint16>(n);
        if (ticks.Grise[i]) {
            t.SelectionGrise[i] = t.SelectionSecondaire[0];
            t.SelectionSecondaire[static_cast<size_t>(++t.SelectionSecondaire[0])] = static_cast<qint16>(n);
            t.EtatNumeros[i] = 1;
        } else {
            t.SelectionGrise[i] = -1;
            t.EtatNumeros[i] = -1;
        }
    }
    if (k >= 2 && k <= 10) {
        t.TiragesAbsolus = FindCombinationDraws(sortiesIntervalle, t.SelectionAbsolue, table.Count());
        t.SelectionAbsolue[70] = static_cast<qint16>(t.TiragesAbsolus);
    } else if (k == 1) {
        const int a = t.SelectionAbsolue[1];
        t.Compagnons = CollectCompanionDraws(table, sortiesIntervalle, a, t.SelectionVerte);
        if (t.Secondaires() > 0) t.CompagnonsGris = CollectCompanionDraws(table, sortiesIntervalle, a, t.SelectionGrise);
    }
    v.Ok = true;
    return v;
}

NumberStates RandomStates(RandomSource& random, int greens, int greys) {
    NumberStates states{};
    greens = std::clamp(greens, 0, 70);
    greys = std::clamp(greys, 0, 70 - greens);
    const auto pick = [&](qint16 state) {
        // Drawn again until free: every free number is equally likely.
        int r = random.Next(70);
        while (states[static_cast<size_t>(r)] != NumberState::None) r = random.Next(70);
        states[static_cast<size_t>(r)] = state;
    };
    for (int i = 0; i < greens; ++i) pick(NumberState::Green);
    for (int i = 0; i < greys; ++i) pick(NumberState::Grey);
    return states;
}

int ClampGreenCount(int value, int greys) { return std::min(std::max(value, 1), 70 - std::clamp(greys, 0, 69)); }
int ClampGreyCount(int value, int greens) { return std::clamp(value, 0, 70 - std::clamp(greens, 1, 70)); }

void NumberSelectionState::Commit(SelectionTables tables) {
    m_tables = std::move(tables);
    emit Validated();
}
