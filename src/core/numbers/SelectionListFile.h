#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The selections-list file ".sel": one selection line per line in Windows-1252 (the "°" of
// " N°)" is the byte 0xB0), each line ended by CR LF, the last one included; no header.
namespace SelectionListFile {

// A list of selections is a few kilobytes; anything much larger is not one.
inline constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// Windows-1252, unless a line holds a character it lacks (a comment typed or read as UTF-8) or
// its bytes would read back as other text: then the whole file is UTF-8 with a BOM, so that every
// line reads back as it was.
QByteArray Format(const QStringList& lines);
// A failed save keeps the old file whole and says why.
Outcome Save(const QString& path, const QStringList& lines);

// Every line must read as a selection (2..55 numbers of 1..70 before a "("); lines end at CR,
// LF or CR LF. An empty file gives an empty list. A bad line refuses the whole file.
OutcomeOf<QStringList> Parse(const QByteArray& data, const QString& fileName);
OutcomeOf<QStringList> Load(const QString& path);

}  // namespace SelectionListFile
