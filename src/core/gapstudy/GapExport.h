#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct GapTable;

// The five formats of the save dialog, in the order of its filters (index from 1).
enum class GapExportFormat { Texte = 1, Html = 2, Document = 3, Tableur = 4, Csv = 5 };

// The lines above the table in the text and HTML files (the print takes the title and the note).
struct GapExportHeader {
    QString Titre;   // RxLabel32
    QString Note;    // RichEdit3, one or more lines
    QString Labels;  // the figures of the Historiques tab, GapLabelsLine
};

// The cells written: the header row, then the rows of the gaps given (the rows on screen, in
// their order), in the export columns; "%E" and "%B" as percentages whatever the ratio form, and
// a line feed inside a cell as a blank.
using GapExportRows = std::vector<QStringList>;
GapExportRows GapExportCells(const GapTable& table, const std::vector<int>& gaps, bool relatifs);

// Label40 "=" Label41 ", " ... Label48 "=" Label49: names and values of the Historiques header,
// the line feed inside a name written as a blank.
QString GapLabelsLine(const std::array<QString, 10>& labels);

// The table as fixed-width lines: each column as wide as its longest text, each cell padded (the
// gaps centred, the rest on the left) and followed by one blank.
QStringList GapFixedWidthLines(const GapExportRows& rows);

// Files of formats 1, 2 and 5, UTF-8 with CR LF line ends. Text and HTML carry the six header
// lines (in HTML escaped, inside the body, title, note and figures in bold).
QByteArray GapTextFile(const GapExportHeader& header, const GapExportRows& rows);
QByteArray GapHtmlFile(const GapExportHeader& header, const GapExportRows& rows);
QByteArray GapCsvFile(const GapExportRows& rows);

// The lines printed: the title and each line of the note between BaliseOuvrante and
// BaliseFermante (printed in bold), a blank line after each, then the table.
QStringList GapPrintLines(const GapExportHeader& header, const GapExportRows& rows);
// The printed lines a line takes on lines `width` wide, as `measure` gives a text's width: each
// breaks after the last word that fits, the blanks at the break left out, the first keeping the
// line's indent; only a word wider than a line is cut, after its last character that fits.
QStringList WrapAtWords(const QString& line, int width, const std::function<int(QStringView)>& measure);

// Writes a whole file; a failure keeps the file that was there and says why.
Outcome WriteGapFile(const QString& path, const QByteArray& bytes);
// The spreadsheet (.xlsx): one sheet of the cells, whole numbers as numbers; written beside the
// file and renamed over it once complete.
Outcome WriteGapWorkbook(const QString& path, const GapExportRows& rows);
// False where the workbook library cannot be loaded (not installed, or a sanitizer build).
bool GapWorkbookAvailable();
