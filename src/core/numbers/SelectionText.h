#pragma once

#include "app/Outcome.h"

#include <QString>
#include <array>
#include <vector>

// The texts that carry a selection of numbers between the screens: the coloured text of the
// Sélections tab (RichEdit1) and the lines of the selections list. Each is written and read back
// here, so that the two stay in step. A selection read back holds 2..55 numbers of 1..70.

namespace SelectionRules {
inline constexpr int MinNumbers = 2;
inline constexpr int MaxNumbers = 55;
inline constexpr int FirstLineNumbers = 28;  // RichEdit1 breaks the line before the 29th number
}  // namespace SelectionRules

// Colour of a piece of RichEdit1: the count and unmarked numbers blue, the numbers checked green
// in the number selection green, the grayed ones purple.
enum class SelectionColor { Blue, Green, Purple };

struct TextSegment {
    QString Text;
    SelectionColor Color = SelectionColor::Blue;
    bool operator==(const TextSegment&) const = default;
};

// marks[n - 1]: the state of number n in the number selection (0 unchecked, 1 checked, 2 grayed).
std::vector<TextSegment> SelectionTextSegments(const std::vector<int>& numbers, const std::array<qint16, 70>& marks,
                                               bool randomTag);
QString SelectionPlainText(const std::vector<int>& numbers, bool randomTag);

struct SelectionTextContent {
    std::vector<int> Numbers;
    bool RandomTag = false;
};
// Reads the text back: the count before the first blank, then, after " N: ", that many numbers.
OutcomeOf<SelectionTextContent> ReadSelectionText(const QString& text);

// A line of the selections list: each number on two digits and a blank, then " (", the count and
// " N°)": "03 17 42  (3 N°)".
QString FormatSelectionLine(const std::vector<int>& numbers);
// The blank-separated numbers before the first "(" (leading zeros allowed); the count in the
// parentheses is not read.
OutcomeOf<std::vector<int>> ParseSelectionLine(const QString& line);
