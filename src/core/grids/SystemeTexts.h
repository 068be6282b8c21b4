/*
 * Holds the fixed French texts of the reduced systems as UTF-8 char arrays. The code converts them
 * to QString and fills their %n markers with QString::arg. File messages usually take the file
 * name as %1. SyrInvalidPrefix is completed by appending one of the lowercase reasons that follow
 * it. The catalogue patterns build the names of the files to look up.
 */
#pragma once

// Fixed texts of the reduced systems (catalogue, selection grid, system files). UTF-8, filled
// with QString::arg.
namespace SystemeTexts {

// Catalogue files, one per grid size k = 2..10: "Catalogue02.txt" .. "Catalogue10.txt".
inline constexpr char CatalogueFilePattern[] = "Catalogue%1.txt";
// The systems the catalogue lines describe: <systems folder>/Catalogue/<name>.syr.
inline constexpr char CatalogueSystemesFolder[] = "Catalogue";
// "K02-N05-X02-Y03-B0.syr": k, n, x, y and b of the line.
inline constexpr char CatalogueSystemePattern[] = "K%1-N%2-X%3-Y%4-B%5.syr";

// System files: the member of the archive is its base name followed by this suffix.
inline constexpr char MemberSuffix[] = ".dat";
// Written without a dot, unlike MemberSuffix, which is appended as it stands: the member of
// "K02-N05-X02-Y03-B0.syr" is "K02-N05-X02-Y03-B0.dat".
inline constexpr char SystemeFileExtension[] = "syr";
// The label comes first, then a bar, then the pattern on its own.
inline constexpr char SystemeFileFilter[] = "Fichiers Systèmes (*.syr)|*.syr";
// The cipher key: a setting of the general section, this value when the key is absent.
inline constexpr char KeySetting[] = "CleSystemes";
// Read only when the general section has no such setting; it goes through the same 1..56-byte
// check as a setting's value.
inline constexpr char DefaultKey[] = "KenoEtudes-SystemesReduits";

// Catalogue labels.
inline constexpr char CountLabelBefore[] = "Combinaisons à %1 numéros : ";
// Closes the sentence that CountLabelBefore opens, with the count written between the two.
inline constexpr char CountLabelAfter[] = " systèmes disponibles";
// The three markers take the grid count, the numbers per grid and the base count.
inline constexpr char SystemeLabel[] = "Système de %1 combinaisons à %2 numéros (Base %3) :";
inline constexpr char GuaranteeLine1[] = "Vous êtes assuré d'obtenir %1 numéros sur %2";
// Completes GuaranteeLine1, so the two lines read as a single sentence.
inline constexpr char GuaranteeLine2[] = "si %1 numéros sortent parmi votre sélection de %2";

// Selection grid.
inline constexpr char CountersLabel[] = "Sélection: %1     Base: %2";
// The 8 is SystemeLimits::MaxBaseMarked.
inline constexpr char TooManyBase[] = "Pas plus de 8 numéros de base (case cochée verte) par sélection...";
inline constexpr char TooManyBaseContent[] = "(rappel: les numéros de base doivent apparaitre au prochain tirage)";
inline constexpr char NoDrawShown[] = "Pas de tirage actif dans l'onglet Résultats...";
inline constexpr char EmptySelection[] = "La sélection est vide...";
inline constexpr char EmptySelectionContent[] = "Modifiez la sélection pour qu'elle contienne au moins 1 numéro.";
// The bounds named here are SystemeLimits::MaxNumber and MaxBaseMarked.
inline constexpr char BadRandomSystem[] =
    "Impossible de tirer au hasard %1 numéros dont %2 de base : il faut au plus 70 numéros, au plus 8 de base.";
inline constexpr char BadSelectionText[] = "La sélection active de l'onglet Sélections est illisible : %1";
inline constexpr char SelectionTextNoCount[] = "le nombre de numéros est absent.";
inline constexpr char SelectionTextBadCount[] = "« %1 » n'est pas un nombre de numéros de 1 à 55.";
inline constexpr char SelectionTextMissing[] = "%1 numéros annoncés, %2 trouvés.";
// The 70 is SystemeLimits::MaxNumber.
inline constexpr char SelectionTextBadNumber[] = "« %1 » n'est pas un numéro de 1 à 70.";

// System in memory and its buttons.
inline constexpr char OpenSystemTitle[] = "Charger un système en mémoire";
inline constexpr char SaveSystemTitle[] = "Enregistrer le système actuellement en mémoire";
inline constexpr char ReplaceQuestion[] = "Le système actuellement en mémoire sera perdu... Continuer?";
inline constexpr char ImportRefused[] = "Pas d'ajout de combinaisons possible dans les grilles dans le mode actuel...";
inline constexpr char ImportRefusedContent[] =
    "Revenez au mode normal dans l'onglet Résultats pour utiliser cette fonctionnalité.";
inline constexpr char NoSystem[] = "Aucun système en mémoire...";
inline constexpr char NoSystemToUse[] = "Aucun système en mémoire, générez d'abord un système...";
// The markers take, in order, n, x, y, b and G. The default parameters 5, 2, 3, 0, 4 give "Sel: 05
// Garantie: 02/03 Base 0 Grilles: 4".
inline constexpr char Summary[] = "Sel: %1 Garantie: %2/%3 Base %4 Grilles: %5";
// A digit pattern with a grouping separator every three digits, for the grid count.
inline constexpr char SummaryGrillesPattern[] = "#,##0";
// %1 and %2 are the counts the system needs; %3 and %4 are the counts the selection has.
inline constexpr char SelectionMismatch[] =
    "La sélection doit compter %1 numéros dont %2 de base (cases vertes) pour le système choisi ; "
    "elle en compte %3 dont %4 de base.";
inline constexpr char CatalogueSystemeMismatch[] =
    "Le fichier système « %1 » ne correspond pas à la ligne choisie du catalogue.";
// %1 is the grid and %2 the number that lies outside the system's selection.
inline constexpr char GrilleOutsideSelection[] =
    "La grille %1 du système contient le numéro %2, qui n'est pas dans la sélection du système.";

// The tab's captions and hints ("short|long").
inline constexpr char TypeGroupCaption[] = "&Type de combinaisons :";
inline constexpr char TypeItem[] = "COMBINAISONS %1";
inline constexpr char SelectionGroupCaption[] = "Sélection de Numéros :";
// It begins with the bar, so this hint has an empty short part and only a long one.
inline constexpr char SelectionGridHint[] = "|Un clic: Coche grise [Sélection]; Deux clics: Coche verte [Base]";
// The & marks the mnemonic letter of the caption, as in every caption that contains one.
inline constexpr char DecocherCaption[] = "&Décocher";
inline constexpr char AleatoireCaption[] = "&Aléatoire";
inline constexpr char DecocherHint[] = "Décocher toutes les cases...";
inline constexpr char AleatoireHint[] = "Générer aléatoirement la sélection du système";
inline constexpr char TirageCaption[] = "Tirage";
// The short part precedes the bar, the long part follows it.
inline constexpr char TirageHint[] = "Tirage en cours|Tirage actif dans l'onglet Résultats";
inline constexpr char ChoixLibreCaption[] = "Choix Libre";
inline constexpr char ChoixLibreHint[] = "Choix Libre en cours|Choix libre actuellement actif dans l'onglet Résultats";
inline constexpr char SelectionCaption[] = "Sélection";
inline constexpr char SelectionHint[] = "Sélection en cours|Saisie de la sélection active dans l'onglet Sélections";
inline constexpr char OuvrirSelectionCaption[] = "O&uvrir";
inline constexpr char OuvrirSelectionHint[] = "Ouvrir une sélection enregistrée";
inline constexpr char SauverSelectionCaption[] = "Sau&ver";
inline constexpr char SauverSelectionHint[] = "Sauver la sélection en cours";
inline constexpr char MemoireGroupCaption[] = "Système en mémoire :";
inline constexpr char GenererCaption[] = "&Générer le système";
// The string is split across two literals only for length; it is still one "short|long" hint.
inline constexpr char GenererHint[] =
    "Générer le système|Appliquer le système choisi dans le catalogue aux numéros cochés de la sélection";
inline constexpr char OuvrirSystemeCaption[] = "&Ouvrir un système";
inline constexpr char OuvrirSystemeHint[] = "Charger un système en mémoire";
inline constexpr char SauverSystemeCaption[] = "&Sauver le système";
inline constexpr char SauverSystemeHint[] = "Sauvegarde du système actuellement en mémoire";
inline constexpr char ImporterGrillesCaption[] = "Importer vers G&rilles";
inline constexpr char ImporterGrillesHint[] = "Copier le système en mémoire dans les grilles pour consultation";
inline constexpr char FinalisationCaption[] = "Finalisation:";
inline constexpr char VisualisationCaption[] = "Visualisation grille par grille :";
inline constexpr char Busy[] = "Un calcul est en cours : attendez qu'il se termine...";

// Catalogue reading.
inline constexpr char CatalogueCannotRead[] = "Impossible de lire le catalogue des systèmes « %1 » : %2.";
inline constexpr char CatalogueTooLarge[] = "Le catalogue des systèmes « %1 » est trop volumineux.";
inline constexpr char CatalogueBadSize[] = "Il n'y a pas de catalogue de systèmes à %1 numéros.";
// Catalogue writing (the systems tool).
inline constexpr char CatalogueCannotWrite[] = "Impossible d'écrire le catalogue des systèmes « %1 »";
inline constexpr char LineErrorPrefix[] = "Ligne du catalogue invalide : ";
// %1 is the actual character count of the line.
inline constexpr char LineTooShort[] = "elle compte %1 caractères, il en faut au moins 49.";
inline constexpr char LineNotANumber[] = "le champ %1 (« %2 ») n'est pas un nombre.";
inline constexpr char LineBadSelection[] = "une sélection de %1 numéros ne convient pas à des grilles de %2 numéros (de %2 à 70).";
// %1 is the base count, %2 the selection size and %3 the grid size.
inline constexpr char LineBadBase[] = "%1 numéros de base pour une sélection de %2 et des grilles de %3 (au plus 8, et pas plus que la taille des grilles).";
inline constexpr char LineBadGuarantee[] = "la garantie de %1 numéros si %2 sortent est impossible avec des grilles de %3 parmi %4.";
// The 1 to 30 000 range matches the grid bound that SystemeProblem applies.
inline constexpr char LineBadGrilles[] = "%1 grilles (il en faut de 1 à 30 000).";

// System files.
inline constexpr char SyrCannotOpen[] = "Impossible d'ouvrir le fichier système « %1 » : %2.";
// Filled with the file name first. The same text serves OpenSavedFile and both size checks in
// SystemeFile::Open, which is handed SyrCannotOpen unfilled together with that name.
inline constexpr char SyrTooLarge[] = "Le fichier « %1 » est trop volumineux pour un fichier système.";
// This and the next four texts each answer one ZipMember failure kind in
// SystemeArchive::ReadMember.
inline constexpr char SyrNotZip[] = "Le fichier « %1 » n'est pas une archive ZIP lisible.";
inline constexpr char SyrNoMember[] = "L'archive « %1 » ne contient pas de système (« %2 » est absent).";
inline constexpr char SyrMemberTooLarge[] = "Le système de l'archive « %1 » est trop volumineux.";
// Also given for any failure kind that ReadMember does not list.
inline constexpr char SyrMemberDamaged[] = "Le système de l'archive « %1 » est illisible : l'archive est endommagée.";
inline constexpr char SyrMemberEncrypted[] = "Le système de l'archive « %1 » est protégé par un mot de passe : il ne peut pas être lu.";
// Used for an empty or misaligned member and for padding that fails to check, since both look the
// same as a wrong key or damaged bytes.
inline constexpr char SyrCannotDecipher[] =
    "Le système de l'archive « %1 » n'a pas pu être déchiffré : le fichier est endommagé ou a été écrit avec une autre clé.";
// %1 takes the setting's name, KeySetting; the 56 is SystemeCipher::MaxKeyBytes.
inline constexpr char SyrBadKey[] = "La clé de chiffrement des systèmes (paramètre « %1 ») doit compter de 1 à 56 octets.";
// %1 takes libgcrypt's own error text from gcry_strerror.
inline constexpr char SyrCipherFailed[] = "Le chiffrement du système a échoué : %1";
// Ends with a colon and a blank, so the appended lowercase reason completes the sentence.
inline constexpr char SyrInvalidPrefix[] = "Fichier système « %1 » invalide : ";
inline constexpr char SyrNotANumber[] = "« %1 » n'est pas un nombre entier.";
// Given when the text runs out before every count, number or grid has been read.
inline constexpr char SyrMissingValues[] = "le texte se termine avant la fin du système.";
// Given when anything still follows the last grid.
inline constexpr char SyrExtraData[] = "données en trop après la dernière grille.";
inline constexpr char SyrBadGrilleCount[] = "%1 grilles (il en faut de 1 à 30 000).";
// The 2 to 10 range matches SystemeLimits::MinK and the k bound of SystemeProblem.
inline constexpr char SyrBadGrilleSize[] = "des grilles de %1 numéros (il en faut de 2 à 10).";
// %2 appears twice because the grid size is also the smallest selection allowed.
inline constexpr char SyrBadSelection[] = "une sélection de %1 numéros pour des grilles de %2 (il en faut de %2 à 70).";
inline constexpr char SyrBadBase[] = "%1 numéros de base pour une sélection de %2.";
inline constexpr char SyrBadGuarantee[] = "la garantie de %1 numéros si %2 sortent est impossible.";
inline constexpr char SyrBadNumber[] = "« %1 » n'est pas un numéro de 1 à 70.";
inline constexpr char SyrDuplicateSelection[] = "le numéro %1 figure deux fois dans la sélection.";
// %1 is the grid and %2 the repeated number.
inline constexpr char SyrDuplicateInGrille[] = "la grille %1 contient deux fois le numéro %2.";
inline constexpr char SyrCannotSave[] = "Impossible d'enregistrer le système dans le fichier « %1 »";
// Filled with the file name for any QuaZip failure in SystemeArchive::Build, without saying which
// step failed.
inline constexpr char SyrCannotBuild[] = "Impossible de construire l'archive du système « %1 ».";

}  // namespace SystemeTexts
