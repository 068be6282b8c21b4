#include "comblists/ParityFilters.h"

#include <vector>

bool EstPaire(const CombLayout& layout, std::span<const qint16> record) {
    for (int i = 0; i < layout.K; ++i)
        if (record[std::size_t(layout.NumbersStart + i)] % 2 != 0)
            return false;
    return true;
}

bool EstImpaire(const CombLayout& layout, std::span<const qint16> record) {
    for (int i = 0; i < layout.K; ++i)
        if (record[std::size_t(layout.NumbersStart + i)] % 2 == 0)
            return false;
    return true;
}

bool ParityRemoves(ParityFilter filter, bool paire, bool impaire) {
    switch (filter) {
    case ParityFilter::RetirerPaires:
        return paire;
    case ParityFilter::RetirerImpaires:
        return impaire;
    case ParityFilter::RetirerPairesEtImpaires:
        return paire || impaire;
    case ParityFilter::GarderPaires:
        return !paire;
    case ParityFilter::GarderImpaires:
        return !impaire;
    case ParityFilter::GarderPairesEtImpaires:
        return !paire && !impaire;
    }
    return false;
}

qsizetype ApplyParityFilter(CombList& list, ParityFilter filter) {
    const qsizetype count = list.Count();
    if (count == 0)
        return 0;
    const CombLayout& layout = list.Layout();
    std::vector<bool> keep(std::size_t(count), true);
    qsizetype removed = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const std::span<const qint16> record = list.Record(i);
        if (ParityRemoves(filter, EstPaire(layout, record), EstImpaire(layout, record))) {
            keep[std::size_t(i)] = false;
            ++removed;
        }
    }
    if (removed > 0)
        list.Keep(keep);
    return removed;
}
