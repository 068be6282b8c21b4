#pragma once

#include <QString>

// A message or question the screen shows through the dialog service: the core decides the texts,
// the screen shows them.
struct DialogMessage {
    QString Instruction;
    QString Title;
    QString Content;

    friend bool operator==(const DialogMessage&, const DialogMessage&) = default;
};
