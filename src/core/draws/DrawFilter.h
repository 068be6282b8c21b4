#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QString>
#include <array>

// The draw filter of the dialog "Filtre de Base de données des tirages": the draw of the day,
// months, dates of the month, days of the week and an interval of draw numbers, kept between
// openings and saved in ".flt" files.

// The interval edits: their range and values (0 stands for an empty edit).
struct IntervalleFiltre {
    int Min = 1;
    int Max = 1;
    int Inf = 1;
    int Sup = 1;
    friend bool operator==(const IntervalleFiltre&, const IntervalleFiltre&) = default;
};

// The lower edit's text changed: an empty text changes nothing; with no upper value the lower
// one is 1; else the value comes into the range and pushes the upper one up.
IntervalleFiltre InfChange(IntervalleFiltre interval, const QString& text);
// The upper edit's text changed: the value comes into the range and pulls the lower one down.
IntervalleFiltre SupChange(IntervalleFiltre interval, const QString& text);
// At least one draw, both ends inside the range.
bool IntervalleValide(const IntervalleFiltre& interval);
// The upper value, then the lower one, through the two rules (buttons and files set both so).
IntervalleFiltre SetInterval(IntervalleFiltre interval, int sup, int inf);

struct DrawFilter {
    std::array<bool, 3> Tirages{true, false, false};  // "Tous les tirages", midday, evening: one of them
    std::array<bool, 12> Mois{};
    std::array<bool, 31> Dates{};
    std::array<bool, 7> Jours{};  // Monday .. Sunday
    IntervalleFiltre Intervalle;
    friend bool operator==(const DrawFilter&, const DrawFilter&) = default;
};

// The first show: the range becomes 1..nbTirages and the interval the whole of it.
void FirstShow(DrawFilter& filter, int nbTirages);
// "&Réinitialiser les filtres": all draws, nothing checked, the whole range.
void Reinitialiser(DrawFilter& filter);
// The draw of the day `index` becomes the checked one.
void ChoisirTirage(DrawFilter& filter, int index);
// "Combinaisons": the interval of the combination statistics, 1 as its upper end (none yet)
// standing for the whole range.
void CopierIntervalleCombinaisons(DrawFilter& filter, int inf, int sup);

// ".flt": 55 decimal integers separated by one blank, no line end: the upper draw (-1 for the
// whole range's end), the lower draw, 3 draws of the day, 12 months, 31 dates and 7 days (1
// checked, 0 not).
inline constexpr int FltValueCount = 55;
QByteArray WriteFlt(const DrawFilter& filter);
// Reads a ".flt" onto the current filter: the interval goes through the rules, a value other than
// 1 unchecks its item, and a draw of the day set to 0 leaves the checked one. A text that is not
// exactly 55 integers (the two draws within -1..99999, the items within -99999..99999) is refused
// with a message naming the file; the filter is then unchanged.
OutcomeOf<DrawFilter> ReadFlt(const QByteArray& bytes, const DrawFilter& current, const QString& fileName);

// The files, in the data folder's "Filtres" (created when missing).
QString FiltresFolder(const QString& dataFolder);
Outcome EnsureFiltresFolder(const QString& dataFolder);
Outcome SaveFltFile(const QString& path, const DrawFilter& filter);
OutcomeOf<DrawFilter> OpenFltFile(const QString& path, const DrawFilter& current);
