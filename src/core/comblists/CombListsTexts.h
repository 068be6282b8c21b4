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

// The current combination: its caption, its statistics grid and the tools beside it.
inline constexpr char CombCaptionStart[] = "Comb à ";
inline constexpr char CombCaptionNumbers[] = " N: ";
inline constexpr const char* CombGridHeaders[8] = {"Sortis", "Nbfois", "Ratio", "Date",
                                                   "Ecart", "Ecartmax", "Suite", "Suitemax"};
inline constexpr char JamaisSorti[] = "Jamais sorti ";
inline constexpr char CBAutoRCaption[] = "Auto";
inline constexpr char CBAutoRHint[] = "Auto affichage, après calcul, de la combinaison en tête de liste";
inline constexpr char CheckBoxRangsCaption[] = "rangs";
inline constexpr char RangsHintChecked[] = "Afficher seulement les rangs de gain";
inline constexpr char RangsHintUnchecked[] = "Afficher tous les rangs";
inline constexpr const char* ComboBoxRNItems[2] = {"S", "G"};
inline constexpr char ComboBoxRNHint[] = "Choix du mode d'affichage du Ratio";
inline constexpr char ButtonPositionCaption[] = "&Pos";
inline constexpr char ButtonPositionHint[] =
    "Chercher dans la liste en mémoire|Position de la combinaison dans la liste (Attention, en mémoire...)";
inline constexpr char Button71Caption[] = "&Ajouter";
inline constexpr char Button71Hint[] = "Ajouter la combinaison aux grilles choisies pour consultation";
inline constexpr char ImprimerHint[] = "Imprimer les stats sur la combinaison en cours";
inline constexpr char RxLabelIndiceHint[] = "Indice de la combinaison sélectionnée dans la liste";
inline constexpr char CopierversBulletins[] = "Copier vers Bulletins";
inline constexpr char PasEnMemoire[] = "Cette combinaison n'est pas en mémoire...";
inline constexpr char PositionFlag[] = "   !!";
inline constexpr char PositionContent[] = "Position dans la liste en mémoire :\n\nIndice :    ";
inline constexpr char RatioBalloonTitle[] = "ratio précis";
inline constexpr char RetourModeNormal[] = "Revenez d'abord au Mode Normal dans l'onglet Résultats...";
inline constexpr const char* CombHeaderHints[8] = {
    "Nombre de numéros sortis (Rang)",
    "Nombre de sorties du rang; Double-clic= Gains des rangs sur tout l'intervalle",
    "Ratio d'apparition du rang",
    "Date de dernière sortie du rang",
    "Écart actuel du rang",
    "Écart maximum du rang",
    "Suite actuelle du rang",
    "Suite maximum du rang"};
// Followed by the rank; empty: no hint over that column's data cells.
inline constexpr const char* CombCellHints[8] = {
    "",
    "Double-clic= Gains sur tout l'intervalle du rang ",
    "",
    "Double-clic= Accéder au dernier tirage d'apparition du rang ",
    "Double-clic= Accéder au dernier tirage d'apparition du rang ",
    "Double-clic= Accéder au dernier tirage suivant l'écart max du rang ",
    "",
    "Double-clic= Accéder au dernier tirage de la suite max du rang "};

// The gains of the ranks of the current combination.
inline constexpr char GainsFlag[] = "   !! \n\n";
inline constexpr char GainsAllRanks[] = "Tous les rangs de gain  :\n\n";
inline constexpr char GainsOneRankOf[] = " numéros sur ";
inline constexpr char GainsOneRankEnd[] = "  :\n\n";
inline constexpr char GainLineStart[] = "Gain global pour une mise de ";
inline constexpr char GainLineColon[] = " :    ";
inline constexpr char GainLineFrancs[] = "   (";
inline constexpr char GainLineFrancsEnd[] = " FRF)";
inline constexpr char Euro[] = "€";

// Printing of the current combination's statistics.
inline constexpr char PrintJobTitle[] = "Statistiques sur les Numéros";
inline constexpr char PrintTitleOpen[] = "<CENTER>";
inline constexpr char PrintTitleClose[] = "</CENTER>";
inline constexpr char PrintStarted[] = "Impression en cours...";
inline constexpr char PrintFinished[] = "Impression terminée";
inline constexpr char PrintFailed[] = "L'impression n'a pas pu commencer : l'imprimante choisie ne répond pas.";
inline constexpr char PrintFailedContent[] = "Vérifiez l'imprimante ou le fichier de sortie choisi, puis recommencez.";

// Grids made from combinations.
inline constexpr char ModeSelectionRefus[] =
    "Pas d'ajout de combinaisons possible dans les bulletins en Mode Sélection...";
inline constexpr char ModeSelectionRefusContent[] =
    "Terminez le Mode Sélection dans l'onglet Résultats pour utiliser cette fonctionnalité.";
inline constexpr char BulletinsRemplis[] = "Tous les bulletins sont remplis...";
inline constexpr char UneCombinaisonCopiee[] = "1 combinaison copiée...";
inline constexpr char CombinaisonsCopiees[] = " combinaisons copiées...";
inline constexpr char CapaciteGrilles[] =
    "Vous avez atteint la capacité maximum pour la mise en mémoire de grilles...";
inline constexpr char CapaciteGrillesContent[] =
    "Vous devez supprimer des grilles dans l'Onglet Résultats en Mode Sélection pour utiliser cette fonction.";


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
