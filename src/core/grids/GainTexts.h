#pragma once

#include <QString>

// Texts of a grid's stake and gain on the Résultats board, and the franc equivalents of their
// hints. The board only copies them into its labels.

// Amount on screen: from 1000 up to (not including) 100000000 grouped by thousands ("#,##"),
// otherwise the shortest general form; then one blank and the currency.
QString AmountText(double amount, const QString& devise);

// The euro-conversion rule: the sum taken to four decimals, rounded to the cent, times the rate,
// rounded to the cent (ties away from zero on the decimal value).
double EuroToFranc(double euros, double rate);

// "Montant en Francs : " + the franc amount in "#,##0.00" + " FRF".
QString FrancHint(double euros, double rate);

// LabelMiseF: StakePaid in the general form + " " + currency, then " (M)" or " (Mx3)".
QString StakeText(double stakeCode, const QString& devise);

struct GainTexts {
    QString Gain;     // LabelGainF
    QString Annuity;  // LabelGainFE, empty unless a top prize
    QString Hint;     // franc text of the gain
};

// A top prize (9 of 9, 10 of 10) reads "<gain> <currency> cash" and "ou <5 %> <currency>/an à vie",
// both grouped by thousands whatever the amount; other gains follow AmountText.
GainTexts GrilleGainTexts(double gain, int count, int matched, const QString& devise, double francRate);
