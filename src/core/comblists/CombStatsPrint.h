#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The statistics of the current combination as the printed page holds them.

// A table as column-aligned plain text, one line per row in the order given (the header first):
// each cell left-aligned and padded with blanks to the length of the longest text of its column
// plus one.
QStringList AlignedTextLines(const std::vector<QStringList>& rows);

// The lines to print, top to bottom: each line of the interval label framed by the title tags,
// " ", the combination's caption framed by the title tags, " ", then the table's lines.
QStringList CombStatsDocument(const QString& labelTirages, const QString& caption, const QStringList& tableLines);

// One line of a printed document with its markup resolved: the tags <CENTER> </CENTER>,
// <RIGHT> </RIGHT> set the alignment of the lines between them, <BR> breaks a line.
struct PrintLine {
    enum Align { Gauche, Centre, Droite };
    Align Alignment = Gauche;
    QString Text;
    friend bool operator==(const PrintLine&, const PrintLine&) = default;
};
std::vector<PrintLine> ResolvePrintTags(const QStringList& lines);
