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
inline constexpr char EnTraitement[] = "En traitement...";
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
inline constexpr char HintEP[] = "Affichage de l'écart précédent ou l'écart courant";
inline constexpr char HintSP[] = "Mise en relief et inclusion des suites relatives parfaites";
inline constexpr char HintRP[] = "Listing des brisés seulement: Écart relatif précédent ou courant";
inline constexpr char HintNS[] = "Surligner les numéros appartenant à votre sélection";
inline constexpr char HeaderRP[] = "RP";
inline constexpr char HeaderR[] = "R";
inline constexpr char HintEcartHisto[] =
    "Choisissez l'écart à lister|Lister cet écart = Bouton adjacent ou touche ENTRÉE (clavier)";
inline constexpr char ButtonListerEcart[] = "Lister";
inline constexpr char HintListerEcart[] = "Valider l'écart à lister (touche L clavier)";
inline constexpr char HintMaxGap[] = "Double-clic = Focus sur le dernier écart maximum";

// The views: the group of the listing buttons and the header figures. Captions hold one bare
// line feed.
inline constexpr char GroupGap[] = "Écart %1 :";
inline constexpr char GroupHintGapZero[] =
    "Listing actuel de l'écart 0|Listing actuel de l'écart 0 (représentant les sorties du numéro/rang étudié)";
inline constexpr char GroupHintGap[] = "Listing actuel de l'écart %1";
inline constexpr char GroupHintGapZeroBroken[] =
    "Listing actuel de l'écart 0 brisé|Listing actuel de l'écart 0 brisé (soit les suites du numéro/rang étudié)";
inline constexpr char GroupHintGapBroken[] = "Listing actuel de l'écart %1 brisé";
inline constexpr char CaptionBrokenCurrent[] = "Brisé\nActuel";
inline constexpr char CaptionBrokenMax[] = "Brisé\nMax";
inline constexpr char CaptionBrokenMean[] = "Brisé\nMoyen";
inline constexpr char CaptionRelativeCurrentRun[] = "Suite R\nActuelle";
inline constexpr char CaptionRelativeMaxRun[] = "Suite R\nMax";
inline constexpr char ViewHintCurrentGap[] = "Double-clic= Listing de l'écart actuel";
inline constexpr char ViewHintRelativeRun[] = "Suite relative actuelle";
inline constexpr char ViewHintMaxRun[] = "Double-clic= Focus sur la dernière suite maximum";
inline constexpr char ViewHintRelativeMaxRun[] = "Double-clic= Focus sur la dernière suite relative maximum";
inline constexpr char NeverBroken[] = "Cet écart n'a jamais été brisé...";

// The history area of the Résultats board.
inline constexpr char LabelHisto[] = "Histo";
inline constexpr char HintEditHisto[] = "Position du tirage affiché dans le listing de l'historique";
inline constexpr char CheckInfosH[] = "Infos His&to";
inline constexpr char HintInfosH[] =
    "Informations de l'historique en cours|Affichage des informations de l'historique dans les marges de la grille";
inline constexpr char ButtonTversH[] = "&Histo";
inline constexpr char HintTversH[] = "Visualiser le tirage en cours dans l'onglet Historiques";
inline constexpr char HintRxEHisto[] = "Écart listé dans l'historique";
inline constexpr char HintRxBESRHisto[] = "Brisé à l'écart ou Suite Relative";
inline constexpr char HintRxBRHisto[] = "Écart relatif avec précédent écart brisé";
inline constexpr char HintRxBAPAHisto[] = "Écart absolu avec précédent écart identique";
inline constexpr char HintRxSPHisto[] =
    "Suite relative parfaite|Clic gauche/droit pour passer au précédent/suivant écart identique brisé";
// Their captions.
inline constexpr char CapE[] = "E ";
inline constexpr char CapEA[] = "EA ";
inline constexpr char CapBE[] = "BE ";
inline constexpr char CapBP[] = "BP ";
inline constexpr char CapBNone[] = "BØ ";
inline constexpr char CapSR[] = "SR ";
inline constexpr char CapBPNone[] = "BP Ø";
inline constexpr char CapR[] = "R ";
inline constexpr char CapRNone[] = "RØ ";
inline constexpr char CapOrZero[] = " ou 0";
inline constexpr char CapPA[] = "PA ";
inline constexpr char CapBA[] = "BA ";
inline constexpr char CapPANone[] = "PA Ø";
inline constexpr char CapBANone[] = "BA Ø";
inline constexpr char CapP[] = "P\n";
// Their hints on a draw.
inline constexpr char HintBrokenNext[] =
    "Clic gauche/droit pour passer au précédent/suivant écart brisé|Écart Brisé au prochain tirage";
inline constexpr char HintRelativeBrokenSame[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique|Écart Relatif Brisé";
inline constexpr char HintRelativeNotBrokenSame[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique|Écart Relatif Non Brisé";
inline constexpr char HintAbsoluteBroken[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique brisé|Écart absolu avec le précédent écart identique brisé";
inline constexpr char HintRelativeBrokenPrevious[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique brisé|Écart relatif avec le précédent écart identique brisé";
inline constexpr char HintTotalNotBroken[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique|Total des précédents écarts identiques non brisés";
inline constexpr char HintRelativeRunBroken[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique brisé|Suite relative de l'écart identique brisé";
inline constexpr char HintCurrentGapEA[] = "Clic gauche/droit pour passer au précédent/suivant écart brisé|Écart actuel";
inline constexpr char HintNotBrokenCurrentE[] =
    "Clic gauche/droit pour passer au précédent/suivant écart brisé|Écart Non Brisé, il s'agit de l'écart actuel|";
inline constexpr char HintNotBrokenChainE[] =
    "Clic gauche/droit pour passer au précédent/suivant écart brisé|Écart Non Brisé, fait partie de la chaîne de l'écart actuel";
inline constexpr char HintBrokenAtBE[] = "Clic gauche/droit pour passer au précédent/suivant écart brisé|Brisé à l'écart";
inline constexpr char HintNotBrokenE[] = "Clic gauche/droit pour passer au précédent/suivant écart brisé|Écart Non Brisé";
inline constexpr char HintAbsoluteSame[] =
    "Clic gauche/droit pour passer au précédent/suivant écart identique|Écart absolu avec le précédent écart identique";
inline constexpr char HintRFirstBroken[] = "Écart Relatif Brisé; pas de précédent écart identique brisé";
inline constexpr char HintRFirstNotBroken[] = "Écart Relatif Non Brisé; pas de précédent écart identique brisé";
inline constexpr char HintPendingR[] = "Écart relatif en suspens; R %1 si EA%2 non brisé au prochain tirage, sinon R 0";
inline constexpr char HintPendingRNone[] = "Écart relatif en suspens; RØ %1 si EA%2 non brisé au prochain tirage, sinon R 0";
// Where a click has nowhere to go.
inline constexpr char FirstBrokenReached[] = "Premier écart brisé atteint...";
inline constexpr char NoPreviousBroken[] = "Pas d'écart brisé précédent...";
inline constexpr char CurrentGapReached[] = "Écart actuel atteint...";
inline constexpr char FirstSameReached[] = "Premier écart identique atteint...";
inline constexpr char LastSameReached[] = "Dernier écart identique atteint...";
inline constexpr char FirstSameBrokenReached[] = "Premier écart identique brisé atteint...";
inline constexpr char LastSameBrokenReached[] = "Dernier écart identique brisé atteint...";

}  // namespace HistoryTexts
