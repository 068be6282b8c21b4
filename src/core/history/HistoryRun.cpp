#include "history/HistoryRun.h"

#include "draws/DrawData.h"
#include "numbers/NumbersModes.h"

#include <algorithm>

namespace {

bool ItemIsValid(const HistoryStudyRequest& request) {
    const int item = request.Item();
    if (!request.IsExample() && request.Mode == NumbersMode::Multiplicateurs)
        return std::find(MultiplierValues.begin(), MultiplierValues.end(), item) != MultiplierValues.end();
    return item >= 1 && item <= DrawRules::NumberCount;
}

}  // namespace

std::optional<HistoryStudyView> RunHistoryStudy(HistoryStudy& study, const DrawData& draws,
                                                const HistoryStudyRequest& request) {
    const int count = draws.DrawTable.Count();
    const int inf = request.IntervalFirst;
    const int sup = request.IntervalLast;
    if (inf < 1 || inf > sup || sup > count || !ItemIsValid(request)) return std::nullopt;
    if (request.IsExample()) return FillHistoryStudy(study, draws, draws.SortiesBase, request);
    const NumbersModeSet set = ComputeNumbersMode(draws, request.Mode, request.Options, inf, sup);
    return FillHistoryStudy(study, draws, set.Lists(), request);
}
