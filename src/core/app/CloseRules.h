#pragma once

#include <functional>

// What the close request decides, given the board's mode and the answers of the questions.
struct CloseDecision {
    bool CanClose = false;
    bool WriteGrilleBackup = false;  // "Grlbak.grl" before a restart
    bool SaveGrilles = false;        // the chosen grids are saved first; a failed save keeps the program open
    bool AbandonImpressions = false;  // the prints being handed to a print queue are given up
};

struct CloseInputs {
    bool ModeNormal = true;           // outside grid selection
    bool RedemarrageDemande = false;  // a theme change asked for a restart
    int NbGrillesChoix = 0;
    bool GrillesNonSauvees = false;   // the chosen grids changed since they were last saved or loaded
    bool ImpressionEnCours = false;   // a document is being handed to a print queue
};

// askQuit and askAbandon are called only when their question is due; they return the dialog's
// result (100 lets the program close; 101 and 2 keep it running). Unsaved chosen grids are asked
// about instead of the quit question: askSave answers 100 (save, then close), 101 (close without
// saving), 102 or 2 (keep running). A print being handed over is asked about first (askPrint):
// 100 gives it up and stands for the quit question; 101 and 2 keep running; the question withdrawn
// (DialogResult::Retiree, every print ended meanwhile) leaves the close as it is with none.
CloseDecision DecideClose(const CloseInputs& in, const std::function<int()>& askQuit,
                          const std::function<int()>& askAbandon, const std::function<int()>& askSave = {},
                          const std::function<int()>& askPrint = {});
