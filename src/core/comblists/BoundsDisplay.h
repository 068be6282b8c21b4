#pragma once

#include "comblists/CombEngine.h"

#include <QString>

// What the bound row of one size shows (ShowCombBounds): the two fields, the range and position
// of their up-downs, and their hints. A size whose bounds hold for the interval shows them; any
// other is pending: its fields show the waiting text and its up-downs keep the kept bounds' range.
struct BoundRowView {
    bool Computed = false;
    QString InfText;
    QString SupText;
    int Minimum = 0;  // of both up-downs
    int Maximum = 0;
    int InfPosition = 0;
    int SupPosition = 0;
    QString InfHint;
    QString SupHint;
    friend bool operator==(const BoundRowView&, const BoundRowView&) = default;
};
BoundRowView BoundRowFor(int k, int intervalLength, const BorneCacheState& bornes);

// The TEA label shown after the advanced gap-sort dialog: the chosen size (item 0 = COMB2) when its
// box is checked, none (0) otherwise.
int TeaLabelSize(bool active, int comboIndex);
