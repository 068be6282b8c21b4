#pragma once

// Fixed texts of the application shell whose wording is ours to choose.
namespace AppTexts {
inline constexpr char LockFileBaseName[] = "keno-etudes";
inline constexpr char ApplicationTitle[] = "Keno Études";
inline constexpr char MainWindowCaption[] = "Keno Études - Statistiques du Keno";
inline constexpr char MessageTitle[] = "Keno Études";
inline constexpr char QuestionTitle[] = "Keno Études - Question";
inline constexpr char StartupFailure[] =
    "Le démarrage de l'application a échoué : le fichier de paramètres ou les données sont incomplets ou invalides.";
inline constexpr char QuitQuestion[] = "Souhaitez-vous quitter l'application ?";
inline constexpr char QuitContent[] = "Faites votre choix";
inline constexpr char AbandonSelection[] = "Abandonner la sélection en cours ?";
inline constexpr char ProcessorLabel[] = "Processeurs : ";
inline constexpr char ErrorBoxTitle[] = "Erreur";
inline constexpr char PhaseNotInSequence[] = "phase absente de cette séquence : ";
inline constexpr char PhaseBoundTwice[] = "phase déjà liée : ";
inline constexpr char UnknownException[] = "exception inconnue";
inline constexpr char SplashLoading[] = "Chargement des tirages…";
inline constexpr char UnexpectedError[] = "Une erreur inattendue s'est produite : ";
inline constexpr char NoDisplay[] =
    "Aucun écran graphique n'est disponible (ni DISPLAY ni WAYLAND_DISPLAY) : le programme ne peut pas s'afficher.";
inline constexpr char GrilleBackupFile[] = "Grlbak.grl";
inline constexpr char BackupFailed[] = "Les grilles choisies n'ont pas pu être enregistrées.";
inline constexpr char BackupFailedContent[] = "\nRedémarrer quand même ? Les grilles choisies seront perdues.";
}  // namespace AppTexts
