#pragma once

#include <QString>

// The objectNames of the Résultats board's own controls, declared once for the board, the window's
// tables and the tests.
namespace ResultatsTabNames {
inline constexpr char Page[] = "Keno1";
inline constexpr char NumbersPanel[] = "Panel1";
// Number button n (1..70), inside the numbers panel.
inline QString NumberButton(int n) { return QStringLiteral("Button%1").arg(n); }
inline constexpr char Picker[] = "DateTimePicker";
inline constexpr char EditTirGlob[] = "EditTirGlob";
inline constexpr char DrawNumberUpDown[] = "UpDown2";
inline constexpr char DrawOfDayCombo[] = "ComboBox3";
inline constexpr char Communs[] = "CommunsButton";
inline constexpr char LabelTirageNum[] = "LabelTirageNum";
inline constexpr char LabelTirageAn[] = "LabelTirageAn";
inline constexpr char LabelDate[] = "LabelDate";
inline constexpr char NbTirages[] = "RxLabelNbTirages";
// The "JOKER+" title; not "LabelJoker", the count of the JOKER+ entry.
inline constexpr char LabelJoker[] = "LabelJokerTitre";
inline constexpr char JokerEdit[] = "MaskEdit2";
inline constexpr char LabelMulti[] = "LabelMultiplicateur";
inline constexpr char MultiplierList[] = "RxCheckListBox13";
inline constexpr char DrawnPanel[] = "Panel2";
// Box p (1..20) of the draw shown, inside the drawn panel.
inline QString Box(int p) { return QStringLiteral("Label%1").arg(p); }
inline constexpr char Nsel[] = "Nsel";
inline constexpr char Tsel[] = "Tsel";
inline constexpr char Tcom[] = "Tcom";
inline constexpr char LabelMode[] = "RxLabelMode";
inline constexpr char LabelGrillesVides[] = "LabelGrillesVides";
inline constexpr char BlinkTimer[] = "Timer2";
inline constexpr char ReInit[] = "ReInit";
inline constexpr char DeSelect[] = "DeSelect";
inline constexpr char HistoCL[] = "HistoCL";
inline constexpr char GrilleCL[] = "GrilleCL";
inline constexpr char SelCL[] = "SelCL";
inline constexpr char ClGrille[] = "CLGrille";
inline constexpr char ClSel[] = "CLSel";
inline constexpr char AleatoireCL[] = "AleatoireCL";
inline constexpr char EditCL[] = "EditCL";
inline constexpr char UpDownCL[] = "UpDownCL";
inline constexpr char LabelNCL[] = "LabelNCL";
inline constexpr char Disposition[] = "CheckBoxDisposition";
inline constexpr char Exit[] = "Exit";
}  // namespace ResultatsTabNames
