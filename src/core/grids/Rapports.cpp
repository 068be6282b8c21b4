/*
 * Writes the French text reports of a receipt: the gains report for one draw and the bilan over a
 * range of draws, both with CR LF line ends and returned as UTF-8 bytes. GainsReport checks the
 * draw number and the grids first. It then joins the grid list, the JOKER+ list, the grid results
 * from ReportTirageGains and the JOKER+ results. The bilan runs in steps: BilanDraws::Of gathers
 * the masks and multipliers of the period, BilanJob::Step counts matches for a chunk of grids at a
 * time through AccumulateBilanFast, and Write turns the counters into text. WriteAndOpenReport
 * saves either text and opens it.
 */
#include "grids/Rapports.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "app/NumberFormat.h"
#include "app/Services.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "grids/GainTexts.h"
#include "grids/RecuTexts.h"
#include "grids/StakeRules.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kCrlf = QStringLiteral("\r\n");

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString G(double value) {
    return NumberFormat::FormatGeneral(value);
}

QString Amount2(double value) {
    return NumberFormat::FormatFloatPattern(value, "#,##0.00");
}

QString Grouped(double value) {
    return NumberFormat::FormatFloatPattern(value, "#,##");
}

// " (" is written by the caller: the franc amount and " FRF)".
QString Francs(double euros, const ReportMoney& money) {
    return Amount2(EuroToFranc(euros, money.Taux)) + QStringLiteral(" FRF)");
}

// " Euros" in euro mode, else a blank and the currency.
QString Unit(const ReportMoney& money) {
    return money.EuroMode() ? QStringLiteral(" Euros") : u' ' + money.Devise;
}

// An amount followed by its unit and, in euro mode, its franc equivalent.
QString AmountWithFrancs(double amount, const ReportMoney& money) {
    if (!money.EuroMode())
        return Amount2(amount) + Unit(money);
    return Amount2(amount) + QStringLiteral(" Euros  (") + Francs(amount, money);
}

std::span<const int> DrawNumbers(const DrawRecord& row) {
    // The span covers the first DrawRules::NumbersPerDraw values of row.Numeros, for the
    // number-by-number GrilleGain.
    return {row.Numeros, std::size_t(DrawRules::NumbersPerDraw)};
}

}  // namespace

QString ReportNumbersText(std::span<const std::uint8_t> numbers) {
    QString out;
    for (std::uint8_t n : numbers)
        out += QString::number(n) + (n < 10 ? QStringLiteral("  ") : QStringLiteral(" "));
    return out;
}

QString GrilleLine(int position, const GrilleRecord& grille, const ReportMoney& money) {
    const double c = grille.StakeCode;
    const double p = StakePaid(c);
    QString stake = QStringLiteral("   (Mise: ") + G(p);
    if (money.EuroMode())
        stake += c == 1 ? QStringLiteral(" Euro") : QStringLiteral(" Euros");
    else
        stake += u' ' + money.Devise;
    const StakeOption option = SplitStakeCode(c).Option;
    if (option == StakeOption::M)
        stake += QStringLiteral("  [M]");
    else if (option == StakeOption::Mx3)
        stake += QStringLiteral("  [Mx3]");
    stake += u')';
    return QStringLiteral("Combinaison ") + QString::number(position) + QStringLiteral(" (") + G(grille.Count) +
           QStringLiteral(" numéros) :  ") + ReportNumbersText(grille.NumberSpan()) + stake + kCrlf;
}

QString ReportGrilles(const GrilleList& grilles, const ReportMoney& money) {
    QString out;
    for (int i = 0; i < grilles.Count(); ++i)
        out += GrilleLine(i + 1, grilles[i], money);
    return out;
}

