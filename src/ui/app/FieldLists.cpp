#include "app/FieldLists.h"

QStringList DeleteGuardedFieldNames() {
    QStringList guarded = {"EditTirGlob", "EditRang", "Edit26", "Edit1", "Edit24", "EditCL", "Edit27", "Edit28",
                           "Edit23", "Edit25"};
    for (int i = 2; i <= 19; ++i) guarded << QStringLiteral("Edit%1").arg(i);
    return guarded;
}
