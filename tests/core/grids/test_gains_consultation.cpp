#include "../../support/ConsultationFixture.h"
#include "../../support/QtPrint.h"
#include "app/AppTexts.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleTexts.h"
#include "grids/StakeRules.h"

#include <gtest/gtest.h>

namespace {

const QString kEuro = QString::fromUtf8("€");
constexpr double kRate = 6.55957;

QString T(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

NumberMask Mask(std::initializer_list<int> numbers) {
    NumberMask mask;
    for (int n : numbers)
        mask.Set(n);
    return mask;
}

const GrilleList kRecu = MakeList({MakeGrille(1, {1, 2, 3}), MakeGrille(2, {4, 5, 6, 7}), MakeGrille(15, {8, 9})});
const GrilleList kChoix = MakeList({MakeGrille(105, {10, 20, 30, 40, 50}), MakeGrille(3, {11, 12})});

struct Board {
    GrilleStore store;
    BoardState flags;
    GainsConsultation consultation{store, flags};

    Board(const GrilleList& recu, const GrilleList& choix) {
        store.GrillesRecu = recu;
        store.GrillesChoix = choix;
        store.Grilles = MakeList({MakeGrille(10, {69, 70})});  // whatever was shown before
        store.Gains = StandardTable();
        consultation.SetCurrency(kEuro, kRate);
    }
};

TEST(GainsConsultation, EntryChoosesTheSource) {
    const SourceButtonState off{false, false, false}, on{true, true, true}, plain{true, false, false};
    struct Case {
        const char* name;
        bool recu, choix;
        bool choixLoadedFirst;  // the chosen grids were opened last, so their button is checked
        ConsultationSource source;
        SourceButtonState jeu, simple;
        const char* verifGains;
        std::optional<bool> sauverVisible;
    } cases[] = {
        {"receipt only", true, false, false, ConsultationSource::Recu, on, off, "Gai&ns", std::nullopt},
        {"chosen only", false, true, false, ConsultationSource::Choix, off, on, "&Bilan", true},
        {"both, receipt checked", true, true, false, ConsultationSource::Recu, on, plain, "Gai&ns", std::nullopt},
        {"both, chosen checked", true, true, true, ConsultationSource::Choix, plain, on, "&Bilan", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(c.recu ? kRecu : GrilleList(), c.choix ? kChoix : GrilleList());
        if (c.choixLoadedFirst)
            b.consultation.SourceLoaded(ConsultationSource::Choix);
        const DrawRecord draw = MakeDraw({1, 2});
        const auto result = b.consultation.ConsultationClick(Mask({33, 44}), &draw);
        const auto* entered = std::get_if<EnterResult>(&result);
        ASSERT_NE(entered, nullptr);

        const GrilleList& source = c.source == ConsultationSource::Recu ? kRecu : kChoix;
        EXPECT_TRUE(b.consultation.IsOn());
        EXPECT_TRUE(b.flags.ModeGains);
        EXPECT_EQ(b.flags.ModeChoixLibre, c.source == ConsultationSource::Choix);
        EXPECT_TRUE(SameGrilles(b.store.Grilles, source));  // the old list is gone
        EXPECT_EQ(entered->List.Source, c.source);
        EXPECT_EQ(entered->List.RadioButtonJeu, c.jeu);
        EXPECT_EQ(entered->List.RadioButtonSimple, c.simple);
        EXPECT_EQ(b.consultation.RadioButtonJeu(), c.jeu);
        EXPECT_EQ(entered->List.VerifGainsCaption, T(c.verifGains));
        EXPECT_EQ(entered->List.SauverVisible, c.sauverVisible);
        // The last grid is the one shown first.
        EXPECT_EQ(entered->List.Number, source.Count());
        EXPECT_EQ(entered->List.NumberMax, source.Count());
        EXPECT_EQ(entered->Grille.Number, source.Count());
        EXPECT_EQ(b.consultation.GrilleNumber(), source.Count());
        EXPECT_EQ(entered->Grille.Pressed, GrilleMask(source[source.Count() - 1]));
        EXPECT_FALSE(entered->Grille.Stake.has_value());
        EXPECT_TRUE(entered->Grille.Gain.has_value());
        EXPECT_EQ(entered->ConsultationCaption, b.consultation.ConsultationCaption());
        EXPECT_NE(entered->ConsultationCaption, T("Gai&ns"));
        EXPECT_EQ(entered->NselHint, T("|Total des numéros de votre grille"));
        EXPECT_EQ(entered->TselHint, T("|Numéros sortis parmi votre grille"));
    }
    EXPECT_EQ(T(GrilleTexts::VerifGainsRecuHint),
              T("Calcul des gains pour toutes les grilles (voir le fichier \"Kenoveri.dat\")"));
    EXPECT_EQ(T(GrilleTexts::VerifGainsChoixHint),
              T("Bilan des gains pour toutes les grilles (voir le fichier \"Bilan.dat\")|Bilan effectué selon "
                "l'intervalle des tirages choisi dans l'onglet \"Numéros\""));
}

TEST(GainsConsultation, NoGridAnywhereOnlyShowsTheMessage) {
    Board b{GrilleList(), GrilleList()};
    const GrilleList before = b.store.Grilles;
    const auto result = b.consultation.ConsultationClick(Mask({5}), nullptr);
    const auto* message = std::get_if<DialogMessage>(&result);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Instruction, T("Aucune grille sélectionnée..."));
    EXPECT_EQ(message->Title, T(AppTexts::MessageTitle));
    EXPECT_EQ(message->Content, T("Cliquez sur le bouton Sélection afin de saisir des grilles."));
    EXPECT_FALSE(b.consultation.IsOn());
    EXPECT_EQ(b.consultation.ConsultationCaption(), T("Gai&ns"));
    EXPECT_TRUE(SameGrilles(b.store.Grilles, before));
    EXPECT_EQ(b.consultation.RadioButtonJeu(), (SourceButtonState{true, true, true}));
}

TEST(GainsConsultation, LeavingGivesTheFreeChoiceBack) {
    for (bool choix : {false, true}) {
        SCOPED_TRACE(choix ? "chosen grids" : "receipt");
        Board b(choix ? GrilleList() : kRecu, choix ? kChoix : GrilleList());
        b.flags.ModeChoixLibre = !choix;
        ASSERT_TRUE(std::holds_alternative<EnterResult>(b.consultation.ConsultationClick(Mask({7, 33, 44}), nullptr)));
        const auto result = b.consultation.ConsultationClick(NumberMask(), nullptr);
        const auto* left = std::get_if<LeaveResult>(&result);
        ASSERT_NE(left, nullptr);
        EXPECT_FALSE(b.flags.ModeGains);
        EXPECT_EQ(b.flags.ModeChoixLibre, choix);  // stays with the source shown
        EXPECT_EQ(left->Pressed, Mask({7, 33, 44}));
        EXPECT_EQ(left->HideSauver, choix);
        EXPECT_EQ(left->ConsultationCaption, T("Gai&ns"));
        EXPECT_EQ(left->ConsultationHint, T("Vérification des grilles en mémoire (consultation des gains)"));
        EXPECT_EQ(left->TselText, T("0"));
        EXPECT_EQ(left->NselHint, T("|Total des numéros du choix libre"));
        EXPECT_EQ(left->TselHint, T("|Numéros sortis parmi votre choix libre"));
        // The list keeps the copy of its source; outside the mode a grid syncs the stake controls.
        EXPECT_TRUE(SameGrilles(b.store.Grilles, choix ? kChoix : kRecu));
        const auto view = b.consultation.ShowGrille(1, nullptr);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->Stake.has_value());
        EXPECT_FALSE(view->Gain.has_value());
        EXPECT_FALSE(b.consultation.ShowGrilleGain(nullptr).has_value());
        // A second entry remembers the choice of that moment, not the first one.
        b.consultation.ConsultationClick(Mask({1}), nullptr);
        const auto again = b.consultation.ConsultationClick(NumberMask(), nullptr);
        EXPECT_EQ(std::get<LeaveResult>(again).Pressed, Mask({1}));
    }
}

TEST(GainsConsultation, SteppingThroughGridsStaysInTheList) {
    Board b(kRecu, GrilleList());
    b.consultation.ConsultationClick(NumberMask(), nullptr);
    struct Case {
        int asked;
        int shown;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 3}, {-7, 1}};
    for (const Case& c : cases) {
        const auto view = b.consultation.ShowGrille(c.asked, nullptr);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Number, c.shown) << c.asked;
        EXPECT_EQ(b.consultation.GrilleNumber(), c.shown);
        const GrilleRecord& g = kRecu[c.shown - 1];
        EXPECT_EQ(view->NumCombText, QString::number(g.Count));
        EXPECT_EQ(view->Pressed, GrilleMask(g));
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(view->CombTexts[std::size_t(j)], j < g.Count ? QString::number(g.Numbers[std::size_t(j)]) : QString());
    }
    b.store.Grilles.Clear();
    const auto empty = b.consultation.ShowGrille(1, nullptr);
    ASSERT_TRUE(empty.has_value());  // an empty grid, so that nothing of the last one stays
    EXPECT_EQ(empty->Number, 0);
    EXPECT_TRUE(empty->NumCombText.isEmpty() && empty->MiseText.isEmpty());
    EXPECT_EQ(empty->Pressed.Size(), 0);
    EXPECT_EQ(b.consultation.GrilleNumber(), 0);
    EXPECT_FALSE(b.consultation.ShowGrilleGain(nullptr).has_value());
}