QString ReportJokers(std::span<const JokerEntry> jokers) {
    QString out;
    for (std::size_t j = 0; j < jokers.size(); ++j) {
        const JokerEntry& e = jokers[j];
        out += QStringLiteral("JOKER+ N°") + QString::number(j + 1) + QStringLiteral(":  ");
        for (int d : e.Digits)
            out += QString::number(d) + u' ';
        out += QStringLiteral(" (Mise: ") + QString::number(JokerStake(e.Code));
        // Codes 1 and 2 name the stake in euros; every other code is written with the +OU-1
        // option, in euros whatever the report currency.
        if (e.Code == 1)
            out += QStringLiteral(" Euro)");
        else if (e.Code == 2)
            out += QStringLiteral(" Euros)");
        else
            out += QStringLiteral(" Euros avec +OU-1)");
        out += kCrlf;
    }
    return out;
}

TirageGains ReportTirageGains(const DrawTable& draws, const GrilleList& grilles, const PayTable& table, int drawNumber,
                              const QString& dateText, const ReportMoney& money) {
    TirageGains out;
    // drawNumber is 1-based and must be within 1..draws.Count(); GainsReport checks this before
    // calling.
    const DrawRecord& row = draws.Row(drawNumber - 1);
    const NumberMask mask = draws.Mask(drawNumber - 1);
    const bool euro = money.EuroMode();
    const QString unit = Unit(money);
    out.Text = kCrlf + QStringLiteral("Tirage n°") + QString::number(drawNumber) + QStringLiteral(" du ") + dateText +
               QStringLiteral(" :") + kCrlf;
    for (int i = 0; i < grilles.Count(); ++i) {
        const GrilleRecord& g = grilles[i];
        out.Text += QStringLiteral("Numéros sortis pour la combinaison ") + QString::number(i + 1) + QStringLiteral(":  ");
        int m = 0;
        // Drawn numbers are listed in the grid's order. m counts them for the "m sur Count" text
        // and for the BRAVO word.
        for (std::uint8_t n : g.NumberSpan()) {
            if (mask.Has(n)) {
                out.Text += ReportNumbersText({&n, 1});
                ++m;
            }
        }
        out.TotalStake += StakePaid(g.StakeCode);
        out.Text += m > 0 ? QStringLiteral("soit %1 sur %2; ").arg(m).arg(g.Count) : QStringLiteral("Aucun; ");
        const std::optional<GrilleGainResult> gain = GrilleGain(table, g, mask, row.Multiplicateur);
        // A grid refused by PrepareGrille reports as lost with a gain of 0, but its stake has
        // already been added.
        const double v = gain ? gain->Gain : 0;
        const QString amount = v >= 1000 ? Grouped(v) : G(v);
        const QString word = m == g.Count ? QStringLiteral("BRAVO! (") : QStringLiteral("GAGNE! (");
        if (v == 0)
            out.Text += QStringLiteral("Perdu...");
        else if (IsTopPrize(g.Count, m) && v >= 1000)
            out.Text += QStringLiteral("BRAVO! (vous choisissez: ") + amount + unit + QStringLiteral(" cash ou bien ") +
                        Grouped(v * TopPrizeAnnuityFactor) + unit + QStringLiteral("/an à vie !)");
        else
            out.Text += word + amount + (euro ? QStringLiteral(" Euros") : u' ' + money.Devise) + u')';
        out.Text += kCrlf;
        out.TotalGain += v;
    }
    out.Text += kCrlf + QStringLiteral("Gain= ") + Amount2(out.TotalGain) + unit + QStringLiteral(" ; Mise totale= ") +
                Amount2(out.TotalStake) + unit + QStringLiteral(" donc ");
    const double d = out.TotalGain - out.TotalStake;
    // The net is always written as a positive amount and the word carries the sign; a gain equal
    // to the stake counts as a gain. Example: gain 2 and stake 3 give d = -1 and a "Perte
    // effective" of 1.
    const double net = d >= 0 ? d : out.TotalStake - out.TotalGain;
    out.Text += (d >= 0 ? QStringLiteral("Gain effectif= ") : QStringLiteral("Perte effective= ")) + Amount2(net) + unit;
    if (euro)
        out.Text += QStringLiteral(" (") + Francs(net, money);
    out.Text += kCrlf + kCrlf;
    return out;
}

