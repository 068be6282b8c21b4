#pragma once

// What a history study is given: the item with the figures of its Numéros row, and the state of
// the Numéros tab that says what the output lists mean.
struct HistoryStudyRequest {
    // ComboBoxMulti, by item index.
    enum class Mode { Numeros = 0, Multiplicateurs = 1, Annonces = 2, Affinites = 3, EcartsNums = 4 };

    // The studied item: a number, or a multiplier value (1..5, 10) in mode Multiplicateurs;
    // plus 100 for the start-up example.
    int ItemCode = 0;
    // The figures of its Numéros row: "NbS", "E", "E max" (the gap, then the draw in its
    // parentheses), "S", "S max".
    int NbS = 0;
    int Ecart = 0;
    int EcartMax = 0;
    int EcartMaxTirage = 0;
    int Suite = 0;
    int SuiteMax = 0;

    Mode ComboBoxMulti = Mode::Numeros;
    // The Numéros interval (1-based draws), which becomes the study interval.
    int RxSpinEditStats = 1;
    int RxSpinEditStats2 = 1;
    bool CheckBoxInvNu = false;
    bool CheckBoxInvTu = false;
    bool CheckBoxAnnonciateur = false;
    bool CheckBoxInvAf = false;
    bool CheckBoxBrises = false;
    int RxSpinEditAnnonce = 1;  // the announcing or affine number
    int RxSpinEditEcart = 0;    // the coupled gap of mode Écarts/Nums

    bool IsExample() const { return ItemCode > 100; }
    int Item() const { return IsExample() ? ItemCode - 100 : ItemCode; }
};
