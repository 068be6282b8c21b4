#include "app/FieldLists.h"

#include "comblists/CombinaisonsTabNames.h"

QStringList DeleteGuardedFieldNames() {
    QStringList guarded = {"EditTirGlob", CombinaisonsTabNames::RankEdit, "Edit26", "Edit1", "Edit24", "EditCL", "Edit27", "Edit28",
                           "Edit23", "Edit25"};
    for (const char* edit : CombinaisonsTabNames::LowerBoundEdits) guarded << QLatin1String(edit);
    for (const char* edit : CombinaisonsTabNames::UpperBoundEdits) guarded << QLatin1String(edit);
    return guarded;
}
