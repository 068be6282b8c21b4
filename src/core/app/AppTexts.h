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
// Saving and reading files: why a save failed, after the saver's own sentence.
inline constexpr char SaveKeepsOld[] = "Le fichier précédent est conservé.";
inline constexpr char SaveNoSpace[] = "plus de place sur le disque";
inline constexpr char SaveTooLarge[] = "le fichier dépasse la taille permise";
inline constexpr char SaveDenied[] = "accès refusé";
inline constexpr char SaveReadOnlyDisk[] = "le disque est en lecture seule";
inline constexpr char SaveNoFolder[] = "le dossier n'existe pas";
inline constexpr char SaveIsFolder[] = "c'est un dossier, pas un fichier";
inline constexpr char SaveNameTooLong[] = "le nom du fichier est trop long";
inline constexpr char SaveDiskError[] = "erreur d'entrée-sortie du disque";
inline constexpr char SaveTooManyFiles[] = "trop de fichiers ouverts";
// A new file refused by its folder (%1); a file to be written in place whose old bytes cannot be
// read to be kept; an old file written in place that could not be put back (%1: the copy of its
// old bytes); a save in place cut short by the end of the program (%1: the file, %2: the copy).
inline constexpr char SaveFolderTakesNoFile[] = "le dossier « %1 » n'accepte pas de nouveau fichier";
inline constexpr char SaveUnreadable[] =
    "le fichier peut être écrit mais pas lu : sans pouvoir en garder une copie, il n'est pas réécrit";
inline constexpr char SaveOldKeptIn[] =
    "Le fichier précédent n'a pas pu être rétabli : son contenu est conservé dans « %1 ».";
inline constexpr char SaveInterrupted[] =
    "L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé dans « %2 ».";
// A save in place cut short whose copy is gone (%1: the file); the notice of several (%1: how
// many), each named after it.
inline constexpr char SaveInterruptedCopyGone[] =
    "L'enregistrement du fichier « %1 » a été interrompu et la copie de son contenu précédent n'existe plus.";
inline constexpr char SavesInterrupted[] = "Les enregistrements de %1 fichiers ont été interrompus :";
// A save in place cut short whose copy the user may not see (%1: the file).
inline constexpr char SaveInterruptedCopyOutOfReach[] =
    "L'enregistrement du fichier « %1 » a été interrompu et la copie de son contenu précédent est hors de votre "
    "portée.";
// A save in place cut short whose file is whole since, or no longer found as itself (%1: the file,
// %2: the copy of what it held before the cut, which stays for the user to decide).
inline constexpr char SaveInterruptedSavedSince[] =
    "L'enregistrement du fichier « %1 » a été interrompu, puis le fichier a été enregistré de nouveau : ce qu'il "
    "contenait avant l'interruption reste conservé dans « %2 ».";
inline constexpr char SaveInterruptedReplaced[] =
    "L'enregistrement du fichier « %1 » a été interrompu, puis le fichier a été remplacé par un autre ou déplacé : "
    "ce qu'il contenait avant l'interruption reste conservé dans « %2 ».";
inline constexpr char SaveInterruptedGone[] =
    "L'enregistrement du fichier « %1 » a été interrompu, puis le fichier n'a plus été trouvé à sa place : ce qu'il "
    "contenait avant l'interruption reste conservé dans « %2 ».";
// The same where nothing tells whether the file was saved again since (its disk keeps no word of a
// cut, or no identity of a file).
inline constexpr char SaveInterruptedNotKnown[] =
    "L'enregistrement du fichier « %1 » a été interrompu ; rien ne permet de savoir si le fichier a été enregistré "
    "de nouveau depuis : ce qu'il contenait avant l'interruption reste conservé dans « %2 ».";
// A file whose reader learns from it that a save of it was cut short (%1: the copy of its old
// bytes), or that the copy is gone.
inline constexpr char SaveCutShort[] =
    "un enregistrement de ce fichier a été interrompu ; son contenu précédent est conservé dans « %1 »";
inline constexpr char SaveCutShortCopyGone[] =
    "un enregistrement de ce fichier a été interrompu et la copie de son contenu précédent n'existe plus";
inline constexpr char SaveCutShortCopyOutOfReach[] =
    "un enregistrement de ce fichier a été interrompu et la copie de son contenu précédent est hors de votre portée";
