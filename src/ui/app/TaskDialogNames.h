#pragma once

#include <QString>

// The objectNames of the program's task dialog and its controls, declared once for the dialog and
// the tests.
namespace TaskDialogNames {
inline constexpr char TaskDialog[] = "AdvTaskDialogEx1";
// The texts' panel, which scrolls where they are taller than the screen leaves them.
inline constexpr char Text[] = "texte";
inline constexpr char Instruction[] = "instruction";
inline constexpr char Content[] = "content";
// The button that ends the dialog with this result (100 for the first).
inline QString Button(int result) { return QStringLiteral("bouton%1").arg(result); }
// The field to fill in, from 0 in the order of the setup's.
inline QString Field(int i) { return QStringLiteral("champ%1").arg(i); }
}  // namespace TaskDialogNames
