#include "draws/DrawData.h"

#include "draws/BuiltInDraws.h"
#include "draws/DrawDates.h"

void DrawData::LoadBuiltIn() {
    if (const std::optional<QString> error = LoadBuiltInDraws(DrawTable)) throw DrawDataError(error->toStdString());
    if (DrawTable.Count() == 0) throw DrawDataError("Aucun tirage n'est disponible.");
}

void DrawData::BuildPositionsAndGaps() {
    PositionTable = BuildOutputPositionTable(DrawTable, NbTirages());
    GapMatrix = BuildGapMatrix(DrawTable, 1, NbTirages());
}

void DrawData::SetWholeInterval() {
    TirageInf = 1;
    TirageSup = NbTirages();
}

void DrawData::BuildNumberLists() {
    const int n = NbTirages();
    SortiesBase = BuildOutputLists(DrawTable, n);
    MultiplicateursBase = BuildMultiplierLists(DrawTable, n);
    SortiesIntervalle = BuildIntervalOutputLists(DrawTable, TirageInf, TirageSup);
}

QString DrawData::IntervalCaption() const {
    const auto describe = [this](int draw) {
        const DrawRecord& r = DrawTable.Row(draw - 1);
        const std::optional<QDate> date = IntToDate(r.Date);
        return QStringLiteral("#%1 %2").arg(r.TirageDuJour).arg(date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    };
    if (NbTirages() == 0) return QString();
    return QStringLiteral("Intervalle : %1 tirages  -  du %2 au %3")
        .arg(TirageSup - TirageInf + 1)
        .arg(describe(TirageInf), describe(TirageSup));
}
