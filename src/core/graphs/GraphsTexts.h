#pragma once

// Fixed texts of the Graphes tab.
namespace GraphsTexts {
inline constexpr char Caption[] = "Graphes";
inline constexpr char ChoixStatistiques[] = "Statistiques";
inline constexpr char ChoixPointage[] = "Pointage";

inline constexpr char TitreBase[] = "Graphe de Statistiques ";
inline constexpr char TitreDebut[] = "Graphe de Statistiques (sur ";
// Joins the two dates of a title whose draws are all from before the days of two draws.
inline constexpr char LienDates[] = " au ";

inline constexpr char AxeNumeros[] = "Numéros";
inline constexpr char AxeSorties[] = "Sorties";
inline constexpr char TriLabel[] = "Tri Graphe :";
inline constexpr char Tris[6][10] = {"Sans Tri", "NbFois", "Ecart", "Ecart Max", "Suite", "Suite Max"};

inline constexpr char Case3D[] = "3&D";
inline constexpr char Case3DHint[] = "Visualisation 3D";
inline constexpr char ProfondeurHint[] = "Profondeur";
inline constexpr char ProfondeurFormat[] = "Prof.: %1";
inline constexpr char AgrandirHint[] = "Agrandir";
inline constexpr char ReduireHint[] = "Réduire";
inline constexpr char AnnulerZoomHint[] = "Annuler Zoom ou défilement (clic droit et déplacement)";
inline constexpr char CroixHint[] = "Affichage d'une croix de repérage pour chaque point";
inline constexpr char Imprimer[] = "Im&primer";
inline constexpr char ImprimerHint[] = "Imprimer le graphe";
inline constexpr char Animer[] = "&Animer";
inline constexpr char AnimerHint[] = "Animation du graphe|Animation du graphe selon l'intervalle de tirages en cours";
inline constexpr char VitesseHint[] = "Vitesse de l'animation";
inline constexpr char VitesseFormat[] = "Vit.: %1";
inline constexpr char Etiquettes[] = "Etiquettes";
inline constexpr char EtiquettesHint[] = "Affichage d'une légende pour chaque point";
inline constexpr char TirageSup[] = "Tirage sup";
inline constexpr char TirageInf[] = "Tirage inf";
inline constexpr char IntervalleHint[] = "Choisissez le nombre de tirages pour les statistiques ";
inline constexpr char CouleurSortisHint[] = "Couleur des numéros sortis";
inline constexpr char CouleurNonSortisHint[] = "Couleur des numéros non sortis";
inline constexpr char ImpressionImpossible[] = "Impossible d'imprimer le graphe.";
// The name of the print job in the queues and the name the print dialog proposes for a file.
inline constexpr char DocumentName[] = "Graphe Keno";

inline constexpr char ClicSurNumero[] = "Clic sur Numéro: Bulle d'infos";
}  // namespace GraphsTexts