// The user's attribute a file carries while a save writes it in place, and after it when cut short.
inline constexpr char CutSaveAttribute[] = "user.keno-etudes.enregistrement-interrompu";
// A file to be written in place whose old bytes no folder takes (%1: each folder's reason); a
// folder's reason (%1: the folder, %2: why).
inline constexpr char SaveNoCopyAnywhere[] = "son contenu précédent ne peut être copié nulle part (%1)";
inline constexpr char SaveReasonInFolder[] = "« %1 » : %2";
// The folder, in the user's cache folder, of the notes and copies of the saves in place.
inline constexpr char KeptCopiesFolder[] = "keno-etudes";
// A set of files replaced together whose old ones could not all come back after a failure.
inline constexpr char ReplaceLeftIncomplete[] =
    "Il reste incomplet : ce qui n'a pas pu reprendre sa place est gardé sous un nom caché (%1).";
inline constexpr char ReplaceOldKeptAs[] = "l'ancien « %1 » est dans « %2 »";
// A file whose turn did not come: another program, or another run of this one, holds it.
inline constexpr char FileBusy[] = "le fichier est utilisé par un autre programme";
inline constexpr char SaveOtherError[] = "erreur du système de fichiers";
// A file to be read that is not there.
inline constexpr char FileMissing[] = "le fichier n'existe pas";
inline constexpr char SaveNotARegularFile[] =
    "ce n'est pas un fichier ordinaire (tube, périphérique ou prise), rien n'est remplacé";
// The temporary folder, where a document is made when no file of memory can be had and where the
// workbook library writes its own files (%1: the folder).
inline constexpr char TempFolderFull[] = "plus de place dans le dossier temporaire « %1 »";
inline constexpr char TempFolderRefused[] = "le dossier temporaire « %1 » n'accepte pas de nouveau fichier (%2)";
inline constexpr char NotARegularFile[] =
    "« %1 » n'est pas un fichier ordinaire (tube, périphérique ou prise) : il n'est pas lu.";
// Themes, restart and help.
inline constexpr char ThemeTitle[] = "Keno Études - Thème";
inline constexpr char RestartArgument[] = "--redemarrage";  // the new process waits for the old one to end
inline constexpr int RestartLockWaitMs = 15000;
inline constexpr char RestartFailed[] = "Le redémarrage de l'application a échoué.";
inline constexpr char RestartFailedContent[] =
    "Le programme « %1 » n'a pas pu être lancé. Le nouveau thème sera appliqué au prochain démarrage.";
inline constexpr char ThemeNotWritten[] = "Le thème choisi n'a pas pu être enregistré.";
inline constexpr char HelpTitle[] = "Keno Études - Aide";
inline constexpr char HelpNotOpened[] = "Le fichier d'aide n'a pas pu être ouvert...";
inline constexpr char SummaryFollows[] = "Un résumé des points marquants du logiciel va maintenant vous être présenté.";
inline constexpr char SummaryFile[] = "keno-resume.html";  // beside the executable
inline constexpr char HelpNorSummary[] = "Ni l'aide ni le résumé du logiciel n'ont pu être ouverts...";
// Why a page of the help did not open (%1: the file).
inline constexpr char HelpPageMissing[] = "Le fichier « %1 » est introuvable.";
inline constexpr char HelpPageNoViewer[] =
    "Le fichier « %1 » existe, mais aucun navigateur ni visionneuse n'a pu l'ouvrir.";
inline constexpr int HelpRearmMs = 1000;  // F1 serves once in this time
inline constexpr char PrintingStarted[] = "Impression en cours...";
inline constexpr char PrintingDone[] = "Impression terminée";
// What stopped a print (%1: the output file or the printer's name; %2: why the file could not be written).
inline constexpr char PrintFileNotWritten[] = "Le fichier « %1 » n'a pas pu être écrit : %2.";
// The same sentence as a save gives it: the reason and "Le fichier précédent est conservé." follow.
inline constexpr char PrintFileNotSaved[] = "Le fichier « %1 » n'a pas pu être écrit";
inline constexpr char PrintFileStopped[] = "L'écriture du fichier « %1 » s'est arrêtée en cours d'impression : %2.";
inline constexpr char PrintFileNotFinished[] = "Le fichier « %1 » n'a pas pu être terminé : %2.";
// A document past what the PDF writer can address: its positions are counted in 32 bits.
inline constexpr char PrintTooLarge[] =
    "le document est trop grand (plus de 2 Go) ; imprimez moins de pages à la fois, par exemple moins de bulletins";
