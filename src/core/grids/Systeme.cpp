/*
 * Reads, checks and writes system files, shows systems as text and turns them into grids. A
 * Systeme keeps its selection numbers from the start of SystemeNumeros, its base numbers from slot
 * 70, and its G grids of K numbers one after another in SystemeGrilles; Selection, Base and Grille
 * cut those storage areas into spans, using the header SystemeCharge. ParseSystemeText and
 * SystemeProblem check the header before the numbers, so the counts and slices they use come from
 * a checked header. FormatSystemeText writes the token order that ParseSystemeText reads.
 * AppliquerSysteme carries a catalogue system over to the user's own numbers and checks the result
 * the same way.
 */
#include "grids/Systeme.h"

#include "app/NumberFormat.h"
#include "app/TextEncoding.h"
#include "grids/SystemeTexts.h"

#include <algorithm>
#include <bitset>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// These are the six characters that isspace treats as blank in the C locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The header's ranges, checked before the numbers are read or anything is sized by them.
QString ParamsProblem(const SystemeParams& p) {
    using namespace SystemeLimits;
    // Only the first range that fails is reported; the later checks compare against fields already
    // checked, so N must be at least K and Y must lie between X and N.
    if (p.G < 1 || p.G > MaxGrilles) return Tr(SystemeTexts::SyrBadGrilleCount).arg(p.G);
    if (p.K < MinK || p.K > MaxK) return Tr(SystemeTexts::SyrBadGrilleSize).arg(p.K);
    if (p.N < p.K || p.N > MaxNumber) return Tr(SystemeTexts::SyrBadSelection).arg(p.N).arg(p.K);
    if (p.B < 0 || p.B > p.N) return Tr(SystemeTexts::SyrBadBase).arg(p.B).arg(p.N);
    if (p.X < 1 || p.X > p.K || p.Y < p.X || p.Y > p.N) return Tr(SystemeTexts::SyrBadGuarantee).arg(p.X).arg(p.Y);
    return {};
}

bool InRange(int number) { return number >= 1 && number <= SystemeLimits::MaxNumber; }

QString NumbersProblem(const Systeme& s) {
    // The selection and the base share one seen set, so a number listed in both counts as a
    // duplicate; a grid is checked only for repeats within itself, and its numbers are not checked
    // against the selection.
    std::bitset<71> seen;
    for (const auto list : {s.Selection(), s.Base()}) {
        for (std::int16_t v : list) {
            if (!InRange(v)) return Tr(SystemeTexts::SyrBadNumber).arg(v);
            if (seen[std::size_t(v)]) return Tr(SystemeTexts::SyrDuplicateSelection).arg(v);
            seen[std::size_t(v)] = true;
        }
    }
    // Reading Grille(j) for each j below G needs G × K values in SystemeGrilles: SystemeProblem
    // checks that size first, and ParseSystemeText resizes to it.
    for (int j = 0; j < s.SystemeCharge.G; ++j) {
        std::bitset<71> inGrille;
        for (std::uint8_t v : s.Grille(j)) {
            if (!InRange(v)) return Tr(SystemeTexts::SyrBadNumber).arg(v);
            if (inGrille[v]) return Tr(SystemeTexts::SyrDuplicateInGrille).arg(j + 1).arg(v);
            inGrille[v] = true;
        }
    }
    return {};
}

