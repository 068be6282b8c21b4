/*
 * Returns fresh lists of main-window field object names: the fields sharing the copy and paste
 * menu, the masked fields, and the fields whose text Delete leaves alone. Nothing is cached; each
 * call builds its list anew.
 */
#include "app/FieldLists.h"

QStringList EditMenuFieldNames() {
    QStringList fields = {
        "Edit26", "Edit1", "EditTirGlob", "Edit24", "MaskEdit2Saisie", "EditHisto", "EditCL", "RxSpinEditStats",
        "RxSpinEditStats2", "EditRang", "Edit27", "Edit28", "RxSpinEdit3", "RxSpinEdit4", "RxSpinEdit5",
        "RxSpinEditDivListMem", "RxSpinEdit6", "RxSpinEditStats3", "RxSpinEditStats32", "RxSpinEditGraphe",
        "RxSpinEditGraphe0", "RxNP", "RxNT", "RxSpinEdit7", "RxPL", "AdvStringGrid3", "RxSpinEditEcartHisto",
        "RxSpinEditTFocus", "Edit23", "RxSpinEditDecalageHaut", "RxSpinEditDecalageGauche", "Edit25"};
    // Adds the numbered fields Edit2 through Edit19, both bounds included (18 names); the Delete
    // list appends the same range.
    for (int i = 2; i <= 19; ++i) fields << QStringLiteral("Edit%1").arg(i);
    return fields;
}

QStringList MaskedFieldNames() { return {QStringLiteral("MaskEdit2")}; }

QStringList DeleteGuardedFieldNames() {
    QStringList guarded = {"EditTirGlob", "EditRang", "Edit26", "Edit1", "Edit24", "EditCL", "Edit27", "Edit28",
                           "Edit23", "Edit25"};
    for (int i = 2; i <= 19; ++i) guarded << QStringLiteral("Edit%1").arg(i);
    return guarded;
}
