#pragma once

#include <QString>
#include <array>
#include <optional>

class QPushButton;

// What other screens ask of the Historiques tab: its header figures, a listing of one gap, a
// draw put in view, and a place for their own button in its row of the focused draw.
class HistoryNavigation {
public:
    virtual ~HistoryNavigation() = default;

    // The header as shown, each caption followed by its figure: current, maximum and mean gap,
    // current and maximum run (the captions follow the listing: "Brisé" in the "Brisés" one...).
    virtual std::array<QString, 10> HeaderLabels() const = 0;
    // The "Sortis" listing of `gap`: the draws at which the gap was reached.
    virtual void ListGapReached(int gap) = 0;
    // The "Brisés" listing of `gap`, when the gap broke at all (the row lists and the captions
    // follow the gap in any case).
    virtual void ListGapBroken(int gap) = 0;
    // `draw` (from 1) put in view in the table, or the focused draw for nothing; showPerfectRuns
    // ticks "SP" first.
    virtual void PutDrawInView(std::optional<int> draw, bool showPerfectRuns) = 0;
    // The focused draw (from 1): the one "OK" puts in view.
    virtual int FocusedDraw() const = 0;
    // `button` placed just after "Tirage".
    virtual void AddBesideTirage(QPushButton* button) = 0;
};
