#pragma once

#include <QRect>
#include <QSize>

// A choice among the grid sizes 2 to 10, one radio button a size, on two rows of a group box, in
// drawing units. Each button is as wide as its circle and caption, the part a click selects, and
// stands apart from the next by at least the room a circle leaves before its own caption, on every
// screen (on one row, at 800 x 600, each circle would stand against the size before it).
inline constexpr QSize SizeRadiosGroupSize{226, 60};

// The place of the button of `size` in its group.
inline QRect SizeRadioPlace(int size) {
    const int i = size - 2;
    return {4 + 44 * (i % 5), 20 + 19 * (i / 5), size == 10 ? 40 : 32, 18};
}
