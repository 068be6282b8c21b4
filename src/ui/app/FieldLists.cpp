#include "app/FieldLists.h"

#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/NumberSelectionPanelNames.h"

QStringList DeleteGuardedFieldNames() {
    QStringList guarded = {"EditTirGlob",
                           "EditRang",
                           JokerPanelNames::OtherCountEdit,
                           GrillesPanelNames::GrilleNumberEdit,
                           GrillesPanelNames::RandomGridCountEdit,
                           "EditCL",
                           NumberSelectionPanelNames::RandomAbsoluteCountEdit,
                           NumberSelectionPanelNames::RandomSecondaryCountEdit,
                           BulletinsTabNames::SlipNumberEdit,
                           SystemesTabNames::ShownGridEdit};
    for (int i = 2; i <= 19; ++i) guarded << QStringLiteral("Edit%1").arg(i);
    return guarded;
}
