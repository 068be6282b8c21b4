#pragma once

class QKeyEvent;
class QLineEdit;

// A number field takes digits only: a key press other than a digit or a move finds it read-only,
// Backspace included.
void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key);
