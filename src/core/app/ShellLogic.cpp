/*
 * Holds the close decision, the random first selection and the hint splitting, each a free
 * function with no shared state.
 */
#include "app/ShellLogic.h"

#include "app/DialogService.h"
#include "app/Services.h"

#include <algorithm>

CloseDecision DecideClose(const CloseInputs& in, const std::function<int()>& askQuit,
                          const std::function<int()>& askAbandon) {
    CloseDecision d;
    // During grid selection only the abandon question is asked; the quit question and the backup
    // are skipped.
    if (!in.modeNormal) {
        d.canClose = askAbandon() == DialogResult::Premier;
        return d;
    }
    // A restart asked by a theme change closes without any question, and backs the grids up only
    // when some are chosen.
    if (in.redemarrageDemande) {
        d.canClose = true;
        d.writeGridBackup = in.nbGrillesChoix > 0;
        return d;
    }
    d.canClose = askQuit() == DialogResult::Premier;
    return d;
}

std::vector<int> RandomSelection(RandomSource& random) {
    const int count = random.Next(31) + 20;
    bool taken[70] = {};
    for (int i = 0; i < count; ++i) {
        // Redraws until an untaken index comes up; the second loop then yields the numbers in
        // ascending order, as index plus one.
        int index = random.Next(70);
        while (taken[index]) index = random.Next(70);
        taken[index] = true;
    }
    std::vector<int> numbers;
    numbers.reserve(count);
    for (int i = 0; i < 70; ++i)
        if (taken[i]) numbers.push_back(i + 1);
    return numbers;
}

QString ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
