#pragma once

#include <QString>
#include <span>

// The phases of the start-up and of the first show, in the order they run. Each subsystem binds
// the bodies of its own phases; a phase left unbound does nothing.
enum class Phase {
    // Start-up
    GraineAleatoire,
    CouleursSysteme,
    Processeurs,
    DossiersEtParametres,
    DossierCourant,
    TableDesTirages,
    RapportAnalyses,
    BullesDesGraphes,
    EvenementsApplication,
    EchelleEcranEtPolices,
    CacheDesBornes,
    AffichageDesBornes,
    HeureDeLaLoterie,
    PositionsEtEcarts,
    Intervalle,
    LibelleIntervalle,
    StatistiquesParNumero,
    ControlesDesTirages,
    TableauxDesBornes,
    IntervallesParMode,
    SelecteurDeDate,
    VisibiliteDuTableau,
    BoutonsDesNumeros,
    GrilleDesNumeros,
    BullesAide,
    SonsEtCurseurs,
    CalculsEnCours,
    TablesDesBulletins,
    TableauxDesBornesBis,
    SelectionDesNumeros,
    DossiersInitiaux,
    ChoixDesListes,
    DemarrageAgrandi,
    ValeursDesParametres,
    CouleursEtTheme,
    TableDesGains,
    FermetureDesParametres,
    CatalogueDesSystemes,
    PoliceDesSelections,
    SystemeEnMemoire,
    DispositionDuTableau,
    // First show
    FermetureDuSplash,
    PlacementDeLaFenetre,
    PremierOuSecondTirage,
    Titre,
    StatistiquesDesNumeros,
    ImagesDeFond,
    HauteurDesListes,
    ModeDesBornes,
    EtudeHistorique,
    DernierTirage,
    CouleursDesLibelles,
    EtatDeLaBase,
    SelectionAleatoire,
    TexteDuBandeau,
    FiltreDesTirages,
    MinuterieDuMode,
    Redimensionnement,
    LibelleDuMode,
};

// The start-up phases in their order, then the first-show phases in theirs.
std::span<const Phase> StartupOrder();
std::span<const Phase> FirstShowOrder();

// The French name of a phase, for the failure message and the tests.
QString PhaseName(Phase phase);
