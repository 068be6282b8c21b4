#pragma once

// The fixed French texts of the Analyses report that are ours to word.
namespace AnalysesTexts {

// The date of a draw in the report's titles: "lundi 1 septembre 2003".
inline constexpr char FormatDateTitres[] = "dddd d MMMM yyyy";
// The statistics section's title for two draws or more: lead-in + N + tail.
inline constexpr char StatsLeadIn[] = "Statistiques sur ";
inline constexpr char StatsTail[] = " tirages";


// Status texts of the links (the summary entries give their own titles).
inline constexpr char StatusCase[] = "Case N°";
inline constexpr char StatusRetourCases[] = "Retour au choix des cases";
inline constexpr char StatusNumero[] = "Numéro ";
inline constexpr char StatusRetourNumeros[] = "Retour au choix des numéros";
inline constexpr char StatusRetourSommaire[] = "Retour au Sommaire";

// Anchors of the HTML file: checkpoint k is SignetKeno + k; the summary has its own.
inline constexpr char Signet[] = "SignetKeno";
inline constexpr char SignetSommaire[] = "SignetKenoSommaire";

// Printing progress.
inline constexpr char Pagination[] = "Pagination...";
inline constexpr char PaginationPage[] = "Pagination... (page %1)";
inline constexpr char Impression[] = "Impression en cours...";
inline constexpr char ImpressionPage[] = "Impression page %1...";
inline constexpr char ImpressionImpossible[] = "Impossible d'imprimer les analyses.";
// The name of the print job in the queues and the name the print dialog proposes for a file.
inline constexpr char DocumentName[] = "Analyses Keno";

// The tab's controls.
inline constexpr char GroupFormat[] = "Format des analyses :";
inline constexpr char Style1[] = "Style 1";
inline constexpr char Style2[] = "Style 2";
inline constexpr char FondEcran[] = "&Fond d'écran";
inline constexpr char MotClique[] = "&Mot cliqué";
inline constexpr char Copier[] = "&Copier";
inline constexpr char ToutSelectionner[] = "&Tout sélectionner";
inline constexpr char BoutonHtml[] = "&HTML";
inline constexpr char HintHtml[] = "Sauver les analyses au format Html";
inline constexpr char BoutonTexte[] = "&TEXTE";
inline constexpr char HintTexte[] = "Sauver les analyses au format Texte";
inline constexpr char BoutonImprimer[] = "&IMPRIMER";
inline constexpr char HintImprimer[] = "Imprimer les analyses";

// Saving the report.
inline constexpr char TitreHtml[] = "Sauver les analyses au format Html";
inline constexpr char FiltreHtml[] = "Pages Html (*.htm)|*.htm";
inline constexpr char TitreTexte[] = "Sauver les analyses au format Texte";
inline constexpr char FiltreTexte[] = "Fichiers Texte (*.txt)|*.txt";
inline constexpr char NomHtml[] = "Analyses.htm";
inline constexpr char NomTexte[] = "Analyses.txt";
inline constexpr char TitreDocument[] = "ANALYSES SUR %1 TIRAGES (N° %2 à %3)";
inline constexpr char TitreDocumentUn[] = "ANALYSES SUR 1 TIRAGE (N° %1)";
inline constexpr char ErreurEcriture[] = "Impossible d'écrire le fichier « %1 »";
inline constexpr char ErreurImage[] = "Impossible d'écrire l'image « %1 »";
inline constexpr char TitreErreur[] = "Les analyses n'ont pas été sauvées...";
// The pictures written beside the HTML page: its base name, then these.
inline constexpr char ImagePicture[] = "%1_image%2.bmp";
inline constexpr char ImageFond[] = "%1_fond.bmp";

}  // namespace AnalysesTexts
