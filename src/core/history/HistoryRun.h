#pragma once

#include "history/HistoryStudy.h"

#include <QString>
#include <optional>

struct DrawData;

// What the Étude Écarts tab is handed at the end of a study: its title, its note (none for the
// start-up example: the note stays) and the counts of the gap study.
struct GapStudyHandOver {
    QString Title;
    std::optional<QString> Note;
    GapStudyInput Input;
};

// The history study a request asks for, over the output lists that its Numéros mode and options
// mean (the whole-base lists for the start-up example). A request whose interval or item the
// draws do not hold changes nothing and gives no view.
std::optional<HistoryStudyView> RunHistoryStudy(HistoryStudy& study, const DrawData& draws,
                                                const HistoryStudyRequest& request);
