#pragma once

#include "comblists/CombList.h"

#include <span>

// A combination is even ("paires") when all its numbers are even, odd ("impaires") when all are
// odd; mixed otherwise. Only the number words are read, never the rank statistics.
bool EstPaire(const CombLayout& layout, std::span<const qint16> record);
bool EstImpaire(const CombLayout& layout, std::span<const qint16> record);

// The six filters of the buffer lists' menus, in the menus' order.
enum class ParityFilter {
    RetirerPaires,
    RetirerImpaires,
    RetirerPairesEtImpaires,
    GarderPaires,
    GarderImpaires,
    GarderPairesEtImpaires,
};
inline constexpr int ParityFilterCount = 6;

// True when the filter removes that entry.
bool ParityRemoves(ParityFilter filter, bool paire, bool impaire);

// Runs a filter on a list: the entries kept stay in their order. One pass. Returns the number removed.
qsizetype ApplyParityFilter(CombList& list, ParityFilter filter);
