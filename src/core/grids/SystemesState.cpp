/*
 * Fills SystemesState from a catalogue file and its chosen line, and turns typed text into a grid
 * index. ChargerCatalogue must run first, because ChoisirLigne parses Lignes with the CatalogueK
 * it stored.
 */
#include "grids/SystemesState.h"

#include <algorithm>

Outcome SystemesState::ChargerCatalogue(const Folders& folders, int k) {
    OutcomeOf<QStringList> lines = Catalogue::Load(Catalogue::FilePath(folders, k));
    if (!lines) return Outcome::Failure(lines.message());
    CatalogueK = k;
    Lignes = std::move(lines).value();
    LigneCourante = Lignes.isEmpty() ? -1 : 0;
    return Outcome::Ok();
}

Outcome SystemesState::ChoisirLigne(int index) {
    if (index < 0 || index >= Lignes.size()) return Outcome::Ok();
    const OutcomeOf<SystemeParams> params = Catalogue::ParseLine(Lignes[index], CatalogueK);
    // The line becomes current even when parsing fails, and Params then keeps its old fields.
    LigneCourante = index;
    if (!params) return Outcome::Failure(params.message());
    Params = params.value();
    return Outcome::Ok();
}

int GrilleVisualisee(const QString& typed, int g) {
    bool ok = false;
    const qlonglong number = typed.trimmed().toLongLong(&ok);
    if (!ok) return 0;
    // Example: "5" with g 3 gives 4, clamped to 2; text that is no number gives 0.
    return int(std::clamp<qlonglong>(number - 1, 0, std::max(0, g - 1)));
}
