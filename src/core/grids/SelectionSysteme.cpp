/*
 * Keeps the Systèmes tab's 70-number selection grid: each number's Coche state sits at index
 * number - 1, next to two counters, and every change of state goes through Step, so the counters
 * follow the states. The filling tools (Aleatoire, Tirage, ChoixLibre, Selection, FromValues,
 * FromSysteme) first clear the grid with Decocher and then mark numbers through MarquerGrise and
 * MarquerVerte. Aleatoire and Selection check their input before clearing, so a refused request
 * leaves the grid as it was. ToValues, NumerosGris and NumerosVerts read the states back.
 */
#include "grids/SelectionSysteme.h"

#include "grids/SystemeTexts.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// The public calls that take a number ignore any number outside 1..70 instead of indexing m_states
// with it.
bool InRange(int number) { return number >= 1 && number <= 70; }

constexpr int kMaxSelectionText = 55;  // the largest selection of the Sélections tab

}  // namespace

Coche SelectionSysteme::State(int number) const {
    return InRange(number) ? m_states[std::size_t(number - 1)] : Coche::Aucune;
}

QString SelectionSysteme::CountersLabel() const {
    return Tr(SystemeTexts::CountersLabel).arg(m_cochesSelection).arg(m_cochesBase);
}

// Moves m_states[index] one place along the cycle and keeps the counters in line: turning grey
// adds to the selection count, turning green adds to the base count, and leaving green takes one
// from both, since a green number counts in both; index must be 0..69, which the callers check.
bool SelectionSysteme::Step(int index) {
    Coche& state = m_states[std::size_t(index)];
    switch (state) {
        case Coche::Aucune:
            state = Coche::Grise;
            ++m_cochesSelection;
            return true;
        case Coche::Grise:
            if (m_cochesBase >= MaxBase) return false;  // set back to grey: the counters end unchanged
            state = Coche::Verte;
            ++m_cochesBase;
            return true;
        case Coche::Verte:
            state = Coche::Aucune;
            --m_cochesSelection;
            --m_cochesBase;
            return true;
    }
    return true;
}

// A number outside the range counts as accepted, so the screen shows no TooManyBase for it.
bool SelectionSysteme::Click(int number) { return InRange(number) ? Step(number - 1) : true; }

void SelectionSysteme::MarquerGrise(int number) {
    // Only an unmarked number takes the step; a grey or green number keeps its state, so marking
    // the same number twice counts it once.
    if (State(number) == Coche::Aucune && InRange(number)) Step(number - 1);
}

bool SelectionSysteme::MarquerVerte(int number) {
    if (!InRange(number)) return true;
    MarquerGrise(number);
    // After MarquerGrise the number is either grey or already green: a green one succeeds with no
    // step, and a grey one takes the step to green, which Step refuses while eight numbers are
    // green.
    return State(number) == Coche::Verte || Step(number - 1);
}

void SelectionSysteme::Decocher() {
    // Clearing the greens first brings the base count to 0, so each grey number can then pass
    // through green, one at a time, without reaching MaxBase; both counters end at 0.
    for (int i = 0; i < 70; ++i)
        if (m_states[std::size_t(i)] == Coche::Verte) Step(i);
    for (int i = 0; i < 70; ++i) {
        if (m_states[std::size_t(i)] != Coche::Grise) continue;
        // Through green, which cannot be refused here: no green number is left.
        Step(i);
        Step(i);
    }
}

Outcome SelectionSysteme::Aleatoire(int n, int b, RandomSource& random) {
    // The check comes before Decocher, so a refused request keeps the current marks; n = 6, b = 2
    // ends with 6 selection and 2 base numbers, while n = 5, b = 6 fails on b > n.
    if (n < 0 || n > 70 || b < 0 || b > MaxBase || b > n)
        return Outcome::Failure(Tr(SystemeTexts::BadRandomSystem).arg(n).arg(b));
    Decocher();
    // Redraws until it finds an unmarked number; while it runs at most n - 1 <= 69 numbers are
    // marked, so one is always free.
    const auto drawUnmarked = [&] {
        int r = random.Next(70);
        while (m_states[std::size_t(r)] != Coche::Aucune) r = random.Next(70);
        return r + 1;
    };
    // Greens go first: b <= 8 and the grid was just cleared, so MarquerVerte never refuses here.
    for (int i = 0; i < b; ++i) MarquerVerte(drawUnmarked());
    for (int i = b; i < n; ++i) MarquerGrise(drawUnmarked());
    return Outcome::Ok();
}

