/*
 * Holds the French UTF-8 fixed texts of the Combinaisons tab as inline constexpr arrays in
 * CombListsTexts, which callers wrap in QString::fromUtf8. Several arrays are indexed by a state
 * value. The storage-mode arrays use mode 0..2, CriterionItems uses criterion 0..4, OrderItems
 * uses 0 for ascending, the three buffer arrays use buffer I..III, and the eight grid arrays use
 * the grid column. Some texts are pieces joined with numbers at run time. Others carry %1..%3
 * placeholders to be filled with values.
 */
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
// Indexed by the storage mode value: 0 PremierRang, 1 RangsDeGain, 2 TousLesRangs.
// DetailsMemoryModes and TamponStockage use the same order.
inline constexpr const char* StorageModeItems[3] = {"Le premier rang", "Les rangs de gain", "Tous les rangs"};

// RadioGroupTri and RadioGroupOrdre.
inline constexpr const char* CriterionItems[5] = {"NbFois", "Ecart", "EcartMax", "Suite", "SuiteMax"};
// CriterionItems above is indexed by CritereTri 0..4 in DetailsSummary, in the same order as
// HighlightColumn. OrderItems index 0 matches SortOrder 0 and CritereCroissant true.
inline constexpr const char* OrderItems[2] = {"Croissant", "Décroissant"};

inline constexpr char CalculOptionsCaption[] = "&Options de Calcul";
inline constexpr char BufferListsCaption[] = "&Voir Listes Tampons";
inline constexpr char ButtonSelectValidate[] = "&OK!";

// The Séries check box hint is chosen by its state: this text when checked, the next one when
// unchecked.
inline constexpr char SeriesHintChecked[] = "Retour au calcul de toutes les combinaisons";
inline constexpr char SeriesHintUnchecked[] = "Passer au calcul des séries";

// LabelCombEnMemoire: "1234 à 2 numéros".
inline constexpr char CountJoin[] = " à ";
// CountJoin and CountNumbers surround k after the count, as in "1234 à 2 numéros".
inline constexpr char CountNumbers[] = " numéros";

// Label25, two lines each; the study kind "Combinaisons selon les bornes" writes the simple one on one line.
inline constexpr char SortSimple[] = "Tri simple des combinaisons\nselon le premier rang de gain";
// The same wording as SortSimple with the newline removed.
inline constexpr char SortSimpleOneLine[] = "Tri simple des combinaisons selon le premier rang de gain";
inline constexpr char SortDepthGainRanks[] = "Tri approfondi des combinaisons\nsur les rangs de gain uniquement";
inline constexpr char SortDepthAllRanks[] = "Tri approfondi des combinaisons\nsur tous les rangs";
// The depth texts on one line, as the end of a rank fill writes them.
inline constexpr char SortDepthGainRanksOneLine[] = "Tri approfondi des combinaisons sur les rangs de gain uniquement";
// The one-line forms of the two depth texts above.
inline constexpr char SortDepthAllRanksOneLine[] = "Tri approfondi des combinaisons sur tous les rangs";
// The text for the gains sort, split over two lines like the others.
inline constexpr char SortGains[] = "Tri des combinaisons ayant\nle plus ou moins rapporté";

// "&Détails".
inline constexpr char DetailsInstruction[] = "Résumé des paramètres de traitement de la liste actuellement en mémoire";
// The whole summary when the main list is empty.
inline constexpr char DetailsEmpty[] = "La Liste en mémoire est vide...";
// Shared by the summary and the busy content, where the count follows it directly.
inline constexpr char DetailsCount[] = "Nombre de combinaisons :  ";
// Starts with a newline because it follows the count line. The leading spaces of this and the
// later labels are part of the shown text.
inline constexpr char DetailsMemory[] = "\n                             Mémoire :  ";
// Indexed by ModeStockageActif. Each entry ends with a newline, so the sort type label starts a
// new line.
inline constexpr const char* DetailsMemoryModes[3] = {
    "Premier rang stocké\n", "Rangs de gain stockés\n", "Tous les rangs stockés\n"};
