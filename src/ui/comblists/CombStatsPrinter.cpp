/*
 * Prints marked-up lines as one job through PrintJob: it names the document, sets the margins,
 * resolves the tags, then draws each line in one monospace font, aligned left, centred or right.
 * It starts a new page when the next line would overflow the page. If the job fails at the start
 * or on a new page, it stops early with job.Finish().
 */
#include "comblists/CombStatsPrinter.h"

#include "comblists/CombStatsPrint.h"
#include "widgets/PrintJob.h"

#include <QFont>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {
// Courier New at 13 pixels of a 96 dpi screen, or a free font of the same metrics.
QFont PrintFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    // 13 pixels at 96 dpi is 13 × 72 / 96 = 9.75 points, so the printed size does not depend on
    // the printer's resolution.
    font.setPointSizeF(13.0 * 72.0 / 96.0);
    return font;
}
}  // namespace

PrintEnd PrintTaggedLines(QPrinter& printer, const QStringList& lines, const QString& jobTitle) {
    printer.setDocName(jobTitle);
    printer.setPageMargins(QMarginsF(15, 4, 5, 2), QPageLayout::Millimeter);
    PrintJob job(printer);
    if (!job.Running()) return job.Finish();
    QPainter& painter = job.Painter();
    painter.setFont(PrintFont());
    painter.setPen(Qt::black);
    // The metrics are taken on the printer so that heights are in printer pixels, the same unit as
    // the page rectangle.
    const QFontMetrics metrics(painter.font(), &printer);
    // The painter's origin is the paint rectangle's corner, so the rectangle is moved to 0,0 and
    // only its size counts.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    int y = 0;
    for (const PrintLine& line : ResolvePrintTags(lines)) {
        // The y > 0 test keeps a line taller than the page on the current page rather than opening
        // empty pages without end.
        if (y + metrics.height() > page.height() && y > 0) {
            if (!job.NewPage()) return job.Finish();
            y = 0;
        }
        const Qt::Alignment align = line.Alignment == PrintLine::Centre   ? Qt::AlignHCenter
                                    : line.Alignment == PrintLine::Droite ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
        painter.drawText(QRect(page.left(), page.top() + y, page.width(), metrics.height()), align | Qt::AlignTop,
                         line.Text);
        y += metrics.lineSpacing();
    }
    return job.Finish();
}
