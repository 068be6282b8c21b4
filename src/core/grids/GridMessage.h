#pragma once

#include <QString>

// A message or question the screen shows through the dialog service: the core decides the texts,
// the screen shows them.
struct GridMessage {
    QString Instruction;
    QString Title;
    QString Content;

    friend bool operator==(const GridMessage&, const GridMessage&) = default;
};