inline constexpr char DetailsSortType[] = "                        Type de Tri :  ";
// No newline: with no sort, nothing follows in the summary.
inline constexpr char DetailsSortNone[] = "Sans";
inline constexpr char DetailsSortSimple[] = "Simple sur le premier rang de gain\n";
// Followed by the gain-ranks or all-ranks phrase, chosen by the recorded storage mode.
inline constexpr char DetailsSortDepth[] = "Profondeur ";
inline constexpr char DetailsDepthGainRanks[] = "sur les rangs de gain uniquement\n";
inline constexpr char DetailsDepthAllRanks[] = "sur tous les rangs\n";
// Followed by RangTriActif and a newline, which the summary code appends.
inline constexpr char DetailsStartRank[] = "         Rang de début de tri :  ";
inline constexpr char DetailsSortGains[] = "Gain\n";
// Followed by CriterionItems[CritereTri] and a newline. It is skipped for the gains sort.
inline constexpr char DetailsCriterion[] = "                      Critère de Tri :  ";
// Followed by an OrderItems entry. It is the summary's last line.
inline constexpr char DetailsOrder[] = "                                   Ordre :  ";
// The busy Details dialog's button. Its result is DialogResult::Premier, which DetailsBusyClosed
// turns into a stop request.
inline constexpr char DetailsStopButton[] = " Stopper le calcul en cours   ";

// The current combination: its caption, its statistics grid and the tools beside it.
inline constexpr char CombCaptionStart[] = "Comb à ";
// Part of the current combination's caption, after CombCaptionStart.
inline constexpr char CombCaptionNumbers[] = " N: ";
// One header per grid column 0..7. HighlightColumn's columns 1, 4, 5, 6, 7 are Nbfois, Ecart,
// Ecartmax, Suite and Suitemax.
inline constexpr const char* CombGridHeaders[8] = {"Sortis", "Nbfois", "Ratio", "Date",
                                                   "Ecart", "Ecartmax", "Suite", "Suitemax"};
inline constexpr char JamaisSorti[] = "Jamais sorti ";
inline constexpr char CBAutoRCaption[] = "Auto";
inline constexpr char CBAutoRHint[] = "Auto affichage, après calcul, de la combinaison en tête de liste";
inline constexpr char CheckBoxRangsCaption[] = "rangs";
inline constexpr char RangsHintChecked[] = "Afficher seulement les rangs de gain";
inline constexpr char RangsHintUnchecked[] = "Afficher tous les rangs";
// The two items of the ratio display box.
inline constexpr const char* ComboBoxRNItems[2] = {"S", "G"};
inline constexpr char ComboBoxRNHint[] = "Choix du mode d'affichage du Ratio";
inline constexpr char ButtonPositionCaption[] = "&Pos";
// Holds two parts separated by '|': a short hint and a longer one.
inline constexpr char ButtonPositionHint[] =
    "Chercher dans la liste en mémoire|Position de la combinaison dans la liste (Attention, en mémoire...)";
inline constexpr char AddToGrillesCaption[] = "&Ajouter";
inline constexpr char AddToGrillesHint[] = "Ajouter la combinaison aux grilles choisies pour consultation";
inline constexpr char ImprimerHint[] = "Imprimer les stats sur la combinaison en cours";
inline constexpr char AddCombiHint[] = "Ajout de la combinaison à la liste de sélections";
inline constexpr char RxLabelIndiceHint[] = "Indice de la combinaison sélectionnée dans la liste";
inline constexpr char PasEnMemoire[] = "Cette combinaison n'est pas en mémoire...";
inline constexpr char PositionFlag[] = "   !!";
inline constexpr char PositionContent[] = "Position dans la liste en mémoire :\n\nIndice :    ";
inline constexpr char RatioBalloonTitle[] = "ratio précis";
inline constexpr char RetourModeNormal[] = "Revenez d'abord au Mode Normal dans l'onglet Résultats...";
// One header hint per grid column, in CombGridHeaders order. CombCellHints below uses the same
// order for data cells; its texts are followed by the rank, and an empty entry means no hint.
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
// The heading when the gains of all winning ranks are shown.
inline constexpr char GainsAllRanks[] = "Tous les rangs de gain  :\n\n";
// For one rank, these two pieces surround the numbers of that rank: "... numéros sur ...  :".
inline constexpr char GainsOneRankOf[] = " numéros sur ";
inline constexpr char GainsOneRankEnd[] = "  :\n\n";
// The gain line's pieces: a start, the stake, a colon, the euro amount with Euro, and the franc
// amount between GainLineFrancs and GainLineFrancsEnd.
inline constexpr char GainLineStart[] = "Gain global pour une mise de ";
inline constexpr char GainLineColon[] = " :    ";
inline constexpr char GainLineFrancs[] = "   (";
inline constexpr char GainLineFrancsEnd[] = " FRF)";
inline constexpr char Euro[] = "€";

// Printing of the current combination's statistics.
inline constexpr char PrintJobTitle[] = "Statistiques sur les Numéros";
// These tags wrap the printed title in CENTER markup.
inline constexpr char PrintTitleOpen[] = "<CENTER>";
inline constexpr char PrintTitleClose[] = "</CENTER>";
// The message shown when printing the current combination's statistics fails.
inline constexpr char PrintFailed[] = "Impossible d'imprimer les statistiques de la combinaison.";

