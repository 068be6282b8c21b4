/*
 * Writes and reads the ".sel" list of selection lines. Format tries Windows-1252 and falls back to
 * UTF-8 with a BOM, and Save passes those bytes to SaveFileBytes with a message already filled.
 * Load reads at most MaxFileSize bytes through ReadSavedFile. Parse then decodes the bytes, splits
 * them at every line end and checks each line with ParseSelectionLine, but returns the lines as
 * text.
 */
#include "numbers/SelectionListFile.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/TextEncoding.h"
#include "numbers/SelectionFileTexts.h"
#include "numbers/SelectionText.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

namespace SelectionListFile {

QByteArray Format(const QStringList& lines) {
    QByteArray out;
    QString text;
    bool windows1252 = true;
    for (const QString& line : lines) {
        QByteArray bytes;
        // Once a line fails to encode, the && skips encoding the later lines, so bytes stays
        // empty; out is then never returned.
        windows1252 = windows1252 && EncodeText(line, TextEncoding::Windows1252, &bytes);
        out += bytes + "\r\n";
        text += line + QStringLiteral("\r\n");
    }
    // The Windows-1252 bytes are kept only if DecodeText gives back exactly the joined text;
    // otherwise the whole file is written as UTF-8.
    if (windows1252 && DecodeText(out) == text) return out;
    QByteArray utf8("\xEF\xBB\xBF");
    for (const QString& line : lines) utf8 += line.toUtf8() + "\r\n";
    return utf8;
}

Outcome Save(const QString& path, const QStringList& lines) {
    return SaveFileBytes(path, Format(lines), Utf8(SelectionFileTexts::ListCannotSave).arg(QFileInfo(path).fileName()));
}

OutcomeOf<QStringList> Parse(const QByteArray& data, const QString& fileName) {
    QString text = DecodeText(data);
    // CR LF is replaced before lone CR, so that a CR LF pair yields one line end and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();  // after the last line end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The parsed numbers only validate the line; the line itself is kept verbatim, including
        // the text after its "(".
        const OutcomeOf<std::vector<int>> parsed = ParseSelectionLine(lines[i]);
        if (!parsed)
            return OutcomeOf<QStringList>::Failure(
                Utf8(SelectionFileTexts::ListBadLine).arg(fileName).arg(i + 1) + parsed.message());
    }
    return lines;
}

OutcomeOf<QStringList> Load(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const OutcomeOf<QByteArray> data = ReadSavedFile(
        path, MaxFileSize,
        {name, Utf8(SelectionFileTexts::ListCannotOpen), Utf8(SelectionFileTexts::ListTooLarge).arg(name)});
    if (!data) return OutcomeOf<QStringList>::Failure(data.message());
    return Parse(data.value(), name);
}

}  // namespace SelectionListFile
