/*
 * Holds the fixed French texts as inline constexpr arrays, so each has one definition however many
 * files include it. A %1, %2 or %3 marks where a value is placed, such as a file name, a value's
 * position or its text.
 */
#pragma once

// Fixed texts of the draws and of the Résultats board whose wording is ours to choose.
namespace DrawTexts {
inline constexpr char DispositionNotSaved[] = "La disposition des numéros n'a pas pu être enregistrée dans « %1 ».";

// The draw filter dialog and its ".flt" files.
inline constexpr char FiltrerCaption[] = "&Filtrer la base des tirages";
inline constexpr char FiltrerHint[] = "Filtrer la base des tirages";
inline constexpr char FiltreCaption[] = "Filtre de Base de données des tirages";
// The five filters counted here are the five groups that follow: Tirages, Mois, Dates, Jours and
// Intervalle.
inline constexpr char FiltreEntete[] = "Choisissez parmi les 5 filtres suivants les critères retenus :";
inline constexpr char FiltreTirages[] = "Tirages :";
inline constexpr char FiltreMois[] = "Mois :";
inline constexpr char FiltreDates[] = "Dates dans le mois :";
inline constexpr char FiltreJours[] = "Jours :";
inline constexpr char FiltreIntervalle[] = "Intervalle :";
// Same order as DrawFilter::Tirages: index 0 for all draws, 1 for midday, 2 for evening.
inline constexpr const char* TirageItems[3] = {"Tous les tirages", "Tirage N°1 (midi)", "Tirage N°2 (soir)"};
// Twelve entries in the order of DrawFilter::Mois, January first.
inline constexpr const char* MoisItems[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                              "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
// Monday first, the order of DrawFilter::Jours.
inline constexpr const char* JourItems[7] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
// Ti and Ts label the lower and upper draw of the interval, the Inf and Sup of IntervalleFiltre.
inline constexpr char Ti[] = "Ti :";
inline constexpr char TiHint[] = "Tirage inférieur";
inline constexpr char TiEditHint[] = "Choisissez le tirage inférieur pour le filtre";
inline constexpr char Ts[] = "Ts :";
inline constexpr char TsHint[] = "Tirage supérieur";
inline constexpr char TsEditHint[] = "Choisissez le tirage supérieur pour le filtre";
inline constexpr char Decocher[] = "Décocher";
inline constexpr char DecocherHint[] = "Décocher toutes les cases...";
// The & before a letter marks that letter as the caption's keyboard shortcut.
inline constexpr char Reinitialiser[] = "&Réinitialiser les filtres";
inline constexpr char ReinitialiserHint[] = "Réinitialiser (vider tous les filtres)";
// Entier, Numeros and Combinaisons set the interval: the whole range, or a copy of another tab's
// interval, CopierIntervalleCombinaisons serving the last one.
inline constexpr char Entier[] = "Entier";
inline constexpr char EntierHint[] = "Revenir à l'intervalle global des tirages";
inline constexpr char Numeros[] = "Numéros";
inline constexpr char NumerosHint[] = "Copier l'intervalle de l'onglet Numéros";
inline constexpr char Combinaisons[] = "Combinaisons";
inline constexpr char CombinaisonsHint[] = "Copier l'intervalle de l'onglet Combinaisons";
inline constexpr char OuvrirFiltre[] = "&Ouvrir un filtre enregistré";
inline constexpr char OuvrirFiltreHint[] = "Ouvrir un filtre enregistré";
inline constexpr char SauverFiltre[] = "&Sauver le filtre en cours";
inline constexpr char SauverFiltreHint[] = "Sauver le filtre en cours";
inline constexpr char BaseTotale[] = "Filtre &Base Totale";
inline constexpr char BaseTotaleHint[] = "Appliquer le filtre défini sur la base totale des tirages";
inline constexpr char Historique[] = "Filtre &Historique";
inline constexpr char HistoriqueHint[] = "Appliquer le filtre défini sur l'historique en cours";
inline constexpr char Annuler[] = "Annuler";
// Its wording states the rule IntervalleValide checks: at least one draw in the interval.
inline constexpr char IntervalleInexact[] = "L'intervalle est inexact, il doit contenir 1 Tirage au moins...";
inline constexpr char Attention[] = "Attention";
inline constexpr char OuvrirFiltreTitre[] = "Ouvrir vos filtres personnels";
inline constexpr char SauverFiltreTitre[] = "Enregistrer le filtre défini";
// A label with its pattern, then the pattern alone, joined by a bar.
inline constexpr char FiltreFilter[] = "Fichiers de Filtres de base (*.flt)|*.flt";
// The extension without its dot; FiltresFolder names the data folder's subfolder for these files.
inline constexpr char FltExtension[] = "flt";
inline constexpr char FiltresFolder[] = "Filtres";
// Nothing in the program filters the draws yet: the two applications say so.
inline constexpr char ApplicationIndisponible[] =
    "Le filtre est conservé ; son application aux tirages n'est pas encore disponible.";

// ".flt" errors.
inline constexpr char FltCannotOpen[] = "Impossible d'ouvrir le fichier de filtre « %1 » : %2.";
inline constexpr char FltTooLarge[] = "Le fichier « %1 » est trop volumineux pour un fichier de filtre.";
// %2 is the value's position in the file and %3 its text.
inline constexpr char FltNotANumber[] = "Fichier de filtre « %1 » invalide : la valeur n° %2 (« %3 ») n'est pas un entier.";
inline constexpr char FltOutOfRange[] = "Fichier de filtre « %1 » invalide : la valeur n° %2 (%3) est hors limites.";
// The 55 in this text must stay equal to FltValueCount.
inline constexpr char FltBadCount[] =
    "Fichier de filtre « %1 » invalide : il contient %2 valeurs au lieu de 55. Le filtre en cours est conservé.";
// Reads as the %2 of FltBadCount: "il contient plus de 55 valeurs".
inline constexpr char FltTooManyValues[] = "plus de 55";
inline constexpr char FltCannotSave[] = "Impossible d'enregistrer le filtre dans le fichier « %1 »";
inline constexpr char FltCannotCreateFolder[] = "Le dossier des filtres « %1 » ne peut pas être créé.";

// Draws file (CSV) errors: %2 is the problem, or why the file could not be read.
inline constexpr char CsvBadLine[] = "Fichier des tirages, ligne %1 : %2.";
inline constexpr char CsvCannotRead[] = "Impossible de lire le fichier des tirages « %1 » : %2.";
// %2 is a size in megabytes ("Mo").
inline constexpr char CsvTooLarge[] =
    "Le fichier des tirages « %1 » dépasse %2 Mo : ce n'est pas une archive de tirages.";
}  // namespace DrawTexts
