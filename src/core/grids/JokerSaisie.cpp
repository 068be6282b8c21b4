/*
 * Keeps the JOKER+ numbers being typed. Start sets how many entries there are and resets them,
 * each accepted AddNumber fills the next entry, and the labels follow that position.
 */
#include "grids/JokerSaisie.h"

#include "grids/RecuTexts.h"

#include <algorithm>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

void JokerSaisie::Start(int count) {
    // The count is clamped to 0..RecuTexts::MaxJokers, so a larger count still gives only that
    // many entries.
    m_entries.assign(std::size_t(std::clamp(count, 0, RecuTexts::MaxJokers)), JokerEntry{});
    m_courant = 0;
}

Outcome JokerSaisie::AddNumber(const QString& text, int choice, bool plusOuMoins1) {
    // Once every entry is typed, further numbers are refused with the same message as an
    // incomplete text.
    if (!TypingNumbers())
        return Outcome::Failure(Text(RecuTexts::JokerIncomplete));
    QString digits = text;
    digits.remove(u'.');
    if (digits.size() != 7)
        return Outcome::Failure(Text(RecuTexts::JokerIncomplete));
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return Outcome::Failure(Text(RecuTexts::JokerIncomplete));
    JokerEntry& e = m_entries[std::size_t(m_courant)];
    e.Digits = SplitJokerNumber(digits.toInt());
    // Any choice other than 1 is passed on as 0.
    e.Code = JokerStakeCode(choice == 1 ? 1 : 0, plusOuMoins1);
    ++m_courant;
    return Outcome::Ok();
}

QString JokerSaisie::LabelJokerNumero() const {
    return Text(RecuTexts::JokerNumero).arg(m_courant + 1);
}

QString JokerSaisie::LabelJoker() const {
    const int left = Count() - m_courant;
    return QString::number(left) + Text(left == 1 ? RecuTexts::JokerRestantUn : RecuTexts::JokerRestants);
}

DialogMessage JokerSaisie::CountQuestion(int count) {
    return {Text(RecuTexts::JokerCountQuestion).arg(count), Text(RecuTexts::JokerCountTitle),
            Text(RecuTexts::JokerCountQuestionContent)};
}
