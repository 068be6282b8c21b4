/*
 * UTF-8 display texts of the gap study tab, grouped by use over several blocks of the same
 * namespace: the column headers and their hints, the words that compose the "Descriptif" cell, the
 * view-button captions and hints, the ratio and relative/absolute selectors, and the save and
 * print messages. GapTable.cpp turns texts into QStrings through QString::fromUtf8, so the
 * accented literals depend on the source being UTF-8; the ones it reads through QLatin1String are
 * plain ASCII. Texts holding %1 or %2 are filled in with QString::arg.
 */
#pragma once

// Fixed texts of the Étude Écarts tab.
namespace GapStudyTexts {

// Dates of the gap table: read back by the date sort and the weekday hints.
inline constexpr char FormatDateAffichage[] = "dd/MM/yyyy";

// One header per column in GapColumn order: index 0 is "Ecarts" and 19 is "Descriptif". Reordering
// this array, or HintsEnTetes, must follow the enum.
inline constexpr const char* EnTetes[20] = {
    "Ecarts", "TE", "%E", "DateE", "Ea", "E>", "Em", "TB", "%B", "DateB",
    "Ra", "R>", "Rm", "Aa", "A>", "Am", "SA", "SR", "SP", "Descriptif"};

// The whole "Descriptif" cell of gap 0 when that gap carries no special mark.
inline constexpr char SortiesItem[] = "Les sorties de l'item étudié";
// Prefix for gap 0 when it has marks; every other marked gap takes Ecart. The words follow with no
// added space, so the trailing space belongs to the text, e.g. "Ecart actuel, maximum".
inline constexpr char SortiesItemEcart[] = "Les sorties de l'item étudié; Ecart ";
inline constexpr char Ecart[] = "Ecart ";
// Goes between two words only, never before the first.
inline constexpr char Separateur[] = ", ";
inline constexpr char Actuel[] = "actuel";
inline constexpr char PlusFavorable[] = "le plus favorable";
inline constexpr char MoinsFavorable[] = "le moins favorable";
inline constexpr char Moyen[] = "moyen";
inline constexpr char Median[] = "médian";
inline constexpr char Maximum[] = "maximum";
// Replaces "maximum" when one gap is both the maximum and the largest broken gap; it is added on
// its own when the largest broken gap lies below the maximum.
inline constexpr char MaximumBrise[] = "maximum brisé";
inline constexpr char MinimumBrise[] = "minimum brisé";

// Written in "DateB" of a gap that never broke; Nb then fills every column from "Ra" to "SP" of
// that row.
inline constexpr char NonBrise[] = "Non brisé";
inline constexpr char Nb[] = "nb";
// Follows the ratio digits in text mode for "%E" and "%B", trailing space included.
inline constexpr char PourCent[] = "% ";

// Hints of the view buttons; %1 is the number of rows the view shows.
inline constexpr char HintTous[] = "Afficher tous les écarts (%1)";                               // BitBtnWithColor33
// Filled with the row count less the length of FiltreSpeciauxBrises; HintBrises and HintSpeciaux
// subtract FiltreBrises and FiltreSpeciaux the same way.
inline constexpr char HintBrisesSpeciaux[] = "Afficher seulement les écarts brisés et spéciaux (%1)";  // 35
inline constexpr char HintBrises[] = "Afficher seulement les écarts brisés (%1)";                 // 31
inline constexpr char HintSpeciaux[] = "Écart actuel, moyen, max, + ou - favorable (%1)";          // 32

inline constexpr char BalloonTitle[] = "ratio précis";

// The choice decides which trio follows "DateB" on screen: "Ra", "R>", "Rm" or "Aa", "A>", "Am".
inline constexpr char RelatifsAbsolus[] = "Relatifs/Absolus";
inline constexpr char HintRelatifsAbsolus[] = "Affichage des écarts brisés relatifs ou absolus";
// Captions of the two RatioMode values: S writes the ratio as text, G as a bar value in hundredths
// of a percent.
inline constexpr char RatioS[] = "S";
inline constexpr char RatioG[] = "G";
inline constexpr char HintRatio[] = "Choix du mode d'affichage du Ratio";

}  // namespace GapStudyTexts

namespace GapStudyTexts {

// Saving and printing.
inline constexpr char BaliseOuvrante[] = "<B>";
inline constexpr char BaliseFermante[] = "</B>";
inline constexpr char SaveTitle[] = "Sauver l'étude des écarts";
// FiltreDialogueEtude, in the order of the formats; ExtensionEtude.
inline constexpr char FiltreDialogueEtude[] =
    "Texte (*.txt)|*.txt|Page HTML (*.htm *.html)|*.htm;*.html|Document texte OpenDocument (*.odt)|*.odt|"
    "Classeur Excel (*.xlsx)|*.xlsx|Valeurs séparées par des virgules (*.csv)|*.csv";
// One extension per format, in the order of the pairs in FiltreDialogueEtude, so the third filter
// (*.odt) goes with index 2. The HTML filter accepts two patterns but maps to "htm" alone.
inline constexpr const char* ExtensionsEtude[5] = {"txt", "htm", "odt", "xlsx", "csv"};
// %1 takes the file name. The next three texts name what failed: the workbook write, the workbook
// library load, or the document composition.
inline constexpr char CannotSave[] = "Impossible d'enregistrer l'étude des écarts dans le fichier « %1 »";
inline constexpr char WorkbookNotWritten[] = "le classeur n'a pas pu être écrit";
inline constexpr char NoWorkbookLibrary[] = "la bibliothèque des classeurs (libxlsxwriter) n'a pas pu être chargée";
inline constexpr char DocumentNotMade[] = "le document n'a pas pu être composé";
inline constexpr char CannotPrint[] = "Impossible d'imprimer l'étude des écarts.";
inline constexpr char PrintJob[] = "Statistiques sur les Numéros";
inline constexpr char SheetName[] = "Ecarts";

}  // namespace GapStudyTexts

