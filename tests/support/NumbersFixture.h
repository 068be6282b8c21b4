#pragma once

#include "DrawTestSupport.h"

#include "draws/DrawData.h"
#include "draws/NumberStats.h"

#include <initializer_list>
#include <vector>

namespace numberstest {

// DrawData over a table, with the whole-table sets that the start-up builds.
inline DrawData MakeData(const DrawTable& table) {
    DrawData data;
    data.DrawTable = table;
    data.BuildPositionsAndGaps();
    data.SetWholeInterval();
    data.BuildNumberLists();
    return data;
}

// Eight draws, 5 to 8 January 2020, two a day. Each holds two numbers of 61..70 and the fillers
// 1..18, so 19..60 never come out.
//   row 0: 61 70 x2   row 1: 62 65 (none)   row 2: 65 70 x3   row 3: 65 66 x2
//   row 4: 61 70 x10  row 5: 66 70 x2       row 6: 62 63 x1   row 7: 65 70 x5
inline DrawTable HandTable() {
    struct Row {
        int32_t date;
        int tirage;
        std::vector<int> high;
        int multiplier;
    };
    const Row rows[] = {
        {20200105, 1, {61, 70}, 2}, {20200105, 2, {62, 65}, 0}, {20200106, 1, {65, 70}, 3},
        {20200106, 2, {65, 66}, 2}, {20200107, 1, {61, 70}, 10}, {20200107, 2, {66, 70}, 2},
        {20200108, 1, {62, 63}, 1}, {20200108, 2, {65, 70}, 5},
    };
    DrawTable t;
    for (const Row& r : rows) t.Append(drawtest::MakeDraw(r.date, r.tirage, r.high, r.multiplier));
    return t;
}

}  // namespace numberstest
