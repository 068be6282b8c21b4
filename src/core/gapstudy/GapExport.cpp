#include "gapstudy/GapExport.h"

#include "app/FileSave.h"
#include "app/MemoryFile.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTable.h"
#include "gapstudy/GapTableView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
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

// Room the temporary folder may keep beside a member cut because it was full (its last blocks).
constexpr qint64 kTempSlack = 64 * 1024;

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

namespace {
// Where a line may break: the blanks between its words (not a no-break space).
bool Blank(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

QStringList WrapAtWords(const QString& line, int width, const std::function<int(QStringView)>& measure) {
    QStringList pieces;
    QStringView rest(line);
    while (!rest.isEmpty() && measure(rest) > width) {
        // The longest start that fits, one character at least; the width grows with the text.
        qsizetype fits = 1;
        for (qsizetype high = rest.size() - 1; fits < high;) {
            const qsizetype middle = (fits + high + 1) / 2;
            if (measure(rest.first(middle)) <= width) fits = middle;
            else high = middle - 1;
        }
        // A character written in two halves stays whole.
        if (fits < rest.size() && rest[fits - 1].isHighSurrogate()) fits += fits > 1 ? -1 : 1;
        // After the last word that ends within it, else cut inside the word.
        qsizetype end = fits;
        for (qsizetype i = std::min(fits, rest.size() - 1); i > 0; --i)
            if (Blank(rest[i]) && !Blank(rest[i - 1])) {
                end = i;
                break;
            }
        pieces << rest.first(end).toString();
        rest = rest.sliced(end);
        while (!rest.isEmpty() && Blank(rest.front())) rest = rest.sliced(1);
    }
    if (!rest.isEmpty() || pieces.isEmpty()) pieces << rest.toString();
    return pieces;
}

Outcome WriteGapFile(const QString& path, const QByteArray& bytes) {
    return SaveFileBytes(path, bytes, CannotSave(path));
}

namespace {

// libxlsxwriter and QuaZip both carry the minizip functions under the same names; loaded with the
// program's other libraries, the workbook's zip calls would land in QuaZip's. The library is
// loaded on its own, its names bound to its own dependencies first.
struct XlsxLibrary {
    decltype(&workbook_new_opt) New = nullptr;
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
        New = reinterpret_cast<decltype(New)>(dlsym(handle, "workbook_new_opt"));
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

const QString kSheetMember = QStringLiteral("xl/worksheets/sheet1.xml");

// What reading a finished workbook back found.
struct WorkbookRead {
    bool Whole = false;
    qint64 FailedMember = 0;   // the size of the member found cut or damaged, as the archive gives it
    qint64 LargestMember = 0;  // the largest member seen
};

// Reads the workbook back where it was made: every member read to its end with its CRC checked,
// every XML member well-formed to its end, the sheet holding `rows` rows. The library says
// success over temporary files it could not write: it zips what they hold, empty or cut.
WorkbookRead ReadBack(const MemoryFile& book, qsizetype rows) {
    WorkbookRead read;
    QFile file;
    if (!file.open(book.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return read;
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) return read;
    bool sheetSeen = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) return read;
        const qint64 size = qint64(std::min<quint64>(info.uncompressedSize, quint64(LLONG_MAX)));
        read.LargestMember = std::max(read.LargestMember, size);
        read.FailedMember = size;
        const bool sheet = info.name == kSheetMember;
        sheetSeen = sheetSeen || sheet;
        QuaZipFile member(&zip);
        if (!member.open(QIODevice::ReadOnly)) return read;
        bool sound = true;
        if (info.name.endsWith(QLatin1String(".xml")) || info.name.endsWith(QLatin1String(".rels"))) {
            QXmlStreamReader xml(&member);
            bool element = false;
            qsizetype rowsSeen = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                element = true;
                if (sheet && xml.name() == QLatin1String("row")) ++rowsSeen;
            }
            sound = !xml.hasError() && element && (!sheet || rowsSeen == rows);
        }
        // Every byte is read: the CRC is checked once the member's end is reached.
        char rest[16384];
        qint64 got = 0;
        while ((got = member.read(rest, sizeof rest)) > 0) {}
        member.close();
        if (!sound || got < 0 || member.getZipError() != UNZ_OK) return read;
    }
    read.Whole = zip.getZipError() == UNZ_OK && sheetSeen;
    return read;
}

// Why a workbook was not made whole. The library keeps no reason of its own, and the error
// number it leaves may be a later call's: what the files show comes first.
QString WhyNotWhole(const MemoryFile& book, const WorkbookRead& read, int lastError) {
    const qint64 limit = FileSizeLimitNow();
    if (limit >= 0 && (book.Size() >= limit || read.LargestMember >= limit)) return SaveReason(EFBIG);
    if (lastError == ENOSPC || lastError == EDQUOT) return TempFolderFullReason();
    if (lastError == EIO) return SaveReason(EIO);
    // A member cut by a full temporary folder holds about the room that folder has once the
    // library's files are gone.
    if (!TempFolderHasRoom(read.FailedMember + kTempSlack)) return TempFolderFullReason();
    return T(GapStudyTexts::WorkbookNotWritten);
}

// Makes the workbook in `book`; an empty text when it was read back whole, else why not.
QString MakeWorkbook(const XlsxLibrary& xlsx, const MemoryFile& book, const GapExportRows& rows) {
    // The library's own files go to the program's temporary folder, which the message can name.
    QByteArray folder = QFile::encodeName(TempFolderPath());
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* workbook = xlsx.New(QFile::encodeName(book.Name()).constData(), &options);
    if (!workbook) return T(GapStudyTexts::WorkbookNotWritten);
    lxw_worksheet* sheet = xlsx.AddSheet(workbook, GapStudyTexts::SheetName);
    bool ok = sheet != nullptr;
    qsizetype filledRows = 0;  // the library writes no row whose cells are all empty
    for (size_t r = 0; ok && r < rows.size(); ++r) {
        bool filled = false;
        for (qsizetype c = 0; ok && c < rows[r].size(); ++c) {
            const QString& cell = rows[r][c];
            filled = filled || !cell.isEmpty();
            bool whole = false;
            const int value = cell.toInt(&whole);
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            const lxw_error e = whole && r > 0 ? xlsx.WriteNumber(sheet, row, col, value, nullptr)
                                               : xlsx.WriteString(sheet, row, col, cell.toUtf8().constData(), nullptr);
            ok = e == LXW_NO_ERROR;
        }
        if (filled) ++filledRows;
    }
    errno = 0;
    ok = xlsx.Close(workbook) == LXW_NO_ERROR && ok;
    const int lastError = errno;
    const WorkbookRead read = ReadBack(book, filledRows);
    if (ok && read.Whole) return {};
    return WhyNotWhole(book, read, lastError);
}

}  // namespace

bool GapWorkbookAvailable() { return Xlsx().Loaded(); }

Outcome WriteGapWorkbook(const QString& path, const GapExportRows& rows) {
    const XlsxLibrary& xlsx = Xlsx();
    if (!xlsx.Loaded()) return SaveFailure(path, T(GapStudyTexts::NoWorkbookLibrary));
    // A file that cannot be written is told before the workbook is made.
    if (const QString refused = WriteRefusal(path); !refused.isEmpty()) return SaveFailure(path, refused);
    // The workbook is made in a file of memory and read back whole there before it is copied,
    // piece by piece, to its name.
    const MemoryFile book;
    if (!book.IsOpen()) return SaveFailure(path, book.Refusal());
    if (const QString failed = MakeWorkbook(xlsx, book, rows); !failed.isEmpty()) return SaveFailure(path, failed);
    return SaveFileWith(path, CannotSave(path), [&book](QIODevice& out) { return book.CopyTo(out); });
}
