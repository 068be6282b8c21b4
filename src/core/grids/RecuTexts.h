#pragma once

// Fixed texts of the receipts, the JOKER+ entries and the gains and balance reports.
// Messages are UTF-8 and filled with QString::arg.
//
// Choices made once for these reports:
// - receipts are stored in the grids folder of the data folder;
// - euro mode: the currency text begins with the euro sign, for every report;
// - franc equivalents are written in euro mode only, at the rate of the settings, JOKER+ totals included;
// - a grid number is followed by one blank, two below 10, in grid lines and in the numbers drawn;
// - the JOKER+ "au total" amount and the prize lines use "#,##"; the JOKER+ gain keeps its
//   halves, so that its total agrees with its lines;
// - the JOKER+ digits checked are those of the draw reported, read from the draw table;
// - the draw date of the gains report is written dd/MM/yyyy;
// - the balance counts, for each count of numbers, every rank that the pay table pays, from the
//   count down to 1, then 0 matched when it pays.
namespace RecuTexts {

inline constexpr char RecuExtension[] = "rdj";

// Limits of a receipt file.
inline constexpr int MaxJokers = 9999;

// ".rdj" reader: the messages follow the ".grl" prefix (file name and line).
inline constexpr char RdjBadJokerCount[] = "« %1 » n'est pas un nombre de numéros JOKER+ valide (0 à 9 999).";
inline constexpr char RdjMissingJokers[] = "fin du fichier : %1 numéros JOKER+ annoncés, %2 trouvés.";
inline constexpr char RdjBadDigit[] = "le numéro JOKER+ %1 contient « %2 », qui n'est pas un chiffre de 0 à 9.";
inline constexpr char RdjBadCode[] = "le numéro JOKER+ %1 a un code de mise inconnu (« %2 ») ; il faut 1, 2, 3 ou 4.";
inline constexpr char RdjExtraData[] = "données en trop après le dernier des %1 numéros JOKER+ annoncés.";
inline constexpr char RdjCannotSave[] = "Impossible d'enregistrer le Reçu de Jeu dans le fichier « %1 »";
inline constexpr char RdjTooManyMerged[] =
    "Le reçu existant (%1 grilles) et le reçu en cours (%2 grilles) dépassent ensemble la capacité de 30 000 "
    "grilles. Rien n'a été enregistré.";
inline constexpr char RdjTooManyJokersMerged[] =
    "Le reçu existant et le reçu en cours dépassent ensemble 9 999 numéros JOKER+. Rien n'a été enregistré.";
inline constexpr char RdjExistingUnreadable[] =
    "Le reçu existant ne peut pas être complété : %1";
inline constexpr char RdjTooLarge[] = "Le fichier « %1 » dépasse 16 Mo : c'est trop pour un Reçu de Jeu.";

// JOKER+ entry steps.
inline constexpr char JokerCountQuestion[] = "Vous avez %1 Numéro(s) Joker+ à saisir...";
inline constexpr char JokerCountQuestionContent[] =
    "Si cela est exact, cliquez sur le bouton OK\nSinon cliquez sur le bouton ANNULER, puis modifier votre choix...";
inline constexpr char JokerCountTitle[] = "Keno Études - Numéros JOKER+";
inline constexpr char JokerTypeNow[] = "Saisissez à présent vos Numéros Joker+...";
inline constexpr char JokerIncomplete[] = "Le numéro JOKER+ doit comporter 7 chiffres.";
inline constexpr char JokerNumero[] = "JOKER+ N°%1 :";
inline constexpr char JokerRestantUn[] = " Numéro Joker+ restant à saisir";
inline constexpr char JokerRestants[] = " Numéros Joker+ restant à saisir";
inline constexpr char DateParticipation[] = "Saisissez à présent la date de participation";
inline constexpr char DateParticipationHint[] =
    "Sélectionnez la date de participation (ou de début de votre abonnement)";
inline constexpr char DateNotADraw[] = "Cette date ne correspond à aucun Tirage...";
inline constexpr char DateTooLate[] = "La date de participation ne peut dépasser de plus de 30 jours la date du jour.";
inline constexpr char RecuExists[] = "Il existe déjà un Reçu de Jeu enregistré pour la date choisie...";
inline constexpr char RecuExistsContent[] =
    "Souhaitez-vous ajouter le reçu en cours à l'existant ?\n(Sinon l'existant sera remplacé...)";
inline constexpr char RecuTitle[] = "Keno Études - Reçu de Jeu";

// Reports.
inline constexpr char GainsReportFile[] = "Kenoveri.dat";
inline constexpr char BilanReportFile[] = "Bilan.dat";
inline constexpr char ReportDateFormat[] = "dd/MM/yyyy";
inline constexpr char NoDrawShown[] = "Il faut d'abord sélectionner un tirage en mémoire...";
inline constexpr char NoDrawTitle[] = "Keno Études - Aucun tirage";
inline constexpr char NoGrille[] = "Aucune grille sélectionnée...";
inline constexpr char NoGrilleContent[] = "Cliquez sur le bouton Sélection afin de saisir des grilles.";
inline constexpr char CannotLaunch[] = "Impossible de lancer l'éditeur de texte depuis l'Application";
inline constexpr char CannotWriteReport[] = "Impossible d'écrire le rapport dans le fichier « %1 »";
inline constexpr char BilanQuestion[] = "Vous avez actuellement plus de 1000 grilles en mémoire...";
inline constexpr char BilanQuestionContent[] =
    "Ce bilan se destine à l'évaluation de vos grilles préférées.\nLe calcul va être assez long pour vos %1 "
    "grilles.\nPoursuivre néanmoins ?";
inline constexpr char BilanQuestionTitle[] = "Keno Études - Bilan";
inline constexpr char BilanEnCours[] = "Veuillez patienter, le bilan des gain est en cours de traitement...";
inline constexpr char BilanFinalisation[] = "Finalisation du calcul...";
inline constexpr char JokerDuJourIndisponible[] = "JOKER+ DU JOUR : indisponible pour ce tirage";

}  // namespace RecuTexts
