#pragma once

#include "app/FileSave.h"
#include "app/Folders.h"
#include "app/Outcome.h"
#include "grids/SelectionSysteme.h"
#include "grids/Systeme.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// The catalogue of reduced systems: one text file per grid size k = 2..10, one system per line.
// A line's fields sit at fixed 1-based columns (n at 6, x at 20, y at 23, two characters each;
// b at 33, one; G at 45, five); the text around them is a label. k is the catalogue's size. The
// system a line describes is the file Catalogue/<SystemeFileName> of the systems folder.
namespace Catalogue {

inline constexpr int MinK = 2;
inline constexpr int MaxK = 10;
inline constexpr int LineMinLength = 49;
inline constexpr qint64 MaxFileSize = 1024 * 1024;

QString FileName(int k);                          // "Catalogue02.txt"
QString SystemeFileName(const SystemeParams& p);  // "K02-N05-X02-Y03-B0.syr"

// The line for a system: "Sel: 05  Garantie: 02/03  Base: 0  Grilles:     4".
QString FormatLine(const SystemeParams& p);
// The fields of a line of the catalogue of size k, all or nothing. Blanks around a field are
// allowed; n <= 70, b <= 8, b <= k, k <= n, 1 <= x <= k, x <= y <= n, 1 <= G <= 30000.
OutcomeOf<SystemeParams> ParseLine(const QString& line, int k);

// The lines of a catalogue file, as they are (CR LF or LF; a last line end adds no line).
OutcomeOf<QStringList> Load(const QString& path);

// The labels of the catalogue shown and of its chosen line: how many systems, which system, and
// its guarantee (two lines joined by "\n").
QString CountLabel(int k, int lineCount);
QString SystemeLabel(const SystemeParams& p);
QString GuaranteeLabel(const SystemeParams& p);

// The catalogues ship beside the executable; a data folder of their own takes precedence.
QString FilePath(const Folders& folders, int k);
QString SystemePath(const Folders& folders, const SystemeParams& p);

// The system of a chosen line, checked against the line.
OutcomeOf<Systeme> OpenSysteme(const QString& path, const QByteArray& key, const SystemeParams& line);

// The chosen line's system applied to the selection grid: its grey numbers become the system's
// selection numbers and its green ones the base numbers (AppliquerSysteme). The grid must hold
// n numbers, b of them green, before the system file is read.
OutcomeOf<Systeme> Generer(const Folders& folders, const QByteArray& key, const SystemeParams& line,
                           const SelectionSysteme& grid);

// Puts a newly built catalogue in the program folder `programDir` (the systems tool), whole or
// not at all: the lists `lists` (by size k) and the systems folder, which `writeSystems` fills.
// On any failure, a rename failing part-way included, every list and the systems folder keep
// every byte they had and nothing new is left beside them. `rename` serves tests.
Outcome Replace(const QString& programDir, const std::map<int, QByteArray>& lists,
                const std::function<Outcome(const QString& systemsFolder)>& writeSystems, const RenameFn& rename = {});

}  // namespace Catalogue
