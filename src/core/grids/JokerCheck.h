#pragma once
#include "grids/Recu.h"

#include <QString>
#include <span>

// The currency of the reports: euro mode writes " Euro"/" Euros" and franc equivalents at the
// settings' rate; any other currency text follows the amounts after one blank.
struct ReportMoney {
    QString Devise;
    double Taux = 0;
    bool EuroMode() const { return Devise.startsWith(QChar(0x20AC)); }
};

// One side of a JOKER+ entry checked against the draw's digits: how many digits it wins and
// whether one of them is won through the "+ou-1" option.
struct JokerSide {
    int Count = 0;
    bool Option = false;
    friend bool operator==(const JokerSide&, const JokerSide&) = default;
};
struct JokerMatch {
    JokerSide Left;   // digits won from the first one
    JokerSide Right;  // digits won from the last one (not reported when Left wins all seven)
    friend bool operator==(const JokerMatch&, const JokerMatch&) = default;
};

// 0 and 9 are neighbours, like two digits one apart.
bool JokerNeighbours(int entryDigit, int drawDigit);
JokerMatch MatchJoker(const JokerEntry& entry, const JokerDigits& draw);
// The prize of `count` digits won (1 currency unit staked), exact or with the option.
double JokerPrize(int count, bool option);
// The prize factor of the stake code: 1 or 2.
inline int JokerFactor(int code) { return code == 2 || code == 4 ? 2 : 1; }

struct JokerGains {
    QString Text;      // the JOKER+ section of the gains report, CR LF line ends
    double Gain = 0;   // sum of the prize lines
    int Mise = 0;      // sum of the stakes of all entries
    bool Won = false;
};
// The header "JOKER+ DU JOUR : ", every winning line, then the totals.
JokerGains ReportJokerGains(std::span<const JokerEntry> jokers, const JokerDigits& draw, const ReportMoney& money);
