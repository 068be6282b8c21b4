#pragma once

#include "app/Outcome.h"
#include "app/Services.h"
#include "draws/NumberMask.h"
#include "grids/Systeme.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The selection grid of the Systèmes tab: each number 1..70 is unmarked, grey (a selection
// number) or green (a base number, at most 8). Every change follows the cycle
// unmarked -> grey -> green -> unmarked, so a number turns green through grey and a grey number is
// cleared through green; the counters follow each step. The values match those of the ".slt" file.
enum class Coche : std::uint8_t { Aucune = 0, Verte = 1, Grise = 2 };

class SelectionSysteme {
public:
    static constexpr int MaxBase = 8;
    using Values = std::array<std::uint8_t, 70>;  // ".slt" values, number n at n - 1

    Coche State(int number) const;
    int CochesSelection() const { return m_cochesSelection; }  // grey and green
    int CochesBase() const { return m_cochesBase; }            // green
    QString CountersLabel() const;                             // "Sélection: 3     Base: 1"

    // A click on the number: one step of the cycle. False when the step to green was refused
    // (eight base numbers already): the number stays grey and the screen shows TooManyBase.
    bool Click(int number);
    // An unmarked number becomes grey; a marked one is left alone.
    void MarquerGrise(int number);
    // The number becomes green through grey; false when refused (it then stays grey).
    bool MarquerVerte(int number);

    // "&Décocher": green numbers are cleared, then grey ones go green and clear.
    void Decocher();

    // The tools below start with "&Décocher". Those that may meet a ninth base number return how
    // many were refused: the screen shows TooManyBase once for each.

    // "&Aléatoire": b green then n - b grey numbers, each drawn as rand() mod 70 until unmarked.
    // Refused, with nothing changed, unless 0 <= b <= min(8, n) and n <= 70.
    Outcome Aleatoire(int n, int b, RandomSource& random);
    // "Tirage" and "Choix Libre": the numbers become grey.
    void Tirage(std::span<const std::uint8_t> drawNumbers);
    void ChoixLibre(const NumberMask& pressed);
    // "Sélection": the text of the Sélections tab's active selection, "<c> N: n1 n2 ..." (a line
    // break after the 28th number); its c numbers become grey. A text that cannot be read changes
    // nothing.
    Outcome Selection(const QString& activeSelectionText);
    // "O&uvrir": 1 becomes green, 2 grey, anything else unmarked.
    int FromValues(const Values& values);
    // An opened system: its selection numbers grey, then its base numbers green (a ninth one
    // refused, staying grey, while the system keeps it as a base number).
    int FromSysteme(const Systeme& systeme);
    // "Sau&ver": 1 green, 2 grey, 0 unmarked.
    Values ToValues() const;

    // The grey and the green numbers, ascending.
    std::vector<int> NumerosGris() const;
    std::vector<int> NumerosVerts() const;

private:
    // One step of the cycle with the state-change rule; false when green was refused.
    bool Step(int index);

    std::array<Coche, 70> m_states{};
    int m_cochesSelection = 0;
    int m_cochesBase = 0;
};
