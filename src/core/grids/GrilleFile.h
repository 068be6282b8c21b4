#pragma once

#include "app/Outcome.h"
#include "grids/GrilleList.h"

#include <QByteArray>
#include <QString>
#include <span>

// The ".grl" text: the count of grids on line 1, then one line per grid: stake code, count,
// numbers, separated by one blank, lines ending CR LF, values in general notation (at most 6
// significant digits, '.' for a fraction). A receipt ".rdj" starts with the same section.

// The whole file text.
QByteArray WriteGrilles(const GrilleList& grilles);

// Values separated by any white space, with the line of each (1-based) for messages.
class GrlTokenReader {
public:
    explicit GrlTokenReader(const QByteArray& data);
    // False at the end of the data.
    bool Next(QByteArray& token);
    // Line of the last token read (1 before any).
    int Line() const { return m_tokenLine; }
    // Skips white space; true when nothing but white space remains.
    bool AtEnd();

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_tokenLine = 1;
};

// Reads the grid section from `in`. The count must be 0..30,000 and followed by as many grids;
// each grid has a known stake code (its amount, possibly +10 or +100, is one of `stakeAmounts`),
// 2 to 10 numbers, each 1..70, ascending and distinct. A failure names `fileName` and the line.
OutcomeOf<GrilleList> ReadGrilles(GrlTokenReader& in, std::span<const double> stakeAmounts, const QString& fileName);

// A whole ".grl" text: the grid section and nothing after it.
OutcomeOf<GrilleList> ParseGrilles(const QByteArray& data, std::span<const double> stakeAmounts,
                                   const QString& fileName);

// Larger grid and receipt files are refused before they are read.
inline constexpr qint64 MaxGrlFileSize = 16 * 1024 * 1024;

// The bytes of a grid or receipt file, read once no save of it is under way (at most
// MaxGrlFileSize): the one way "&Ouvrir" and the receipts read them.
OutcomeOf<QByteArray> ReadGrillesFileBytes(const QString& path);

// Reads a ".grl" file.
OutcomeOf<GrilleList> LoadGrillesFile(const QString& path, std::span<const double> stakeAmounts);

// Writes the file; on failure the old file stays whole.
Outcome SaveGrillesFile(const QString& path, const GrilleList& grilles);

// "Grlbak.grl" in the grids folder, which is created when it does not exist yet.
Outcome SaveGrillesBackup(const QString& gridsFolder, const GrilleList& grilles);
