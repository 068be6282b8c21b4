/*
 * Holds the fixed French texts of the Bulletins tab as UTF-8 char arrays, which the tab's code
 * turns into QString. Texts that carry %1..%6 are completed with QString::arg. Labels, hints and
 * messages come first, then the stake items, then the texts of printing and of the summary line
 * printed under each slip.
 */
#pragma once

// Fixed texts of the Bulletins tab. UTF-8, filled with QString::arg.
namespace BulletinTexts {

// Groups and labels.
inline constexpr char LabelBulletin[] = "Bulletin";
inline constexpr char SlipNumberHint[] = "Sélection de bulletins par numéro";
inline constexpr char Jours[] = "JOURS";
inline constexpr char Tirages[] = "TIRAGES";
inline constexpr char Midi[] = "Midi";
inline constexpr char EtOu[] = "et/ou";
inline constexpr char Soir[] = "Soir";
inline constexpr char Joker1[] = "JOKER+ 1";
inline constexpr char Joker2[] = "JOKER+ 2";
// Items 0 and 1 of a JOKER+ list, with PlusOuMoins as item 2; ApplyJokerClick takes its item
// argument in these positions.
inline constexpr char JokerUn[] = "1";
inline constexpr char JokerDeux[] = "2";
inline constexpr char PlusOuMoins[] = "+ou-1";
inline constexpr char Multiplicateur[] = "Multiplicateur";
inline constexpr char TousLesAbonnements[] = "Tous les abonnements";
inline constexpr char AllJoursHint[] = "Sélection du nombre de tirages pour tous les bulletins";
inline constexpr char ToutesLesMises[] = "Toutes les mises";
inline constexpr char AllStakesHint[] = "Sélection des mises pour tous les bulletins";
inline constexpr char Appliquer[] = "Appliquer";
// These one-letter buttons are explained by TousLabel and by the Copy...Hint texts that follow.
inline constexpr char ButtonJoker[] = "J+";
inline constexpr char ButtonMultiplicateurs[] = "M";
inline constexpr char ButtonTirages[] = "T";
inline constexpr char CopyJokersHint[] = "Modifier tous les Joker+";
inline constexpr char CopyMultiplicateursHint[] = "Modifier tous les multiplicateurs";
inline constexpr char CopyTiragesHint[] = "Modifier tous les choix de tirages Midi/Soir";
// The explicit \n breaks set where the label's lines end.
inline constexpr char TousLabel[] =
    "Tous les Joker+ (J+) et/ou tous les\nmultiplicateurs (M) et/ou tous les\nchoix Midi/Soir (T) selon la\n"
    "configuration du bulletin en cours";
inline constexpr char TailleDesMarques[] = "Taille des marques :";
inline constexpr char DecalageImprimante[] = "Décalage Imprimante (en mm) :";
inline constexpr char BordHaut[] = "Bord Haut :";
inline constexpr char BordGauche[] = "Bord Gauche :";
inline constexpr char DecalageHint[] = "Fixez le décalage en millimètres";
// The '&' marks the next letter as the Qt keyboard accelerator and is not displayed.
inline constexpr char SauverParams[] = "&Sauvegarder les décalages";
inline constexpr char SauverParamsHint[] = "Sauvegarder les paramètres d'impression";

// Items of "Tous les abonnements"; "Toutes les mises" in euros: "1 EURO", "2 EUROS"...
inline constexpr const char* Abonnements[8] = {"1 JOUR",  "2 JOURS", "3 JOURS", "4 JOURS",
                                               "5 JOURS", "6 JOURS", "7 JOURS", "14 JOURS"};
// MiseEuro serves amounts below 2 and MiseEuros all others. MiseDevise takes the amount as %1 and
// the upper-cased currency as %2.
inline constexpr char MiseEuro[] = "%1 EURO";
inline constexpr char MiseEuros[] = "%1 EUROS";
inline constexpr char MiseDevise[] = "%1 %2";

// Messages.
inline constexpr char SaisieDansResultats[] = "La saisie ou modification des grilles se réalise dans l'onglet Résultats...";
inline constexpr char SaisieDansResultatsContent[] =
    "Pour remplir ou modifier une grille, passez à l'onglet Résultats puis cliquez sur le bouton Sélection afin "
    "de commencer la saisie des combinaisons ou encore effectuer des changements.";
// Shown when "+ou-1" is checked while neither stake box is; the "+ou-1" check is then taken back.
inline constexpr char CochezDAbord[] = "Cochez d'abord 1€ ou 2€...";
inline constexpr char DecalagesNonSauves[] = "Les décalages d'impression n'ont pas pu être enregistrés.";

// The blank slip picture: the title of the stake boxes.
inline constexpr char SlipMise[] = "MISE";

// Printing.
inline constexpr char Imprimer[] = "&Imprimer";
// The part before '|' is the short hint and the rest is the long one, the same short|long form as
// the chart's read-out hint.
inline constexpr char ImprimerHint[] = "Imprimer les bulletins|Imprimer les bulletins choisis, un bulletin par page";
inline constexpr char ImpressionTitre[] = "Impression des bulletins";
inline constexpr char ImpressionImpossible[] = "Impossible de lancer l'impression des bulletins.";
// The print began, then its file could not be written, or the printer stopped it.
inline constexpr char ImpressionNonEcrite[] = "Les bulletins imprimés n'ont pas pu être écrits.";
inline constexpr char ImpressionInterrompue[] = "L'impression des bulletins n'a pas pu aller à son terme.";
inline constexpr char DocumentName[] = "Bulletins Keno";
// The line printed under each slip: its number, its days, its draws and its JOKER+ choices.
inline constexpr char Resume[] = "Bulletin %1 / %2 : %3 ; tirages : %4 ; JOKER+ 1 : %5 ; JOKER+ 2 : %6";
// UnJour is used when a slip lasts one day and NJours with the day count otherwise; the days value
// 8 prints as "14 jours".
inline constexpr char UnJour[] = "1 jour";
inline constexpr char NJours[] = "%1 jours";
// Used for the draws when neither Midi nor Soir is chosen. Midi and Soir above serve when only one
// is chosen, and MidiEtSoir when both are.
inline constexpr char AucunTirage[] = "aucun";
inline constexpr char MidiEtSoir[] = "Midi et Soir";
// JokerAucun covers any JOKER+ value outside 0..3. The other two take 1 or 2 euros, and the
// "+ou-1" form serves values 2 and 3.
inline constexpr char JokerAucun[] = "non";
inline constexpr char JokerMise[] = "%1 €";
inline constexpr char JokerMisePlusOuMoins[] = "%1 € +ou-1";

}  // namespace BulletinTexts
