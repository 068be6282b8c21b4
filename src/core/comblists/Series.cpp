#include "comblists/Series.h"

#include "comblists/CombListsTexts.h"

SeriesSwitch SeriesClick(CombLists& lists, CombEngine& engine, bool checked, Intervalle current,
                                 int nbTirages, const std::array<qint16, 70>& selection) {
    SeriesSwitch result;
    if (BusyRefusal(BusyHandler::SeriesClick, engine).Refused) {
        result.Refused = true;
        return result;
    }
    SeriesState& series = lists.Series;
    engine.SetSeries(checked);
    if (checked) {
        series.IntervalleToutes = current;
        series.BornesToutes = engine.Bornes();
        lists.ViderListe();
        // Bounds of another interval count as not computed.
        engine.SetBornes(current == series.IntervalleSeries ? series.BornesSeries
                                                            : BorneCacheState::NoneWith(BornePair{0, 0}));
        series.SelectionHorsSeries = selection;
        result.Selection.fill(0);
        return result;
    }

    series.IntervalleSeries = current;
    series.BornesSeries = engine.Bornes();
    lists.ViderListe();
    if (current.Length() == nbTirages) {
        // The consecutive pairs' bounds never stand for those of all pairs: unless the cache file
        // gives them, the pairs' bounds are those left with all combinations on this interval,
        // or pending.
        BorneCacheState bornes = engine.Bornes();
        if (current == series.IntervalleToutes)
            bornes.Set(2, series.BornesToutes.N(2), series.BornesToutes.Borne(2));
        else
            bornes.Set(2, BorneCacheState::BorneAucunN, BornePair{0, 2});
        engine.SetBornes(bornes);
        const Outcome read = engine.ReloadBorneCacheFile();
        if (!read)
            result.CacheMessage = read.message();
    } else if (current == series.IntervalleToutes) {
        engine.SetBornes(series.BornesToutes);
    } else {
        engine.SetBornes(BorneCacheState::NoneWith(BornePair{0, 2}));
    }
    result.Selection = series.SelectionHorsSeries;
    return result;
}

QString SeriesHint(bool checked) {
    return QString::fromUtf8(checked ? CombListsTexts::SeriesHintChecked : CombListsTexts::SeriesHintUnchecked);
}