void SelectionSysteme::Tirage(std::span<const std::uint8_t> drawNumbers) {
    Decocher();
    // Repeated draw numbers, and numbers outside 1..70, leave the grid unchanged through
    // MarquerGrise.
    for (std::uint8_t number : drawNumbers) MarquerGrise(number);
}

void SelectionSysteme::ChoixLibre(const NumberMask& pressed) {
    Decocher();
    pressed.ForEach([this](int index) { MarquerGrise(index + 1); });
}

Outcome SelectionSysteme::Selection(const QString& activeSelectionText) {
    const auto fail = [](const QString& reason) { return Outcome::Failure(Tr(SystemeTexts::BadSelectionText).arg(reason)); };
    const QString trimmed = activeSelectionText.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    const qsizetype colon = trimmed.indexOf(u':');
    // The count is the text before the first blank and the numbers follow the first colon: "3 N: 5
    // 12 40" gives the count 3 and the tokens 5, 12 and 40.
    if (trimmed.isEmpty() || blank < 0 || colon < 0) return fail(Tr(SystemeTexts::SelectionTextNoCount));
    bool ok = false;
    const QString countText = trimmed.left(blank);
    const int count = countText.toInt(&ok);
    if (!ok || count < 1 || count > kMaxSelectionText)
        return fail(Tr(SystemeTexts::SelectionTextBadCount).arg(countText.left(20)));
    const QStringList tokens = trimmed.mid(colon + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Tokens past the count are ignored, while too few is an error; the split treats line breaks
    // as whitespace, so the break after the 28th number does no harm.
    if (tokens.size() < count) return fail(Tr(SystemeTexts::SelectionTextMissing).arg(count).arg(tokens.size()));
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        const int number = tokens[i].toInt(&ok);
        if (!ok || !InRange(number)) return fail(Tr(SystemeTexts::SelectionTextBadNumber).arg(tokens[i].left(20)));
        numbers.push_back(number);
    }
    // Every number is checked before Decocher runs, and a number listed twice becomes a single
    // grey mark.
    Decocher();
    for (int number : numbers) MarquerGrise(number);
    return Outcome::Ok();
}

int SelectionSysteme::FromValues(const Values& values) {
    Decocher();
    int refused = 0;
    for (int i = 0; i < 70; ++i) {
        // Any value other than the green and grey codes leaves the number unmarked; a ninth green
        // value is refused, stays grey and adds one to the count returned.
        if (values[std::size_t(i)] == std::uint8_t(Coche::Verte))
            refused += MarquerVerte(i + 1) ? 0 : 1;
        else if (values[std::size_t(i)] == std::uint8_t(Coche::Grise))
            MarquerGrise(i + 1);
    }
    return refused;
}

int SelectionSysteme::FromSysteme(const Systeme& systeme) {
    Decocher();
    // Selection numbers turn grey before the base numbers turn green, so a base number that is
    // also listed in the selection still reaches green through MarquerVerte.
    for (std::int16_t number : systeme.Selection()) MarquerGrise(number);
    int refused = 0;
    for (std::int16_t number : systeme.Base()) refused += MarquerVerte(number) ? 0 : 1;
    return refused;
}

SelectionSysteme::Values SelectionSysteme::ToValues() const {
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::uint8_t(m_states[i]);
    return values;
}

std::vector<int> SelectionSysteme::NumerosGris() const {
    std::vector<int> numbers;
    for (int i = 0; i < 70; ++i)
        if (m_states[std::size_t(i)] == Coche::Grise) numbers.push_back(i + 1);
    return numbers;
}

std::vector<int> SelectionSysteme::NumerosVerts() const {
    std::vector<int> numbers;
    for (int i = 0; i < 70; ++i)
        if (m_states[std::size_t(i)] == Coche::Verte) numbers.push_back(i + 1);
    return numbers;
}