// Grids made from combinations.
inline constexpr char ModeSelectionRefus[] =
    "Pas d'ajout de combinaisons possible dans les bulletins en Mode Sélection...";
// The detail text that goes with ModeSelectionRefus.
inline constexpr char ModeSelectionRefusContent[] =
    "Terminez le Mode Sélection dans l'onglet Résultats pour utiliser cette fonctionnalité.";
inline constexpr char BulletinsRemplis[] = "Tous les bulletins sont remplis...";
// Used when exactly one combination is copied. The plural text below starts with a space and
// follows the count.
inline constexpr char UneCombinaisonCopiee[] = "1 combinaison copiée...";
inline constexpr char CombinaisonsCopiees[] = " combinaisons copiées...";
inline constexpr char CapaciteGrilles[] =
    "Vous avez atteint la capacité maximum pour la mise en mémoire de grilles...";
// The detail text that goes with CapaciteGrilles.
inline constexpr char CapaciteGrillesContent[] =
    "Vous devez supprimer des grilles dans l'Onglet Résultats en Mode Sélection pour utiliser cette fonction.";
// List transfers, menus, sub-lists, parity filters and buffer-list files.
inline constexpr char OperationMemoire[] = "Opération mémoire en cours...";
// Copying and moving between lists are refused when the two lists are of different types.
inline constexpr char CopieImpossible[] = "Copie impossible, les deux listes ne sont pas du même type...";
inline constexpr char DeplacementImpossible[] = "Déplacement impossible, les deux listes ne sont pas du même type...";
inline constexpr char CapaciteMaximum[] = "La liste a atteint sa capacité maximum...";
// UneCombinaisonCopiee and CombinaisonsCopiees, shared with the grid copies, are above.
inline constexpr char UneCombinaisonDeplacee[] = "1 combinaison déplacée...";
// The plural form, preceded by the count, like CombinaisonsCopiees.
inline constexpr char CombinaisonsDeplacees[] = " combinaisons déplacées...";
// A buffer's interval that the draw table does not hold (ours: the entries would carry it into the statistics).
inline constexpr char IntervalleTamponInvalide[] =
    "Transfert impossible : l'intervalle de la liste tampon (%1 à %2) n'est pas dans la table des tirages (1 à %3)...";
// Indexed by buffer 0..2, the same order as ListeTampon.
inline constexpr const char* TamponTitres[3] = {"Liste Tampon I", "Liste Tampon II", "Liste Tampon III"};
// Closes the parenthesised k in a buffer's title.
inline constexpr char TamponNumeros[] = " numéros)";
inline constexpr char ListeVide[] = "liste vide...";
// Indexed by storage mode 0..2, like StorageModeItems.
inline constexpr const char* TamponStockage[3] = {"Premier rang stocké", "Rangs de gain stockés", "Tous les rangs stockés"};
// Opens the bracket before a buffer's draw interval.
inline constexpr char TamponTirages[] = " Tirages : [";
inline constexpr char TamponFinProgressif[] = "Finalisation:";

// The popup menus.
inline constexpr char UneCombinaisonSelectionnee[] = "1 combinaison sélectionnée";
// The plural count text of the popup menus, preceded by the count.
inline constexpr char CombinaisonsSelectionnees[] = " combinaisons sélectionnées";
inline constexpr char MenuAnnuler[] = "&Annuler";
inline constexpr char MenuCopierVersBulletins[] = "Copier vers Bulletins";
inline constexpr char MenuSupprimer[] = "&Supprimer";
inline constexpr char MenuVider[] = "&Vider la Liste";
inline constexpr char MenuTriCroissant[] = "Tri Lexicographique &croissant";
inline constexpr char MenuTriDecroissant[] = "Tri Lexicographique &décroissant";
inline constexpr char MenuRetirerOccurrences[] = "&Retirer occurrences multiples";
inline constexpr char MenuSelectionnerTout[] = "Sélectionner &tout";
inline constexpr char MenuDeplacerPrincipale[] = "Déplacer vers Liste principale";
inline constexpr char MenuCopierPrincipale[] = "Copier vers Liste Principale";
inline constexpr char MenuDeplacerVers[] = "Déplacer vers Liste ";
inline constexpr char MenuCopierVers[] = "Copier vers Liste ";
// Appended to MenuDeplacerVers or MenuCopierVers to name the target buffer.
inline constexpr const char* NumerosTampon[3] = {"I", "II", "III"};
// Six parity filters: the first three remove combinations and the last three keep only the chosen
// parity.
inline constexpr const char* MenuParite[6] = {
    "Retirer les combinaisons paires",        "Retirer les combinaisons impaires",
    "Retirer les combinaisons paires et impaires", "Ne garder que les combinaisons paires",
    "Ne garder que les combinaisons impaires", "Ne garder que les combinaisons paires et impaires"};

