#pragma once

// Fixed names of the settings file and of the folders, and the messages of their failures.
// The wording is ours except the key "N".
namespace SettingsTexts {

// Settings file, beside the executable.
inline constexpr char FileName[] = "keno.ini";
inline constexpr char GeneralSection[] = "General";
inline constexpr char KeyNbMises[] = "NbMises";
inline constexpr char KeyMises[] = "Mises";
inline constexpr char KeyDevise[] = "Devise";
inline constexpr char KeyTaux[] = "Taux";
inline constexpr char KeyDecalageHaut[] = "DecalageHaut";
inline constexpr char KeyDecalageGauche[] = "DecalageGauche";
inline constexpr char KeyN[] = "N";
inline constexpr char KeyTheme[] = "Theme";
inline constexpr char KeyDisposition[] = "Disposition";
// Pay table: sections "Gains1".."Gains10", keys "G0".."Gn".
inline constexpr char PayTableSectionPrefix[] = "Gains";
inline constexpr char PayTableKeyPrefix[] = "G";
inline constexpr char ListSeparator = ';';  // between stakes, and between the twelve values of "N"
inline constexpr int MinStakeCount = 5;  // the five stake buttons read the first five amounts
// What a settings file can mean: a stake of a few euros (or francs), a rate of 6,55957 francs to the
// euro. Beyond these the prizes and their conversions stop being amounts at all.
inline constexpr double MaxStake = 1e6;
inline constexpr double MaxTaux = 1e6;

// Folders. The per-user data folder is <LOCALAPPDATA or XDG data folder>/<DataSubPath>.
inline constexpr char DataSubPath[] = "KenoEtudes";
inline constexpr char BoundsCacheFile[] = "bornes.dat";  // also marks a per-user data folder in use
inline constexpr char HelpFile[] = "keno-aide.html";
inline constexpr char GridsFolder[] = "Grilles";
inline constexpr char SelectionsFolder[] = "Sélections";
inline constexpr char ListsFolder[] = "Listes";
inline constexpr char SystemsFolder[] = "Systèmes";
inline constexpr char FiltersFolder[] = "Filtres";

// Messages (QString::arg placeholders).
inline constexpr char ErrReadFile[] = "Impossible de lire le fichier « %1 » : %2.";
inline constexpr char ErrUtf16[] =
    "Le fichier « %1 » est enregistré en UTF-16 : enregistrez-le en UTF-8 ou en Windows-1252 pour qu'il soit lu.";
inline constexpr char ErrBinary[] = "Le fichier « %1 » n'est pas un fichier texte (il contient des octets nuls).";
inline constexpr char ErrFileTooLarge[] = "Le fichier « %1 » est trop volumineux pour un fichier de paramètres.";
inline constexpr char ErrSaveFile[] = "Impossible d'enregistrer le fichier « %1 »";
inline constexpr char ErrWouldBeTooLarge[] =
    "il dépasserait la taille permise pour un fichier de paramètres (4 Mio), qui ne pourrait plus être lu";
inline constexpr char ErrNotRead[] = "Le fichier « %1 » n'a pas pu être lu : il n'est pas réécrit.";
inline constexpr char ErrBadSection[] = "Nom de section invalide : « %1 ».";
inline constexpr char ErrBadKey[] = "Nom de clé invalide : « %1 ».";
inline constexpr char ErrLineBreak[] = "La valeur de la clé « %1 » contient un saut de ligne.";
inline constexpr char ErrEncoding[] =
    "La valeur de la clé « %1 » ne peut pas s'écrire dans l'encodage du fichier (Windows-1252).";
inline constexpr char ErrMissingKey[] = "Paramètre « %1 » absent de la section [%2] du fichier de paramètres.";
inline constexpr char ErrNotInteger[] = "Paramètre « %1 » invalide : « %2 » n'est pas un nombre entier.";
inline constexpr char ErrNotNumber[] =
    "Paramètre « %1 » invalide : « %2 » n'est pas un nombre (le séparateur décimal attendu est la virgule).";
inline constexpr char ErrTooFewStakeCount[] = "Paramètre « %1 » invalide : %2 mises, il en faut au moins %3.";
inline constexpr char ErrStakeNotNumber[] =
    "Paramètre « %1 » invalide : la mise n° %2, « %3 », n'est pas un nombre (le séparateur décimal attendu est la virgule).";
inline constexpr char ErrTooFewStakes[] = "Paramètre « %1 » invalide : il donne %2 montants au lieu des %3 annoncés par « %4 ».";
inline constexpr char ErrTooManyStakes[] = "Paramètre « %1 » invalide : il donne plus de montants que les %2 annoncés par « %3 ».";
inline constexpr char ErrOutOfRange[] =
    "Paramètre « %1 » invalide : « %2 » doit être supérieur à 0 et au plus %3.";
inline constexpr char ErrStakeOutOfRange[] =
    "Paramètre « %1 » invalide : le montant n° %2 (« %3 ») doit être supérieur à 0 et au plus %4.";
inline constexpr char ErrNotFinite[] = "Valeur invalide pour le paramètre « %1 ».";
inline constexpr char ErrInFile[] = "Fichier de paramètres « %1 » : %2";
inline constexpr char ErrCreateFolder[] = "Impossible de créer le dossier « %1 ».";

}  // namespace SettingsTexts
