/*
 * Decides whether the program may close by asking its questions in a fixed order. A print being
 * handed over is asked about first. Then selection mode asks only about abandoning the selection,
 * a requested restart closes without asking, unsaved chosen grids take the save question, and
 * otherwise the quit question is asked.
 */
#include "app/CloseRules.h"

#include "app/DialogService.h"

CloseDecision DecideClose(const CloseInputs& in, const std::function<int()>& askQuit,
                          const std::function<int()>& askAbandon, const std::function<int()>& askSave,
                          const std::function<int()>& askPrint) {
    CloseDecision d;
    if (in.ImpressionEnCours && askPrint) {
        // Withdrawn: the prints ended meanwhile, and the close goes on as with none.
        const int answer = askPrint();
        if (answer != DialogResult::Retiree) {
            // 101 or 2 keeps the program running; 100 gives the prints up.
            if (answer != DialogResult::Premier) return d;
            d.AbandonImpressions = true;
        }
    }
    if (!in.ModeNormal) {
        d.CanClose = askAbandon() == DialogResult::Premier;
        return d;
    }
    if (in.RedemarrageDemande) {
        d.CanClose = true;
        d.WriteGrilleBackup = in.NbGrillesChoix > 0;
        return d;
    }
    if (in.GrillesNonSauvees && in.NbGrillesChoix > 0 && askSave) {
        const int answer = askSave();
        d.CanClose = answer == DialogResult::Premier || answer == DialogResult::Second;
        d.SaveGrilles = answer == DialogResult::Premier;
        return d;
    }
    // Once the prints are given up, the quit question is skipped by the short-circuit.
    d.CanClose = d.AbandonImpressions || askQuit() == DialogResult::Premier;
    return d;
}