TEST(GainsConsultation, SteppingThroughDrawsMarksTheMatchedNumbers) {
    Board b(MakeList({MakeGrille(1, {3, 14, 25, 36, 47})}), GrilleList());
    b.consultation.ConsultationClick(NumberMask(), nullptr);
    struct Case {
        std::vector<int> drawn;
        std::array<bool, 10> marked;
        int matched;
        double gain;  // StandardTable: P(5, m) x 1
    } cases[] = {
        {{1, 2}, {}, 0, 0},
        {{3, 25, 47}, {true, false, true, false, true}, 3, 2},
        {{14, 25, 36, 47}, {false, true, true, true, true}, 4, 20},
        {{3, 14, 25, 36, 47}, {true, true, true, true, true}, 5, 200},
    };
    for (const Case& c : cases) {
        const DrawRecord draw = MakeDraw(c.drawn);
        const auto gain = b.consultation.ShowGrilleGain(&draw);
        ASSERT_TRUE(gain);
        EXPECT_TRUE(gain->DrawShown);
        EXPECT_EQ(gain->Drawn, c.marked) << c.matched;
        EXPECT_EQ(gain->Matched, c.matched);
        EXPECT_EQ(gain->SortisText, QString::number(c.matched));
        EXPECT_EQ(gain->Texts.Gain, AmountText(c.gain, kEuro));
    }
    // The draw's multiplier counts only with the multiplier option.
    const DrawRecord x5 = MakeDraw({3, 14, 25, 36, 47}, 5);
    EXPECT_EQ(b.consultation.ShowGrilleGain(&x5)->Texts.Gain, T("200 €"));
    b.store.Grilles = MakeList({MakeGrille(12, {3, 14, 25, 36, 47})});
    EXPECT_EQ(b.consultation.ShowGrilleGain(&x5)->Texts.Gain, T("2_000 €"));  // 200 x 2 x 5

    // No draw on the board: nothing matched and no gain, rather than another draw's prize.
    const auto none = b.consultation.ShowGrilleGain(nullptr);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->DrawShown);
    EXPECT_EQ(none->Matched, 0);
    EXPECT_EQ(none->SortisText, T("0"));
    EXPECT_TRUE(none->Texts.Gain.isEmpty());
    EXPECT_TRUE(none->Texts.Hint.isEmpty());
    EXPECT_FALSE(none->Sound.has_value());
}

