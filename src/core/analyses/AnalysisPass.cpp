/*
 * Computes, in one pass over a row interval, every count the Analyses report shows: how often each
 * number comes out, with its gaps and runs, the parity, decades and final digits, the counts for
 * each output box, and the records of numbers shared by consecutive draws. CommonNumbers is the
 * merge of two ascending draws that the pass runs for each consecutive pair, and the report
 * builder calls it again for its last-ten section. The tables are filled in number order during
 * the pass and sorted by count only at the end, after the gaps and runs still open are folded into
 * their maxima.
 */
#include "analyses/AnalysisPass.h"

#include "draws/DrawTable.h"

// Walks both arrays once, always advancing the side holding the smaller number: 3 7 9 against 2 7
// 9 11 writes 7 9 and returns 2.
int32_t CommonNumbers(const int32_t (&a)[20], const int32_t (&b)[20], CommunsNumeros& out) {
    out.fill(0);
    int32_t count = 0;
    int i = 0;
    int j = 0;
    // A 0 is no number: two cut draws must not share their padding.
    while (i < 20 && j < 20 && a[i] != 0 && b[j] != 0) {
        if (a[i] == b[j]) {
            out[static_cast<size_t>(count++)] = a[i];
            ++i;
            ++j;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++i;
        }
    }
    return count;
}

AnalysisStats RunAnalysisPass(const DrawTable& table, int32_t lowerRow, int32_t upperRow) {
    AnalysisStats s;
    s.LowerRow = lowerRow;
    s.UpperRow = upperRow;
    // Every record is labelled before counting, because the final sorts move whole records and the
    // label is what keeps their identity.
    for (int i = 0; i < kNumeros; ++i) s.Numeros[static_cast<size_t>(i)].Numero = i + 1;
    for (int d = 0; d < 10; ++d) s.Terminaisons[static_cast<size_t>(d)].Chiffre = d;
    for (int d = 0; d < 7; ++d) s.Dizaines[static_cast<size_t>(d)].Dizaine = d;
    for (AnalyseCaseTable& box : s.Cases)
        for (int i = 0; i < kNumeros; ++i) box[static_cast<size_t>(i)].Numero = i + 1;

    auto& an = s.Numeros;  // number order during the pass
    for (int32_t r = lowerRow; r <= upperRow; ++r) {
        const DrawRecord& draw = table.Row(r);
        for (int slot = 0; slot < 20; ++slot) {
            const int32_t n = draw.Numeros[slot];
            // A 0 ends the draw's numbers; the draw is closed all the same, so that no -9 is left
            // behind as a gap.
            if (n <= 0 || n > kNumeros) break;
            const size_t i = static_cast<size_t>(n - 1);
            AnalyseCase& c = s.Cases[static_cast<size_t>(slot)][i];
            ++c.NbFois;
            // Stored counted from 1, so a number drawn in row 0 gets 1.
            c.DernierTirage = r + 1;
            // Parity, decade and final digit from the number itself: 10 is even, lies in decade 0
            // and ends in 0, and 70 lies in decade 6.
            ++(n % 2 == 0 ? s.NbPairs : s.NbImpairs);
            ++s.Dizaines[static_cast<size_t>((n - 1) / 10)].NbFois;
            ++s.Terminaisons[static_cast<size_t>(n % 10)].NbFois;
            AnalyseNumero& a = an[i];
            ++a.NbFois;
            // The gap that ends with this draw is folded into EcartMax before Ecart is marked -9
            // for the rest of the draw.
            if (a.Ecart >= a.EcartMax) a.EcartMax = a.Ecart;
            a.Ecart = -9;
            ++a.Suite;
        }
        // After each draw, a number marked -9 restarts its gap at 0 and keeps its run growing,
        // while every other number's gap grows by 1 and its run is folded into SuiteMax and reset.
        // A number drawn in rows 0 and 1 but not in row 2 ends with Ecart 1, Suite 0 and SuiteMax
        // 2.
        for (AnalyseNumero& a : an) {
            if (a.Ecart == -9) {
                a.Ecart = 0;
            } else {
                ++a.Ecart;
                if (a.Suite > a.SuiteMax) a.SuiteMax = a.Suite;
                a.Suite = 0;
            }
        }
        // A pair needs a following row, so the table is read at r + 1 only while r is before the
        // interval's last row.
        if (r < upperRow) {
            CommonsEvent e;
            e.Row = r;
            e.Count = CommonNumbers(draw.Numeros, table.Row(r + 1).Numeros, e.Communs);
            s.SommeCommuns += e.Count;
            // Ties are records on both sides; a minimum equal to the maximum gives no block.
            if (e.Count >= s.MaxCommuns) {
                s.MaxCommuns = e.Count;
                e.Maximum = true;
                s.Events.push_back(e);
            }
            if (e.Count <= s.MinCommuns) {
                s.MinCommuns = e.Count;
                if (s.MinCommuns != s.MaxCommuns) {
                    e.Maximum = false;
                    s.Events.push_back(e);
                }
            }
        }
    }

    // Gaps and runs still open at the interval's end are folded in after sorting; the sort moves
    // records whole, so this order does not change the values.
    SortByCount(s.Numeros);
    for (AnalyseNumero& a : s.Numeros) {
        if (a.Ecart >= a.EcartMax) a.EcartMax = a.Ecart;
        if (a.Suite >= a.SuiteMax) a.SuiteMax = a.Suite;
    }
    SortByCount(s.Terminaisons);
    SortByCount(s.Dizaines);
    for (AnalyseCaseTable& box : s.Cases) SortByCount(box);
    return s;
}
