/*
 * Formats the list-box lines of combinations, the count texts and the fill progress, and picks a
 * line's colour back from its text. FormatCombLine gives the fixed layout: three characters per
 * number, then the bracketed count. CombLineColour relies on that layout to find k from where "("
 * stands.
 */
#include "comblists/CombLines.h"

#include "app/NumberFormat.h"
#include "comblists/CombListsTexts.h"

#include <algorithm>

namespace {

// "00": two digits at least; the general pattern for what a record should never hold.
void AppendTwoDigits(QString& out, int value) {
    // 7 gives "07" directly; values outside 0..99 go through the general number pattern.
    if (value >= 0 && value <= 99) {
        out += QChar(u'0' + value / 10);
        out += QChar(u'0' + value % 10);
        return;
    }
    out += NumberFormat::FormatFloatPattern(double(value), "00");
}

}  // namespace

QString FormatCombLine(std::span<const qint16> numbers, int count) {
    QString line;
    line.reserve(qsizetype(numbers.size()) * 3 + 8);
    for (const qint16 n : numbers) {
        AppendTwoDigits(line, n);
        line += u' ';
    }
    line += u" (";
    AppendTwoDigits(line, count);
    line += u')';
    return line;
}

QString FormatCombLine(const CombList& list, qsizetype index) {
    return FormatCombLine(list.Numbers(index), list.MainRank(index).NbFois);
}

// The list box never holds more than CapaciteListe lines, whatever the list's size.
int ShownLineCount(qsizetype count) { return int(std::min<qsizetype>(count, CapaciteListe)); }

QStringList CombListLines(const CombList& list) {
    const int n = ShownLineCount(list.Count());
    QStringList lines;
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines.append(FormatCombLine(list, i));
    return lines;
}

QString CountInMemoryText(qsizetype count, int k) {
    if (count <= 0)
        return QString();
    return QString::number(count) + QString::fromUtf8(CombListsTexts::CountJoin) + QString::number(k) +
           QString::fromUtf8(CombListsTexts::CountNumbers);
}

QString CountInListText(int lines) { return lines > 0 ? QString::number(lines) : QString(); }

FillProgress FillProgressFor(int lines) {
    // 50 lines give {50, 1}; a negative count gives {0, 1}. 250 lines give {100, 2}, and
    // PositionAfter(150) is then 75.
    if (lines < 100)
        return {std::max(lines, 0), 1};
    return {100, lines / 100};
}

int FillProgress::PositionAfter(int written) const {
    if (Maximum < 100)
        return std::clamp(written, 0, Maximum);
    return std::clamp(written / LinesPerStep, 0, Maximum);
}

LineColour CombLineColour(const QString& line, const BorneCacheState& bornes) {
    // Any "N" makes the line red, before the count is even looked for.
    if (line.contains(u'N'))
        return LineColour::Rouge;
    const qsizetype open = line.indexOf(u'(');
    if (open < 0)
        return LineColour::Noir;
    const qsizetype close = line.indexOf(u')', open + 1);
    if (close < 0)
        return LineColour::Noir;
    // In "05 12  (07)" the "(" is at index 7, and (7 + 1) / 3 gives k = 2.
    const int k = int((open + 1) / 3);
    bool ok = false;
    const int count = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    if (!ok || !BorneCacheState::HasSize(k))
        return LineColour::Noir;
    // The upper bound is tested first, so when both bounds are equal the line is blue.
    if (count == bornes.Borne(k).Sup)
        return LineColour::Bleu;
    if (count == bornes.Borne(k).Inf)
        return LineColour::Vert;
    return LineColour::Noir;
}
