/*
 * Collects the French texts of the grids code: pay-table start-up errors, ".grl" reader and file
 * messages, and the captions, hints and questions of the Résultats board. QString::arg fills %1,
 * %2 and %3 by number, so a text may place them in any order without changing its callers.
 */
#pragma once

// Fixed texts of the grids subsystem. Messages are UTF-8 and filled with QString::arg.
namespace GrilleTexts {

// Pay-table sections of the settings file: "Gains1".."Gains10", keys "G0".."G10".
inline constexpr char PaySectionPrefix[] = "Gains";
inline constexpr char PrizeKeyPrefix[] = "G";

// This is the extension without its dot, unlike GrlSuffix, which includes it.
inline constexpr char GrilleFileExtension[] = "grl";

// Pay table (start-up failure messages).
inline constexpr char PayKeyMissing[] =
    "Table des gains : la clé « %2 » de la section « %1 » est absente du fichier de paramètres.";
// Section, key and value fill %1, %2 and %3; the text names the key before the section, which arg
// allows.
inline constexpr char PayValueNotInteger[] =
    "Table des gains : la valeur « %3 » de la clé « %2 » de la section « %1 » n'est pas un entier décimal.";
inline constexpr char PayValueNegative[] =
    "Table des gains : la valeur « %3 » de la clé « %2 » de la section « %1 » est négative.";
inline constexpr char PayNoStake[] = "Table des gains : aucune mise n'est définie.";
// %1 is the stake's position and %2 its amount as read.
inline constexpr char PayBadStake[] = "Table des gains : la mise n° %1 (%2) n'est pas un montant positif.";

// ".grl" reader: every message starts with the file name and the line.
inline constexpr char GrlErrorPrefix[] = "Fichier de grilles « %1 » invalide, ligne %2 : ";
// GrlEmpty through GrlExtraData are appended to GrlErrorPrefix, which is filled with the file name
// and the line, so each one reads as the rest of that sentence.
inline constexpr char GrlEmpty[] = "le nombre de grilles est absent.";
inline constexpr char GrlBadCount[] = "« %1 » n'est pas un nombre de grilles valide.";
// The figure 30 000 is written out and must follow GrilleList::Capacity. %1 is the count token as
// read.
inline constexpr char GrlTooMany[] = "%1 grilles dépassent la capacité de 30 000 grilles.";
inline constexpr char GrlNotANumber[] = "« %1 » n'est pas un nombre.";
// %1 is the announced count, and %2 the number of grids read in full before the data ended.
inline constexpr char GrlMissingGrilles[] = "fin du fichier : %1 grilles annoncées, %2 trouvées.";
inline constexpr char GrlIncompleteGrille[] = "la grille %1 est incomplète : le fichier se termine avant ses numéros.";
inline constexpr char GrlUnknownStake[] = "la grille %1 a un code de mise inconnu (%2).";
// "2 à 10" repeats the bounds of a grid's count, MaxNumeros being 10.
inline constexpr char GrlBadNumberCount[] = "la grille %1 annonce « %2 » numéros ; il en faut de 2 à 10.";
// "1 à 70" repeats the number range checked by ReadGrilles and IsValidGrille.
inline constexpr char GrlNumberOutOfRange[] = "la grille %1 contient « %2 », qui n'est pas un numéro de 1 à 70.";
// %2 is the refused number and %3 the one just before it; a repeat shows the same value twice.
inline constexpr char GrlNumbersNotAscending[] =
    "les numéros de la grille %1 doivent être croissants et distincts (%2 après %3).";
// %1 is the announced count of grids; the extra data is whatever token follows the last grid.
inline constexpr char GrlExtraData[] = "données en trop après la dernière des %1 grilles annoncées.";
// ReadGrillesFileBytes passes this text on with both placeholders still open.
inline constexpr char GrlCannotOpen[] = "Impossible d'ouvrir le fichier de grilles « %1 » : %2.";
inline constexpr char GrlTooLarge[] = "Le fichier « %1 » est trop volumineux pour un fichier de grilles.";
// It is filled with the path and handed to SaveFileBytes.
inline constexpr char GrlCannotSave[] = "Impossible d'enregistrer les grilles dans le fichier « %1 »";
// %1 is the grids folder given to SaveGrillesBackup.
inline constexpr char GrlCannotCreateFolder[] = "Le dossier « %1 » ne peut pas être créé.";

// Gain and stake texts of the Résultats board.
inline constexpr char OptionM[] = " (M)";
inline constexpr char OptionMx3[] = " (Mx3)";
inline constexpr char TopPrizeCash[] = " cash";
inline constexpr char TopPrizeAnnuityBefore[] = "ou ";
inline constexpr char TopPrizeAnnuityAfter[] = "/an à vie";
inline constexpr char FrancHintBefore[] = "Montant en Francs : ";
inline constexpr char FrancHintAfter[] = " FRF";


// Gains consultation mode of the Résultats board.
inline constexpr char ConsultationCaptionOff[] = "Gai&ns";
inline constexpr char ConsultationHintOff[] = "Vérification des grilles en mémoire (consultation des gains)";
inline constexpr char ConsultationCaptionOn[] = "&Retour";
inline constexpr char ConsultationHintOn[] = "Quitter la consultation des gains|Retour au choix libre des numéros";
inline constexpr char AucuneGrille[] = "Aucune grille sélectionnée...";
inline constexpr char AucuneGrilleContent[] = "Cliquez sur le bouton Sélection afin de saisir des grilles.";
inline constexpr char VerifGainsRecuCaption[] = "Gai&ns";
inline constexpr char VerifGainsRecuHint[] =
    "Calcul des gains pour toutes les grilles (voir le fichier \"Kenoveri.dat\")";
inline constexpr char VerifGainsChoixCaption[] = "&Bilan";
inline constexpr char VerifGainsChoixHint[] =
    "Bilan des gains pour toutes les grilles (voir le fichier \"Bilan.dat\")"
    "|Bilan effectué selon l'intervalle des tirages choisi dans l'onglet \"Numéros\"";
inline constexpr char NselHintGrille[] = "|Total des numéros de votre grille";
inline constexpr char TselHintGrille[] = "|Numéros sortis parmi votre grille";
inline constexpr char NselHintChoixLibre[] = "|Total des numéros du choix libre";
inline constexpr char TselHintChoixLibre[] = "|Numéros sortis parmi votre choix libre";

// "&Sauver" and "&Ouvrir" of the Résultats board.
inline constexpr char SauverHint[] = "Sauver les grilles choisies";
inline constexpr char SaveDialogTitle[] = "Enregistrer les grilles sélectionnées";
inline constexpr char SaveDialogFilter[] = "Fichiers Grilles (*.grl)|*.grl";
inline constexpr char OuvrirHint[] = "Charger les grilles ou reçus enregistrés";
inline constexpr char OpenDialogTitle[] = "Ouvrir Grilles ou Reçus";
inline constexpr char OpenDialogFilter[] = "Fichiers Grilles (*.grl)|*.grl|Fichiers Reçus (*.rdj)|*.rdj";
// GrilleFileKindOf compares names with this and RdjSuffix through QLatin1String and case folding,
// so both must stay plain ASCII.
inline constexpr char GrlSuffix[] = ".grl";
// This also marks a copy's kind: the name the copy carries is tested, not the copy's own name.
inline constexpr char RdjSuffix[] = ".rdj";
// SaveBeforeOpenQuestion shows it with the question title and no content.
inline constexpr char SaveBeforeOpenQuestion[] = "Voulez-vous sauvegarder les grilles précédemment sélectionnées ?";
// %1 is the file name without its folder.
inline constexpr char UnknownGrilleFile[] =
    "Le fichier « %1 » n'est ni un fichier de grilles (.grl) ni un reçu de jeu (.rdj) : rien n'a été chargé.";
// This is the content line of every refused open, and it holds because OuvrirGrillesOuRecu changes
// nothing before the whole file is valid.
inline constexpr char OpenFailedContent[] = "Les grilles en mémoire sont conservées.";
// It is shown when a save fails, while SauverEnabled stays true.
inline constexpr char SaveFailedContent[] = "Les grilles restent à enregistrer.";
// %1 is the receipt's name or, for a copy, the name of the receipt it was made of; the receipt
// still loads after this warning.
inline constexpr char RecuNameNotADate[] =
    "Le nom du reçu « %1 » n'est pas une date de participation (AAAAMMJJ) valide.";
// %1 is the date used instead, the picker's latest, written dd/MM/yyyy.
inline constexpr char RecuNameNotADateContent[] = "Les grilles sont affichées pour le tirage du %1.";

// Grid entry on the Résultats board.
inline constexpr char SelectGrillesCaption[] = "&Sélection";
inline constexpr char SelectGrillesHint[] = "Sélection de grilles à vérifier";
inline constexpr char EntrerQuestion[] = "Passer en mode sélection de grilles ?";
inline constexpr char RecuQuestion[] = "S'agit-il de la saisie d'un Reçu de Jeu ?";
inline constexpr char LabelSelectionChoix[] = "Grilles au choix";
inline constexpr char LabelSelectionRecu[] = "Reçu de Jeu";
inline constexpr char TerminerCaption[] = "&Terminer";
inline constexpr char TerminerHint[] = "Retour au mode Normal";
// A receipt's grids go on into its JOKER+ numbers; both steps name them alike.
inline constexpr char TerminerHintRecu[] = "Passer à la saisie des Numéros Joker+";
inline constexpr char AjouterCaption[] = "Ajouter &Grille";
inline constexpr char AjouterHint[] = "Ajouter une grille en mémoire";
inline constexpr char AjouterQuestion[] = "Ajouter une grille en mémoire ?";
// "At least two" matches the lowest count a grid may have.
inline constexpr char CocherDeuxNumeros[] = "Il faut cocher au moins deux numéros...";
inline constexpr char CapaciteAtteinte[] =
    "Vous avez atteint la capacité maximum pour la mise en mémoire de grilles...";
inline constexpr char CapaciteAtteinteContent[] =
    "Vous ne pouvez plus ajouter de grilles, cliquez donc sur Terminer...\n"
    "Ou bien supprimer des grilles et poursuivez vos opérations en mémoire.";
inline constexpr char SupprGrilleCaption[] = "Supprimer";
inline constexpr char SupprGrilleHint[] = "Supprimer la grille courante";
inline constexpr char SupprAllGrillesCaption[] = "Tout supprimer";
inline constexpr char SupprAllGrillesHint[] = "Supprimer toutes les grilles";
inline constexpr char SupprAllQuestion[] = "Supprimer toutes les grilles en mémoire ?";
inline constexpr char SauverNouvellesQuestion[] =
    "Les nouvelles grilles n'ont pas été enregistrées...\nVoulez-vous les sauvegarder ?";
inline constexpr char MiseGroupCaption[] = "Mise :";
inline constexpr char MultiplicateurCaption[] = "Multiplicateur";
inline constexpr char MultiplicateurHint[] = "Participer ou non au Multiplicateur";
inline constexpr char AleatoireGroupCaption[] = "Numéros pour tirage aléatoire :";
inline constexpr char AleatoireCaption[] = "Grille(s) &Aléatoire(s)";
inline constexpr char AleatoireHint[] = "Générer les grilles aléatoires";
inline constexpr char RandomGridCountHint[] = "Sélection du nombre de grilles à générer aléatoirement";
inline constexpr char RandomGenerateCaption[] = "Générer";
inline constexpr char RandomGridsCaption[] = "Grille(s)";
inline constexpr char JokerEntryMessage[] = "Saisissez à présent le nombre de Numéros Joker+...";

}  // namespace GrilleTexts
