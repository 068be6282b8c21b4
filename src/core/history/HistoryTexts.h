#pragma once

// Fixed texts of the history study (Historiques tab), UTF-8. Numbers joined to them are written
// in decimal.
namespace HistoryTexts {

// Between two dates of the title before 20030901 (dates are written dd/MM/yyyy).
inline constexpr char RangeSeparator[] = " au ";

// Study title (RxLabel20).
inline constexpr char TitleExample[] = "Exemple sur tout l'intervalle des tirages pour le numéro aléatoire suivant: ";
inline constexpr char TitleFirstOfDay[] = "Le premier tirage du ";
inline constexpr char TitleSingle[] = "Le tirage du ";
inline constexpr char TitleSecondOfDay[] = "Le second tirage du ";
inline constexpr char TitleTwoSameDay[] = "Les 2 tirages du ";
inline constexpr char TitleFromNumbered[] = "Du #";
inline constexpr char TitleFrom[] = "Du ";
inline constexpr char TitleToNumbered[] = " au #";

// Item heading (Label51, RichEdit2).
inline constexpr char HeadingNumber[] = "Numéro:  ";
inline constexpr char HeadingMultiplier[] = "Multiplicateur:  ";
inline constexpr char HeadingInverse[] = "  [Inverse: Non Sorti]";
inline constexpr char HeadingAnnouncedBy[] = "  [Annoncé par le ";
inline constexpr char HeadingAnnouncerOf[] = "  [Annonciateur du ";
inline constexpr char HeadingAffinityInverse[] = "  [Affinité inverse, sorti sans le ";
inline constexpr char HeadingAffinity[] = "  [Affinité avec le ";
inline constexpr char HeadingCoupled[] = "  [couplé avec l'écart ";
inline constexpr char HeadingClose[] = "]";

// Headers of AdvStringGrid3; columns 26 and 27 change with the study.
inline constexpr const char* ColumnHeaders[29] = {
    "N° T", "Date", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13",
    "14",   "15",   "16", "17", "18", "19", "20", "M",  "EctP", "Ecart", "R", "N", "S", "P"};
inline constexpr char HeaderN[] = "N";
inline constexpr char HeaderS[] = "S";
inline constexpr char HeaderE[] = "E";

// Set-up of a study.
inline constexpr char StatusWorking[] = "En traitement...";
inline constexpr char HintCurrentGap[] = "Double-clic = Listing de l'écart actuel";
inline constexpr char HintCurrentRun[] = "Suite actuelle";
inline constexpr char HintMaxRun[] = "Double-clic = Focus sur la dernière suite maximum";
inline constexpr char CaptionCurrentGap[] = "Ecart\nActuel";
inline constexpr char CaptionMaxGap[] = "Ecart\nMax";
inline constexpr char CaptionMeanGap[] = "Ecart\nMoyen";
inline constexpr char CaptionCurrentRun[] = "Suite\nActuelle";
inline constexpr char CaptionMaxRun[] = "Suite\nMax";
inline constexpr char GroupGapZero[] = "Écart 0 :";

// The pending relative gap of the last row.
inline constexpr char Pending[] = "/0";

// Finish: the listing buttons, the "Écarts/Nums" note, the title of the Étude Écarts tab.
inline constexpr char ListingSortis[] = "Sortis (%1)";
inline constexpr char ListingTout[] = "Tout (%1)";
inline constexpr char ListingBrises[] = "Brisés (%1)";
inline constexpr char CoupledRatio[] = "\n(le numéro %1 est sorti %2 fois aprés l'écart %3; soit un ratio de %2/%4 [%5%])";
inline constexpr char CoupledBrokenList[] = "\n(liste des écarts brisés)";
inline constexpr char CoupledNever[] = "\n(le numéro %1 n'est jamais sorti aprés l'écart %2)";
inline constexpr char GapStudyTitle[] = "Étude globale détaillée des sorties (Écart 0); intervalle [%1,%2]";
inline constexpr char GapStudyTitleExample[] =
    "Étude globale détaillée des sorties du Nº aléatoire %1 (Écart 0); intervalle [%2,%3]";

// Hints of the header row, by shown position.
inline constexpr char HintHeaderDraw[] = "Numéro du Tirage";
inline constexpr char HintHeaderDate[] = "Date du Tirage";
inline constexpr char HintHeaderBox[] = "Case N°";
inline constexpr char HintHeaderMultiplier[] = "Multiplicateur";
inline constexpr char HintHeaderGapNow[] = "Écart en cours";
inline constexpr char HintHeaderGapBefore[] = "Écart précédent";
inline constexpr char HintHeaderRelativeBefore[] = "Écart relatif précédent";
inline constexpr char HintHeaderRelativeNow[] = "Écart relatif en cours";
inline constexpr char HintHeaderTotal[] = "Total des numéros sortis";
inline constexpr char HintHeaderItem[] = "Numéro mis en relief";
inline constexpr char HintHeaderCoupled[] = "Écart du numéro";
inline constexpr char HintHeaderRun[] = "Suite en cours";
inline constexpr char HintHeaderSum[] = "Somme des numéros du Tirage";

// Hints of the data rows.
inline constexpr char HintPosition[] = "Pos: %1 [%2%]|Pos: %1 [%2%] ; Double-clic ou Z (clavier)= Zoom dans la base totale";
inline constexpr const char* WeekDays[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
inline constexpr char HintDateLong[] = ", Écart:  actuel= ";
inline constexpr char HintDateNext[] = " , suivant= ";
inline constexpr char HintDatePrevious[] = " , précédent= ";
inline constexpr char HintDateShort[] = ", Écart actuel= ";
inline constexpr char HintBreakRelative[] = "Écart brisé:  préc. B[relatif= ";
inline constexpr char HintBreakAbsolute[] = ", absolu= ";
inline constexpr char HintNone[] = "Ø";
inline constexpr char HintBreakNow[] = ",  actuel= ";
inline constexpr char HintBreakRun[] = "  ;  S relative:  ";
inline constexpr char HintBrokenAt[] = "Brisé à l'écart= ";
inline constexpr char HintNotBrokenCurrent[] = "Non brisé, il s'agit de l'écart actuel= ";
inline constexpr char HintNotBrokenChain[] = "Non brisé, fait partie de la chaîne de l'écart actuel= ";
inline constexpr char HintPreviousBroken[] = "Écart précédent brisé";
inline constexpr char HintPreviousNotBroken[] = "Écart précédent non brisé";
inline constexpr char HintRelativeBroken[] = "Écart relatif brisé";
inline constexpr char HintRelativeNotBroken[] = "Écart relatif non brisé ";
inline constexpr char HintRelativePending[] = "Écart relatif en suspens; %1 si EA%2 non brisé au prochain tirage, sinon 0";
inline constexpr char HintNoNumber[] = "Aucun numéro sorti";
inline constexpr char HintOneNumber[] = "1 numéro sorti sur %1";
inline constexpr char HintNumbers[] = "%1 numéros sortis sur %2";
inline constexpr char HintCouple[] = "Couple Numéro/Écart %1/%2";
inline constexpr char HintNotOut[] = "Non sorti";
inline constexpr char HintExample[] = "Numéro aléatoire, exemple initial";

// Controls of the Historiques tab.
inline constexpr char ButtonTirage[] = "Tirage";
inline constexpr char HintTirage[] =
    "Visualiser le tirage et la sélection dans l'onglet Résultats|Touche * du clavier = Voir le tirage et la sélection dans l'onglet Résultats";
inline constexpr char NotNormalMode[] = "Revenez d'abord au Mode Normal dans l'onglet Résultats...";
inline constexpr char ButtonValider[] = "OK";
inline constexpr char HintValider[] = "Valider le tirage à mettre en relief";
inline constexpr char HintTFocus[] = "Tirage à mettre en relief|Tirage à mettre en relief (Entrée = Valider)";
inline constexpr char LabelTFocus[] = "Tirage :";
inline constexpr char RadioSortis[] = "Sortis";
inline constexpr char RadioTout[] = "Tout";
inline constexpr char RadioBrises[] = "Brisés";
inline constexpr char CheckEP[] = "EP";
inline constexpr char CheckSP[] = "SP";
inline constexpr char CheckRP[] = "RP";
inline constexpr char CheckNS[] = "NS";
inline constexpr char HintEP[] = "Afficher l'écart précédent (EctP) à la place de l'écart";
inline constexpr char HintSP[] = "Marquer les suites relatives parfaites";
inline constexpr char HintRP[] = "Écarts relatifs précédents";
inline constexpr char HintNS[] = "Numéros de la sélection sortis";

}  // namespace HistoryTexts
