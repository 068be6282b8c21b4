#pragma once
// The objectNames of the buffer lists' page, the sub-list tool and the four list menus, declared
// once for the panel, the window's tables and the tests. Buffer b (I, II, III) at b.
namespace BufferListsPanelNames {
inline constexpr char Panel[] = "BufferLists";

inline constexpr const char* Titles[3] = {"RxLabel10", "RxLabel11", "RxLabel12"};
inline constexpr const char* ListBoxes[3] = {"ListBox1", "ListBox2", "ListBox3"};
inline constexpr const char* Counts[3] = {"LabelNbTamp1", "LabelNbTamp2", "LabelNbTamp3"};
inline constexpr const char* Storage[3] = {"LabelMemTamp1", "LabelMemTamp2", "LabelMemTamp3"};
inline constexpr const char* Intervals[3] = {"LabelIntervalleTamp1", "LabelIntervalleTamp2", "LabelIntervalleTamp3"};
inline constexpr const char* Gauges[3] = {"CGauge2", "CGauge3", "CGauge4"};
inline constexpr const char* LoadButtons[3] = {"BitBtnWithColor9", "BitBtnWithColor11", "BitBtnWithColor13"};
inline constexpr const char* CopyButtons[3] = {"Button76", "Button77", "Button78"};
inline constexpr const char* SubListNumbers[3] = {"RxSpinEdit3", "RxSpinEdit4", "RxSpinEdit5"};

// The sub-list tool on the options panel.
inline constexpr char DivideButton[] = "DiviserListeMemoire";
inline constexpr char PartSizeEdit[] = "RxSpinEditDivListMem";

// The main list's menu and its items.
namespace MainMenu {
inline constexpr char Menu[] = "PopupMenu3";
inline constexpr char Head[] = "SelectMenu1";
inline constexpr const char* Separators[3] = {"N4", "N2", "N3"};
inline constexpr char Annuler[] = "Annuler1";
inline constexpr char CopierVersBulletins[] = "CopierversBulletins1";
inline constexpr const char* DeplacerVers[3] = {"DplacerversListeI1", "DplacerversListeII1", "DplacerversListeIII1"};
inline constexpr const char* CopierVers[3] = {"CopierversListeI1", "CopierversListeII1", "CopierversListeIII1"};
inline constexpr char Supprimer[] = "Supprimer1";
inline constexpr char Vider[] = "ViderlaListe1";
inline constexpr char TriCroissant[] = "TriLexicographiquecroissant2";
inline constexpr char TriDecroissant[] = "TriLexicographiquedcroissant2";
inline constexpr char RetirerOccurrences[] = "Retireroccurencesmultiples1";
inline constexpr char SelectionnerTout[] = "Slectionnertout1";
}  // namespace MainMenu

// The buffers' menus and their items; "Autres": the two other buffers, in the menu's order.
namespace BufferMenu {
inline constexpr const char* Menu[3] = {"PopupMenu4", "PopupMenu5", "PopupMenu6"};
inline constexpr const char* Head[3] = {"SelectMenuTamp1", "SelectMenuTamp2", "SelectMenuTamp3"};
inline constexpr const char* Separators[3][3] = {
    {"N5", "N6", "N7"}, {"MenuItem2", "MenuItem4", "MenuItem12"}, {"MenuItem15", "MenuItem17", "MenuItem25"}};
inline constexpr const char* Annuler[3] = {"Annuler2", "MenuItem3", "MenuItem16"};
inline constexpr const char* DeplacerPrincipale[3] = {"Dplacerverslisteprincipale1", "MenuItem5", "MenuItem18"};
inline constexpr const char* DeplacerVersAutres[3][2] = {
    {"Dplacervers1", "DplacerversListeIII2"}, {"MenuItem6", "MenuItem7"}, {"MenuItem19", "MenuItem20"}};
inline constexpr const char* CopierPrincipale[3] = {"CopierversListePrincipale1", "MenuItem8", "MenuItem21"};
inline constexpr const char* CopierVersAutres[3][2] = {
    {"CopierversListeII2", "CopierversListeIII2"}, {"MenuItem9", "MenuItem10"}, {"MenuItem22", "MenuItem23"}};
inline constexpr const char* Supprimer[3] = {"Supprimer2", "MenuItem11", "MenuItem24"};
inline constexpr const char* Vider[3] = {"Viderlaliste2", "MenuItem13", "MenuItem26"};
inline constexpr const char* TriCroissant[3] = {"TriLexicographiquecroissant1", "TriLexicographiquecroissant3",
                                                "TriLexicographiquecroissant4"};
inline constexpr const char* TriDecroissant[3] = {"TriLexicographiquedcroissant1", "TriLexicographiquedcroissant3",
                                                  "TriLexicographiquedcroissant4"};
inline constexpr const char* RetirerOccurrences[3] = {"Retirerdoublons1", "Retireroccurencesmultiples2",
                                                      "Retireroccurencesmultiples3"};
// The parity filters, in the order of ParityFilter.
inline constexpr const char* Parite[3][6] = {
    {"Retirerlescombinaisonspaires1", "Retireslescombinaisonsimpaires1", "Retirerlescombinaisonspaireetimpaires1",
     "Negarderquelescombinaisonspaires1", "Negarderquelescombinaisonsimpaires1",
     "Negarderquelescombinaisonspairesetimpaires1"},
    {"Retirerlescombinaisonspaires2", "Retirerlescombinaisonsimpaires1", "Retirerlescombinaisonspairesetimpaires1",
     "Negarderquelescombinaisonspaires2", "Negarderquelescombinaisonsimpaires2",
     "Negarderquelescombinaisonspairesetimpaires2"},
    {"Retirerlescombinaisonspaire1", "Retirerlescombinaisonsimpaires2", "Retirerlescombinaisonspairesetimpaires2",
     "Negarderquelescombinaisonspaires3", "Negarderquelescombinaisonsimpaires3",
     "Negarderquelescombinaisonspairesetimpaires3"},
};
inline constexpr const char* SelectionnerTout[3] = {"Slectionnertout2", "MenuItem14", "MenuItem27"};
}  // namespace BufferMenu
}  // namespace BufferListsPanelNames
