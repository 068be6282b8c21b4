#pragma once

#include "analyses/ReportDocument.h"

#include <QString>
#include <optional>

// The links of the Analyses report, numbered in document order from 0: where each leads, what the
// status bar says of it, and its address in the HTML file. All of them follow the link variant
// stored with the built document, never the edits (which may already hold another interval).

// The address a link carries on screen, and the link it names.
QString ReportLinkHref(int link);
std::optional<int> ReportLinkOfHref(const QString& href);

// The checkpoint the link leads to, or ReportDocument::VersSommaire; nothing for no such link.
std::optional<int32_t> ReportLinkTarget(const ReportDocument& doc, int link);
// The status text of the link under the mouse; nothing for no such link (the text stays).
std::optional<QString> ReportLinkStatus(const ReportDocument& doc, int link);
// The link's address in the HTML file: "#SignetKeno" and the target checkpoint, or the summary's
// own anchor; empty for no such link.
QString ReportLinkUrl(const ReportDocument& doc, int link);

// The word of a line around position (a character index): the run of characters between the
// delimiters (blank . ; , : ( ) { } and the double quote); empty on a delimiter.
QString ClickedWord(const QString& line, int position);
// After "&Copier": "C&oller" is enabled when the word clicked last reads as a whole number other
// than -1.
bool CopyEnablesPaste(const QString& clickedWord);

// The status texts of printing: the pagination, then the sending of the pages.
enum class PrintStage { Pagination, Impression };
enum class PrintStep { Starting, Proceeding, Finished };
QString PrintProgressText(PrintStage stage, PrintStep step, int pagesDone);