namespace GapStudyTexts {

// Hints of the headers, by column ("Descriptif" in the "Descriptif" view).
inline constexpr const char* HintsEnTetes[20] = {
    "Écarts de l'item étudié",
    "Total des écarts",
    "Ratio d'apparition de l'écart sur toute la base",
    "Date de dernière sortie de l'écart",
    "Écart actuel de l'écart",
    "Écart maximum séparant les écarts",
    "Écart moyen séparant les écarts",
    "Total des écarts brisés",
    "Ratio d'apparition de l'écart brisé P/R à l'écart",
    "Date de dernière sortie de l'écart brisé",
    "Écart relatif actuel de l'écart brisé",
    "Écart relatif maximum séparant les écarts brisés",
    "Écart relatif moyen séparant les écarts brisés",
    "Écart absolu actuel de l'écart brisé",
    "Écart absolu maximum séparant les écarts brisés",
    "Écart absolu moyen séparant les écarts brisés",
    "Suite relative actuelle",
    "Suite relative maximum",
    "Suite relative parfaite maximum",
    "Descriptif des écarts spéciaux"};

// Hints of the cells; %1 is the row's gap.
inline constexpr char HintPos[] = "Pos: %1 [%2%]";
// Begins with its own separator, so it reads as a suffix to another hint rather than as a hint of
// its own.
inline constexpr char HintZoom[] = " ; Double-clic= Zoom dans le listing complet";
// This hint and each one down to HintSuiteParfaite take the row's gap once as %1.
inline constexpr char HintHistorique[] = "Double-clic= Historique de l'écart %1";
inline constexpr char HintRecent[] = "Double-clic= Focus sur le plus récent écart %1";
inline constexpr char HintMax[] = "Double-clic= Focus sur le dernier écart max des écarts %1";
inline constexpr char HintHistoriqueBrise[] = "Double-clic= Historique de l'écart %1 lorsque brisé";
inline constexpr char HintRecentBrise[] = "Double-clic= Focus sur le plus récent écart %1 brisé";
inline constexpr char HintRelatifActuel[] = "Double-clic= Focus sur l'écart relatif actuel de l'écart %1 brisé";
inline constexpr char HintRelatifMax[] = "Double-clic= Focus sur le dernier écart relatif max des écarts %1 brisés";
inline constexpr char HintAbsoluMax[] = "Double-clic= Focus sur le dernier écart max des écarts %1 brisés";
inline constexpr char HintSuiteActuelle[] = "Double-clic= Focus sur la suite relative actuelle des écarts %1 brisés";
inline constexpr char HintSuiteMax[] = "Double-clic= Focus sur la dernière SR max des écarts %1 brisés";
inline constexpr char HintSuiteParfaite[] = "Double-clic= Focus sur la dernière SP max des écarts %1 brisés";
// Seven names, Monday first and Sunday last.
inline constexpr const char* Jours[7] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

}  // namespace GapStudyTexts

namespace GapStudyTexts {

// The button bar: captions and hints at design (the view buttons' hints are written with their
// counts by every study).
inline constexpr char Tous[] = "Tous les écarts";
// Each caption names one GapRowView: Tous, SpeciauxBrises, Speciaux and Brises.
inline constexpr char SpeciauxBrises[] = "Spéciaux + Brisés";
inline constexpr char Speciaux[] = "Spéciaux";
inline constexpr char Brises[] = "Brisés";
inline constexpr char DescriptifButton[] = "Descriptif";
// These four match HintTous, HintBrisesSpeciaux, HintSpeciaux and HintBrises, only without the
// count.
inline constexpr char HintTousDesign[] = "Afficher tous les écarts";
inline constexpr char HintSpeciauxBrisesDesign[] = "Afficher seulement les écarts spéciaux et brisés";
inline constexpr char HintSpeciauxDesign[] = "Écart actuel, moyen, max, + ou - favorable";
inline constexpr char HintBrisesDesign[] = "Afficher seulement les écarts brisés";
// The button switches GapShownColumns between the plain columns and the pair "Ecarts" and
// "Descriptif".
inline constexpr char HintDescriptif[] = "Afficher/cacher le descriptif des écarts spéciaux";
inline constexpr char HintSave[] = "Sauver les statistiques sur les écarts";
inline constexpr char HintPrint[] = "Imprimer les statistiques sur les écarts";

}  // namespace GapStudyTexts