ReportText GainsReport(const GainsReportInput& input) {
    ReportText out;
    // The refusals come first, so Row and the grid loop never see an invalid draw number or an
    // empty list; a refused report returns with only Refusal set.
    if (input.DrawNumber < 1 || input.DrawNumber > input.Draws.Count()) {
        out.Refusal = DialogMessage{Text(RecuTexts::NoDrawShown), Text(RecuTexts::NoDrawTitle), QString()};
        return out;
    }
    if (input.Grilles.IsEmpty()) {
        out.Refusal = DialogMessage{Text(RecuTexts::NoGrille), Text(AppTexts::MessageTitle), Text(RecuTexts::NoGrilleContent)};
        return out;
    }
    const DrawRecord& row = input.Draws.Row(input.DrawNumber - 1);
    const std::optional<QDate> date = IntToDate(row.Date);
    // When IntToDate cannot read the date, the date text is left empty and the report is still
    // written.
    const QString dateText = date ? date->toString(QString::fromUtf8(RecuTexts::ReportDateFormat)) : QString();
    QString text = ReportGrilles(input.Grilles, input.Money) + ReportJokers(input.Jokers);
    text += ReportTirageGains(input.Draws, input.Grilles, input.Gains, input.DrawNumber, dateText, input.Money).Text;
    // Only a JOKER+ number within 0..DrawRules::JokerMax is split into digits; otherwise a line
    // says it is not available.
    if (row.Joker >= 0 && row.Joker <= DrawRules::JokerMax)
        text += ReportJokerGains(input.Jokers, SplitJokerNumber(row.Joker), input.Money).Text;
    else
        text += Text(RecuTexts::JokerDuJourIndisponible) + kCrlf;
    out.Text = text.toUtf8();
    return out;
}

std::vector<int> BilanRanks(const PayTable& table, int n) {
    std::vector<int> ranks;
    if (n < 1 || n > PayTable::MaxN || table.NbMises() == 0)
        return ranks;
    // Ranks run from n down to 1, then 0 last, each one kept when its first-stake prize is not
    // exactly 0. Unlike BuildRanks there is no truncation here, and m = 0 can appear.
    for (int m = n; m >= 1; --m)
        if (table.Prize(n, m, 0) != 0)
            ranks.push_back(m);
    if (table.Prize(n, 0, 0) != 0)
        ranks.push_back(0);
    return ranks;
}

BilanDraws BilanDraws::Of(const DrawTable& draws, int lower, int upper) {
    BilanDraws out;
    // The bounds are clamped to 1..Count(), so an empty or out-of-range period gives empty lists.
    lower = std::max(lower, 1);
    upper = std::min(upper, draws.Count());
    for (int d = lower; d <= upper; ++d) {
        const int multiplier = draws.Row(d - 1).Multiplicateur;
        out.Masks.push_back(draws.Mask(d - 1));
        out.Multipliers.push_back(multiplier);
        // Distinct keeps each multiplier once, in first-seen order, and DistinctIndex points each
        // draw at it. Multipliers 2, 0, 2, 3 give Distinct {2, 0, 3} and indexes {0, 1, 0, 2}.
        auto it = std::find(out.Distinct.begin(), out.Distinct.end(), multiplier);
        if (it == out.Distinct.end())
            it = out.Distinct.insert(out.Distinct.end(), multiplier);
        out.DistinctIndex.push_back(std::uint8_t(it - out.Distinct.begin()));
    }
    return out;
}

void AccumulateBilan(const DrawTable& draws, const GrilleList& grilles, const PayTable& table, int drawNumber,
                     std::vector<BilanGrille>& counters) {
    const DrawRecord& row = draws.Row(drawNumber - 1);
    for (int i = 0; i < grilles.Count(); ++i) {
        // counters needs one entry per grid, indexed by the matched count. Grids refused by
        // GrilleGain are skipped and counted nowhere.
        const std::optional<GrilleGainResult> gain = GrilleGain(table, grilles[i], DrawNumbers(row), row.Multiplicateur);
        if (!gain)
            continue;
        BilanGrille& c = counters[std::size_t(i)];
        c.Times[std::size_t(gain->Matched)] += 1;
        c.Gain[std::size_t(gain->Matched)] += gain->Gain;
    }
}

