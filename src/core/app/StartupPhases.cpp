/*
 * Binds each phase to its French name in two tables, one for the start-up and one for the first
 * show, whose row order is the run order. Phases() turns each table into a compile-time array of
 * phases, and StartupOrder and FirstShowOrder hand out views of those arrays. PhaseName searches
 * the same tables. Reordering rows changes the run order, and a phase added to the enum gets a
 * name and a place in the run only once it has a row.
 */
#include "app/StartupPhases.h"

#include <array>

namespace {
// One row: the phase and its name as UTF-8 text, converted on each PhaseName call.
struct Named {
    Phase phase;
    const char* name;
};

// The 41 start-up phases, each listed once and in the enum's order.
constexpr Named kStartup[] = {
    {Phase::GraineAleatoire, "graine aléatoire"},
    {Phase::CouleursSysteme, "couleurs système"},
    {Phase::Processeurs, "processeurs"},
    {Phase::DossiersEtParametres, "dossiers et paramètres"},
    {Phase::DossierCourant, "dossier courant"},
    {Phase::TableDesTirages, "table des tirages"},
    {Phase::RapportAnalyses, "rapport d'analyses"},
    {Phase::BullesDesGraphes, "bulles des graphes"},
    {Phase::EvenementsApplication, "événements de l'application"},
    {Phase::EchelleEcranEtPolices, "échelle de l'écran et polices"},
    {Phase::CacheDesBornes, "cache des bornes"},
    {Phase::AffichageDesBornes, "affichage des bornes"},
    {Phase::HeureDeLaLoterie, "heure de la loterie"},
    {Phase::PositionsEtEcarts, "positions et écarts"},
    {Phase::Intervalle, "intervalle"},
    {Phase::LibelleIntervalle, "libellé de l'intervalle"},
    {Phase::StatistiquesParNumero, "statistiques par numéro"},
    {Phase::ControlesDesTirages, "contrôles des tirages"},
    {Phase::TableauxDesBornes, "tableaux des bornes"},
    {Phase::IntervallesParMode, "intervalles par mode"},
    {Phase::SelecteurDeDate, "sélecteur de date"},
    {Phase::VisibiliteDuTableau, "visibilité du tableau"},
    {Phase::BoutonsDesNumeros, "boutons des numéros"},
    {Phase::GrilleDesNumeros, "grille des numéros"},
    {Phase::BullesAide, "bulles d'aide"},
    {Phase::SonsEtCurseurs, "sons et curseurs"},
    {Phase::CalculsEnCours, "calculs en cours"},
    {Phase::TablesDesBulletins, "tables des bulletins"},
    {Phase::TableauxDesBornesBis, "tableaux des bornes bis"},
    {Phase::SelectionDesNumeros, "sélection des numéros"},
    {Phase::DossiersInitiaux, "dossiers initiaux"},
    {Phase::ChoixDesListes, "choix des listes"},
    {Phase::DemarrageAgrandi, "démarrage agrandi"},
    {Phase::ValeursDesParametres, "valeurs des paramètres"},
    {Phase::CouleursEtTheme, "couleurs et thème"},
    {Phase::TableDesGains, "table des gains"},
    {Phase::FermetureDesParametres, "fermeture des paramètres"},
    {Phase::CatalogueDesSystemes, "catalogue des systèmes"},
    {Phase::PoliceDesSelections, "police des sélections"},
    {Phase::SystemeEnMemoire, "système en mémoire"},
    {Phase::DispositionDuTableau, "disposition du tableau"},
};

// The 18 first-show phases, likewise each listed once in the enum's order.
constexpr Named kFirstShow[] = {
    {Phase::FermetureDuSplash, "fermeture du splash"},
    {Phase::PlacementDeLaFenetre, "placement de la fenêtre"},
    {Phase::PremierOuSecondTirage, "premier ou second tirage"},
    {Phase::Titre, "titre"},
    {Phase::StatistiquesDesNumeros, "statistiques des numéros"},
    {Phase::ImagesDeFond, "images de fond"},
    {Phase::HauteurDesListes, "hauteur des listes"},
    {Phase::ModeDesBornes, "mode des bornes"},
    {Phase::EtudeHistorique, "étude de l'historique"},
    {Phase::DernierTirage, "dernier tirage"},
    {Phase::CouleursDesLibelles, "couleurs des libellés"},
    {Phase::EtatDeLaBase, "état de la base"},
    {Phase::SelectionAleatoire, "sélection aléatoire"},
    {Phase::TexteDuBandeau, "texte du bandeau"},
    {Phase::FiltreDesTirages, "filtre des tirages"},
    {Phase::MinuterieDuMode, "minuterie du mode"},
    {Phase::Redimensionnement, "redimensionnement"},
    {Phase::LibelleDuMode, "libellé du mode"},
};

// N is deduced from the table, so a new row grows the order array with no other change.
template <size_t N>
constexpr std::array<Phase, N> Phases(const Named (&named)[N]) {
    std::array<Phase, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = named[i].phase;
    return out;
}

// Built at compile time with static storage, so the spans below stay valid for the whole run.
constexpr auto kStartupOrder = Phases(kStartup);
constexpr auto kFirstShowOrder = Phases(kFirstShow);
}  // namespace

// These are views only, with no copy; callers walk them in order.
std::span<const Phase> StartupOrder() { return kStartupOrder; }
std::span<const Phase> FirstShowOrder() { return kFirstShowOrder; }

QString PhaseName(Phase phase) {
    // Searches the start-up table, then the first-show one, row by row; a phase in neither gives
    // an empty string.
    for (const Named& n : kStartup)
        if (n.phase == phase) return QString::fromUtf8(n.name);
    for (const Named& n : kFirstShow)
        if (n.phase == phase) return QString::fromUtf8(n.name);
    return QString();
}
