#pragma once

// Fixed texts of the combination lists. Texts the program shows are UTF-8.
namespace CombListsTexts {

// The refusal shown while a calculation runs (its wording is ours).
inline constexpr char BusyInstruction[] = "Un calcul est en cours : attendez qu'il se termine avant de modifier les options.";

// ComboBox1, by study kind.
inline constexpr const char* StudyKindItems[3] = {
    "Combinaisons les plus ou moins sorties",
    "Combinaisons selon les bornes",
    "Manipulation de listes",
};

// RadioGroup1 "Stocker en mémoire :", by storage mode.
inline constexpr char StorageModeTitle[] = "Stocker en mémoire :";
inline constexpr const char* StorageModeItems[3] = {"Le premier rang", "Les rangs de gain", "Tous les rangs"};

// RadioGroupTri and RadioGroupOrdre.
inline constexpr const char* CriterionItems[5] = {"NbFois", "Ecart", "EcartMax", "Suite", "SuiteMax"};
inline constexpr const char* OrderItems[2] = {"Croissant", "Décroissant"};

inline constexpr char CheckBoxOptionsKind1[] = "&Options de Calcul";
inline constexpr char CheckBoxOptionsKind2[] = "&Voir Listes Tampons";
inline constexpr char ButtonSelectValidate[] = "&OK!";

inline constexpr char SeriesHintChecked[] = "Retour au calcul de toutes les combinaisons";
inline constexpr char SeriesHintUnchecked[] = "Passer au calcul des séries";

// LabelCombEnMemoire: "1234 à 2 numéros".
inline constexpr char CountJoin[] = " à ";
inline constexpr char CountNumbers[] = " numéros";

// Label25, two lines each; the study kind "Combinaisons selon les bornes" writes the simple one on one line.
inline constexpr char SortSimple[] = "Tri simple des combinaisons\nselon le premier rang de gain";
inline constexpr char SortSimpleOneLine[] = "Tri simple des combinaisons selon le premier rang de gain";
inline constexpr char SortDepthGainRanks[] = "Tri approfondi des combinaisons\nsur les rangs de gain uniquement";
inline constexpr char SortDepthAllRanks[] = "Tri approfondi des combinaisons\nsur tous les rangs";
inline constexpr char SortGains[] = "Tri des combinaisons ayant\nle plus ou moins rapporté";

// "&Détails".
inline constexpr char DetailsInstruction[] = "Résumé des paramètres de traitement de la liste actuellement en mémoire";
inline constexpr char DetailsEmpty[] = "La Liste en mémoire est vide...";
inline constexpr char DetailsCount[] = "Nombre de combinaisons :  ";
inline constexpr char DetailsMemory[] = "\n                             Mémoire :  ";
inline constexpr const char* DetailsMemoryModes[3] = {
    "Premier rang stocké\n", "Rangs de gain stockés\n", "Tous les rangs stockés\n"};
inline constexpr char DetailsSortType[] = "                        Type de Tri :  ";
inline constexpr char DetailsSortNone[] = "Sans";
inline constexpr char DetailsSortSimple[] = "Simple sur le premier rang de gain\n";
inline constexpr char DetailsSortDepth[] = "Profondeur ";
inline constexpr char DetailsDepthGainRanks[] = "sur les rangs de gain uniquement\n";
inline constexpr char DetailsDepthAllRanks[] = "sur tous les rangs\n";
inline constexpr char DetailsStartRank[] = "         Rang de début de tri :  ";
inline constexpr char DetailsSortGains[] = "Gain\n";
inline constexpr char DetailsCriterion[] = "                      Critère de Tri :  ";
inline constexpr char DetailsOrder[] = "                                   Ordre :  ";
inline constexpr char DetailsStopButton[] = " Stopper le calcul en cours   ";


// The bound rows of the sizes 2..10.
inline constexpr char TexteBorneEnAttente[] = "--";
inline constexpr char BorneInfEnAttente[] = "Borne Inf en attente de calcul";
inline constexpr char BorneSupEnAttente[] = "Borne Sup en attente de calcul";
inline constexpr char BorneInfCalculee[] = "Borne Inf calculée pour ";
inline constexpr char BorneSupCalculee[] = "Borne Sup calculée pour ";
inline constexpr char BorneCalculeeSuffixe[] = " tirages";
inline constexpr const char* CombSearchCaptions[9] = {"COMB &2", "COMB &3", "COMB &4", "COMB &5", "COMB &6",
                                                  "COMB &7", "COMB &8", "COMB &9", "COMB 1&0"};
inline constexpr char BorneInfTitle[] = "Borne Inf";
inline constexpr char BorneSupTitle[] = "Borne Sup";

// The TEA labels beside the search buttons; the hint names the size between its two parts.
inline constexpr char TeaCaption[] = "TEA";
inline constexpr char TeaHintBefore[] = "Tri par Ecart Avancé appliqué aux combinaisons à ";
inline constexpr char TeaHintAfter[] = " numéros";

// The controls of the tab.
inline constexpr char SeriesCaption[] = "Séries";
inline constexpr char IntervalButton[] = "Sélectionner un &Intervalle";
inline constexpr char OptionsPanelTitle[] = "Options de génération de la liste";
inline constexpr char CountsGroup[] = "Nombre de Combinaisons calculées :";
inline constexpr char CountInListTitle[] = "Liste :";
inline constexpr char CountInMemoryTitle[] = "Mémoire :";
inline constexpr char DetailsButton[] = "&Détails";
inline constexpr char DetailsHint[] =
    "Traitement de la liste en cours|Résumé des paramètres de traitement de la liste actuellement en mémoire";
inline constexpr const char* NotebookPages[3] = {"Stats", "Options", "Manipulation"};
inline constexpr char GroupBoxTriTitle[] = "Options de Tri :";
inline constexpr char GroupBoxNumerosTitle[] = "Sélection de Numéros :";
inline constexpr char CheckBoxTriCaption[] = "&Activer/Désactiver";
inline constexpr char CriterionTitle[] = "Critère de Tri :";
inline constexpr char OrderTitle[] = "Ordre :";
inline constexpr char ButtonTriCaption[] = "&Tri Liste";
inline constexpr char ButtonTriHint[] = "Tri de la liste des combinaisons actuellement en mémoire";
inline constexpr char Label39Caption[] = "Tri :";
inline constexpr char ProfondeurCaption[] = "&Profondeur";
inline constexpr char GainsCaption[] = "&Gains";
inline constexpr char GroupBoxRangTitle[] = "Rang :";
inline constexpr char ButtonTriProfondeurCaption[] = "&Rangs";
inline constexpr char ButtonTriProfondeurHint[] = "Remplissage des rangs infèrieurs pour le tri en profondeur...";
inline constexpr char GroupBox5Title[] = "Type de tri actif :";
inline constexpr char ButtonTeaCaption[] = "Tri par Ecart Avancé";

}  // namespace CombListsTexts