inline constexpr char PrinterNamed[] = "L'imprimante « %1 »";
inline constexpr char PrinterUnnamed[] = "L'imprimante choisie";
// Followed by why, when it is known, then a full stop.
inline constexpr char PrinterRefused[] = " n'a pas accepté l'impression";
inline constexpr char PrinterNotFinished[] = " n'a pas pu terminer l'impression";
inline constexpr char PrinterNotContinued[] = " n'a pas pu continuer l'impression";
inline constexpr char PrinterStopped[] = " a refusé une nouvelle page : l'impression est arrêtée.";
// Why a print queue did not take a job, as the print system answered.
inline constexpr char QueueNotAccepting[] = "elle refuse les travaux d'impression pour le moment";
inline constexpr char QueueNotFound[] = "elle est introuvable";
inline constexpr char QueueForbidden[] = "accès refusé";
inline constexpr char QueueNoService[] = "le service d'impression ne répond pas";
inline constexpr char QueueTooLarge[] = "le document est trop volumineux pour le service d'impression";
// A document sent whole whose answer was lost, the print server telling nothing of its job: it
// may have printed (%1: the printer; then why nothing told it).
inline constexpr char PrintSentOutcomeUnknown[] =
    "L'impression a été envoyée à l'imprimante « %1 », mais son résultat n'est pas connu : %2.";
inline constexpr char PrintSentUnnamedOutcomeUnknown[] =
    "L'impression a été envoyée à l'imprimante choisie, mais son résultat n'est pas connu : %1.";
inline constexpr char PrintSentServerSilent[] = "le service d'impression ne répond plus";
// A server that keeps no history of ended jobs.
inline constexpr char PrintSentJobForgotten[] = "le service d'impression n'en garde plus trace";
inline constexpr char PrintSentNotTold[] = "le service d'impression ne dit pas ce qu'elle est devenue";
inline constexpr char PrintSentAdvice[] = "Regardez la file d'attente de l'imprimante avant d'imprimer de nouveau.";
// A quit while a document is being handed to a print queue.
inline constexpr char QuitDuringPrint[] = "Une impression est en cours d'envoi à l'imprimante.";
inline constexpr char QuitDuringPrintContent[] =
    "Si vous quittez maintenant, l'impression est abandonnée. Souhaitez-vous quitter quand même ?";
// A print server that asks for a login (%1: the printer).
inline constexpr char PrintLoginAsked[] = "L'imprimante « %1 » demande une identification.";
inline constexpr char PrintLoginContent[] =
    "Saisissez votre nom d'utilisateur et votre mot de passe pour le service d'impression.";
// Before that content, when the server refused the last login given.
inline constexpr char PrintLoginRefused[] = "Le nom d'utilisateur ou le mot de passe saisi n'a pas été accepté.";
// The print server silent before any printer was chosen.
inline constexpr char PrintServiceSilent[] = "Le service d'impression ne répond pas.";
inline constexpr char Decompressing[] = "Décompression en cours...";
inline constexpr char CompressingTotal[] = "Taille totale: %1 Kb, Compression en cours...";
// The type column of the file dialogs.
inline constexpr char FileTypeFolder[] = "Dossier";
inline constexpr char FileTypeFile[] = "Fichier";  // followed by the extension
inline constexpr char FileTypeDrive[] = "Disque";
inline constexpr char FileTypeLink[] = "Raccourci";
inline constexpr char FileTypeUnknown[] = "Inconnu";
// The about box.
inline constexpr char AboutCaption[] = "À propos de Keno Études";
inline constexpr char AboutCredits[] =
    "Keno Études\nStatistiques du Keno\n\nTirages, grilles et gains\nCombinaisons et écarts\nHistoriques et "
    "graphes\n\nLes gains affichés sont à vérifier\nauprès de l'opérateur du jeu.\n";
inline constexpr int AboutScrollMs = 75;  // one pixel per step at the design size
}  // namespace AppTexts