TEST(GainsConsultation, GainTextsAndSoundByAmount) {
    struct Case {
        double stake;  // the prize is paid per unit of stake
        int prize;
        const char* text;
        std::optional<GainSound> sound;
    } cases[] = {
        {1, 0, "0 €", std::nullopt},
        {0.5, 299, "149,5 €", GainSound::Petit},
        {1, 150, "150 €", GainSound::Moyen},
        {1, 999, "999 €", GainSound::Moyen},
        {1, 1000, "1_000 €", GainSound::Moyen},
        {1, 1499, "1_499 €", GainSound::Moyen},
        {1, 1500, "1_500 €", GainSound::Gros},
        {1, 99999999, "99_999_999 €", GainSound::Gros},
        {1, 100000000, "100000000 €", GainSound::Gros},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Board b(MakeList({MakeGrille(c.stake, {1, 2, 3, 4, 5, 6})}), GrilleList());
        b.store.Gains = TableWith(6, 4, c.prize, {c.stake, 2, 3, 5, 10});
        b.consultation.ConsultationClick(NumberMask(), nullptr);
        const DrawRecord draw = MakeDraw({1, 2, 3, 4});
        const auto gain = b.consultation.ShowGrilleGain(&draw);
        ASSERT_TRUE(gain);
        EXPECT_EQ(gain->Texts.Gain, T(c.text));
        EXPECT_TRUE(gain->Texts.Annuity.isEmpty());
        EXPECT_EQ(gain->Texts.Hint, FrancHint(c.stake * c.prize, kRate));
        EXPECT_EQ(gain->Sound, c.sound);
        // Redrawing for "Communs" is silent whatever the gain.
        EXPECT_FALSE(b.consultation.ShowGrilleGain(&draw, DrawShowCause::Communs)->Sound.has_value());
        EXPECT_EQ(b.consultation.ShowGrilleGain(&draw, DrawShowCause::Communs)->Texts.Gain, T(c.text));
        EXPECT_EQ(b.consultation.ShowGrilleGain(&draw)->Sound, c.sound);
    }
    EXPECT_EQ(int(GainSound::Petit), 0);  // the order the sounds are loaded in
    EXPECT_EQ(int(GainSound::Gros), 1);
    EXPECT_EQ(int(GainSound::Moyen), 2);
}

