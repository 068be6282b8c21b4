#include "gapstudy/GapExport.h"

#include "app/FileSave.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTable.h"
#include "gapstudy/GapTableView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
const QString kCrlf = QStringLiteral("\r\n");

QString Bold(const QString& text) { return T(GapStudyTexts::BaliseOuvrante) + text + T(GapStudyTexts::BaliseFermante); }

QStringList Lines(const QString& text) { return text.split(QLatin1Char('\n')); }

QString OneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QByteArray Joined(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kCrlf;
    return text.toUtf8();
}

QString CsvField(const QString& cell) {
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n')) &&
        !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CannotSave(const QString& path) { return T(GapStudyTexts::CannotSave).arg(QDir::toNativeSeparators(path)); }
Outcome SaveFailure(const QString& path, const QString& reason) {
    return Outcome::Failure(SaveFailureMessage(CannotSave(path), reason, SaveFindsFile(path)));
}

}  // namespace

GapExportRows GapExportCells(const GapTable& table, const std::vector<int>& gaps, bool relatifs) {
    const std::vector<int> columns = GapExportColumns(relatifs);
    GapExportRows rows;
    QStringList header;
    for (int c : columns) header << T(GapStudyTexts::EnTetes[c]);
    rows.push_back(header);
    for (int g : gaps) {
        if (g < 0 || static_cast<size_t>(g) >= table.Rows.size()) continue;
        const GapTableRow& row = table.Rows[static_cast<size_t>(g)];
        QStringList cells;
        for (int c : columns) {
            QString cell = row.Cells[static_cast<size_t>(c)];
            const bool bar = (c == GapColumn::PourcentE && row.BarE) || (c == GapColumn::PourcentB && row.BarB);
            if (bar) cell = RatioText(cell.toInt() * 0.01);
            cells << OneLine(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

QString GapLabelsLine(const std::array<QString, 10>& labels) {
    QString line;
    for (size_t i = 0; i < labels.size(); i += 2) {
        if (i > 0) line += QLatin1String(", ");
        line += OneLine(labels[i]) + QLatin1Char('=') + OneLine(labels[i + 1]);
    }
    return line;
}

QStringList GapFixedWidthLines(const GapExportRows& rows) {
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (static_cast<size_t>(c) >= widths.size()) widths.resize(static_cast<size_t>(c) + 1, 0);
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], row[c].size());
        }
    QStringList lines;
    for (size_t r = 0; r < rows.size(); ++r) {
        QString line;
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QString& cell = rows[r][c];
            const qsizetype room = widths[static_cast<size_t>(c)] - cell.size();
            // The gaps of the data rows are centred, the odd blank after them.
            const qsizetype before = r > 0 && c == 0 ? room / 2 : 0;
            line += QString(before, QLatin1Char(' ')) + cell + QString(room - before, QLatin1Char(' ')) + QLatin1Char(' ');
        }
        lines << line;
    }
    return lines;
}

QByteArray GapTextFile(const GapExportHeader& header, const GapExportRows& rows) {
    QStringList lines;
    lines << header.Titre << QStringLiteral(" ") << Lines(header.Note) << QStringLiteral(" ") << header.Labels
          << QStringLiteral(" ");
    lines << GapFixedWidthLines(rows);
    return Joined(lines);
}

QByteArray GapHtmlFile(const GapExportHeader& header, const GapExportRows& rows) {
    auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
    QStringList note;
    for (const QString& line : Lines(header.Note)) note << escaped(line);
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html>") << QStringLiteral("<head>")
          << QStringLiteral("<meta charset=\"utf-8\">") << QStringLiteral("<title>") + escaped(header.Titre) + QStringLiteral("</title>")
          << QStringLiteral("</head>") << QStringLiteral("<body>");
    lines << Bold(escaped(header.Titre)) + QStringLiteral("<br>") << QStringLiteral(" <br>")
          << Bold(note.join(QStringLiteral("<br>"))) + QStringLiteral("<br>") << QStringLiteral(" <br>")
          << Bold(escaped(header.Labels)) + QStringLiteral("<br>") << QStringLiteral(" <br>");
    lines << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    for (size_t r = 0; r < rows.size(); ++r) {
        QString line = QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (r == 0)
                line += QStringLiteral("<th>") + escaped(rows[r][c]) + QStringLiteral("</th>");
            else if (c == 0)
                line += QStringLiteral("<td align=\"center\">") + escaped(rows[r][c]) + QStringLiteral("</td>");
            else
                line += QStringLiteral("<td>") + escaped(rows[r][c]) + QStringLiteral("</td>");
        }
        lines << line + QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return Joined(lines);
}

