/*
 * Turns grid lists into the ".grl" text and back, and moves that text to and from disk.
 * GrlTokenReader cuts the bytes into blank-separated tokens and keeps the line of each;
 * ReadGrilles checks the tokens in order and stops at the first fault. ParseGrilles then requires
 * that nothing follows the grids, while a receipt reader can go on from the same reader after
 * them. Loading chains the size-capped byte read with ParseGrilles; saving goes through
 * SaveFileBytes, and the backup first creates its folder.
 */
#include "grids/GrilleFile.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/TextEncoding.h"

#include "grids/GrilleTexts.h"
#include "grids/StakeRules.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// General notation, 6 significant digits, '.' whatever the locale ("12", "1.5").
void AppendValue(QByteArray& out, double value) {
    // 32 bytes hold any 6-digit general form, whose longest is like "-1.23457e+308". A value
    // needing more digits is written rounded: 1234567 becomes "1.23457e+06".
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    out.append(buf, res.ptr - buf);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::optional<double> ToNumber(const QByteArray& token) {
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Only whole values within ±1e9 are kept, so the int cast cannot overflow: "3" and "3.0" give 3,
// while "2.5" gives nothing.
std::optional<int> ToWhole(const QByteArray& token) {
    const std::optional<double> value = ToNumber(token);
    if (!value || *value != std::trunc(*value) || std::fabs(*value) > 1e9)
        return std::nullopt;
    return int(*value);
}

QString Quoted(const QByteArray& token) { return PrintableExcerpt(token); }

}  // namespace

// Each grid line is "code count numbers" ending in CR LF. Code 2, count 3 and numbers 5 12 40 give
// "2 3 5 12 40"; an empty list gives "0\r\n".
QByteArray WriteGrilles(const GrilleList& grilles) {
    QByteArray out;
    out.reserve(16 + qsizetype(grilles.Count()) * 40);
    out += QByteArray::number(grilles.Count());
    out += "\r\n";
    for (const GrilleRecord& g : grilles) {
        AppendValue(out, g.StakeCode);
        out += ' ';
        AppendValue(out, g.Count);
        for (std::uint8_t number : g.NumberSpan()) {
            out += ' ';
            AppendValue(out, number);
        }
        out += "\r\n";
    }
    return out;
}

GrlTokenReader::GrlTokenReader(const QByteArray& data) : m_data(data) {
    // A leading UTF-8 byte-order mark is skipped, so the count token does not start with it.
    if (m_data.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

bool GrlTokenReader::AtEnd() {
    while (m_pos < m_data.size() && IsBlank(m_data[m_pos])) {
        const char c = m_data[m_pos++];
        // Each line end adds one: "\n", a lone "\r", or "\r\n", whose '\r' is passed over so that
        // the pair counts once, at its '\n'.
        if (c == '\n' || (c == '\r' && (m_pos >= m_data.size() || m_data[m_pos] != '\n')))
            ++m_line;
    }
    return m_pos >= m_data.size();
}

bool GrlTokenReader::Next(QByteArray& token) {
    if (AtEnd()) {
        m_tokenLine = m_line;
        return false;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && !IsBlank(m_data[m_pos]))
        ++m_pos;
    token = m_data.mid(start, m_pos - start);
    m_tokenLine = m_line;
    return true;
}

OutcomeOf<GrilleList> ReadGrilles(GrlTokenReader& in, std::span<const double> stakeAmounts, const QString& fileName) {
    // in.Line() is read when fail is called, so a message names the line of the last token read,
    // or the line where the data ended when Next just failed.
    auto fail = [&](const QString& message) {
        return OutcomeOf<GrilleList>::Failure(
            QString::fromUtf8(GrilleTexts::GrlErrorPrefix).arg(fileName, QString::number(in.Line())) + message);
    };
    auto text = [](const char* t) { return QString::fromUtf8(t); };

    QByteArray token;
    if (!in.Next(token))
        return fail(text(GrilleTexts::GrlEmpty));
    // The count must be plain ASCII digits: "-1", "+5", "3.0" and "1e2" all get the bad-count
    // message.
    bool allDigits = !token.isEmpty();
    for (char c : token)
        allDigits = allDigits && c >= '0' && c <= '9';
    if (!allDigits)
        return fail(text(GrilleTexts::GrlBadCount).arg(Quoted(token)));
    bool ok = false;
    const int count = token.toInt(&ok);
    // A digit string too long for int fails toInt and, like any count above Capacity, gets the
    // too-many message. A count of 0 is accepted and gives an empty list.
    if (!ok || count > GrilleList::Capacity)
        return fail(text(GrilleTexts::GrlTooMany).arg(Quoted(token)));

    GrilleList result;
    for (int i = 1; i <= count; ++i) {
        if (!in.Next(token))
            return fail(text(GrilleTexts::GrlMissingGrilles).arg(count).arg(i - 1));
        GrilleRecord g;
        const std::optional<double> code = ToNumber(token);
        if (!code)
            return fail(text(GrilleTexts::GrlNotANumber).arg(Quoted(token)));
        if (!IsKnownStakeCode(*code, stakeAmounts))
            return fail(text(GrilleTexts::GrlUnknownStake).arg(i).arg(Quoted(token)));
        g.StakeCode = *code;

        if (!in.Next(token))
            return fail(text(GrilleTexts::GrlIncompleteGrille).arg(i));
        const std::optional<int> n = ToWhole(token);
        // The order of the checks chooses the message: "abc" is not a number, while "2.5", "1" or
        // "11" are numbers but a bad count of numbers.
        if (!ToNumber(token))
            return fail(text(GrilleTexts::GrlNotANumber).arg(Quoted(token)));
        if (!n || *n < 2 || *n > GrilleRecord::MaxNumeros)
            return fail(text(GrilleTexts::GrlBadNumberCount).arg(i).arg(Quoted(token)));
        g.Count = *n;

        // Starting from 0 forces the first number to be at least 1. "Strictly above previous" also
        // refuses a repeat: "5 5" reports 5 after 5.
        int previous = 0;
        for (int j = 0; j < g.Count; ++j) {
            if (!in.Next(token))
                return fail(text(GrilleTexts::GrlIncompleteGrille).arg(i));
            if (!ToNumber(token))
                return fail(text(GrilleTexts::GrlNotANumber).arg(Quoted(token)));
            const std::optional<int> number = ToWhole(token);
            if (!number || *number < 1 || *number > 70)
                return fail(text(GrilleTexts::GrlNumberOutOfRange).arg(i).arg(Quoted(token)));
            if (*number <= previous)
                return fail(text(GrilleTexts::GrlNumbersNotAscending).arg(i).arg(*number).arg(previous));
            g.Numbers[std::size_t(j)] = std::uint8_t(*number);
            previous = *number;
        }
        result.Append(g);
    }
    return result;
}

OutcomeOf<GrilleList> ParseGrilles(const QByteArray& data, std::span<const double> stakeAmounts,
                                   const QString& fileName) {
    GrlTokenReader in(data);
    OutcomeOf<GrilleList> result = ReadGrilles(in, stakeAmounts, fileName);
    if (!result) return result;
    QByteArray token;
    // Any further token fails the whole text, naming the line of that token and the count of grids
    // announced.
    if (in.Next(token))
        return OutcomeOf<GrilleList>::Failure(
            QString::fromUtf8(GrilleTexts::GrlErrorPrefix).arg(fileName, QString::number(in.Line())) +
            QString::fromUtf8(GrilleTexts::GrlExtraData).arg(result.value().Count()));
    return result;
}

OutcomeOf<QByteArray> ReadGrillesFileBytes(const QString& path) {
    return ReadSavedFile(
        path, MaxGrlFileSize,
        {path, QString::fromUtf8(GrilleTexts::GrlCannotOpen), QString::fromUtf8(GrilleTexts::GrlTooLarge).arg(path)});
}

OutcomeOf<GrilleList> LoadGrillesFile(const QString& path, std::span<const double> stakeAmounts) {
    const OutcomeOf<QByteArray> data = ReadGrillesFileBytes(path);
    if (!data) return OutcomeOf<GrilleList>::Failure(data.message());
    return ParseGrilles(data.value(), stakeAmounts, QFileInfo(path).fileName());
}

Outcome SaveGrillesFile(const QString& path, const GrilleList& grilles) {
    return SaveFileBytes(path, WriteGrilles(grilles), QString::fromUtf8(GrilleTexts::GrlCannotSave).arg(path));
}

Outcome SaveGrillesBackup(const QString& gridsFolder, const GrilleList& grilles) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(gridsFolder))
        return Outcome::Failure(QString::fromUtf8(GrilleTexts::GrlCannotCreateFolder).arg(gridsFolder));
    return SaveGrillesFile(QDir(gridsFolder).filePath(QString::fromUtf8(AppTexts::GrilleBackupFile)), grilles);
}