// Values separated by white space; a token is an optional sign and 1..9 digits.
class TokenReader {
public:
    // Holds a reference to data, which must outlive the reader; the position only moves forward.
    explicit TokenReader(const QByteArray& data) : m_data(data) {}
    enum class Result { Value, End, NotANumber };
    Result Next(int& value, QByteArray& token) {
        while (m_pos < m_data.size() && IsBlank(m_data[m_pos])) ++m_pos;
        if (m_pos >= m_data.size()) return Result::End;
        qsizetype end = m_pos;
        while (end < m_data.size() && !IsBlank(m_data[end])) ++end;
        token = m_data.mid(m_pos, end - m_pos);
        m_pos = end;
        // With at most 9 digits the value stays below 10^9, inside int; a lone "+" or "-" has no
        // digits and gives NotANumber, as does "12a", and in both cases the token is still
        // returned for the message.
        qsizetype i = (token.startsWith('+') || token.startsWith('-')) ? 1 : 0;
        const qsizetype digits = token.size() - i;
        if (digits < 1 || digits > 9) return Result::NotANumber;
        int v = 0;
        for (; i < token.size(); ++i) {
            if (token[i] < '0' || token[i] > '9') return Result::NotANumber;
            v = v * 10 + (token[i] - '0');
        }
        value = token.startsWith('-') ? -v : v;
        return Result::Value;
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

}  // namespace

std::span<const std::int16_t> Systeme::Selection() const {
    // N - B is clamped to 0..70, so an unchecked header cannot stretch the span past the selection
    // slots into the base slots.
    const int count = std::clamp(SystemeCharge.N - SystemeCharge.B, 0, 70);
    return {SystemeNumeros.data(), std::size_t(count)};
}

std::span<const std::int16_t> Systeme::Base() const {
    const int count = std::clamp(SystemeCharge.B, 0, 70);
    return {SystemeNumeros.data() + 70, std::size_t(count)};
}

std::span<const std::uint8_t> Systeme::Grille(int j) const {
    // There is no bounds check here: j must be below G, and SystemeGrilles must hold G × K values.
    const std::size_t k = std::size_t(SystemeCharge.K);
    return {SystemeGrilles.data() + std::size_t(j) * k, k};
}

QString SystemeProblem(const Systeme& systeme) {
    const SystemeParams& p = systeme.SystemeCharge;
    QString problem = ParamsProblem(p);
    if (!problem.isEmpty()) return problem;
    // The size check must come before NumbersProblem, because NumbersProblem slices the grids with
    // Grille.
    if (systeme.SystemeGrilles.size() != std::size_t(p.G) * std::size_t(p.K))
        return Tr(SystemeTexts::SyrMissingValues);
    return NumbersProblem(systeme);
}

QByteArray FormatSystemeText(const Systeme& systeme) {
    const SystemeParams& p = systeme.SystemeCharge;
    QByteArray out;
    // The reserve is only an estimate (about three bytes per grid number, plus line ends); it
    // saves regrowth and does not limit the output.
    out.reserve(64 + qsizetype(systeme.SystemeGrilles.size()) * 3 + qsizetype(p.G) * 2);
    // For G 2, K 6, N 10, B 1, X 3, Y 4 this writes "2 6 10 1 3 4", then a line of 9 selection
    // numbers, a line with the base number and two lines of 6 numbers; each number is followed by
    // a blank and each line by CRLF, and an empty base list still writes its line end.
    for (int v : {p.G, p.K, p.N, p.B, p.X, p.Y}) {
        if (!out.isEmpty()) out += ' ';
        out += QByteArray::number(v);
    }
    out += "\r\n";
    for (const auto list : {systeme.Selection(), systeme.Base()}) {
        for (std::int16_t v : list) out += QByteArray::number(std::uint16_t(v)) + ' ';
        out += "\r\n";
    }
    for (int j = 0; j < p.G; ++j) {
        for (std::uint8_t v : systeme.Grille(j)) out += QByteArray::number(v) + ' ';
        out += "\r\n";
    }
    return out;
}

OutcomeOf<Systeme> ParseSystemeText(const QByteArray& text, const QString& fileName) {
    const QString prefix = Tr(SystemeTexts::SyrInvalidPrefix).arg(fileName);
    const auto fail = [&](const QString& reason) { return OutcomeOf<Systeme>::Failure(prefix + reason); };
    TokenReader in(text);
    QByteArray token;
    QString problem;
    // read sets problem before it returns false, and each caller passes problem on to fail, which
    // adds the file name prefix.
    const auto read = [&](int& value) {
        switch (in.Next(value, token)) {
            case TokenReader::Result::Value: return true;
            case TokenReader::Result::End: problem = Tr(SystemeTexts::SyrMissingValues); return false;
            case TokenReader::Result::NotANumber:
                problem = Tr(SystemeTexts::SyrNotANumber).arg(PrintableExcerpt(token));
                return false;
        }
        return false;
    };

    Systeme s;
    SystemeParams& p = s.SystemeCharge;
    // The header values are read in the file's order G, K, N, B, X, Y and checked together before
    // any count below uses them; line breaks carry no meaning, since the reader only sees tokens
    // separated by blanks.
    for (int* field : {&p.G, &p.K, &p.N, &p.B, &p.X, &p.Y})
        if (!read(*field)) return fail(problem);
    problem = ParamsProblem(p);
    if (!problem.isEmpty()) return fail(problem);

    int value = 0;
    // N - B selection numbers fill the slots from 0, and B base numbers fill the slots from 70, to
    // match Selection and Base.
    for (int i = 0; i < p.N - p.B; ++i) {
        if (!read(value)) return fail(problem);
        if (!InRange(value)) return fail(Tr(SystemeTexts::SyrBadNumber).arg(value));
        s.SystemeNumeros[std::size_t(i)] = std::int16_t(value);
    }
    for (int i = 0; i < p.B; ++i) {
        if (!read(value)) return fail(problem);
        if (!InRange(value)) return fail(Tr(SystemeTexts::SyrBadNumber).arg(value));
        s.SystemeNumeros[std::size_t(70 + i)] = std::int16_t(value);
    }
    s.SystemeGrilles.resize(std::size_t(p.G) * std::size_t(p.K));
    for (std::uint8_t& number : s.SystemeGrilles) {
        if (!read(value)) return fail(problem);
        if (!InRange(value)) return fail(Tr(SystemeTexts::SyrBadNumber).arg(value));
        number = std::uint8_t(value);
    }
    // Any token after the last grid number, a number or not, makes the file invalid.
    switch (in.Next(value, token)) {
        case TokenReader::Result::End: break;
        default: return fail(Tr(SystemeTexts::SyrExtraData));
    }
    // Duplicates are checked only after every value has been read and range-checked.
    problem = NumbersProblem(s);
    if (!problem.isEmpty()) return fail(problem);
    return s;
}

QString LigneGrille(std::span<const std::uint8_t> grille) {
    QString line;
    // Each number is written in two digits with a leading zero, followed by a blank: the grid 3,
    // 17 gives "03 17 ".
    for (std::uint8_t v : grille) line += QStringLiteral("%1 ").arg(int(v), 2, 10, QLatin1Char('0'));
    return line;
}

QString ResumeSysteme(const SystemeParams& charge) {
    // N, X and Y are padded to two digits, B is written plain, and G is formatted through the
    // summary pattern.
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return Tr(SystemeTexts::Summary)
        .arg(two(charge.N), two(charge.X), two(charge.Y), QString::number(charge.B),
             NumberFormat::FormatFloatPattern(charge.G, SystemeTexts::SummaryGrillesPattern));
}

GrilleList SystemeVersGrilles(const Systeme& systeme, double stakeCode) {
    GrilleList grilles;
    // Every grid takes the same stake code, holds K numbers and has them sorted ascending.
    for (int j = 0; j < systeme.SystemeCharge.G; ++j) {
        GrilleRecord g;
        g.StakeCode = stakeCode;
        const auto numbers = systeme.Grille(j);
        g.Count = int(numbers.size());
        std::copy(numbers.begin(), numbers.end(), g.Numbers.begin());
        std::sort(g.Numbers.begin(), g.Numbers.begin() + g.Count);
        grilles.Append(g);
    }
    return grilles;
}

OutcomeOf<Systeme> AppliquerSysteme(const Systeme& catalogue, std::span<const int> selection,
                                    std::span<const int> base) {
    const SystemeParams& p = catalogue.SystemeCharge;
    // The user's counts must match the catalogue exactly: N - B selection numbers and B base
    // numbers.
    if (int(selection.size()) != p.N - p.B || int(base.size()) != p.B)
        return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SelectionMismatch)
                                               .arg(p.N)
                                               .arg(p.B)
                                               .arg(selection.size() + base.size())
                                               .arg(base.size()));
    std::vector<int> toSelection(selection.begin(), selection.end());
    std::vector<int> toBase(base.begin(), base.end());
    // Sorting pairs the catalogue's i-th listed selection or base number with the user's i-th
    // smallest one: a catalogue selection 1 2 3 with base 4, and a user selection 30 10 20 with
    // base 7, give 1 → 10, 2 → 20, 3 → 30 and 4 → 7, so the grid 1 2 4 becomes 7 10 20.
    std::sort(toSelection.begin(), toSelection.end());
    std::sort(toBase.begin(), toBase.end());

    Systeme applied;
    applied.SystemeCharge = p;
    std::array<int, 71> map{};  // catalogue number -> user number, 0 when not in the catalogue's selection
    const auto assign = [&](std::span<const std::int16_t> from, const std::vector<int>& to, std::size_t offset) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] >= 1 && from[i] <= 70) map[std::size_t(from[i])] = to[i];
            applied.SystemeNumeros[offset + i] = std::int16_t(to[i]);
        }
    };
    assign(catalogue.Selection(), toSelection, 0);
    assign(catalogue.Base(), toBase, 70);

    applied.SystemeGrilles.reserve(catalogue.SystemeGrilles.size());
    for (int j = 0; j < p.G; ++j) {
        const std::size_t start = applied.SystemeGrilles.size();
        for (std::uint8_t v : catalogue.Grille(j)) {
            // Numbers above 70 are kept out of the map index; they, 0 and any number in neither
            // the catalogue's selection nor its base map to 0, and the whole application fails.
            const int mapped = v <= 70 ? map[v] : 0;
            if (mapped == 0)
                return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::GrilleOutsideSelection).arg(j + 1).arg(v));
            applied.SystemeGrilles.push_back(std::uint8_t(mapped));
        }
        // Each mapped grid is sorted on its own, starting from where it began in SystemeGrilles.
        std::sort(applied.SystemeGrilles.begin() + std::ptrdiff_t(start), applied.SystemeGrilles.end());
    }
    // The mapped system is checked as a whole, so user numbers that are out of range or repeated
    // between the selection and the base are refused here.
    const QString problem = SystemeProblem(applied);
    if (!problem.isEmpty()) return OutcomeOf<Systeme>::Failure(problem);
    return applied;
}