void AccumulateBilanFast(const BilanDraws& draws, const GrilleList& grilles, const PayTable& table, int first, int last,
                         std::vector<BilanGrille>& counters) {
    // k is at least 1, so hist is never empty even when there are no draws.
    const std::size_t k = std::max<std::size_t>(draws.Distinct.size(), 1);
    std::vector<std::uint32_t> hist(11 * k);
    const NumberMask* masks = draws.Masks.data();
    const std::uint8_t* index = draws.DistinctIndex.data();
    const std::size_t count = draws.Masks.size();
    for (int i = first; i < last; ++i) {
        const std::optional<PreparedGrille> g = PrepareGrille(table, grilles[i]);
        if (!g)
            continue;
        // The histogram is reused from grid to grid, so it is cleared for each one.
        std::fill(hist.begin(), hist.end(), 0u);
        const NumberMask mask = g->Mask;
        // Each grid gets a histogram over (matched count, distinct multiplier), laid out as m * k
        // + j. The prize and GainFactor are then applied once per non-empty cell instead of once
        // per draw. Example: three draws matching 2 numbers with multiplier index 0 give hist[2 *
        // k] = 3 and add 3 x prize x factor to Gain[2].
        for (std::size_t d = 0; d < count; ++d)
            ++hist[std::size_t(MatchCount(mask, masks[d])) * k + index[d]];
        BilanGrille& c = counters[std::size_t(i)];
        for (std::size_t m = 0; m <= 10; ++m) {
            const double prize = table.Prizes()[std::size_t(g->RowOffset) + m];
            for (std::size_t j = 0; j < draws.Distinct.size(); ++j) {
                const std::uint32_t times = hist[m * k + j];
                if (times == 0)
                    continue;
                c.Times[m] += times;
                c.Gain[m] += double(times) * prize * GainFactor(g->Option, draws.Distinct[j]);
            }
        }
    }
}

DialogMessage BilanQuestion(int nbGrilles) {
    return {Text(RecuTexts::BilanQuestion), Text(RecuTexts::BilanQuestionTitle),
            Text(RecuTexts::BilanQuestionContent).arg(nbGrilles)};
}

BilanJob::BilanJob(BilanInput input)
    : m_input(std::move(input)), m_counters(std::size_t(m_input.Grilles.Count())) {}

bool BilanJob::Step(qint64 pairBudget) {
    // Once Write has filled m_text, further calls do nothing and report completion. Write never
    // leaves it empty, since its text starts with the caption and two CR LF.
    if (!m_text.isEmpty())
        return true;
    const qint64 draws = std::max<qint64>(qint64(m_input.Draws.Masks.size()), 1);
    // The budget counts grid x draw pairs: a budget of 1,000,000 over 2,000 draws processes 500
    // grids in this step. The chunk is at least 1 grid and at most Count() + 1, so every step
    // makes progress.
    const int chunk = int(std::clamp<qint64>(pairBudget / draws, 1, m_input.Grilles.Count() + 1));
    if (Counting()) {
        const int last = std::min(m_next + chunk, m_input.Grilles.Count());
        AccumulateBilanFast(m_input.Draws, m_input.Grilles, m_input.Gains, m_next, last, m_counters);
        m_next = last;
        return false;
    }
    Write();
    return true;
}

QByteArray BilanJob::Run(BilanInput input) {
    BilanJob job(std::move(input));
    // The budget is this large so each step takes as many grids as the clamp allows; the loop ends
    // once Write has run.
    while (!job.Step(std::numeric_limits<qint64>::max() / 2)) {
    }
    return job.Text();
}

