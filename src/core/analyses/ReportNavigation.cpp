/*
 * Translates between a report's link numbers and the "lien:N" hrefs a viewer hands back, the
 * targets and anchor URLs those numbers lead to, and status texts chosen by a link's position in
 * the report's layout. That layout is E summary entries, then 20 cell links, 20 returns to the
 * cells, 70 number links, 70 returns to the numbers and one return to the summary. The file also
 * picks the word under a click for copying and words the print progress messages.
 */
#include "analyses/ReportNavigation.h"

#include "analyses/AnalysesTexts.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

const QString kScheme = QStringLiteral("lien:");

bool IsDelimiter(QChar c) {
    static const QString delimiters = QStringLiteral(" .;,:(){}\"");
    return delimiters.contains(c);
}

}  // namespace

QString ReportLinkHref(int link) { return kScheme + QString::number(link); }

std::optional<int> ReportLinkOfHref(const QString& href) {
    if (!href.startsWith(kScheme)) return std::nullopt;
    bool ok = false;
    // For example "lien:12" gives 12, while "lien:x" or "lien:-3" gives nothing.
    const int link = href.mid(kScheme.size()).toInt(&ok);
    if (!ok || link < 0) return std::nullopt;
    return link;
}

std::optional<int32_t> ReportLinkTarget(const ReportDocument& doc, int link) {
    if (link < 0 || link >= doc.LinkCount()) return std::nullopt;
    return doc.LinkTargets[static_cast<size_t>(link)];
}

std::optional<QString> ReportLinkStatus(const ReportDocument& doc, int i) {
    const int e = doc.SummaryEntries;
    // Index e + 180, the last in the layout, is the return to the summary; anything beyond it, or
    // beyond the document's links, has no status.
    if (i < 0 || i > e + 180 || i >= doc.LinkCount()) return std::nullopt;
    if (i <= e - 1) {
        // The summary entries: their own titles.
        for (const ReportItem& item : doc.Items)
            if (item.Link == i) return item.Text;
        return std::nullopt;
    }
    if (i <= e + 19) return T(AnalysesTexts::StatusCase) + QString::number(i - e + 1);
    if (i <= e + 39) return T(AnalysesTexts::StatusRetourCases);
    if (i <= e + 109) {
        const int j = i - (e + 40);
        // The 70 number links run down columns of seven: j = 0 gives 1, j = 1 gives 11, j = 7
        // gives 2, and j = 69 gives 70.
        return T(AnalysesTexts::StatusNumero) + QString::number(j / 7 + 1 + 10 * (j % 7));
    }
    if (i <= e + 179) return T(AnalysesTexts::StatusRetourNumeros);
    return T(AnalysesTexts::StatusRetourSommaire);
}

QString ReportLinkUrl(const ReportDocument& doc, int link) {
    const std::optional<int32_t> target = ReportLinkTarget(doc, link);
    if (!target) return QString();
    if (*target == ReportDocument::VersSommaire) return QLatin1Char('#') + T(AnalysesTexts::SignetSommaire);
    return QLatin1Char('#') + T(AnalysesTexts::Signet) + QString::number(*target);
}

QString ClickedWord(const QString& line, int position) {
    // Grows from the clicked character both ways up to the nearest delimiters; in "Case 12,"
    // position 6 gives "12". A click on a delimiter gives an empty word.
    if (position < 0 || position >= line.size() || IsDelimiter(line[position])) return QString();
    int from = position;
    while (from > 0 && !IsDelimiter(line[from - 1])) --from;
    int to = position + 1;
    while (to < line.size() && !IsDelimiter(line[to])) ++to;
    return line.mid(from, to - from);
}

bool CopyEnablesPaste(const QString& clickedWord) {
    bool ok = false;
    const qlonglong n = clickedWord.toLongLong(&ok);
    // Only a word that parses whole as an integer other than -1 enables pasting.
    return ok && n != -1;
}

QString PrintProgressText(PrintStage stage, PrintStep step, int pagesDone) {
    const bool pagination = stage == PrintStage::Pagination;
    switch (step) {
    case PrintStep::Starting: return T(pagination ? AnalysesTexts::Pagination : AnalysesTexts::Impression);
    case PrintStep::Proceeding:
        return T(pagination ? AnalysesTexts::PaginationPage : AnalysesTexts::ImpressionPage).arg(pagesDone);
    case PrintStep::Finished: return QString();
    }
    // Reached only by a step value outside the enumerators.
    return QString();
}
