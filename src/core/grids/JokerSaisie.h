#pragma once
#include "app/DialogMessage.h"
#include "app/Outcome.h"
#include "grids/Recu.h"

#include <QString>
#include <vector>

// The JOKER+ numbers typed after the grids of a receipt: the count, then each number with its
// stake, then the participation date.
class JokerSaisie {
public:
    // The count confirmed (0..9999): the typed entries start again.
    void Start(int count);
    int Count() const { return int(m_entries.size()); }
    int Courant() const { return m_courant; }
    bool TypingNumbers() const { return m_courant < Count(); }
    // The text of the field, seven digits with or without dots; '_' or a missing digit refuses it.
    // choice: 0 for the stake "1", 1 for "2".
    Outcome AddNumber(const QString& text, int choice, bool plusOuMoins1);
    const std::vector<JokerEntry>& Entries() const { return m_entries; }

    // "JOKER+ N°i :" for the entry being typed, and how many remain.
    QString LabelJokerNumero() const;
    QString LabelJoker() const;

    static DialogMessage CountQuestion(int count);

private:
    std::vector<JokerEntry> m_entries;
    int m_courant = 0;
};
