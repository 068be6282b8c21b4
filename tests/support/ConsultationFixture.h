#pragma once

#include "PayFixture.h"
#include "draws/DrawRecord.h"
#include "grids/GrilleList.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

inline GrilleRecord MakeGrille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

inline GrilleList MakeList(std::initializer_list<GrilleRecord> grilles) {
    GrilleList list;
    for (const GrilleRecord& g : grilles)
        list.Append(g);
    return list;
}

// A draw holding `numbers`, completed with the highest numbers not among them.
inline DrawRecord MakeDraw(std::vector<int> numbers, int multiplier = 0) {
    for (int n = 70; numbers.size() < 20; --n)
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    DrawRecord draw{};
    std::copy(numbers.begin(), numbers.end(), draw.Numeros);
    draw.AnneeJour = 2024015;
    draw.Date = 20240115;
    draw.Multiplicateur = multiplier;
    return draw;
}

// Every prize 0 but P(n, m).
inline PayTable TableWith(int n, int m, int prize, std::vector<double> stakes = kStakes) {
    FakeSettings settings;
    for (int i = 1; i <= 10; ++i)
        for (int j = 0; j <= i; ++j)
            settings.Set(QStringLiteral("Gains%1").arg(i), QStringLiteral("G%1").arg(j),
                         QString::number(i == n && j == m ? prize : 0));
    return PayTable::Load(settings.Lookup(), std::move(stakes));
}
