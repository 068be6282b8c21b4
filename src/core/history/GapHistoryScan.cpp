#include "history/GapHistoryScan.h"

namespace {

// The scan's own state; only the maps of GapHistoryScan outlive it.
class Scanner {
public:
    Scanner(std::span<const int16_t> outputs, int inf, int sup) : m_outputs(outputs), m_inf(inf), m_sup(sup) {}

    GapHistoryScan Run() {
        if (m_sup < m_inf) return std::move(s);
        s.Draws.reserve(static_cast<size_t>(m_sup - m_inf + 1));
        const int n = static_cast<int>(m_outputs.size());
        // The draw before the interval counts as an output.
        while (m_pos < n && m_outputs[static_cast<size_t>(m_pos)] < m_inf - 1) ++m_pos;
        m_previous = m_inf - 1;
        m_leading = m_inf - 1;
        for (int d = m_inf - 1; d <= m_sup - 1; ++d) {
            if (m_pos < n && m_outputs[static_cast<size_t>(m_pos)] == d) {
                Output(d);
                ++m_pos;
                m_gap = 0;
            } else {
                Absent(d);
            }
        }
        return std::move(s);
    }

private:
    int GridRow(int d) const { return d - m_inf + 2; }

    void Output(int d) {
        const int gB = d - m_previous;
        s.BrisesParEcart[gB] += 1;
        if (gB == 0) {
            ++m_run;
        } else {
            m_run = 1;
            ReachZero(d, s.EcartRelatifCourant[0] + 1);
        }
        m_previous = d + 1;
        const bool leading = gB == 0 && d == m_leading;
        if (leading) LeadingRun(d);
        else Break(d, gB);
        s.HistoEcart[d] = 0;
        s.Draws.push_back(ScanDraw{true, static_cast<int16_t>(gB), 0, static_cast<int16_t>(m_run), leading});
    }

    // An output outside the leading run reaches gap 0.
    void ReachZero(int d, int reaches) {
        s.EcartRelatifCourant[0] = static_cast<int16_t>(reaches);
        m_reaches[0][reaches] = static_cast<int16_t>(d);
        s.HistoRelatif[d] = static_cast<int16_t>(s.EcartDernierBris.Contains(0) ? reaches : -reaches);
    }

    void LeadingRun(int d) {
        s.EcartsAbsolusBris[0][0] += 1;
        s.EcartsAbsolusBrisTirage[0][0] = static_cast<int16_t>(d);
        s.EcartsRelatifsBris[0][0] += 1;
        s.EcartsRelatifsBrisTirage[0][0] = static_cast<int16_t>(d);
        s.HistoRelatif[d] = 0;
        s.HistoRelatifBris[d] = 0;
        m_relativeRun[0] += 1;
        m_perfectRun[0] += 1;
        UpdateMaxima(0, d + 1);
        m_leading = d + 1;
        // One more than a break outside the run, so that the value - 2 is the run's own row.
        s.EcartDernierBris[0] = static_cast<int16_t>(d + 2);
        s.HistoSuiteRelative[d] = static_cast<int16_t>(-m_relativeRun[0]);
        s.HistoSuiteParfaite[d] = m_perfectRun[0];
        s.HistoMap4[d] = 1;
    }

