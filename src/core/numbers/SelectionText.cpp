/*
 * Builds and reads back the two text forms of a selection: the RichEdit1 text as coloured segments
 * (count, separator, numbers, optional random tag) and the list line "NN NN  (n N°)". Both readers
 * go through CheckCount and ToNumber, so they accept the same 2..55 numbers of 1..70.
 * SelectionPlainText is the segment text without the colours.
 */
#include "numbers/SelectionText.h"

#include "numbers/NumbersTexts.h"

#include <QRegularExpression>

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QString Invalid(const QString& reason) { return Utf8(NumbersTexts::SelTextInvalid).arg(reason); }

// Only 1 to 3 ASCII digits are accepted, so leading zeros pass ("007" is 7) and the value cannot
// overflow. A sign or any other character is refused.
std::optional<int> ToNumber(QStringView token) {
    if (token.isEmpty() || token.size() > 3) return std::nullopt;
    int value = 0;
    for (QChar c : token) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < 1 || value > 70) return std::nullopt;
    return value;
}

// Counts and numbers shared by both readers.
std::optional<QString> CheckCount(qsizetype count) {
    if (count < SelectionRules::MinNumbers) return Utf8(NumbersTexts::SelTooFew);
    if (count > SelectionRules::MaxNumbers) return Utf8(NumbersTexts::SelTooMany);
    return std::nullopt;
}

// marks is indexed by number - 1: 1 is green, 2 is purple, and anything else or an out-of-range
// number is blue.
SelectionColor ColorOf(int number, const std::array<qint16, 70>& marks) {
    if (number < 1 || number > 70) return SelectionColor::Blue;
    switch (marks[static_cast<size_t>(number - 1)]) {
    case 1: return SelectionColor::Green;
    case 2: return SelectionColor::Purple;
    default: return SelectionColor::Blue;
    }
}

}  // namespace

std::vector<TextSegment> SelectionTextSegments(const std::vector<int>& numbers, const std::array<qint16, 70>& marks,
                                               bool randomTag) {
    std::vector<TextSegment> out;
    const int n = static_cast<int>(numbers.size());
    // The first segment is the count and its separator, always blue.
    out.push_back({QString::number(n) + Utf8(NumbersTexts::CountSeparator), SelectionColor::Blue});
    SelectionColor last = SelectionColor::Blue;
    for (int i = 0; i < n; ++i) {
        last = ColorOf(numbers[static_cast<size_t>(i)], marks);
        // Index 28 is the 29th number, so it starts the second line; 30 numbers put 28 on the
        // first line and 2 on the second.
        const QString lead = i == SelectionRules::FirstLineNumbers ? QStringLiteral(" \n") : QStringLiteral(" ");
        out.push_back({lead + QString::number(numbers[static_cast<size_t>(i)]), last});
    }
    if (randomTag) {
        // Below 28 numbers the tag starts a new line; at 28 or more it follows the last number
        // after a blank. It takes the last number's colour, or blue when there are no numbers.
        const QString lead = n < SelectionRules::FirstLineNumbers ? QStringLiteral(" \n") : QStringLiteral(" ");
        out.push_back({lead + Utf8(NumbersTexts::RandomTag), last});
    }
    return out;
}

QString SelectionPlainText(const std::vector<int>& numbers, bool randomTag) {
    QString text;
    // With {} marks no number is checked or grayed, so the colours play no part and only the text
    // is kept.
    for (const TextSegment& s : SelectionTextSegments(numbers, {}, randomTag)) text += s.Text;
    return text;
}

OutcomeOf<SelectionTextContent> ReadSelectionText(const QString& text) {
    using Result = OutcomeOf<SelectionTextContent>;
    SelectionTextContent content;
    const QString tag = Utf8(NumbersTexts::RandomTag);
    content.RandomTag = text.contains(tag);
    QString body = text;
    // Every occurrence of the tag is removed before parsing, so it is never read as a token.
    body.remove(tag);
    const qsizetype colon = body.indexOf(u':');
    bool ok = false;
    // The announced count is the text before the first blank; a missing colon or an unreadable
    // count refuses the text.
    const int announced = body.left(body.indexOf(u' ')).toInt(&ok);
    if (colon < 0 || !ok) return Result::Failure(Invalid(Utf8(NumbersTexts::SelNoCount)));
    // The line break after the 28th number is white space like the blanks.
    const QStringList tokens = body.mid(colon + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The token count must match the announced count first; only then is the 2..55 range checked.
    if (tokens.size() != announced)
        return Result::Failure(Invalid(Utf8(NumbersTexts::SelCountMismatch).arg(announced).arg(tokens.size())));
    if (const std::optional<QString> bad = CheckCount(tokens.size())) return Result::Failure(Invalid(*bad));
    for (const QString& token : tokens) {
        const std::optional<int> number = ToNumber(token);
        if (!number) return Result::Failure(Invalid(Utf8(NumbersTexts::SelBadNumber).arg(token.left(20))));
        content.Numbers.push_back(*number);
    }
    return content;
}

QString FormatSelectionLine(const std::vector<int>& numbers) {
    QString line;
    // Width 2 with a '0' fill turns 3 into "03". Each number is followed by a blank, so the line
    // has two blanks before "(".
    for (int x : numbers) line += QStringLiteral("%1 ").arg(x, 2, 10, QLatin1Char('0'));
    return line + QStringLiteral(" (%1 N\u00B0)").arg(numbers.size());
}

OutcomeOf<std::vector<int>> ParseSelectionLine(const QString& line) {
    using Result = OutcomeOf<std::vector<int>>;
    const qsizetype open = line.indexOf(u'(');
    if (open < 0) return Result::Failure(Invalid(Utf8(NumbersTexts::SelNoParenthesis)));
    // Only blanks separate numbers here, unlike the any-white-space split of ReadSelectionText.
    const QStringList tokens = line.left(open).split(u' ', Qt::SkipEmptyParts);
    if (const std::optional<QString> bad = CheckCount(tokens.size())) return Result::Failure(Invalid(*bad));
    std::vector<int> numbers;
    for (const QString& token : tokens) {
        const std::optional<int> number = ToNumber(token);
        if (!number) return Result::Failure(Invalid(Utf8(NumbersTexts::SelBadNumber).arg(token.left(20))));
        numbers.push_back(*number);
    }
    return numbers;
}
