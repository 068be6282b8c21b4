#include "app/StartupSequence.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
constexpr Phase kThree[] = {Phase::GraineAleatoire, Phase::TableDesTirages, Phase::TableDesGains};
}

TEST(StartupSequence, RunsPhasesInOrderAndStopsAtFirstFailure) {
    std::vector<int> ran;
    StartupSequence seq(kThree);
    seq.Bind(Phase::TableDesGains, [&] { ran.push_back(3); });
    seq.Bind(Phase::GraineAleatoire, [&] { ran.push_back(1); });
    seq.Bind(Phase::TableDesTirages, [&] {
        ran.push_back(2);
        throw std::runtime_error("clé absente");
    });
    EXPECT_FALSE(seq.Run());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(seq.FailedPhase(), Phase::TableDesTirages);
    EXPECT_EQ(seq.FailureMessage(), QString::fromUtf8("clé absente"));
}

TEST(StartupSequence, UnboundPhasesRunAsEmptyAndTheObserverSeesEveryPhase) {
    StartupSequence seq(kThree);
    std::vector<Phase> seen;
    seq.SetObserver([&](Phase p) { seen.push_back(p); });
    EXPECT_TRUE(seq.Run());
    EXPECT_EQ(seen, std::vector<Phase>(std::begin(kThree), std::end(kThree)));
    EXPECT_FALSE(seq.FailedPhase().has_value());
}

TEST(StartupSequence, BindingAPhaseOutsideTheListOrTwiceFailsAtOnce) {
    StartupSequence seq(kThree);
    EXPECT_THROW(seq.Bind(Phase::Titre, [] {}), std::logic_error);
    EXPECT_THROW(seq.Replace(Phase::Titre, [] {}), std::logic_error);
    seq.Bind(Phase::GraineAleatoire, [] {});
    EXPECT_THROW(seq.Bind(Phase::GraineAleatoire, [] {}), std::logic_error);
    seq.Replace(Phase::GraineAleatoire, [] {});  // tests may replace a bound body
    EXPECT_TRUE(seq.IsBound(Phase::GraineAleatoire));
}

TEST(StartupPhases, TheTwoListsAreDisjointAndEveryPhaseHasAName) {
    for (Phase p : StartupOrder()) {
        EXPECT_FALSE(PhaseName(p).isEmpty());
        for (Phase q : FirstShowOrder()) EXPECT_NE(p, q);
    }
    for (Phase p : FirstShowOrder()) EXPECT_FALSE(PhaseName(p).isEmpty());
}

// The settings file is opened early but applied late, after the scaling, the statistics, the sounds
// and the maximised start; the catalogue and the board layout come last.
TEST(StartupPhases, StartupOrder) {
    const Phase order[] = {Phase::GraineAleatoire,       Phase::CouleursSysteme,   Phase::DossiersEtParametres,
                           Phase::TableDesTirages,       Phase::EchelleEcranEtPolices, Phase::CacheDesBornes,
                           Phase::HeureDeLaLoterie,      Phase::PositionsEtEcarts, Phase::Intervalle,
                           Phase::StatistiquesParNumero, Phase::SonsEtCurseurs,    Phase::DemarrageAgrandi,
                           Phase::ValeursDesParametres,  Phase::CouleursEtTheme,   Phase::TableDesGains,
                           Phase::CatalogueDesSystemes,  Phase::DispositionDuTableau};
    const auto list = StartupOrder();
    auto at = [&](Phase p) { return std::find(list.begin(), list.end(), p) - list.begin(); };
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(at(order[i - 1]), at(order[i])) << PhaseName(order[i]).toStdString();
    EXPECT_EQ(list.front(), Phase::GraineAleatoire);
    EXPECT_EQ(list.back(), Phase::DispositionDuTableau);
}

// The splash goes first; the draw is shown before its status; the resize handler and the mode
// label come last.
TEST(StartupPhases, FirstShowOrder) {
    const Phase order[] = {Phase::FermetureDuSplash, Phase::PlacementDeLaFenetre, Phase::PremierOuSecondTirage,
                           Phase::Titre,             Phase::DernierTirage,        Phase::CouleursDesLibelles,
                           Phase::EtatDeLaBase,      Phase::MinuterieDuMode,      Phase::Redimensionnement,
                           Phase::LibelleDuMode};
    const auto list = FirstShowOrder();
    auto at = [&](Phase p) { return std::find(list.begin(), list.end(), p) - list.begin(); };
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(at(order[i - 1]), at(order[i])) << PhaseName(order[i]).toStdString();
    EXPECT_EQ(list.front(), Phase::FermetureDuSplash);
    EXPECT_EQ(list.back(), Phase::LibelleDuMode);
}