    // gB broke on draw d; row d - 1 is the row on which it stood.
    void Break(int d, int gB) {
        const bool first = !s.EcartDernierBris.Contains(gB);
        // A first break counts from the first draw of the interval, not from the draw before it.
        const int a = first ? d - m_inf : d - s.EcartDernierBris[gB];
        s.EcartsAbsolusBris[gB][a] += 1;
        s.EcartsAbsolusBrisTirage[gB][a] = static_cast<int16_t>(d - 1);
        s.HistoRelatif[d - 1] = static_cast<int16_t>(a);

        const int reaches = s.EcartRelatifCourant[gB];  // at least 1: row d - 1 reached gB
        const int r = reaches - 1;
        s.EcartsRelatifsBris[gB][r] += 1;
        if (r >= 1) {
            m_relativeRun[gB] = 1;
            m_perfectRun[gB] = 1;
            UpdateMaxima(gB, d);
            s.HistoSuiteRelative[d - 1] = static_cast<int16_t>(reaches);
            const int k = m_reaches[gB][r];
            s.HistoRelatifBris[k] = static_cast<int16_t>(r);
            s.EcartsRelatifsBrisTirage[gB][r] = static_cast<int16_t>(k);
        } else if (r == 0) {
            m_relativeRun[gB] += 1;
            m_perfectRun[gB] = static_cast<int16_t>(gB == a ? m_perfectRun[gB] + 1 : 1);
            UpdateMaxima(gB, d);
            s.HistoSuiteRelative[d - 1] = static_cast<int16_t>(-m_relativeRun[gB]);
            const int perfect = m_perfectRun[gB];
            if (perfect >= 2) {
                if (perfect == 2) s.HistoSuiteParfaite[s.EcartDernierBris[gB] - 2] = 1;
                s.HistoSuiteParfaite[d - 1] = static_cast<int16_t>(perfect);
            }
            int q = d - 1;
            if (!first) {
                const int previousRow = s.EcartDernierBris[gB] - 2;
                if (!s.HistoRelatifBris.Contains(previousRow)) q = previousRow;
            }
            s.HistoRelatifBris[q] = 0;
            s.EcartsRelatifsBrisTirage[gB][0] = static_cast<int16_t>(q);
        }

        if (gB > 0) {
            s.EcartRelatifCourant[gB] = 0;
        } else {
            // The output reaches gap 0 anew.
            s.EcartRelatifCourant[0] = 1;
            m_reaches[0][1] = static_cast<int16_t>(d);
            s.HistoRelatif[d] = 1;
        }
        s.EcartDernierBris[gB] = static_cast<int16_t>(d + 1);

        const int next = m_pos + 1;
        const bool nextIsOutput = d + 1 < m_sup && next < static_cast<int>(m_outputs.size()) &&
                                  m_outputs[static_cast<size_t>(next)] == d + 1;
        if (nextIsOutput) s.HistoMap4[d] = 1;
        else s.HistoLignesBrises.push_back(GridRow(d));
    }

    void Absent(int d) {
        const int m = m_gap + 1;
        if (!s.EcartRelatifCourant.Contains(m)) s.EcartDernierAtteint[m] = static_cast<int16_t>(m_inf - 1);
        const int t = d - s.EcartDernierAtteint[m];
        s.DistancesEcart[m][t] += 1;
        s.DistancesEcartTirage[m][t] = static_cast<int16_t>(d);
        s.EcartDernierAtteint[m] = static_cast<int16_t>(d + 1);
        const int reaches = ++s.EcartRelatifCourant[m];
        m_reaches[m][reaches] = static_cast<int16_t>(d);
        s.HistoEcart[d] = static_cast<int16_t>(m);
        s.HistoRelatif[d] = static_cast<int16_t>(s.EcartDernierBris.Contains(m) ? reaches : -reaches);
        s.HistoLignesAbsents.push_back(GridRow(d));
        s.HistoLignesBrises.push_back(GridRow(d));
        m_gap = m;
        s.Draws.push_back(ScanDraw{false, static_cast<int16_t>(m - 1), static_cast<int16_t>(m), 0, false});
    }

    // An equal run moves the draw to the later break.
    void UpdateMaxima(int g, int draw) {
        if (!s.SuiteRelativeMax.Contains(g) || m_relativeRun[g] >= s.SuiteRelativeMax[g]) {
            s.SuiteRelativeMax[g] = m_relativeRun[g];
            s.SuiteRelativeMaxTirage[g] = static_cast<int16_t>(draw);
        }
        if (!s.SuiteParfaiteMax.Contains(g) || m_perfectRun[g] >= s.SuiteParfaiteMax[g]) {
            s.SuiteParfaiteMax[g] = m_perfectRun[g];
            s.SuiteParfaiteMaxTirage[g] = static_cast<int16_t>(draw);
        }
    }

    std::span<const int16_t> m_outputs;
    const int m_inf;
    const int m_sup;
    GapHistoryScan s;
    int m_pos = 0;
    int m_gap = 0;       // current gap
    int m_previous = 0;  // row of the latest output + 1
    int m_run = 0;       // consecutive outputs
    int m_leading = 0;   // the row on which the leading run would go on
    GapMap m_relativeRun;   // SuiteRelativeCourante
    GapMap m_perfectRun;    // SuiteParfaiteCourante
    GapMapMap m_reaches;    // AtteintesParEcart: g -> {k -> row of the k-th reach since g last broke}
};

}  // namespace

GapHistoryScan ScanGapHistory(std::span<const int16_t> outputs, int inf, int sup) {
    return Scanner(outputs, inf, sup).Run();
}
