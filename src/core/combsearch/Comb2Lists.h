#pragma once

#include "app/Outcome.h"
#include "comblists/CombEngine.h"
#include "comblists/CombRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The lines of the COMB 2 list box and their cache files. A line names a pair and its count:
// "05 17  (08)", and " N" after the ")" for a line that an update of the list added.

// The text before the first "(" without its trailing blanks.
QString Comb2LineNumbers(const QString& line);
// The decimal integer between the first "(" and the first ")"; nothing when there is none.
std::optional<int> Comb2LineCount(const QString& line);

// Removes each record whose numbers equal those of the next record (the count is not compared);
// returns how many went.
int RemoveAdjacentDuplicatePairs(std::vector<Comb2Record>& list);
// The records' lines, duplicates removed first, for the records counted bornes.Inf or
// bornes.Sup, in their order ("05 17  (08)").
QStringList FillComb2ListBox(std::vector<Comb2Record>& list, BornePair bornes);

// Keep the lines counted Inf or Sup (KeepBoundLines), or Sup only (KeepUpperBoundLines). A line
// without a count leaves the lines as they were and gives the message.
Outcome KeepBoundLines(QStringList& lines, BornePair bornes);
Outcome KeepUpperBoundLines(QStringList& lines, BornePair bornes);
// Over lines sorted by text: of a run of lines of one pair only the last stays; lower becomes the
// smallest count left (it stays 0 when it came in as 0, 1000 for no line) and upper the largest.
Outcome MergeComb2Lines(QStringList& lines, int& lower, int& upper);
// Each line cut after its first ")"; a line without one becomes empty.
void CutComb2LineMarks(QStringList& lines);
// Keeps the lines that hold an "N".
void KeepMarkedComb2Lines(QStringList& lines);

// The list cache files: one line per list-box line, each ended by CR LF. A reader accepts CR LF,
// LF or a lone CR and a last line without an end; every line must be a pair line (numbers 01..70,
// the first the smaller, a count of at least two digits, optionally " N").
QByteArray WriteComb2List(const QStringList& lines);
OutcomeOf<QStringList> ParseComb2List(const QByteArray& data, const QString& fileName);
OutcomeOf<QStringList> ReadComb2ListFile(const QString& path);
// A failed save leaves the old file whole and gives the message.
Outcome SaveComb2ListFile(const QString& path, const QStringList& lines);

// The interval a list cache file was written for, kept beside it in "<list>.intervalle" as one
// line "TirageInf TirageSup T fingerprint" (T draws in the table, their fingerprint in 16
// hexadecimal digits). A list file is shown again only for the interval and the draws it names:
// the bounds of pairs may be known for the interval (a bounds task) while no search wrote a list.
struct Comb2ListStamp {
    int Inf = 0;
    int Sup = 0;
    int Draws = 0;
    uint64_t Fingerprint = 0;
    friend bool operator==(const Comb2ListStamp&, const Comb2ListStamp&) = default;
};
QString Comb2ListStampPath(const QString& listPath);
// True when the stamp beside listPath names exactly `current`; false when missing or unreadable.
bool Comb2ListStampHolds(const QString& listPath, const Comb2ListStamp& current);
// The list whose stamp names `current`, read with its stamp while no run of the program saves
// them: nothing when the stamp names another interval (or is missing), else the list as read.
std::optional<OutcomeOf<QStringList>> ReadStampedComb2List(const QString& listPath, const Comb2ListStamp& current);
// Takes the stamp away: the list file then belongs to no interval until SaveComb2ListStamp. The
// stamp is removed, or emptied in place where its folder lets it not go (an empty stamp names no
// interval); a link there that cannot go is refused, the message naming the folder. Only a file
// or a link is touched: anything else there (a pipe, a device, a socket, a folder) is left as it
// is and refused, as a save onto it would be. A stamp gone meanwhile counts as removed;
// `afterCheck` runs between the look at what stands there and the removal (a test's other run).
Outcome ClearComb2ListStamp(const QString& listPath, const std::function<void()>& afterCheck = {});
Outcome SaveComb2ListStamp(const QString& listPath, const Comb2ListStamp& stamp);
// Saves a list and then its stamp. The old stamp goes first, so that a list half saved never
// passes for this interval's; a stamp that cannot go, or a folder where no stamp can be made,
// stops the save before the list is touched. Runs of the program saving into one folder take
// turns.
Outcome SaveComb2ListAndStamp(const QString& listPath, const QStringList& lines, const Comb2ListStamp& stamp);
