#pragma once

#include "draws/DrawTable.h"

#include <QByteArray>
#include <QString>

// The draw archive "date,tirage,n1..n20,multiplicateur,joker", oldest first, one draw a line.
// On any problem the table is left empty and error names the line.
struct DrawCsvResult {
    DrawTable Table;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// The archive at its most: the table's room of 29,500 draws at under 100 bytes a line, and more.
inline constexpr qint64 MaxDrawCsvBytes = 8 * 1024 * 1024;

DrawCsvResult ParseDrawCsv(const QByteArray& content);
DrawCsvResult ReadDrawCsv(const QString& path);
