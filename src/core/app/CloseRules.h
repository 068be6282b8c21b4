#pragma once

#include <functional>

// What the close request decides, given the board's mode and the answers of the questions.
struct CloseDecision {
    bool CanClose = false;
    bool WriteGrilleBackup = false;  // "Grlbak.grl" before a restart
};

struct CloseInputs {
    bool ModeNormal = true;           // outside grid selection
    bool RedemarrageDemande = false;  // a theme change asked for a restart
    int NbGrillesChoix = 0;
};

// askQuit and askAbandon are called only when their question is due; they return the dialog's
// result (100 lets the program close; 101 and 2 keep it running).
CloseDecision DecideClose(const CloseInputs& in, const std::function<int()>& askQuit,
                          const std::function<int()>& askAbandon);