TEST(GainsConsultation, TopPrizesShowCashOrYearlyForLife) {
    struct Case {
        int n;
        int prize;
        const char* gain;
        const char* annuity;
    } cases[] = {
        {9, 100000, "100_000 € cash", "ou 5_000 €/an à vie"},
        {9, 500, "500 € cash", "ou 25 €/an à vie"},  // below 1000 still a top prize
        {10, 200000, "200_000 € cash", "ou 10_000 €/an à vie"},
        {10, 800, "800 € cash", "ou 40 €/an à vie"},
        {8, 10000, "10_000 €", ""},  // all 8 of 8 is an ordinary gain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        GrilleRecord g;
        g.StakeCode = 1;
        for (int j = 1; j <= c.n; ++j)
            g.Numbers[std::size_t(g.Count++)] = std::uint8_t(j);
        Board b(MakeList({g}), GrilleList());
        b.store.Gains = TableWith(c.n, c.n, c.prize);
        b.consultation.ConsultationClick(NumberMask(), nullptr);
        std::vector<int> drawn;
        for (int j = 1; j <= c.n; ++j)
            drawn.push_back(j);
        const DrawRecord draw = MakeDraw(drawn);
        const auto gain = b.consultation.ShowGrilleGain(&draw);
        ASSERT_TRUE(gain);
        EXPECT_EQ(gain->Texts.Gain, T(c.gain));
        EXPECT_EQ(gain->Texts.Annuity, T(c.annuity));
    }
}

TEST(GainsConsultation, StakeTextAndControlsOfTheGridShown) {
    struct Case {
        double code;
        const char* text;
        bool multiplicateur;
        StakeButton button;
    } cases[] = {
        {1, "1 €", false, StakeButton::FirstAmount},
        {11, "2 € (M)", true, StakeButton::FirstAmount},
        {101, "3 € (Mx3)", false, StakeButton::FirstAmount},
        {12, "4 € (M)", true, StakeButton::SecondAmount},
        {3, "3 €", false, StakeButton::ThirdAmount},
        {103, "7 € (Mx3)", false, StakeButton::ThirdAmount},
        {15, "10 € (M)", true, StakeButton::FourthAmount},
        {105, "11 € (Mx3)", false, StakeButton::FourthAmount},
        {10, "10 €", false, StakeButton::FifthAmount},
        {20, "20 € (M)", true, StakeButton::FifthAmount},
        {110, "21 € (Mx3)", false, StakeButton::FifthAmount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Board b{GrilleList(), GrilleList()};
        b.store.Grilles = MakeList({MakeGrille(c.code, {5, 6})});
        const auto view = b.consultation.ShowGrille(1, nullptr);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->MiseText, T(c.text));
        EXPECT_EQ(view->MiseHint, FrancHint(StakePaid(c.code), kRate));
        ASSERT_TRUE(view->Stake);
        EXPECT_EQ(view->Stake->Multiplicateur, c.multiplicateur);
        EXPECT_EQ(view->Stake->Button, c.button);
        EXPECT_FALSE(view->StatsDeListe.has_value());
    }
}

