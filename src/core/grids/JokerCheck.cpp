/*
 * Checks JOKER+ entries against the draw's seven digits and writes the French JOKER+ section of
 * the gains report. MatchJoker counts the digits won from the first one and from the last one, and
 * lets an entry with the option cross one digit that JokerNeighbours accepts. JokerPrize turns
 * each count into a prize, ReportJokerGains multiplies it by JokerFactor, and it adds every stake
 * and prize to the totals it returns.
 */
#include "grids/JokerCheck.h"

#include "app/NumberFormat.h"
#include "grids/GainTexts.h"

#include <array>
#include <cmath>

namespace {

// Prizes indexed by the number of digits won, 0..7: kExact without the option, kOption when one
// digit was won as a neighbour. JokerPrize(3, false) reads 50, and with a factor of 2 the line
// shows 100.
constexpr std::array<double, 8> kExact = {0, 1, 5, 50, 500, 2500, 25000, 250000};
constexpr std::array<double, 8> kOption = {0, 1, 1.5, 6, 60, 600, 3000, 30000};

QString Grouped(double amount) {
    return NumberFormat::FormatFloatPattern(amount, "#,##");
}

QString Amount2(double amount) {
    return NumberFormat::FormatFloatPattern(amount, "#,##0.00");
}

}  // namespace

bool JokerNeighbours(int e, int d) {
    if (e == 0)
        return d == 1 || d == 9;
    if (e == 9)
        return d == 0 || d == 8;
    return d == e + 1 || d == e - 1;
}

JokerMatch MatchJoker(const JokerEntry& entry, const JokerDigits& draw) {
    const auto& e = entry.Digits;
    const bool option = entry.Code == 3 || entry.Code == 4;
    auto same = [&](int p) { return e[std::size_t(p)] == draw[std::size_t(p)]; };

    int left = 0;
    while (left < 7 && same(left))
        ++left;
    // s is the position crossed as a neighbour from the left, or -1 if none; left then also counts
    // it and the exact digits after it. With the option, entry 1234567 against draw 1244567 gives
    // left 2, then s = 2 at 3/4, then left 7.
    int s = -1;
    if (option && left < 7 && JokerNeighbours(e[std::size_t(left)], draw[std::size_t(left)])) {
        s = left++;
        while (left < 7 && same(left))
            ++left;
    }
    int right = 0;
    while (right < 7 && same(6 - right))
        ++right;
    int u = -1;
    if (option && right < 7 && JokerNeighbours(e[std::size_t(6 - right)], draw[std::size_t(6 - right)])) {
        u = 6 - right++;
        while (right < 7 && same(6 - right))
            ++right;
    }
    // When both sides cross a neighbour, the shorter side falls back to its exact digits before
    // its option digit (s, or 6 - u, which is the right count before crossing). In the example
    // above right also reaches 7 with u = 2, so the tie keeps left 7 with the option and sets
    // right to 4 exact digits.
    if (s >= 0 && u >= 0) {
        // Only one side keeps its option digit; a tie leaves it on the left.
        if (left < right) {
            left = s;
            s = -1;
        } else {
            right = 6 - u;
            u = -1;
        }
    }
    return {{left, s >= 0}, {right, u >= 0}};
}

double JokerPrize(int count, bool option) {
    // Counts outside 0..7 win nothing instead of indexing past the tables.
    if (count < 0 || count > 7)
        return 0;
    return option ? kOption[std::size_t(count)] : kExact[std::size_t(count)];
}

JokerGains ReportJokerGains(std::span<const JokerEntry> jokers, const JokerDigits& draw, const ReportMoney& money) {
    const bool euro = money.EuroMode();
    const QString crlf = QStringLiteral("\r\n");
    const QString currency = euro ? QStringLiteral(" Euros") : u' ' + money.Devise;
    // In euro mode the singular is used only when the grouped amount reads exactly "1"; other
    // currencies close with their own text.
    auto closing = [&](double amount) {
        if (!euro)
            return u' ' + money.Devise + u')';
        return Grouped(amount) == QStringLiteral("1") ? QStringLiteral(" Euro)") : QStringLiteral(" Euros)");
    };
    auto prefix = [](bool option) {
        return option ? QStringLiteral(" GAGNANT AVEC OPTION +OU-1 ! ") : QStringLiteral(" GAGNANT! ");
    };

    JokerGains out;
    out.Text = QStringLiteral("JOKER+ DU JOUR : ");
    for (int d : draw)
        out.Text += QString::number(d) + u' ';
    out.Text += crlf;

    for (std::size_t k = 0; k < jokers.size(); ++k) {
        const JokerEntry& entry = jokers[k];
        out.Mise += JokerStake(entry.Code);
        const JokerMatch match = MatchJoker(entry, draw);
        const int x = JokerFactor(entry.Code);
        const QString head = QStringLiteral("JOKER+ N°") + QString::number(k + 1);
        const double amountL = JokerPrize(match.Left.Count, match.Left.Option) * x;
        const double amountR = JokerPrize(match.Right.Count, match.Right.Option) * x;
        // All seven digits won from the first one: one line only, and the right side is neither
        // reported nor added.
        if (match.Left.Count == 7) {
            out.Text += head + prefix(match.Left.Option) + QStringLiteral("BRAVO! JOKER+!!!! (") + Grouped(amountL) +
                        closing(amountL) + crlf;
            out.Gain += amountL;
            out.Won = true;
            continue;
        }
        auto line = [&](const JokerSide& side, double amount, const char* one, const char* many) {
            const QString what = side.Count == 1 ? QString::fromUtf8(one)
                                                 : QStringLiteral("LES %1 %2").arg(side.Count).arg(QString::fromUtf8(many));
            out.Text += head + prefix(side.Option) + what + QStringLiteral(" (") + Grouped(amount) + closing(amount) + crlf;
            out.Gain += amount;
            out.Won = true;
        };
        if (match.Left.Count >= 1)
            line(match.Left, amountL, "LE PREMIER", "PREMIERS");
        if (match.Right.Count >= 1)
            line(match.Right, amountR, "LE DERNIER", "DERNIERS");
        // Both sides won: each side has its own line and is added separately, and their sum is
        // repeated as a total line for this entry.
        if (match.Left.Count >= 1 && match.Right.Count >= 1)
            out.Text += head + QStringLiteral(" Vous gagnez ") + Grouped(amountL + amountR) + currency +
                        QStringLiteral(" au total pour ce numéro") + crlf;
    }

    if (!out.Won)
        out.Text += (jokers.empty() ? QStringLiteral("Non participant...") : QStringLiteral("Perdu...")) + crlf;
    if (!jokers.empty()) {
        out.Text += QStringLiteral("Gain= ") + Amount2(out.Gain) + currency + QStringLiteral(" , Mise totale= ") +
                    Amount2(out.Mise) + currency + QStringLiteral(" donc ");
        // The sign of the net result picks the word and only its absolute value is written; in
        // euro mode the franc equivalent uses money.Taux.
        const double net = out.Gain - out.Mise;
        out.Text += (net < 0 ? QStringLiteral("Perte= ") : QStringLiteral("Gain= ")) + Amount2(std::abs(net)) + currency;
        if (euro)
            out.Text += QStringLiteral(" (") + Amount2(EuroToFranc(std::abs(net), money.Taux)) + QStringLiteral(" FRF)");
        out.Text += crlf + crlf;
    }
    return out;
}
