/*
 * Builds the printed page of the current combination's statistics as text lines. AlignedTextLines
 * lays the table out in padded columns, CombStatsDocument puts the framed title lines above it,
 * and ResolvePrintTags turns the alignment and break tags of such lines into PrintLine entries.
 */
#include "comblists/CombStatsPrint.h"

#include "comblists/CombListsTexts.h"

#include <algorithm>

QStringList AlignedTextLines(const std::vector<QStringList>& rows) {
    // A row shorter than the others leaves its missing cells empty, padded like the rest. E.g.
    // cells "ab" and "abcd" in one column give width 4, so "ab" prints followed by three blanks.
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        if (widths.size() < std::size_t(row.size())) widths.resize(std::size_t(row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row[c].size());
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (std::size_t c = 0; c < widths.size(); ++c)
            line += (qsizetype(c) < row.size() ? row[qsizetype(c)] : QString()).leftJustified(widths[c] + 1, u' ');
        lines << line;
    }
    return lines;
}

QStringList CombStatsDocument(const QString& labelTirages, const QString& caption, const QStringList& tableLines) {
    const QString open = QString::fromUtf8(CombListsTexts::PrintTitleOpen);
    const QString close = QString::fromUtf8(CombListsTexts::PrintTitleClose);
    QStringList lines;
    for (const QString& title : labelTirages.split(u'\n')) lines << open + title + close;
    lines << QStringLiteral(" ") << open + caption + close << QStringLiteral(" ");
    lines << tableLines;
    return lines;
}

std::vector<PrintLine> ResolvePrintTags(const QStringList& lines) {
    std::vector<PrintLine> out;
    // The alignment carries from one source line to the next until a closing tag resets it.
    PrintLine::Align align = PrintLine::Gauche;
    for (const QString& source : lines) {
        PrintLine line{align, {}};
        bool written = false;  // a line that only holds tags prints nothing
        qsizetype i = 0;
        auto flush = [&] {
            out.push_back(line);
            line = PrintLine{align, {}};
            written = false;
        };
        while (i < source.size()) {
            if (source[i] == u'<') {
                const qsizetype end = source.indexOf(u'>', i);
                // A '<' with no '>' after it, or an unknown tag, is kept as text; tag names match
                // in any case.
                const QString tag = end > i ? source.mid(i + 1, end - i - 1).toUpper() : QString();
                if (tag == QLatin1String("CENTER") || tag == QLatin1String("RIGHT")) {
                    align = tag == QLatin1String("CENTER") ? PrintLine::Centre : PrintLine::Droite;
                    // An opening tag also realigns the line being built; a closing tag only
                    // affects the lines that follow.
                    line.Alignment = align;
                    i = end + 1;
                    continue;
                }
                if (tag == QLatin1String("/CENTER") || tag == QLatin1String("/RIGHT")) {
                    align = PrintLine::Gauche;
                    i = end + 1;
                    continue;
                }
                if (tag == QLatin1String("BR")) {
                    // A break pushes the current line even when it is empty, so "a<BR><BR>b" gives
                    // a, an empty line and b.
                    flush();
                    i = end + 1;
                    continue;
                }
            }
            line.Text += source[i];
            written = true;
            ++i;
        }
        // A source line that holds only tags after its last break adds nothing, while an empty
        // source line prints as an empty line.
        if (written || source.isEmpty()) out.push_back(line);
    }
    return out;
}