// The sub-list tool.
inline constexpr char DiviserCaption[] = "&Diviser la liste en mémoire";
inline constexpr char DiviserArme[] = "OK!";
inline constexpr char DiviserHint[] = "Cliquez ici pour diviser la liste en mémoire en plusieurs sous-listes";
// The hint shown once the divide button is armed and its caption reads DiviserArme.
inline constexpr char DiviserHintArme[] = "Générer toutes les sous-listes";
inline constexpr char TailleSousListeHint[] = "Choisissez le nombre de combinaisons maximum pour chaque sous-liste";
inline constexpr char AfficherListe[] = "Afficher Liste N°";
// One fill hint per buffer list I, II, III.
inline constexpr const char* RemplirListeHints[3] = {"Remplir la liste I avec la sous-liste choisie",
                                                     "Remplir la liste II avec la sous-liste choisie",
                                                     "Remplir la liste III avec la sous-liste choisie"};
inline constexpr char NumeroSousListeHint[] = "Choisissez ici le numéro de la sous-liste à copier";
inline constexpr char ListeMemoireVide[] = "La liste en mémoire est vide...";
inline constexpr char CalculezDabord[] = "Calculez d'abord une liste.";
// Singular and plural results, each preceded by the number of sub-lists. The matching
// PourLa/PourLes text and ModeManipulation follow.
inline constexpr char SousListeGeneree[] = " sous-liste a été générée...";
inline constexpr char SousListesGenerees[] = " sous-listes ont été générées...";
inline constexpr char PourLaVisualiser[] = "Pour la visualiser et la travailler, passez au mode ";
inline constexpr char PourLesVisualiser[] = "Pour les visualiser et les travailler, passez au mode ";
inline constexpr char ModeManipulation[] = "\"Manipulation de Listes\".";
// Asks for confirmation before the list in progress is replaced.
inline constexpr char ListeEnCoursPerdue[] = "La liste en cours sera perdue... Continuer ?";

// Buffer-list files (the suffix, filter and status text are ours).
inline constexpr char ChargerListeTitre[] = "Charger une liste";
// One load hint per buffer list I, II, III.
inline constexpr const char* ChargerListeHints[3] = {"Charger une liste dans la liste tampon I",
                                                     "Charger une liste dans la liste tampon II",
                                                     "Charger une liste dans la liste tampon III"};
// Alternates file descriptions and patterns, separated by '|'.
inline constexpr char ListeFiltre[] = "Listes de combinaisons (*.lcz)|*.lcz|Tous les fichiers (*)|*";
// The member name suffix. ListeSansMembre names the missing member as %2.
inline constexpr char ListeMembreSuffixe[] = ".lst";
inline constexpr char ChargementListe[] = "Chargement de la liste...";
// %1 is the file name and %2 the reason the file could not be read.
inline constexpr char ListeIllisible[] = "Impossible de lire le fichier « %1 » : %2.";
inline constexpr char ListeTropGrande[] = "Le fichier « %1 » est trop volumineux pour une liste de combinaisons.";
inline constexpr char ListePasZip[] = "Le fichier « %1 » n'est pas une archive ZIP lisible.";
inline constexpr char ListeSansMembre[] = "L'archive « %1 » ne contient pas de liste (« %2 » est absent).";
inline constexpr char ListeMembreEndommage[] = "La liste de l'archive « %1 » est illisible : l'archive est endommagée.";
inline constexpr char ListeMembreChiffre[] = "La liste de l'archive « %1 » est protégée par un mot de passe : elle ne peut pas être lue.";
inline constexpr char ListeMembreTropGrand[] = "La liste de l'archive « %1 » est trop volumineuse.";
// Ends with ": " and is followed by one of the reason texts below.
inline constexpr char ListeInvalide[] = "Liste « %1 » invalide : ";
inline constexpr char ListePasUnNombre[] = "« %1 » n'est pas un nombre entier.";
inline constexpr char ListeFinPrematuree[] = "le texte se termine avant la fin de la liste (%1 valeurs attendues, %2 lues).";
// %2 is the largest count a list may declare.
inline constexpr char ListeMauvaisNombre[] = "%1 combinaisons annoncées (il en faut de 0 à %2).";
// A list's k must be between 2 and 10, the sizes of the COMB buttons.
inline constexpr char ListeMauvaisK[] = "des combinaisons de %1 numéros (il en faut de 2 à 10).";
inline constexpr char ListeMauvaisMode[] = "le mode de stockage %1 n'existe pas (0, 1 ou 2).";
inline constexpr char ListeMauvaisIntervalle[] = "l'intervalle %1 à %2 n'est pas dans la table des tirages (1 à %3).";
// Record values are qint16, so any value outside 16 bits is rejected.
inline constexpr char ListeValeurHorsBornes[] = "la valeur %1 de la combinaison %2 ne tient pas sur 16 bits.";
// Numbers must be 1..70, the range SeriesState keeps for SelectionHorsSeries.
inline constexpr char ListeMauvaisNumero[] = "la combinaison %1 contient %2, qui n'est pas un numéro de 1 à 70.";
inline constexpr char ListeNumerosDesordre[] = "les numéros de la combinaison %1 ne sont pas distincts et croissants.";


