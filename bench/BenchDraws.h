/*
 * Builds two draw tables once each, through function-local statics, and hands out references to
 * them. RealDraws reads the CSV and aborts with the reader's error message when the read fails.
 * FullDraws copies that table and appends seeded random draws until Capacity() is reached,
 * aborting when CheckDrawTable returns true.
 */
#pragma once

#include "draws/DrawCsv.h"
#include "draws/DrawTable.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

// The draws of the benchmarks: the real archive of the project, and the same followed by
// synthetic draws up to the table's capacity of 29,500 (two a day, varied multipliers).
inline const DrawTable& RealDraws() {
    static const DrawTable table = [] {
        DrawCsvResult loaded = ReadDrawCsv(QStringLiteral(KENO_SOURCE_DIR "/data/keno-draws.csv"));
        if (!loaded.Ok()) {
            std::fprintf(stderr, "%s\n", loaded.Error.toUtf8().constData());
            std::abort();
        }
        return loaded.Table;
    }();
    return table;
}

inline const DrawTable& FullDraws() {
    static const DrawTable table = [] {
        static const int kMultipliers[] = {1, 2, 2, 2, 3, 3, 5, 10};
        DrawTable t = RealDraws();
        std::mt19937 rng(29500);
        QDate day = QDate(2022, 11, 5);
        std::array<int, 70> pool;
        for (int i = 0; i < 70; ++i) pool[static_cast<size_t>(i)] = i + 1;
        for (int i = 0; t.Count() < DrawTable::Capacity(); ++i) {
            // Shuffling all 70 numbers and keeping the first 20, sorted, gives 20 distinct numbers
            // in ascending order.
            std::shuffle(pool.begin(), pool.end(), rng);
            std::array<int, 20> numbers;
            std::copy_n(pool.begin(), 20, numbers.begin());
            std::sort(numbers.begin(), numbers.end());
            DrawRecord r{};
            std::copy(numbers.begin(), numbers.end(), r.Numeros);
            r.Date = day.year() * 10000 + day.month() * 100 + day.day();
            r.AnneeJour = day.year() * 1000 + day.dayOfYear();
            // Two draws a day: even i is draw 1 and odd i is draw 2, and the day advances only
            // after draw 2.
            r.TirageDuJour = i % 2 + 1;
            r.Joker = static_cast<int32_t>(rng() % 10000000);
            r.Multiplicateur = kMultipliers[rng() % 8];
            t.Append(r);
            if (i % 2 == 1) day = day.addDays(1);
        }
        if (CheckDrawTable(t)) std::abort();
        return t;
    }();
    return table;
}
