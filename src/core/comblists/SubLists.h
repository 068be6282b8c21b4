#pragma once

#include "app/DialogMessage.h"
#include "comblists/CombList.h"

#include <QString>
#include <array>
#include <optional>

class CombLists;
struct DrawData;

// The sub-list arithmetic: sub-list N (from 1) of size s is the main list's entries
// (N - 1) * s up to N * s excluded, cut at the end of the list.
qsizetype SubListCount(qsizetype count, qsizetype size);
struct SubListRange {
    qsizetype Begin = 0;
    qsizetype End = 0;  // excluded
    friend bool operator==(const SubListRange&, const SubListRange&) = default;
};
SubListRange SubListAt(qsizetype number, qsizetype size, qsizetype count);

// The state of the sub-list tool ("&Diviser la liste en mémoire" and its spins). It remembers the
// main list's revision at the division: any later change of the main list's entries or order
// makes the division stale, and the tool goes back to idle.
class SousListes {
public:
    enum class Etat { Repos, Arme, Divise };

    Etat State() const { return m_etat; }
    // The size spin: its maximum and value once armed; the size of the division once divided.
    int TailleMaximum() const { return m_tailleMax; }
    int Taille() const { return m_taille; }
    // Divided: the number of sub-lists and the three number spins' first values.
    int Nombre() const { return m_nombre; }
    std::array<int, 3> NumerosInitiaux() const;

    // ResetSousListes: back to idle.
    void Reset();
    // True (and back to idle) when the main list changed since the tool was armed or divided.
    bool ResetIfStale(const CombList& main);

    // A press of the dividing button. The first press on an empty main list gives the message
    // "La liste en mémoire est vide..."; on a filled one it arms the tool. The second press, with
    // the size chosen, divides and gives the message of the number of sub-lists.
    std::optional<DialogMessage> Press(const CombList& main, int size);

    // Copies sub-list `number` into buffer list b (0..2), which takes the main list's k, mode and
    // the current interval. False (nothing changes) when the tool is not divided any more or the
    // sub-list lies past the main list's end.
    bool CopyTo(CombLists& lists, const DrawData& draws, int b, int number);

private:
    Etat m_etat = Etat::Repos;
    int m_tailleMax = 1;
    int m_taille = 1;
    int m_nombre = 0;
    quint64 m_revision = 0;
};
