#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombList.h"

#include <QString>
#include <QStringList>
#include <span>

// The list-box line of a combination: each number as "00" followed by a blank, then " (", the
// count of draws in which the whole combination came out as "00", and ")". 5 and 12 drawn 7
// times give "05 12  (07)"; the first "(" is at character 3k + 2 (counted from 1).
QString FormatCombLine(std::span<const qint16> numbers, int count);
QString FormatCombLine(const CombList& list, qsizetype index);

// How many lines a list box shows of a list: CapaciteListe at most.
int ShownLineCount(qsizetype count);
// The lines of entries 0 .. ShownLineCount - 1 (FillListBox).
QStringList CombListLines(const CombList& list);

// LabelCombEnMemoire: "40000 à 5 numéros", empty for an empty list.
QString CountInMemoryText(qsizetype count, int k);
// LabelCombEnListe: the number of lines, empty when there are none.
QString CountInListText(int lines);

// The progress bar of a fill of n lines: maximum n and one step a line below 100 lines, else
// maximum 100 and one step every n div 100 lines. The position never passes the maximum.
struct FillProgress {
    int Maximum = 0;
    int LinesPerStep = 1;
    // The position once `written` lines are in the list box.
    int PositionAfter(int written) const;
    friend bool operator==(const FillProgress&, const FillProgress&) = default;
};
FillProgress FillProgressFor(int lines);

// The font colour of a line of the main list box.
enum class LineColour { Noir, Rouge, Bleu, Vert };
// Red when the line holds "N" (a new line of a search); otherwise blue when its count equals the
// upper bound of its size, green when it equals the lower bound, black else. The size is the
// position of the first "(" div 3; a line without a count or of no size 2..10 is black.
LineColour CombLineColour(const QString& line, const BorneCacheState& bornes);