QByteArray GapCsvFile(const GapExportRows& rows) {
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& cell : row) fields << CsvField(cell);
        lines << fields.join(QLatin1Char(','));
    }
    return Joined(lines);
}

QStringList GapPrintLines(const GapExportHeader& header, const GapExportRows& rows) {
    QStringList lines;
    lines << Bold(header.Titre) << QStringLiteral(" ");
    for (const QString& line : Lines(header.Note)) lines << Bold(line);
    lines << QStringLiteral(" ");
    lines << GapFixedWidthLines(rows);
    return lines;
}

Outcome WriteGapFile(const QString& path, const QByteArray& bytes) {
    return SaveFileBytes(path, bytes, CannotSave(path));
}

namespace {

// libxlsxwriter and QuaZip both carry the minizip functions under the same names; loaded with the
// program's other libraries, the workbook's zip calls would land in QuaZip's. The library is
// loaded on its own, its names bound to its own dependencies first.
struct XlsxLibrary {
    decltype(&workbook_new) New = nullptr;
    decltype(&workbook_add_worksheet) AddSheet = nullptr;
    decltype(&worksheet_write_number) WriteNumber = nullptr;
    decltype(&worksheet_write_string) WriteString = nullptr;
    decltype(&workbook_close) Close = nullptr;

    XlsxLibrary() {
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer's runtime refuses a library loaded with its own symbol scope.
        return;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return;
#endif
#endif
        void* handle = nullptr;
        for (const char* name : {"libxlsxwriter.so.4", "libxlsxwriter.so"})
            if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND))) break;
        if (!handle) return;
        New = reinterpret_cast<decltype(New)>(dlsym(handle, "workbook_new"));
        AddSheet = reinterpret_cast<decltype(AddSheet)>(dlsym(handle, "workbook_add_worksheet"));
        WriteNumber = reinterpret_cast<decltype(WriteNumber)>(dlsym(handle, "worksheet_write_number"));
        WriteString = reinterpret_cast<decltype(WriteString)>(dlsym(handle, "worksheet_write_string"));
        Close = reinterpret_cast<decltype(Close)>(dlsym(handle, "workbook_close"));
    }
    bool Loaded() const { return New && AddSheet && WriteNumber && WriteString && Close; }
};

const XlsxLibrary& Xlsx() {
    static const XlsxLibrary library;
    return library;
}

}  // namespace

bool GapWorkbookAvailable() { return Xlsx().Loaded(); }

Outcome WriteGapWorkbook(const QString& path, const GapExportRows& rows) {
    const XlsxLibrary& xlsx = Xlsx();
    if (!xlsx.Loaded()) return SaveFailure(path, T(GapStudyTexts::NoWorkbookLibrary));
    // The library writes a file of its own: a hidden one beside the target, put in its place once
    // the library says it is complete.
    return SaveFileByName(path, CannotSave(path), [&](const QString& name) -> QString {
        lxw_workbook* book = xlsx.New(QFile::encodeName(name).constData());
        if (!book) return T(GapStudyTexts::WorkbookNotWritten);
        lxw_worksheet* sheet = xlsx.AddSheet(book, GapStudyTexts::SheetName);
        bool ok = sheet != nullptr;
        for (size_t r = 0; ok && r < rows.size(); ++r)
            for (qsizetype c = 0; ok && c < rows[r].size(); ++c) {
                const QString& cell = rows[r][c];
                bool whole = false;
                const int value = cell.toInt(&whole);
                const auto row = static_cast<lxw_row_t>(r);
                const auto col = static_cast<lxw_col_t>(c);
                const lxw_error e = whole && r > 0 ? xlsx.WriteNumber(sheet, row, col, value, nullptr)
                                                   : xlsx.WriteString(sheet, row, col, cell.toUtf8().constData(), nullptr);
                ok = e == LXW_NO_ERROR;
            }
        errno = 0;
        ok = xlsx.Close(book) == LXW_NO_ERROR && ok;
        if (ok) return {};
        // The library gives no reason of its own; the system's is kept when it is one a write meets.
        const int error = errno;
        const bool writeError = error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO;
        return writeError ? SaveReason(error) : T(GapStudyTexts::WorkbookNotWritten);
    });
}