void BilanJob::Write() {
    const ReportMoney& money = m_input.Money;
    const bool euro = money.EuroMode();
    const PayTable& table = m_input.Gains;
    // l is the length of the period in draws, Upper - Lower + 1 from the input, and every
    // investment uses it.
    const double l = m_input.Upper - m_input.Lower + 1;
    QString out = m_input.Caption + kCrlf + kCrlf;
    for (double stake : table.StakeTable()) {
        out += QStringLiteral("Pour une mise quotidienne de ") + G(stake);
        if (euro)
            out += (stake == 1 ? QStringLiteral(" Euro : Investissement= ") : QStringLiteral(" Euros: Investissement= ")) +
                   AmountWithFrancs(l * stake, money);
        else
            out += u' ' + money.Devise + QStringLiteral(": Investissement= ") + AmountWithFrancs(l * stake, money);
        out += kCrlf;
    }
    out += kCrlf + kCrlf + QStringLiteral("BILAN DES GAINS (pour toutes les combinaisons et tous les rangs de gain) :") +
           kCrlf + kCrlf;
    double totalInvest = 0;
    double totalGains = 0;
    const QString unit = Unit(money);
    for (int i = 0; i < m_input.Grilles.Count(); ++i) {
        const GrilleRecord& g = m_input.Grilles[i];
        out += GrilleLine(i + 1, g, money);
        const double p = StakePaid(g.StakeCode);
        // Each grid's investment is rounded to 2 decimals before it goes into the total, and the
        // total is rounded again when it is written.
        const double invest = NumberFormat::RoundDecimal(l * p, 2);
        out += QStringLiteral("Pour ") + G(p);
        if (euro)
            out += (g.StakeCode == 1 ? QStringLiteral(" Euro") : QStringLiteral(" Euros")) +
                   QStringLiteral(" sur toute la période; Investissement= ") + AmountWithFrancs(invest, money);
        else
            out += u' ' + money.Devise + QStringLiteral(" sur toute la période; Investissement= ") +
                   AmountWithFrancs(invest, money);
        out += kCrlf + QStringLiteral("Détail des rangs de gain :") + kCrlf;
        totalInvest += invest;
        const BilanGrille& c = m_counters[std::size_t(i)];
        double sum = 0;
        // Only the ranks from BilanRanks are written and summed. A matched count whose first-stake
        // prize is 0 is left out, since Load makes its prize 0 at every stake.
        for (int m : BilanRanks(table, g.Count)) {
            const std::size_t mi = std::size_t(m);
            out += m > 0 ? QStringLiteral("%1 numéros sur %2 ; ").arg(m).arg(g.Count) : QStringLiteral("Pas de numéros ; ");
            out += G(c.Times[mi]) + QStringLiteral(" fois ; gain= ") + Amount2(c.Gain[mi]) + unit + kCrlf;
            sum += c.Gain[mi];
        }
        out += QStringLiteral("Gain total pour tous les rangs = ") + AmountWithFrancs(sum, money) + kCrlf + kCrlf;
        totalGains += sum;
    }
    if (m_input.Grilles.Count() > 1) {
        out += kCrlf + QStringLiteral("Investissement total pour toutes les grilles = ") +
               AmountWithFrancs(NumberFormat::RoundDecimal(totalInvest, 2), money) + kCrlf + kCrlf;
        out += kCrlf + QStringLiteral("Cumul des gains de toutes les grilles = ") + AmountWithFrancs(totalGains, money);
    }
    m_text = out.toUtf8();
}

std::optional<DialogMessage> WriteAndOpenReport(const QString& path, const QByteArray& text, Launcher& launcher) {
    QDir().mkpath(QFileInfo(path).absolutePath());  // a folder still missing is said by the save
    // The save's failure message names the path. On success the document is handed to the
    // launcher, and nullopt means both steps worked.
    const Outcome saved = SaveFileBytes(path, text, Text(RecuTexts::CannotWriteReport).arg(path));
    if (!saved) return DialogMessage{saved.message(), Text(AppTexts::MessageTitle), QString()};
    if (!launcher.OpenDocument(path))
        return DialogMessage{Text(RecuTexts::CannotLaunch), Text(AppTexts::MessageTitle), QString()};
    return std::nullopt;
}
