/*
 * Holds the fixed French strings of the Pointage chart as UTF-8 char arrays, grouped by use. The
 * groups are read-out fragments concatenated with numbers, date phrases for row labels, balloon
 * cell labels, count-frame headings, and captions and hints of the controls. A text containing "|"
 * holds a short form before it and a longer form after it, the same layout ReadoutHintText builds.
 */
#pragma once

// The fixed French texts of the Pointage chart.
namespace PointageTexts {

// Status texts and hints of the read-outs.
inline constexpr char Numero[] = "Numéro: ";
// The read-out pieces are joined directly to numbers, so each later piece starts with ", " and
// ends with ": "; Sorties, 8, Ecart, 3 read "Sorties: 8, Ecart: 3".
inline constexpr char Sorties[] = "Sorties: ";
inline constexpr char Ecart[] = ", Ecart: ";
// Suiteprec and Ecartprec follow the current value in the read-out tail, picked by the length of
// the current run.
inline constexpr char Suiteprec[] = ", Suiteprec: ";
inline constexpr char Ecartprec[] = ", Ecartprec: ";
inline constexpr char Suite[] = ", Suite: ";
// Status text for the gaps between number labels, where the mouse names no number.
inline constexpr char BetweenNumberLabels[] = "Clic gauche Numéro axe: Bulle d'infos; Droit: Plage; Molette: Points par page";
// A prefix ending in a space, so a number can follow it.
inline constexpr char FormeDuNumero[] = "Forme du numéro ";
inline constexpr char RowCountStatus[] = "Numéros sortis ([Historique ou Choix Libre] et/ou Grille de Sélection)";
// The short part before "|" is the row's own wording; the long part repeats RowCountStatus word
// for word, as TotalHint does with TotalStatus.
inline constexpr char RowCountHint[] = "Numéros sortis au tirage|Numéros sortis ([Historique ou Choix Libre] et/ou Grille de Sélection)";
inline constexpr char TotalStatus[] = "Numéros sélectionnés ([Historique ou Choix Libre] et/ou Grille de Sélection)";
inline constexpr char TotalHint[] = "Tous les numéros sélectionnés|Numéros sélectionnés ([Historique ou Choix Libre] et/ou Grille de Sélection)";
inline constexpr char NoHeading[] = "Numéros du Keno";
// Rouge and Bleu marine name the fills ComputeCountFrame gives the Plus and Moins count boxes,
// Saumon and Marine.
inline constexpr char FoStatus[] = "Formes (sorties): Rouge/Bleu marine = Numéros le +/le - en forme";
inline constexpr char FoHint[] = "Formes des numéros sur l'intervalle actuel|Formes (sorties): Rouge/Bleu marine = Numéros le +/le - en forme";
// Status text for the plot area away from every label, box and point.
inline constexpr char Elsewhere[] = "Clic gauche Numéro: Bulle d'infos; Droit: tir sup plage; Molette: tir inf plage";

// Date texts of a row label.
inline constexpr char Tirage[] = "Tirage #";
// Each phrase follows "Tirage #" and the draw number and comes before the date, as DrawDateText
// assembles them.
inline constexpr char LeSecondDu[] = ", le second du ";
inline constexpr char CeluiDu[] = ", celui du ";
inline constexpr char LePremierDu[] = ", le premier du ";

// Balloon tables.
inline constexpr char BalloonTitle[] = "Numéro %1 !";
// Cell labels of the balloons; BalloonTitle's %1 receives the number through QString::arg.
inline constexpr char CellSorties[] = "Sorties";
inline constexpr char CellSuite[] = "Suite";
inline constexpr char CellEcart[] = "Ecart";
inline constexpr char CellSuiteMax[] = "SuiteMax";
inline constexpr char CellEcartMax[] = "EcartMax";
inline constexpr char CellSuitePrec[] = "Suite précédente";
inline constexpr char CellEcartPrec[] = "Ecart précédent";

// Headings of the count frame.
inline constexpr char No[] = "No.";
// No. and Fo. are the texts of the bottom-left and top-left corner boxes, beside the number labels
// and the counts above the plot.
inline constexpr char Fo[] = "Fo.";

// Controls.
inline constexpr char CaptionLastDraw[] = "Tir Der";
inline constexpr char CaptionUpperDraw[] = "Ts:";
inline constexpr char CaptionRange[] = "Plage:";
inline constexpr char CaptionEtiquettes[] = "Etiquettes";
// One-letter captions of the history, board and selection-colour checkboxes.
inline constexpr char CaptionHistorySync[] = "H";
inline constexpr char CaptionBoardSync[] = "R";
inline constexpr char CaptionSelectionColour[] = "G";
inline constexpr char CaptionCross[] = "+";
// %1 marks where the count of points a page goes.
inline constexpr char PointsPerPageFormat[] = "PPP: %1";
inline constexpr char HintHistorySync[] = "Synchronisation avec l'historique en cours";
inline constexpr char HintBoardSync[] = "Synchronisation avec l'onglet Résultats|Synchronisation avec l'onglet Résultats (Choix Libre ou Sélections)";
inline constexpr char HintSelectionColour[] = "Colorier les numéros de votre sélection personnelle|Colorier les numéros de votre sélection personnelle (grille de sélection)";
inline constexpr char HintMarks[] = "Etiquettes: Affichage d'une légende pour chaque point";
inline constexpr char HintCross[] = "Affichage d'une croix de repérage pour chaque point";
inline constexpr char HintPointsPerPage[] = "Nombre de points par page";
// Ends in a space so a total can be appended; HintRange does the same.
inline constexpr char HintNumberPage[] = "Choisir le segment de numéros à visualiser sur un total de ";
inline constexpr char HintPrevious[] = "Page précédente";
inline constexpr char HintNext[] = "Page suivante";
inline constexpr char HintFirstPage[] = "Première page";
inline constexpr char HintLastPage[] = "Dernière page";
inline constexpr char HintPageOk[] = "Valider la plage de numéros à visualiser (aussi touche ENTRÉE du clavier)";
// 70 numbers a page is the largest page size PageCount accepts, one page for all numbers.
inline constexpr char HintAllNumbers[] = "Revenir aux 70 numéros du Keno par page";
inline constexpr char HintDrawCount[] = "Nombre de tirages à afficher (Double-clic= retour à 30 tirages)";
inline constexpr char HintUpperDraw[] = "Choisissez le tirage supérieur pour la plage du pointage|Tirage supérieur de la plage (Double-clic= retour au dernier tirage)";
inline constexpr char HintLastDraw[] = "Revenir au dernier tirage|Revenir au dernier tirage de la base ou l'historique";
inline constexpr char HintUpperDrawLabel[] = "Tirage supérieur|Clic gauche: Plage inférieure; Droit: Plage supérieure";
inline constexpr char HintRange[] = "Choisir la plage de numéros à visualiser sur un total de ";
inline constexpr char HintPreviousRange[] = "Plage précédente";
inline constexpr char HintNextRange[] = "Plage suivante";
inline constexpr char HintFirstRange[] = "Première plage";
inline constexpr char HintLastRange[] = "Dernière plage";
inline constexpr char ChartTitle[] = "Tirages";
inline constexpr char HintCouleurAbsolue[] = "Sélection : Priorité absolue|Couleur pour votre sélection personnelle (Priorité absolue)";
inline constexpr char HintCouleurNeutre[] = "Numéros neutres (Tirage)|Couleur des numéros du Tirage (pas dans votre sélection)";
inline constexpr char HintCouleurSecondaire[] = "Sélection : Priorité secondaire|Couleur pour votre sélection personnelle (Priorité secondaire)";
inline constexpr char CaptionTversG[] = "&Graphe";
inline constexpr char HintTversG[] = "Visualiser le tirage en cours dans le Graphe de Pointage";
inline constexpr char CaptionHversG[] = "Graphe";
inline constexpr char HintHversG[] = "Visualiser le tirage et la sélection dans le Graphe de Pointage|Touche / du clavier = Voir le tirage et la sélection dans le Graphe de Pointage";

}  // namespace PointageTexts
