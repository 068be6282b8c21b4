/*
 * Registers the draw work of five start-up phases on the sequence. Each lambda holds draws, and
 * clock where used, by reference, so both must outlive every run of the sequence.
 */
#include "draws/DrawStartup.h"

#include "app/Services.h"
#include "app/StartupSequence.h"
#include "draws/DrawData.h"

void BindDrawStartup(StartupSequence& seq, DrawData& draws, const Clock& clock) {
    seq.Bind(Phase::TableDesTirages, [&draws] { draws.LoadBuiltIn(); });
    seq.Bind(Phase::HeureDeLaLoterie, [&draws, &clock] { draws.HeureLoterie = LotteryLocalTime(clock.NowUtc(), 1); });
    seq.Bind(Phase::PositionsEtEcarts, [&draws] { draws.BuildPositionsAndGaps(); });
    seq.Bind(Phase::Intervalle, [&draws] { draws.SetWholeInterval(); });
    seq.Bind(Phase::StatistiquesParNumero, [&draws] { draws.BuildNumberLists(); });
}