TEST(GainsConsultation, SourceButtonsSwitchTheListShown) {
    Board b(kRecu, kChoix);
    const DrawRecord draw = MakeDraw({11, 12});
    b.consultation.ConsultationClick(NumberMask(), &draw);  // the receipt, checked at start

    // The marked button does nothing.
    EXPECT_FALSE(b.consultation.RadioButtonJeuMouseDown(&draw).has_value());
    b.consultation.ShowGrille(1, &draw);

    auto toChoix = b.consultation.RadioButtonSimpleMouseDown(&draw);
    ASSERT_TRUE(toChoix);
    EXPECT_TRUE(SameGrilles(b.store.Grilles, kChoix));
    EXPECT_TRUE(b.flags.ModeChoixLibre);
    EXPECT_EQ(toChoix->List.VerifGainsCaption, T("&Bilan"));
    EXPECT_EQ(toChoix->List.SauverVisible, true);
    EXPECT_EQ(toChoix->List.RadioButtonSimple, (SourceButtonState{true, true, true}));
    EXPECT_EQ(toChoix->List.RadioButtonJeu, (SourceButtonState{true, false, false}));
    EXPECT_EQ(toChoix->Grille.Number, kChoix.Count());  // its last grid
    EXPECT_EQ(toChoix->Grille.Gain->Matched, 2);
    EXPECT_EQ(b.consultation.OpenFilterIndex(), 1);

    auto toRecu = b.consultation.RadioButtonJeuMouseDown(&draw);
    ASSERT_TRUE(toRecu);
    EXPECT_TRUE(SameGrilles(b.store.Grilles, kRecu));
    EXPECT_FALSE(b.flags.ModeChoixLibre);
    EXPECT_EQ(toRecu->List.VerifGainsCaption, T("Gai&ns"));
    EXPECT_EQ(toRecu->List.SauverVisible, false);
    EXPECT_EQ(toRecu->Grille.Number, kRecu.Count());
    EXPECT_EQ(b.consultation.OpenFilterIndex(), 2);

    // A button disabled at entry stays inert.
    Board only(kRecu, GrilleList());
    only.consultation.ConsultationClick(NumberMask(), nullptr);
    only.store.GrillesChoix = kChoix;
    EXPECT_FALSE(only.consultation.RadioButtonSimpleMouseDown(nullptr).has_value());
    EXPECT_TRUE(SameGrilles(only.store.Grilles, kRecu));
}

TEST(GainsConsultation, StatsDeListeFollowsTheCombinationList) {
    // Records of 5 words of statistics before the numbers (mode 0), after 5 x ranks words (mode 1)
    // or after 5k + 5 words (mode 2).
    const GrilleRecord grille = MakeGrille(1, {4, 8, 15});
    auto record = [](int offset, std::vector<int> numbers) {
        std::vector<int> words(std::size_t(offset), -1);
        words.insert(words.end(), numbers.begin(), numbers.end());
        return words;
    };
    struct Case {
        const char* name;
        int k, mode, ranks;
        std::vector<std::vector<int>> records;
        bool holds;
    } cases[] = {
        {"mode 0, second record", 3, 0, 2, {record(5, {4, 8, 16}), record(5, {4, 8, 15})}, true},
        {"mode 1", 3, 1, 2, {record(10, {4, 8, 15})}, true},
        {"mode 1, numbers read at the wrong place", 3, 1, 3, {record(10, {4, 8, 15, 0, 0, 0, 0, 0})}, false},
        {"mode 2", 3, 2, 2, {record(20, {4, 8, 15})}, true},
        {"another k", 4, 0, 2, {record(5, {4, 8, 15, 16})}, false},
        {"empty list", 3, 0, 2, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombListHolds(c.records, c.k, c.mode, c.ranks, grille), c.holds) << c.name;

    Board b(MakeList({grille}), GrilleList());
    std::vector<std::vector<int>> list = {record(5, {4, 8, 15})};
    struct ListOf3 final : CombListMembership {
        const std::vector<std::vector<int>>& list;
        explicit ListOf3(const std::vector<std::vector<int>>& l) : list(l) {}
        bool Holds(const GrilleRecord& g) const override { return CombListHolds(list, 3, 0, 2, g); }
    } membership(list);
    b.consultation.SetCombListMembership(membership);
    const auto entered = b.consultation.ConsultationClick(NumberMask(), nullptr);
    EXPECT_EQ(std::get<EnterResult>(entered).Grille.StatsDeListe, true);
    list.clear();
    EXPECT_EQ(b.consultation.ShowGrille(1, nullptr)->StatsDeListe, false);
}

}  // namespace
