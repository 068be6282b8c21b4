/*
 * Builds pay-table fixtures for tests. FakeSettings keeps (section, key) values in a map and hands
 * out a lookup over them. StandardSettings fills it from kPrizes, and StandardTable loads a
 * PayTable from that lookup with kStakes.
 */
#pragma once

#include "grids/PayTable.h"

#include <QString>
#include <map>
#include <utility>

// A settings file in memory: (section, key) -> value.
struct FakeSettings {
    std::map<std::pair<QString, QString>, QString> values;

    void Set(const QString& section, const QString& key, const QString& value) { values[{section, key}] = value; }
    void Remove(const QString& section, const QString& key) { values.erase({section, key}); }
    void RemoveSection(const QString& section) {
        std::erase_if(values, [&](const auto& entry) { return entry.first.first == section; });
    }
    // The lookup captures `this`, so this FakeSettings must outlive every call of the returned
    // lookup.
    SettingLookup Lookup() const {
        return [this](const QString& section, const QString& key) -> std::optional<QString> {
            const auto it = values.find({section, key});
            // A key never set gives nullopt, which differs from a key set to an empty value.
            if (it == values.end())
                return std::nullopt;
            return it->second;
        };
    }
};

// An arbitrary scale P(n, m) for one currency unit; 0 where nothing is paid.
inline constexpr int kPrizes[11][11] = {
    {},
    {0, 2},
    {0, 0, 6},
    {0, 0, 1, 16},
    {0, 0, 1, 2, 60},
    {0, 0, 0, 2, 20, 200},
    {0, 0, 0, 1, 6, 50, 1000},
    {0, 0, 0, 1, 2, 15, 100, 2500},
    {0, 0, 0, 0, 2, 6, 40, 500, 10000},
    {2, 0, 0, 0, 1, 3, 15, 100, 2000, 100000},
    {3, 0, 0, 0, 0, 2, 5, 20, 500, 10000, 200000},
};

inline FakeSettings StandardSettings() {
    FakeSettings settings;
    // Each row n gets keys G0..Gn. For example, n = 3 gives section Gains3 with G0=0, G1=0, G2=1,
    // G3=16.
    for (int n = 1; n <= 10; ++n)
        for (int m = 0; m <= n; ++m)
            settings.Set(QStringLiteral("Gains%1").arg(n), QStringLiteral("G%1").arg(m), QString::number(kPrizes[n][m]));
    return settings;
}

inline const std::vector<double> kStakes = {1, 2, 3, 5, 10};

inline PayTable StandardTable() {
    const FakeSettings settings = StandardSettings();
    return PayTable::Load(settings.Lookup(), kStakes);
}
