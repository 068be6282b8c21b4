#pragma once

// Fixed texts of the search engine whose wording is ours to choose. Messages are UTF-8 and
// filled with QString::arg.
namespace CombSearchTexts {

// The caption of a search button while its search runs (no idle button shows it).
inline constexpr char TexteArretCalcul[] = "&Arrêter";
// The instruction of the busy message.
inline constexpr char BusyInstruction[] = "Un calcul est en cours : attendez sa fin ou arrêtez-le.";

// The interval dialog (TChoixIntervalle) and the interval change.
inline constexpr char IntervalDialogCaption[] = "Intervalle de calcul ";
inline constexpr char IntervalLowerLabel[] = "Tirage inférieur :";
inline constexpr char IntervalUpperLabel[] = "Tirage supérieur :";
inline constexpr char IntervalFieldHint[] = "Choisissez le nombre de tirages pour les statistiques ";
inline constexpr char IntervalRappel[] = "Rappel";
inline constexpr char IntervalRappelText[] = ":  L'intervalle n'est plus limité !";
inline constexpr char IntervalInexact[] = "L'intervalle est inexact, il doit contenir 1 Tirage au moins...";
inline constexpr char IntervalInexactTitle[] = "Attention";
// LabelTirages: the date pattern and the pieces of the caption.
inline constexpr char CaptionDatePattern[] = "dd/MM/yyyy";
inline constexpr char CaptionOne[] = "Stats sur 1 tirage\nle ";
inline constexpr char CaptionOneFirst[] = "Stats sur 1 tirage\nle premier\ndu ";
inline constexpr char CaptionOneSecond[] = "Stats sur 1 tirage\nle second\ndu ";
inline constexpr char CaptionTwoSameDay[] = "Stats sur les 2 tirages\ndu ";
inline constexpr char CaptionCountLeadIn[] = "Stats sur ";
inline constexpr char CaptionCountTail[] = " tirages";
inline constexpr char CaptionLowerDateLeadIn[] = "\ndu ";
inline constexpr char CaptionUpperDrawLeadIn[] = "\nau #";
inline constexpr char GlobalBoundsMissing[] = "Il faut calculer toutes les bornes de l'intervalle global...";
inline constexpr char GlobalBoundsMissingContent[] =
    "Vous devez cliquer sur tous les boutons de COMB2 à COMB10 afin de calculer les bornes et pouvoir effectuer un "
    "changement d'intervalle.";
// The offer that replaces the refusal: the missing bounds computed as one task.
inline constexpr char ComputeMissingBounds[] = "Calculer maintenant les bornes manquantes ?";
inline constexpr char ComputeMissingBoundsContent[] =
    "Le calcul se fait en arrière-plan ; l'opération demandée reprend à sa fin.";
inline constexpr char AdaptQuestion[] = "Adapter la liste en mémoire au nouvel intervalle ?";
inline constexpr char AdaptQuestionTitle[] = "Question";
inline constexpr char AdaptQuestionContent[] = "Le temps de calcul peut être long selon les paramètres en cours...";

// Imports into the combination statistics.
inline constexpr char ImportGrillesCaption[] = "&Importer grilles vers Statistiques";
inline constexpr char ImportGrillesHint[] =
    "Copier les grilles saisies vers les statistiques|Copier les grilles saisies vers les statistiques relatives aux "
    "combinaisons";
inline constexpr char ImportGrillesGroup[] = "Importer des grilles de :";
inline constexpr char ImportSystemeCaption[] = "Importer vers S&tatistiques";
inline constexpr char ImportSystemeHint[] = "Copier le système en mémoire vers les statistiques relatives aux combinaisons";
inline constexpr char ImportEnCours[] = "Importation en cours...";
inline constexpr char ImportNoGrille[] = "Aucune grille sélectionnée...";
inline constexpr char ImportBoundsMissing[] = "Les bornes pour les combinaisons à %1 numéros n'ont pas été calculées";
inline constexpr char ImportBoundsMissingContent[] =
    "L'importation est impossible. Passez à l'onglet Combinaisons et calculez les bornes...";
inline constexpr char ImportNoGrilleOfK[] = "Aucune grille de %1 numéros n'est présente en mémoire...";
inline constexpr char ImportNoSysteme[] = "Aucun système en mémoire, générez d'abord un système...";
inline constexpr char ImportSystemeCut[] = "Le système compte %1 grilles : seules les %2 premières sont importées.";

// The status-bar text while a combination list is adapted to the interval.
inline constexpr char AdaptationEnCours[] = "Adaptation de la liste en mémoire pour nouvel intervalle en cours...";
// The notice at the end of an adaptation, its two lines, and how long it stays.
inline constexpr char AdaptationTermineeLigne1[] = "Adaptation de la liste en mémoire";
inline constexpr char AdaptationTermineeLigne2[] = "pour le nouvel intervalle terminée !";
// The notices of an adaptation stopped before its end: the list keeps the interval it names; after
// a change of interval, the former interval is back; a list without figures yet is emptied.
inline constexpr char AdaptationArreteeLigne2[] = "arrêtée : la liste reste sur son intervalle.";
inline constexpr char AdaptationArreteeRetablieLigne2[] = "arrêtée : l'intervalle précédent est rétabli.";
inline constexpr char AdaptationArreteeVideeLigne2[] = "arrêtée : la liste, sans statistiques, est vidée.";
inline constexpr int AdaptationTermineeMs = 5000;

// Bounds cache file.
inline constexpr char CacheErrorPrefix[] = "Fichier des bornes « %1 » invalide, ligne %2 : ";
inline constexpr char CacheNotThreeValues[] = "il faut trois nombres entiers : le nombre de tirages, la borne Inf et la borne Sup.";
inline constexpr char CacheNotAnInteger[] = "« %1 » n'est pas un nombre entier.";
inline constexpr char CacheBadLength[] =
    "le nombre de tirages %1 doit valoir -10 (bornes en attente) ou aller de 1 à %2.";
inline constexpr char CacheBadBounds[] = "les bornes %1 et %2 doivent vérifier 0 ≤ Inf ≤ Sup ≤ %3.";
inline constexpr char CacheBadDrawsLine[] =
    "la ligne des tirages doit donner leur nombre (de 1 à %1) et leur empreinte en 16 chiffres hexadécimaux.";
inline constexpr char CacheTooShort[] = "le fichier s'arrête avant la ligne des combinaisons de %1 numéros.";
inline constexpr char CacheExtraData[] = "données en trop après la ligne des tirages.";
inline constexpr char CacheCannotOpen[] = "Impossible de lire le fichier des bornes « %1 » : %2.";
inline constexpr char CacheTooLarge[] = "Le fichier des bornes « %1 » est trop volumineux.";
inline constexpr char CacheCannotSave[] = "Impossible d'enregistrer les bornes dans le fichier « %1 »";

// COMB 2 button and the list cache files of the pairs.
inline constexpr char Comb2Caption[] = "COMB &2";
inline constexpr char Comb2Hint[] = "Calcul des combinaisons à 2 numéros";
inline constexpr char Comb2ListFile[] = "comb2.dat";    // the global interval
inline constexpr char Succ2ListFile[] = "succ2.dat";    // the consecutive pairs ("Séries")
inline constexpr char CmbTmp2ListFile[] = "cmbtmp2.dat";  // the last other interval
// Beside each list file: the interval and the draws it was written for.
inline constexpr char ListStampSuffix[] = ".intervalle";
inline constexpr char ListFileCannotOpen[] = "Impossible de lire la liste « %1 » : %2.";
inline constexpr char ListFileTooLarge[] = "La liste « %1 » est trop volumineuse.";
inline constexpr char ListFileBadLine[] =
    "Liste « %1 » invalide, ligne %2 : il faut deux numéros de 01 à 70 croissants et leur nombre de sorties, "
    "comme « 05 17  (08) ».";
inline constexpr char ListFileCannotSave[] = "Impossible d'enregistrer la liste dans le fichier « %1 »";
// The stamp could not make way for the new list: the folder lets it not go, and it is not a file
// the user may empty.
inline constexpr char ListStampStuck[] =
    "« %2 », qui dit pour quels tirages la liste a été calculée, ne peut être ni retiré du dossier « %1 » ni vidé";
inline constexpr char ListLineNoCount[] = "La ligne « %1 » ne donne pas de nombre de sorties entre parenthèses.";
// COMB 3 to COMB 10: the list cut at its cap, and the order it keeps.
inline constexpr char CombKListCut[] =
    "Trop de combinaisons répondent : seules les %1 premières dans l'ordre croissant des numéros sont dans la "
    "liste.";
inline constexpr char CombKMostLeastListCut[] =
    "Trop de combinaisons répondent : seules les %1 premières sont dans la liste, celles de la borne Sup puis "
    "celles de la borne Inf, dans l'ordre croissant des numéros.";
// LabelTemps after a search: the lead-in, then the seconds.
inline constexpr char ElapsedLeadIn[] = "Durée du calcul : ";
inline constexpr char ElapsedUnit[] = " s";

}  // namespace CombSearchTexts
