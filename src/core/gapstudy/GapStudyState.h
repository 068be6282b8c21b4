#pragma once

#include "gapstudy/GapTable.h"

#include <QString>

class DrawTable;
struct GapStudyHandOver;
struct HistoryStudy;

// The Étude Écarts tab's state, owned by the session: the gap table of the last history study,
// its title and note, and the display choices that outlive a study.
class GapStudyState {
public:
    const GapTable& Table() const { return m_table; }
    // The mean gap of the last study (0 without an output); the Historiques tab shows MeanGap().
    double EtudeEcartMoyen() const { return m_table.EtudeEcartMoyen(); }
    const QString& MeanGap() const { return m_table.MeanGap(); }

    const QString& Title() const { return m_titre; }
    const QString& Note() const { return m_note; }

    // ComboBoxRatioE: "G" from the start.
    RatioMode Ratio() const { return m_ratio; }
    // "S" or "G": every row of the table is written again in that form.
    void SetRatio(RatioMode ratio);

    // CheckBox10 "Relatifs/Absolus", ticked at the start: the relative trio "Ra", "R>", "Rm".
    bool Relatifs = true;

    // FillGapStudyTable: the table of the study that has just ended (its maps are in study), in
    // the current ratio form. The marks go into the study's EcartsSpeciaux as well. A study
    // without an output leaves an empty table and the mean reset.
    void Fill(const GapStudyHandOver& handOver, HistoryStudy& study, const DrawTable& draws);

private:
    GapTable m_table;
    QString m_titre;
    QString m_note;
    RatioMode m_ratio = RatioMode::G;
};

// "%E" and "%B" of every row in the form of ratio: from "G" to "S" the bar value v becomes the
// text of v hundredths; to "G" the values come again from "TE", "TB" and the draws of the study.
void ConvertRatio(GapTable& table, RatioMode ratio);
