#include "gapstudy/GapPrinting.h"

#include "app/FileSave.h"
#include "gapstudy/GapExport.h"
#include "gapstudy/GapStudyTexts.h"
#include "widgets/PrintDialog.h"
#include "widgets/PrintJob.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QApplication>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include <utility>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

}  // namespace

DialogPrintSetup::DialogPrintSetup(DialogService& dialogs, QString notPrinted, PrintStatusSink status)
    : m_dialogs(dialogs), m_notPrinted(std::move(notPrinted)), m_status(std::move(status)) {}

bool DialogPrintSetup::Setup(QPrinter& printer) {
    // Over the program's window, centred on it.
    // Named before the dialog, which proposes the name for a file and for the print queue.
    printer.setDocName(T(GapStudyTexts::PrintJob));
    PrintDialog dialog(&printer, QApplication::activeWindow(), m_dialogs, m_notPrinted, m_status);
    return dialog.exec() == QDialog::Accepted;
}

PrintEnd PrintGapLines(QPrinter& printer, const QStringList& lines) {
    printer.setDocName(T(GapStudyTexts::PrintJob));
    printer.setPageMargins(QMarginsF(15, 4, 5, 2), QPageLayout::Millimeter);
    PrintJob job(printer);
    if (!job.Running()) return job.Finish();
    QPainter& painter = job.Painter();
    // 13 pixels of a 96 dpi screen.
    QFont plain(QStringLiteral("Liberation Mono"));
    plain.setStyleHint(QFont::Monospace);
    plain.setPointSizeF(13 * 72.0 / 96.0);
    QFont bold = plain;
    bold.setBold(true);
    const QString open = T(GapStudyTexts::BaliseOuvrante);
    const QString close = T(GapStudyTexts::BaliseFermante);
    const QRect page = painter.viewport();
    int y = 0;
    for (QString line : lines) {
        const bool strong = line.startsWith(open) && line.endsWith(close);
        if (strong) line = line.mid(open.size(), line.size() - open.size() - close.size());
        painter.setFont(strong ? bold : plain);
        const QFontMetrics metrics(painter.font(), painter.device());
        const auto width = [&metrics](QStringView text) { return metrics.horizontalAdvance(text.toString()); };
        // Long lines go on in the next lines, broken between words.
        for (const QString& piece : WrapAtWords(line, page.width(), width)) {
            if (y + metrics.height() > page.height()) {
                if (!job.NewPage()) return job.Finish();
                y = 0;
            }
            painter.drawText(0, y + metrics.ascent(), piece);
            y += metrics.height();
        }
    }
    return job.Finish();
}

Outcome WriteGapDocument(const QString& path, const std::vector<QStringList>& rows) {
    QTextDocument document;
    QTextCursor cursor(&document);
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    if (columns > 0) {
        QTextTableFormat format;
        format.setBorder(1);
        format.setCellPadding(2);
        format.setHeaderRowCount(1);
        QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), columns, format);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < columns && c < rows[static_cast<size_t>(r)].size(); ++c)
                table->cellAt(r, c).firstCursorPosition().insertText(rows[static_cast<size_t>(r)][c]);
    }
    // The writer closes its device: the document is made in memory, then saved whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document))
        return Outcome::Failure(SaveFailureMessage(T(GapStudyTexts::CannotSave).arg(QDir::toNativeSeparators(path)),
                                                   T(GapStudyTexts::DocumentNotMade), SaveFindsFile(path)));
    return WriteGapFile(path, buffer.data());
}
