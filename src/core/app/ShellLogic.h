#pragma once

#include <QString>
#include <functional>
#include <vector>

class RandomSource;

// What the close request decides, given the board's mode and the answers of the questions.
struct CloseDecision {
    bool canClose = false;
    bool writeGridBackup = false;  // "Grlbak.grl" before a restart
};

struct CloseInputs {
    bool modeNormal = true;          // outside grid selection
    bool redemarrageDemande = false;  // a theme change asked for a restart
    int nbGrillesChoix = 0;
};

// askQuit and askAbandon are called only when their question is due; they return the dialog's
// result (100 lets the program close; 101 and 2 keep it running).
CloseDecision DecideClose(const CloseInputs& in, const std::function<int()>& askQuit,
                          const std::function<int()>& askAbandon);

// The random selection of the first show: 20 to 50 distinct numbers of 1..70, ascending.
std::vector<int> RandomSelection(RandomSource& random);

// A hint is "short|long": the tooltip shows the short part, the status bar the long one
// (the whole hint when it holds no "|").
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
