#include "history/HistoryRun.h"

#include "draws/DrawData.h"
#include "numbers/NumbersModes.h"

#include <algorithm>

namespace {

bool ItemIsValid(const HistoryStudyRequest& request) {
    const int item = request.Item();
    if (!request.IsExample() && request.ComboBoxMulti == HistoryStudyRequest::Mode::Multiplicateurs)
        return std::find(MultiplierValues.begin(), MultiplierValues.end(), item) != MultiplierValues.end();
    return item >= 1 && item <= DrawRules::NumberCount;
}

NumbersOptions OptionsOf(const HistoryStudyRequest& request) {
    NumbersOptions o;
    o.InverseNumeros = request.CheckBoxInvNu;
    o.InverseMultis = request.CheckBoxInvTu;
    o.InverseAffinites = request.CheckBoxInvAf;
    o.Annonciateur = request.CheckBoxAnnonciateur;
    o.EcartsBrises = request.CheckBoxBrises;
    o.Numero = request.RxSpinEditAnnonce;
    o.Ecart = request.RxSpinEditEcart;
    return o;
}

}  // namespace

std::optional<HistoryStudyView> RunHistoryStudy(HistoryStudy& study, const DrawData& draws,
                                                const HistoryStudyRequest& request) {
    const int count = draws.DrawTable.Count();
    const int inf = request.RxSpinEditStats;
    const int sup = request.RxSpinEditStats2;
    if (inf < 1 || inf > sup || sup > count || !ItemIsValid(request)) return std::nullopt;
    if (request.IsExample()) return FillHistoryStudy(study, draws, draws.SortiesBase, request);
    const auto mode = static_cast<NumbersMode>(static_cast<int>(request.ComboBoxMulti));
    const NumbersModeSet set = ComputeNumbersMode(draws, mode, OptionsOf(request), inf, sup);
    return FillHistoryStudy(study, draws, set.Lists(), request);
}
