#pragma once

#include "grids/Systeme.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A system from its parameters and numbers; G is the number of grids given.
inline Systeme MakeSysteme(int k, int n, int b, int x, int y, std::initializer_list<int> selection,
                           std::initializer_list<int> base, std::initializer_list<std::vector<int>> grilles) {
    Systeme s;
    s.SystemeCharge = SystemeParams{k, n, b, x, y, int(grilles.size())};
    int i = 0;
    for (int v : selection) s.SystemeNumeros[std::size_t(i++)] = std::int16_t(v);
    i = 70;
    for (int v : base) s.SystemeNumeros[std::size_t(i++)] = std::int16_t(v);
    for (const std::vector<int>& g : grilles)
        for (int v : g) s.SystemeGrilles.push_back(std::uint8_t(v));
    return s;
}

// The start-up system: 4 grids of 2 over 5 numbers, 2 of 2 when 3 are drawn (the pair 3, 11
// and the three pairs of 27, 64, 9).
inline Systeme Systeme5() {
    return MakeSysteme(2, 5, 0, 2, 3, {11, 3, 27, 64, 9}, {}, {{3, 11}, {27, 64}, {64, 9}, {9, 27}});
}

// Three base numbers, written on line 3 of the text.
inline Systeme SystemeBase3() {
    return MakeSysteme(5, 7, 3, 4, 5, {40, 2, 70, 15}, {8, 1, 33},
                       {{8, 1, 33, 40, 2}, {8, 1, 33, 70, 15}, {1, 8, 33, 2, 70}});
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
