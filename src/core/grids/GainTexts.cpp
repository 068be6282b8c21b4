#include "grids/GainTexts.h"

#include "app/NumberFormat.h"
#include "grids/GrilleTexts.h"
#include "grids/PayTable.h"
#include "grids/StakeRules.h"

namespace {

// "#,##" writes nothing for an amount that rounds to 0; a top prize must still show a figure.
QString GroupedOrZero(double amount) {
    const QString text = NumberFormat::FormatFloatPattern(amount, "#,##");
    return text.isEmpty() ? QStringLiteral("0") : text;
}

}  // namespace

QString AmountText(double amount, const QString& devise) {
    const QString number = amount >= 1000 && amount < 100000000 ? NumberFormat::FormatFloatPattern(amount, "#,##")
                                                                 : NumberFormat::FormatGeneral(amount);
    return number + u' ' + devise;
}

double EuroToFranc(double euros, double rate) {
    const double cents = NumberFormat::RoundDecimal(NumberFormat::RoundDecimal(euros, 4), 2);
    return NumberFormat::RoundDecimal(cents * rate, 2);
}

QString FrancHint(double euros, double rate) {
    return QString::fromUtf8(GrilleTexts::FrancHintBefore) +
           NumberFormat::FormatFloatPattern(EuroToFranc(euros, rate), "#,##0.00") +
           QString::fromUtf8(GrilleTexts::FrancHintAfter);
}

QString StakeText(double stakeCode, const QString& devise) {
    QString text = NumberFormat::FormatGeneral(StakePaid(stakeCode)) + u' ' + devise;
    switch (SplitStakeCode(stakeCode).Option) {
    case StakeOption::M:
        text += QString::fromUtf8(GrilleTexts::OptionM);
        break;
    case StakeOption::Mx3:
        text += QString::fromUtf8(GrilleTexts::OptionMx3);
        break;
    case StakeOption::None:
        break;
    }
    return text;
}

GainTexts GrilleGainTexts(double gain, int count, int matched, const QString& devise, double francRate) {
    GainTexts texts;
    if (IsTopPrize(count, matched)) {
        texts.Gain = GroupedOrZero(gain) + u' ' + devise + QString::fromUtf8(GrilleTexts::TopPrizeCash);
        texts.Annuity = QString::fromUtf8(GrilleTexts::TopPrizeAnnuityBefore) +
                        GroupedOrZero(gain * TopPrizeAnnuityFactor) + u' ' + devise +
                        QString::fromUtf8(GrilleTexts::TopPrizeAnnuityAfter);
    } else {
        texts.Gain = AmountText(gain, devise);
    }
    texts.Hint = FrancHint(gain, francRate);
    return texts;
}
