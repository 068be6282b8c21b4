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

