/*
 * Keeps the ratio form and the table in step: SetRatio stores the form and rewrites each row's %E
 * and %B, and Fill rebuilds the table in the stored form.
 */
#include "gapstudy/GapStudyState.h"

#include "history/HistoryRun.h"
#include "history/HistoryStudy.h"

void ConvertRatio(GapTable& table, RatioMode ratio) {
    table.Ratio = ratio;
    const double n = table.DrawCount();
    for (GapTableRow& row : table.Rows) {
        QString& e = row.Cells[GapColumn::PourcentE];
        QString& b = row.Cells[GapColumn::PourcentB];
        if (ratio == RatioMode::G) {
            // TE 25 over 200 draws gives 12.5 before RatioBarValue.
            e = QString::number(RatioBarValue(row.TE * 100.0 / n));
            // A gap never reached gets 0, so TE is never a divisor.
            b = QString::number(row.TE > 0 ? RatioBarValue(row.TB * 100.0 / row.TE) : 0);
            row.BarE = row.BarB = true;
        } else if (row.BarE) {
            // The text of what the bar shows, hundredths included.
            e = RatioText(e.toInt() * 0.01);
            b = RatioText(b.toInt() * 0.01);
            row.BarE = row.BarB = false;
        }
    }
}

void GapStudyState::SetRatio(RatioMode ratio) {
    m_ratio = ratio;
    ConvertRatio(m_table, ratio);
}

void GapStudyState::Fill(const GapStudyHandOver& handOver, HistoryStudy& study, const DrawTable& draws) {
    m_titre = handOver.Title;
    if (handOver.Note) m_note = *handOver.Note;
    const GapTableSource source{study, study.EtudeTirageInf, study.EtudeTirageSup, study.RelatifEnSuspens != 0};
    m_table = BuildGapTable(handOver.Input, source, draws, m_ratio);
    study.EcartsSpeciaux = m_table.EcartsSpeciaux;
}