// The bound rows of the sizes 2..10.
inline constexpr char TexteBorneEnAttente[] = "--";
// Shown for a bound row whose bound has not been computed. The calculated texts are followed by a
// draw count and BorneCalculeeSuffixe.
inline constexpr char BorneInfEnAttente[] = "Borne Inf en attente de calcul";
inline constexpr char BorneSupEnAttente[] = "Borne Sup en attente de calcul";
inline constexpr char BorneInfCalculee[] = "Borne Inf calculée pour ";
inline constexpr char BorneSupCalculee[] = "Borne Sup calculée pour ";
inline constexpr char BorneCalculeeSuffixe[] = " tirages";
// Nine captions for sizes 2..10, at index k - 2.
inline constexpr const char* CombSearchCaptions[9] = {"COMB &2", "COMB &3", "COMB &4", "COMB &5", "COMB &6",
                                                  "COMB &7", "COMB &8", "COMB &9", "COMB 1&0"};
inline constexpr char BorneInfTitle[] = "Borne Inf";
inline constexpr char BorneSupTitle[] = "Borne Sup";

// The TEA labels beside the search buttons; the hint names the size between its two parts.
inline constexpr char TeaCaption[] = "TEA";
// The hint puts the size between TeaHintBefore and TeaHintAfter.
inline constexpr char TeaHintBefore[] = "Tri par Ecart Avancé appliqué aux combinaisons à ";
inline constexpr char TeaHintAfter[] = " numéros";

// The controls of the tab.
inline constexpr char SeriesCaption[] = "Séries";
inline constexpr char IntervalButton[] = "Sélectionner un &Intervalle";
inline constexpr char OptionsPanelTitle[] = "Options de génération de la liste";
inline constexpr char CheckBoxDragCaption[] = "&Glisser/Déplacer verrouillé";
inline constexpr char CountsGroup[] = "Nombre de Combinaisons calculées :";
inline constexpr char CountInListTitle[] = "Liste :";
inline constexpr char CountInMemoryTitle[] = "Mémoire :";
inline constexpr char DetailsButton[] = "&Détails";
inline constexpr char DetailsHint[] =
    "Traitement de la liste en cours|Résumé des paramètres de traitement de la liste actuellement en mémoire";
inline constexpr char GroupBoxTriTitle[] = "Options de Tri :";
inline constexpr char GroupBoxNumerosTitle[] = "Sélection de Numéros :";
inline constexpr char CheckBoxTriCaption[] = "&Activer/Désactiver";
inline constexpr char CriterionTitle[] = "Critère de Tri :";
inline constexpr char OrderTitle[] = "Ordre :";
// The "&Tri Liste" button, whose click is SortListClick.
inline constexpr char ButtonTriCaption[] = "&Tri Liste";
inline constexpr char ButtonTriHint[] = "Tri de la liste des combinaisons actuellement en mémoire";
inline constexpr char SortKindCaption[] = "Tri :";
inline constexpr char ProfondeurCaption[] = "&Profondeur";
inline constexpr char GainsCaption[] = "&Gains";
inline constexpr char GroupBoxRangTitle[] = "Rang :";
inline constexpr char ButtonTriProfondeurCaption[] = "&Rangs";
// The hint of the rank-fill button used by the depth sort.
inline constexpr char ButtonTriProfondeurHint[] = "Remplissage des rangs infèrieurs pour le tri en profondeur...";
// The title above the Label25 sort texts defined earlier.
inline constexpr char SortInForceTitle[] = "Type de tri actif :";
inline constexpr char ButtonTeaCaption[] = "Tri par Ecart Avancé";

}  // namespace CombListsTexts
