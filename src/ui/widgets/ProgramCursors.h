#pragma once

#include <QCursor>

class QWidget;

// The program's cursor table: its own cursors (35, 36, 37, 42), drawn here at the size that
// follows the screen, and the system ones it uses (38 hand, 39 text). Loaded once at start-up;
// an index never loaded gives the arrow.
namespace ProgramCursors {
void Load(int screenWidth, int screenHeight);
QCursor Get(int index);
// The widget shows the cursor of `index`: now, and again whenever the table is loaded (the
// widgets are built before the start-up loads it).
void Attach(QWidget* widget, int index);
// The picture of an own cursor at a size, for tests and the screenshot tool.
QPixmap Picture(int index, int size);
}  // namespace ProgramCursors
