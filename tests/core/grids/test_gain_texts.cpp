#include "../../support/QtPrint.h"
#include "grids/GainTexts.h"

#include <gtest/gtest.h>

namespace {

const QString kEuro = QString::fromUtf8("€");
constexpr double kRate = 6.55957;

// '_' stands for the no-break space between thousands.
QString T(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

TEST(GainTexts, GainAndTopPrizeTexts) {
    struct Case {
        double gain;
        int count;
        int matched;
        const char* gainText;
        const char* annuity;
    } cases[] = {
        {0, 5, 0, "0 €", ""},
        {149.5, 6, 4, "149,5 €", ""},
        {150, 6, 4, "150 €", ""},
        {999, 8, 7, "999 €", ""},
        {1000, 8, 7, "1_000 €", ""},
        {1234.5, 8, 7, "1_235 €", ""},
        {99999999, 10, 8, "99_999_999 €", ""},
        {100000000, 10, 8, "100000000 €", ""},
        {150000000, 10, 8, "150000000 €", ""},
        {10000, 8, 8, "10_000 €", ""},  // 8 of 8 is an ordinary gain
        // Top prizes: cash and 5 % a year for life, grouped whatever the amount.
        {200000, 9, 9, "200_000 € cash", "ou 10_000 €/an à vie"},
        {2000000, 10, 10, "2_000_000 € cash", "ou 100_000 €/an à vie"},
        {500, 9, 9, "500 € cash", "ou 25 €/an à vie"},
        {150000000, 10, 10, "150_000_000 € cash", "ou 7_500_000 €/an à vie"},
        {0, 9, 9, "0 € cash", "ou 0 €/an à vie"},  // "#,##" alone would leave no figure
    };
    for (const auto& c : cases) {
        const GainTexts texts = GrilleGainTexts(c.gain, c.count, c.matched, kEuro, kRate);
        EXPECT_EQ(texts.Gain, T(c.gainText)) << c.gain;
        EXPECT_EQ(texts.Annuity, T(c.annuity)) << c.gain;
        EXPECT_EQ(texts.Hint, FrancHint(c.gain, kRate)) << c.gain;
    }
    EXPECT_EQ(AmountText(-5, kEuro), T("-5 €"));
}

TEST(GainTexts, FrancEquivalentRoundedToTheCent) {
    struct Case {
        double euros;
        double rate;
        double francs;
        const char* hint;
    } cases[] = {
        {0, kRate, 0, "Montant en Francs : 0,00 FRF"},
        {1000, kRate, 6559.57, "Montant en Francs : 6_559,57 FRF"},
        {149.5, kRate, 980.66, "Montant en Francs : 980,66 FRF"},  // 980,655715
        {2.675, kRate, 17.58, "Montant en Francs : 17,58 FRF"},    // 2,68 x rate
        {0.00499, kRate, 0.07, "Montant en Francs : 0,07 FRF"},    // 0,005 then 0,01
        {1.005, 1, 1.01, "Montant en Francs : 1,01 FRF"},
        {200000, kRate, 1311914, "Montant en Francs : 1_311_914,00 FRF"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EuroToFranc(c.euros, c.rate), c.francs) << c.euros;
        EXPECT_EQ(FrancHint(c.euros, c.rate), T(c.hint)) << c.euros;
    }
}

TEST(GainTexts, StakeTexts) {
    struct Case {
        double code;
        const char* text;
    } cases[] = {
        {1, "1 €"}, {10, "10 €"}, {12, "4 € (M)"}, {15, "10 € (M)"}, {20, "20 € (M)"},
        {101, "3 € (Mx3)"}, {105, "11 € (Mx3)"}, {110, "21 € (Mx3)"}, {1.5, "1,5 €"}, {11.5, "3 € (M)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StakeText(c.code, kEuro), T(c.text)) << c.code;
}

}  // namespace
