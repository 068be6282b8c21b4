#include "numbers/SelectionFile.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/TextEncoding.h"
#include "numbers/SelectionFileTexts.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Optional sign and 1..9 digits.
std::optional<qint64> ToInteger(const QByteArray& token) {
    qsizetype i = (token.startsWith('+') || token.startsWith('-')) ? 1 : 0;
    const qsizetype digits = token.size() - i;
    if (digits < 1 || digits > 9) return std::nullopt;
    qint64 value = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return std::nullopt;
        value = value * 10 + (token[i] - '0');
    }
    return token.startsWith('-') ? -value : value;
}

QString Invalid(const QString& fileName, const QString& reason) {
    return Tr(SelectionFileTexts::InvalidPrefix).arg(fileName) + reason;
}

}  // namespace

namespace SelectionFile {

OutcomeOf<Contents> Parse(const QByteArray& data, const QString& fileName) {
    Contents contents;
    int count = 0;
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (true) {
        while (pos < data.size() && IsBlank(data[pos])) ++pos;
        if (pos >= data.size()) break;
        qsizetype end = pos;
        while (end < data.size() && !IsBlank(data[end])) ++end;
        const QByteArray token = data.mid(pos, end - pos);
        pos = end;
        const std::optional<qint64> value = ToInteger(token);
        if (!value)
            return OutcomeOf<Contents>::Failure(
                Invalid(fileName, Tr(SelectionFileTexts::NotANumber).arg(PrintableExcerpt(token))));
        if (count == 0)
            contents.Count = *value;
        else if (count <= NumberCount)
            contents.Marks[std::size_t(count - 1)] = (*value == Green || *value == Grey) ? std::uint8_t(*value) : None;
        ++count;
    }
    if (count != NumberCount + 1)
        return OutcomeOf<Contents>::Failure(Invalid(fileName, Tr(SelectionFileTexts::WrongCount).arg(count)));
    return contents;
}

OutcomeOf<Contents> Load(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const OutcomeOf<QByteArray> data = ReadSavedFile(
        path, MaxFileSize, {name, Tr(SelectionFileTexts::CannotOpen), Tr(SelectionFileTexts::TooLarge).arg(name)});
    if (!data) return OutcomeOf<Contents>::Failure(data.message());
    return Parse(data.value(), name);
}

QByteArray Format(const Values& marks, Layout layout, std::optional<qint64> count) {
    qint64 marked = 0;
    for (std::uint8_t v : marks) marked += (v == Green || v == Grey) ? 1 : 0;
    QByteArray out = QByteArray::number(count.value_or(marked));
    out += ' ';
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::uint8_t v = (marks[i] == Green || marks[i] == Grey) ? marks[i] : None;
        out += char('0' + v);
        if (layout == Layout::BlankAfterEach || i + 1 < marks.size()) out += ' ';
    }
    return out;
}

Outcome Save(const QString& path, const Values& marks, Layout layout, std::optional<qint64> count) {
    return SaveFileBytes(path, Format(marks, layout, count),
                         Tr(SelectionFileTexts::CannotSave).arg(QFileInfo(path).fileName()));
}

}  // namespace SelectionFile
