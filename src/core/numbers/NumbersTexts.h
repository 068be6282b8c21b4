#pragma once

// Fixed texts of the Numéros tab and of the statistics tables. UTF-8, filled with QString::arg.
namespace NumbersTexts {

// ComboBoxMulti, by mode index.
inline constexpr const char* ModeNames[] = {"Numéros", "Multiplicateurs", "Annonces", "Affinités", "Écarts/Nums"};

// ComboBoxRatio.
inline constexpr char RatioSimple[] = "Ratio Simple";
inline constexpr char RatioGraphique[] = "Ratio Graphique";

// Column headers of AdvStringGrid1; AdvStringGrid4 has "Multi" in column 1.
inline constexpr const char* Headers[] = {"Pos", "Num",  "NbS", "Ratio", "Date", "E",    "E+",
                                          "E-",  "EM",   "EI",  "E max", "S",    "S max"};
inline constexpr char MultiplierHeader[] = "Multi";

// The date cell of an item that never counted in the interval is this text and one blank; the
// comparator is given it without the blank.
inline constexpr char NeverOut[] = "Pas encore sorti";
// The never-out text of the combination and selection grids.
inline constexpr char NeverOutCombinations[] = "Jamais sorti";

// RxLabelStats1. "%1" is the date, written as FrenchDate does.
inline constexpr char LabelOneSecond[] = "Statistiques sur 1 tirage\nle second\ndu %1";
inline constexpr char LabelOneFirst[] = "Statistiques sur 1 tirage\nle premier\ndu %1";
inline constexpr char LabelOne[] = "Statistiques sur 1 tirage\nle %1";
inline constexpr char LabelTwoSameDay[] = "Statistiques sur les 2 tirages\ndu %1";
// The general form: opening, count, text after the count, then the two ends.
inline constexpr char LabelOpening[] = "Statistiques sur ";
inline constexpr char LabelAfterCount[] = " tirages";
inline constexpr char LabelLowerDate[] = "\ndu ";
inline constexpr char LabelUpperDateOnly[] = "\nau ";
inline constexpr char LabelUpperDraw[] = "\nau #";
inline constexpr char LabelLowerDraw[] = "\ndu #";

// Hints swapped by the "Multi" and "1, 4 et 10" boxes.
inline constexpr char MultiAllDraws[] = "Travailler sur tous les tirages";
inline constexpr char MultiSince2020[] = "Travailler sur les tirages depuis le 19 octobre 2020 seulement";
inline constexpr char ShowOldMultipliers[] = "Afficher les multiplicateurs 1, 4 et 10 (tirages passés)";
inline constexpr char HideOldMultipliers[] =
    "Cacher les multiplicateurs 1, 4 et 10 (nouvelle formule depuis le 19 octobre 2020)";

// Header hints, by column: numbers table, then the multiplier table where it differs.
inline constexpr const char* HeaderHints[] = {"Position du numéro dans le tri en cours",
                                              "Numéro",
                                              "Nombre de sorties",
                                              "Ratio d'apparition du numéro",
                                              "Date de dernière sortie",
                                              "Écart actuel",
                                              "Écart le plus favorable",
                                              "Écart le moins favorable",
                                              "Écart moyen",
                                              "Écart médian (intermédiaire)",
                                              "Écart maximum",
                                              "Suite actuelle",
                                              "Suite maximum"};
inline constexpr char MultiplierHeaderHintPos[] = "Position du multiplicateur dans le tri en cours";
inline constexpr char MultiplierHeaderHintValue[] = "Multiplicateur";
inline constexpr char MultiplierHeaderHintRatio[] = "Ratio d'apparition du multiplicateur";

// Cell hints; the item (number or multiplier value) follows.
inline constexpr char ItemNumber[] = "numéro ";
inline constexpr char ItemMultiplier[] = "multiplicateur ";
inline constexpr char HintHistory[] = "Double-clic ou clic puis H (clavier)= Historique du ";
inline constexpr char HintLastOutput[] = "Double-clic= Accéder au dernier tirage d'apparition du ";
inline constexpr char HintMaxGap[] = "Double-clic= Accéder au dernier tirage suivant l'écart max du ";
inline constexpr char HintMaxRun[] = "Double-clic= Accéder au dernier tirage de la suite max du ";

// Column 0 of the numbers table.
inline constexpr char PosNotNormalMode[] =
    "Clic= Choix Libre (Revenez d'abord au Mode Normal dans l'onglet Résultats...)";
inline constexpr char PosNumber[] = "Numéro ";
inline constexpr char PosNotDrawn[] = " [Non Sorti]; Clic= Ajouter au Choix Libre";
inline constexpr char PosChosenNotDrawn[] = " [Choix Libre, Non Sorti]; Clic= Retirer du Choix Libre";
inline constexpr char PosDrawn[] = " [Sorti]; Clic= Ajouter au Choix Libre";
inline constexpr char PosDrawnCommon[] = " [Sorti, Commun]; Clic= Ajouter au Choix Libre";
inline constexpr char PosChosenDrawn[] = " [Choix Libre, Sorti]; Clic= Retirer du Choix Libre";
inline constexpr char PosChosenDrawnCommon[] = " [Choix Libre, Sorti, Commun]; Clic= Retirer du Choix Libre";

// The exact-ratio balloon of "Ratio Graphique".
inline constexpr char RatioBalloonTitle[] = "ratio précis";

// Messages of the double-clicks.
inline constexpr char NumberNeverOut[] = "Numéro non sorti sur la période...";
inline constexpr char MultiplierNeverOut[] = "Multiplicateur non sorti sur la période...";
inline constexpr char BackToNormalMode[] = "Revenez d'abord au Mode Normal dans l'onglet Résultats...";

// Dates of the statistics tables and labels (fixed, whatever the system's locale).
inline constexpr const char* DayNames[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
inline constexpr const char* MonthNames[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                             "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

// Controls of the tab: captions and hints.
inline constexpr char LowerCaption[] = "Ti :";
inline constexpr char LowerHint[] = "Tirage inférieur";
inline constexpr char LowerSpinHint[] = "Choisissez le tirage inférieur pour les statistiques";
inline constexpr char UpperCaption[] = "Ts :";
inline constexpr char UpperHint[] = "Tirage supérieur";
inline constexpr char UpperSpinHint[] = "Choisissez le tirage supérieur pour les statistiques ";
inline constexpr char ModeHint[] = "Stats sur les numéros/multis/annonces/affinités/couples ect+num";
inline constexpr char Inverse[] = "Inverse";
inline constexpr char InverseNumerosHint[] = "Inverse du tableau en cours (Numéros Sortis/Non Sortis)";
inline constexpr char InverseMultisHint[] = "Inverse du tableau en cours (Multis Sortis/Non Sortis)";
inline constexpr char InverseAffinitesHint[] = "Inverse du tableau en cours (Sortis Avec/Sortis Sans)";
inline constexpr char Multi[] = "Multi";
inline constexpr char OldMultipliers[] = "1, 4 et 10";
inline constexpr char NumberCaption[] = "Num :";
inline constexpr char NumberCaptionHint[] = "Numéro choisi pour l'annonce";
inline constexpr char NumberSpinHint[] = "Choisir le numéro annonciateur/annoncé/ami";
inline constexpr char Annonciateur[] = "Annonciateur";
inline constexpr char AnnonciateurHint[] = "Annonciateur/Annoncé";
inline constexpr char GapCaption[] = "Ect :";
inline constexpr char GapHint[] = "Choix de l'écart pour le couple numéro/écart";
inline constexpr char ResetCLHint[] = "Désélectionner les numéros du Choix Libre";
inline constexpr char Brises[] = "Écarts brisés";
inline constexpr char BrisesHint[] = "Lister les écarts brisés seulement";
inline constexpr char RatioHint[] = "Choix du mode d'affichage du Ratio";

// The Sélections tab (Keno9).
inline constexpr const char* SelectionHeaders[] = {"Sortis", "Nbfois", "Ratio",    "Date",
                                                   "Ecart",  "Ecartmax", "Suite", "Suitemax"};
inline constexpr const char* SelectionHeaderHints[] = {
    "Nombre de numéros sortis (Rang)", "Nombre de sorties du rang", "Ratio d'apparition du rang",
    "Date de dernière sortie du rang",  "Écart actuel du rang",      "Écart maximum du rang",
    "Suite actuelle du rang",           "Suite maximum du rang"};
inline constexpr char SelHintLastOutput[] = "Double-clic= Accéder au dernier tirage d'apparition du rang ";
inline constexpr char SelHintMaxGap[] = "Double-clic= Accéder au dernier tirage suivant l'écart max du rang ";
inline constexpr char SelHintMaxRun[] = "Double-clic= Accéder au dernier tirage de la suite max du rang ";
inline constexpr char RandomTag[] = "[Sel Aléatoire]";
inline constexpr char CountSeparator[] = " N: ";
inline constexpr char CopyToFreeChoice[] = "Copier vers Choix Libre";
inline constexpr char CopyToFreeChoiceHint[] = "Copier la sélection vers Choix Libre de l'onglet Résultats";
inline constexpr char IndexSpinHint[] = "Choisissez l'indice de la sélection à consulter dans la liste";
// RxLabel21. "%1", "%2": dates as FrenchLongDate writes them; the draw of the day follows "#".
inline constexpr char SelFirstOfDay[] = "Le premier tirage du %1";
inline constexpr char SelOneDraw[] = "Le tirage du %1";
inline constexpr char SelSecondOfDay[] = "Le second tirage du %1";
inline constexpr char SelTwoSameDay[] = "Les 2 tirages du %1";
inline constexpr char SelFrom[] = "Du ";
inline constexpr char SelToDraw[] = " au #";
inline constexpr char SelToDate[] = " au ";
// The texts read back from RichEdit1 and from selection lines.
inline constexpr char SelTextInvalid[] = "Sélection illisible : %1";
inline constexpr char SelTooFew[] = "une sélection doit contenir au moins 2 numéros.";
inline constexpr char SelTooMany[] = "une sélection contient au plus 55 numéros.";
inline constexpr char SelBadNumber[] = "« %1 » n'est pas un numéro de 1 à 70.";
inline constexpr char SelNoParenthesis[] = "la parenthèse qui suit les numéros manque.";
inline constexpr char SelNoCount[] = "le nombre de numéros manque au début du texte.";
inline constexpr char SelCountMismatch[] = "le texte annonce %1 numéros et en contient %2.";

// The number selection of the Combinaisons tab.
inline constexpr char NeedOneGreen[] = "La sélection doit toujours comporter au moins une case cochée verte...";
inline constexpr char NeedOneGreenContent[] =
    "(c'est à dire les numéros que vous souhaitez voir apparaitre en priorité)";

// Controls of the number selection (GroupBoxNumeros).
inline constexpr char CocherCaption[] = "&Cocher";
inline constexpr char ValiderCaption[] = "&Valider";
inline constexpr char CocherHint[] = "Pour un choix de combinaisons restreint";
inline constexpr char ValiderHint[] = "Valider votre sélection";
inline constexpr char DecocherCaption[] = "&Décocher";
inline constexpr char DecocherHint[] = "Décocher toutes les cases...";
inline constexpr char TirageCaption[] = "Tirage";
inline constexpr char TirageHint[] = "Tirage en cours|Tirage actif dans l'onglet Résultats";
inline constexpr char ChoixLibreCaption[] = "Choix Libre";
inline constexpr char ChoixLibreHint[] = "Choix Libre en cours|Choix libre actuellement actif dans l'onglet Résultats";
inline constexpr char OuvrirSltCaption[] = "O&uvrir";
inline constexpr char OuvrirSltHint[] = "Ouvrir une sélection enregistrée";
inline constexpr char SauverSltCaption[] = "&Sauver";
inline constexpr char SauverSltHint[] = "Sauver la sélection en cours";
inline constexpr char AleatoireCaption[] = "Aléatoire";
inline constexpr char AleatoireHint[] = "Générer aléatoirement votre sélection";
inline constexpr char RandomAbsoluteCountHint[] = "Choisissez le nombre de numéros absolus pour la sélection aléatoire";
inline constexpr char RandomSecondaryCountHint[] = "Choisissez le nombre de numéros secondaires pour la sélection aléatoire";
inline constexpr char CheckListHint[] = "|Deux clics: Coche verte [Absolu]; Un clic: Coche grise [Secondaire]";
inline constexpr char NumerosChoisis[] = "Numéros choisis :";
inline constexpr char Absolu[] = "Absolu";
inline constexpr char Secondaire[] = "Secondaire";
inline constexpr char PrioriteAbsolue[] = "Priorité absolue: ";
inline constexpr char PrioriteSecondaire[] = "Priorité secondaire: ";
inline constexpr char NoSeriesSelection[] = "Pas de sélections de numéros en mode séries...";
inline constexpr char NoActiveDraw[] = "Pas de tirage actif dans l'onglet Résultats...";
inline constexpr char SaveCurrentQuestion[] = "Voulez-vous sauvegarder votre sélection en cours ?";

// The selections list (SelectionsPanel).
inline constexpr char PanelTitle[] = "S\nÉ\nL\nE\nC\nT\nI\nO\nN\nS";
inline constexpr char PanelHint[] = "Cliquez ici pour faire glisser le volet...";
inline constexpr char SelectionButton[] = "Sélection";
inline constexpr char AddAbsoluteHint[] = "Ajout de la sélection absolue actuellement en mémoire dans la grille";
inline constexpr char DeleteLineHint[] = "Supprimez la sélection active dans la liste";
inline constexpr char ViderCaption[] = "Vider";
inline constexpr char ViderHint[] = "Vider la liste de sélections";
inline constexpr char OuvrirCaption[] = "Ouvrir";
inline constexpr char OuvrirListHint[] = "Ouvrir une liste de sélections";
inline constexpr char SauverCaption[] = "Sauver";
inline constexpr char SauverListHint[] = "Sauver la liste de sélections";
inline constexpr char StatsCaption[] = "Stats";
inline constexpr char StatsHint[] =
    "Consultation des stats ou auto remplissage de la grille de sélection de numéros";
inline constexpr char ModeCaption[] = "Mode";
inline constexpr char ListModeHint[] = "Afficher la grille de sélection ou les stats de la sélection en cours";
inline constexpr char FontUpHint[] = "Agrandir la taille de la police de la liste";
inline constexpr char FontDownHint[] = "Réduire la taille de la police de la liste";
inline constexpr char FontResetHint[] = "Revenir à la taille de police par défaut";
inline constexpr char IndexLabel[] = "ind:";
inline constexpr char CountLabel[] = "Sel:";
inline constexpr char AddCombiHint[] = "Ajout de la combinaison à la liste de sélections";
inline constexpr char NoActiveSelection[] = "Pas de sélection active en mémoire...";
inline constexpr char NoActiveSelectionContent[] = "Utilisez la grille de sélection de numéros pour choisir une sélection";
inline constexpr char SelectionTooSmall[] = "La sélection actuelle contient moins de 2 numéros...";
inline constexpr char SelectionTooSmallContent[] = "Modifiez la sélection pour qu'elle contienne au moins 2 numéros";
inline constexpr char SelectionTooLarge[] = "La sélection actuelle contient plus de 55 numéros...";
inline constexpr char SelectionTooLargeContent[] = "Modifiez la sélection pour qu'elle contienne au plus 55 numéros";
inline constexpr char ListEmpty[] = "La liste de sélections est vide...";
inline constexpr char ListEmptyContent[] = "Ajoutez d'abord au moins une sélection dans la liste";

}  // namespace NumbersTexts
