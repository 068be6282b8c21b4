#pragma once

#include "draws/DrawCsv.h"
#include "draws/DrawTable.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <ostream>
#include <numeric>
#include <random>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace drawtest {

// A draw with the given numbers (completed up to 20 with the smallest unused ones), on a date.
inline DrawRecord MakeDraw(int32_t date, int tirage, std::vector<int> numbers = {}, int multiplier = 0) {
    for (int n = 1; numbers.size() < 20; ++n)
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    DrawRecord r{};
    for (int k = 0; k < 20; ++k) r.Numeros[k] = numbers[static_cast<size_t>(k)];
    r.Date = date;
    r.AnneeJour = *AnneeJourOf(date);
    r.TirageDuJour = tirage;
    r.Joker = 1234567;
    r.Multiplicateur = multiplier;
    return r;
}

// Random draws, two a day from 1 January 2010. density biases some numbers so that long runs
// and long gaps both occur.
inline DrawTable RandomTable(int count, std::mt19937& rng) {
    static const int kMultipliers[] = {0, 1, 2, 3, 4, 5, 10};
    DrawTable table;
    QDate day(2010, 1, 1);
    std::vector<double> weight(70);
    for (double& w : weight) w = std::uniform_real_distribution<double>(0.05, 1.0)(rng);
    for (int i = 0; i < count; ++i) {
        std::vector<int> numbers;
        std::vector<double> w = weight;
        while (numbers.size() < 20) {
            std::discrete_distribution<int> pick(w.begin(), w.end());
            const int n = pick(rng);
            numbers.push_back(n + 1);
            w[static_cast<size_t>(n)] = 0;
        }
        const int32_t date = day.year() * 10000 + day.month() * 100 + day.day();
        table.Append(MakeDraw(date, i % 2 + 1, numbers, kMultipliers[rng() % 7]));
        if (i % 2 == 1) day = day.addDays(1);
    }
    return table;
}

inline const DrawTable& RealDraws() {
    static const DrawCsvResult loaded = ReadDrawCsv(QStringLiteral(KENO_SOURCE_DIR "/data/keno-draws.csv"));
    return loaded.Table;
}

}  // namespace drawtest
