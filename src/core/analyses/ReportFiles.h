#pragma once

#include "analyses/ReportDocument.h"
#include "analyses/ReportStyles.h"
#include "app/Outcome.h"

#include <QByteArray>
#include <QString>

// The Analyses report written as an HTML page that keeps its links, and as plain text. Both
// files are UTF-8; the box-drawing characters of the report's grids become + - | and its arrows
// P and M, every other character (accented letters, the degree sign) stays as it is.

QString ReplaceBoxCharacters(const QString& text);
// & < > and the double quote as entities.
QString HtmlEscaped(const QString& text);

// The pictures of the HTML page, written beside it by the caller: a file name relative to the
// page, each asked once per distinct picture.
class ReportPictureFiles {
public:
    virtual ~ReportPictureFiles() = default;
    // The report's image `image` (ReportImage), drawn on the style set's background colour.
    virtual OutcomeOf<QString> PictureFile(int image) = 0;
    // The background tile of the style set.
    virtual OutcomeOf<QString> BackgroundFile() = 0;
};

struct ReportHtmlOptions {
    QString Title;
    bool Background = true;          // the tile shown behind the text
    bool BackgroundScrolls = false;  // the tile scrolls with the text
    int LeftMargin = 11;
    double FontScale = 1.0;          // the screen's scale of the styles' sizes
};

// The page of the report in the style set; a picture that cannot be written fails it.
OutcomeOf<QByteArray> ReportHtml(const ReportDocument& doc, const ReportStyleSet& styles,
                                 const ReportHtmlOptions& options, ReportPictureFiles& pictures);
// The text of the report, `width` characters to the rule and the centring.
QByteArray ReportText(const ReportDocument& doc, int width);

// Writes the bytes; on failure the old file stays whole and the message says why.
Outcome SaveReportFile(const QString& path, const QByteArray& bytes);
