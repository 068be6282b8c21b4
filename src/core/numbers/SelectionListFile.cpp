#include "numbers/SelectionListFile.h"

#include "app/TextEncoding.h"
#include "numbers/SelectionFileTexts.h"
#include "numbers/SelectionText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

namespace SelectionListFile {

QByteArray Format(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        QByteArray bytes;
        // Lines come from the program or from a file read with the same encoding.
        if (!EncodeText(line, TextEncoding::Windows1252, &bytes)) bytes = line.toLatin1();
        out += bytes;
        out += "\r\n";
    }
    return out;
}

Outcome Save(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray data = Format(lines);
        if (file.write(data) == data.size() && file.commit()) return Outcome::Ok();
    }
    return Outcome::Failure(Utf8(SelectionFileTexts::ListCannotSave).arg(QFileInfo(path).fileName()));
}

OutcomeOf<QStringList> Parse(const QByteArray& data, const QString& fileName) {
    QString text = DecodeText(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();  // after the last line end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OutcomeOf<std::vector<int>> parsed = ParseSelectionLine(lines[i]);
        if (!parsed)
            return OutcomeOf<QStringList>::Failure(
                Utf8(SelectionFileTexts::ListBadLine).arg(fileName).arg(i + 1) + parsed.message());
    }
    return lines;
}

OutcomeOf<QStringList> Load(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OutcomeOf<QStringList>::Failure(Utf8(SelectionFileTexts::ListCannotOpen).arg(name));
    const QByteArray data = file.read(MaxFileSize + 1);
    if (data.size() > MaxFileSize)
        return OutcomeOf<QStringList>::Failure(Utf8(SelectionFileTexts::ListTooLarge).arg(name));
    return Parse(data, name);
}

}  // namespace SelectionListFile
