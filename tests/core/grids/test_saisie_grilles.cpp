/*
 * Tests grid entry on the board: entering as a receipt or as free choice, ticking numbers, adding,
 * deleting, random filling, stepping between grids and finishing. Each test builds an Entry, which
 * wires a grid store, a board state, a gains consultation and SaisieGrilles over that store. The
 * working list is store.Grilles: GrillesChoix is left alone until Terminer, and GrillesRecu is
 * emptied on entering a receipt. Ticks go through PressNumber, and showing a grid reticks the
 * board from its view, as the screen does. The capacity is 30000 grids, and a grid is kept with
 * two to ten numbers.
 */
#include "../../support/ConsultationFixture.h"
#include "../../support/FakeServices.h"
#include "../../support/QtPrint.h"
#include "draws/BoardModel.h"
#include "grids/GrilleTexts.h"
#include "grids/SaisieGrilles.h"
#include "grids/StakeRules.h"

#include <gtest/gtest.h>

namespace {

// Shorthand for a UTF-8 literal.
QString T(const char* text) {
    return QString::fromUtf8(text);
}

// Each grid is {1 + i % 60, 61 + i % 10}: grid 0 is {1, 61} and grid 11 is {12, 62}, so first
// numbers are 1, 2, 3 ... until they repeat after 60.
GrilleList Filled(int count, double code = 1) {
    GrilleList list;
    for (int i = 0; i < count; ++i)
        list.Append(MakeGrille(code, {1 + i % 60, 61 + i % 10}));
    return list;
}

// Grid entry over a store of its own; the board's ticks go through the board's own rule.
struct Entry {
    GrilleStore store;
    BoardState board;
    GainsConsultation consultation{store, board};
    SaisieGrilles saisie{store, board, consultation};

    // The choice and receipt lists are set with the standard pay table; the working list fills
    // only on Entrer.
    explicit Entry(const GrilleList& choix = {}, const GrilleList& recu = {}) {
        store.GrillesChoix = choix;
        store.GrillesRecu = recu;
        store.Gains = StandardTable();
    }
    void Tick(std::initializer_list<int> numbers) {
        for (int n : numbers)
            PressNumber(board, n, true);
    }
    // Releases every number from 1 to 70, so the board holds no tick.
    void Untick() {
        for (int n = 1; n <= 70; ++n)
            PressNumber(board, n, false);
    }
    // What the screen does when a grid is shown: its numbers become the ticked ones.
    void Show(int number) {
        const std::optional<GrilleView> view = saisie.ShowGrille(number);
        ASSERT_TRUE(view.has_value());
        Untick();
        // Pressed holds zero-based indices, hence the i + 1.
        view->Pressed.ForEach([this](int i) { PressNumber(board, i + 1, true); });
    }
    const GrilleList& Grilles() const { return store.Grilles; }
};

TEST(SaisieGrilles, StakeCaptionsAndCodeOfTheChoices) {
    // Amounts use a decimal comma, with the currency after a space; with an empty currency the
    // trailing space stays.
    const std::array<QString, 5> captions = StakeButtonCaptions(std::vector<double>{1.5, 2, 3, 5, 10}, T("€"));
    EXPECT_EQ(captions[0], T("1,5 €"));
    EXPECT_EQ(captions[4], T("10 €"));
    EXPECT_EQ(StakeButtonCaptions(kStakes, QString())[3], T("5 "));

    // The option adds 10 to the chosen amount: the fifth button gives 10 without it and 20 with
    // it.
    struct Case {
        StakeButton button;
        bool multiplicateur;
        double code;
    } cases[] = {
        {StakeButton::FirstAmount, false, 1},  {StakeButton::SecondAmount, true, 12},
        {StakeButton::ThirdAmount, false, 3}, {StakeButton::FourthAmount, true, 15},
        {StakeButton::FifthAmount, false, 10}, {StakeButton::FifthAmount, true, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StakeCodeOfChoices(StakeControls{c.multiplicateur, c.button}, kStakes), c.code) << c.code;
    // A table shorter than the buttons never reads past its end.
    EXPECT_EQ(StakeCodeOfChoices(StakeControls{false, StakeButton::FifthAmount}, std::vector<double>{1, 2}), 2);
    // With no stake at all, the code is 0.
    EXPECT_EQ(StakeCodeOfChoices(StakeControls{false, StakeButton::FifthAmount}, std::vector<double>{}), 0);
}

TEST(SaisieGrilles, EnteringByKind) {
    struct Case {
        const char* name;
        SaisieKind kind;
        int choix;
        int nbGrilles;  // after entering
        bool showLast;
    } cases[] = {
        {"un reçu commence vide", SaisieKind::Recu, 3, 1, false},
        {"le choix libre continue et ajoute une grille vide", SaisieKind::ChoixLibre, 3, 4, false},
        {"choix libre vide", SaisieKind::ChoixLibre, 0, 1, false},
        {"30 000 grilles : rien n'est ajouté, la dernière est montrée", SaisieKind::ChoixLibre, 30000, 30000, true},
    };
    // Each run starts with choice grids of code 2 and one receipt grid, and the free-choice flag
    // set against the kind, so Entrer must set it itself.
    for (const Case& c : cases) {
        Entry e(Filled(c.choix, 2), MakeList({MakeGrille(1, {1, 2})}));
        e.board.ModeChoixLibre = c.kind == SaisieKind::Recu;  // whatever it was
        // Entrer returns true only when the list is already full and its last grid is shown
        // instead of a new empty one.
        EXPECT_EQ(e.saisie.Entrer(c.kind), c.showLast) << c.name;
        EXPECT_TRUE(e.saisie.IsOn()) << c.name;
        EXPECT_EQ(e.board.Mode(), BoardMode::SaisieGrilles) << c.name;
        EXPECT_EQ(e.board.ModeChoixLibre, c.kind == SaisieKind::ChoixLibre) << c.name;
        EXPECT_EQ(e.saisie.NbGrilles(), c.nbGrilles) << c.name;
        EXPECT_EQ(e.saisie.Number(), c.nbGrilles) << c.name;
        // The last grid is the empty one being entered, unless the list was full.
        EXPECT_EQ(e.Grilles()[c.nbGrilles - 1].Count == 0, !c.showLast) << c.name;
        if (c.kind == SaisieKind::Recu) {
            EXPECT_TRUE(e.store.GrillesRecu.IsEmpty()) << c.name;
        }
        // The chosen grids are not touched before "&Terminer".
        EXPECT_EQ(e.store.GrillesChoix.Count(), c.choix) << c.name;
    }
}

TEST(SaisieGrilles, TheEleventhNumberIsRefused) {
    Entry e;
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(PressNumber(e.board, n * 3, true), PressResult::Done);
    EXPECT_EQ(PressNumber(e.board, 70, true), PressResult::Refused);
    EXPECT_EQ(e.board.NbNumerosCoches, 10);
    EXPECT_FALSE(e.board.Enfonces.Has(70));
    // CommitGrille(0) writes the ticks into grid index 0 with the default stake code 1.
    e.saisie.CommitGrille(0);
    EXPECT_EQ(e.Grilles()[0], MakeGrille(1, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
}

TEST(SaisieGrilles, AddingCommitsTheGridAndStopsAtCapacity) {
    Entry e(Filled(2));
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    // With fewer than two numbers ticked, adding is refused with the tick-two-numbers message.
    EXPECT_EQ(e.saisie.AjoutRefuse(), SaisieGrilles::CocherDeuxNumeros());
    e.Tick({5, 9, 41});
    EXPECT_FALSE(e.saisie.AjoutRefuse());
    // The fourth amount with the multiplier option gives code 15.
    e.saisie.ChoicesChangedByUser(StakeControls{true, StakeButton::FourthAmount});
    const SaisieGrilles::Ajout ajout = e.saisie.Ajouter();
    EXPECT_TRUE(ajout.Appended);
    EXPECT_FALSE(ajout.Capacite);
    EXPECT_EQ(e.Grilles()[2], MakeGrille(15, {5, 9, 41}));
    EXPECT_EQ(e.saisie.NbGrilles(), 4);
    EXPECT_EQ(e.saisie.Number(), 4);
    EXPECT_EQ(e.Grilles()[3].Count, 0);
    EXPECT_EQ(e.Grilles()[3].StakeCode, 15);  // the new grid takes the choices

    Entry full(Filled(30000));
    EXPECT_TRUE(full.saisie.Entrer(SaisieKind::ChoixLibre));
    full.Show(30000);
    const SaisieGrilles::Ajout refused = full.saisie.Ajouter();
    EXPECT_FALSE(refused.Appended);
    EXPECT_EQ(refused.Capacite, SaisieGrilles::CapaciteAtteinte());
    EXPECT_EQ(refused.Capacite->Content,
              T("Vous ne pouvez plus ajouter de grilles, cliquez donc sur Terminer...\nOu bien supprimer des grilles et "
                "poursuivez vos opérations en mémoire."));
    EXPECT_EQ(full.saisie.NbGrilles(), 30000);

    // With no grid left, adding needs no ticked number and brings back one empty grid.
    Entry empty;
    empty.saisie.Entrer(SaisieKind::Recu);
    // Deleting the only grid empties the list; adding then needs no tick, leaves the empty state
    // and brings back one grid.
    empty.saisie.SupprimerGrille();
    EXPECT_FALSE(empty.saisie.AjoutRefuse());
    const SaisieGrilles::Ajout back = empty.saisie.Ajouter();
    EXPECT_TRUE(back.LeftEmptyState && back.Appended);
    EXPECT_EQ(empty.saisie.NbGrilles(), 1);
}

TEST(SaisieGrilles, RandomGridsFillUpToTheCapacityAndNeverBeyond) {
    // The random limit is 30000 minus the complete grids held, but never below 1: 29989 gives 11,
    // 4 gives 29996, and a full list gives 1.
    struct Case {
        const char* name;
        int held;             // complete grids before entering
        int requested;
        int limit;            // Edit24's maximum
        int finalCount;
        bool capacityMessage;
    } cases[] = {
        {"29 989 + la grille vide : 11 au plus", 29989, 11, 11, 30000, false},
        {"demander plus que la place", 29989, 50, 11, 30000, false},
        {"peu de grilles", 4, 3, 29996, 7, false},
        {"liste pleine", 30000, 2, 1, 30000, true},
    };
    for (const Case& c : cases) {
        Entry e(Filled(c.held));
        e.saisie.Entrer(SaisieKind::ChoixLibre);
        EXPECT_EQ(e.saisie.RandomLimit(), c.limit) << c.name;
        StdRandomSource random;
        // Requests are cut to the room left, and the empty grid being entered is not kept, so 4
        // held plus 3 requested gives 7.
        const SaisieGrilles::Aleatoire r = e.saisie.GrillesAleatoires(c.requested, 6, random);
        EXPECT_EQ(e.saisie.NbGrilles(), c.finalCount) << c.name;
        EXPECT_EQ(r.Generated, c.finalCount - c.held) << c.name;
        // The capacity message comes only when the list was already full.
        EXPECT_EQ(r.Capacite.has_value(), c.capacityMessage) << c.name;
        EXPECT_EQ(e.saisie.Number(), c.finalCount) << c.name;
        for (int i = c.held; i < e.saisie.NbGrilles(); ++i) {
            EXPECT_TRUE(IsValidGrille(e.Grilles()[i])) << c.name;
            EXPECT_EQ(e.Grilles()[i].Count, 6) << c.name;
            EXPECT_EQ(e.Grilles()[i].StakeCode, 1) << c.name;  // stake entry 0, no option
        }
    }
}

TEST(SaisieGrilles, RandomGridsKeepTheGridBeingEntered) {
    // Ticked but not yet committed: the grid is kept, the random ones come after it.
    Entry e(Filled(2));
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    e.Tick({10, 20, 30});
    StdRandomSource random;
    e.saisie.GrillesAleatoires(2, 2, random);
    ASSERT_EQ(e.saisie.NbGrilles(), 5);
    // The three ticks are committed as grid 3 with code 1, and the two random grids follow, making
    // five.
    EXPECT_EQ(e.Grilles()[2], MakeGrille(1, {10, 20, 30}));

    // On a complete grid in the middle with too few numbers ticked, the last grid stays whole.
    Entry m(Filled(3));
    m.saisie.Entrer(SaisieKind::ChoixLibre);
    m.Tick({1, 2});
    // Leaving commits grid 4 as {1, 2} before grid 2 is shown.
    ASSERT_TRUE(m.saisie.LeaveCurrent());
    m.Show(2);
    m.Untick();
    // Grid 2 is shown with no ticks; the random grids go at the end, so grid 2 and grid 4 stay as
    // they were.
    m.saisie.GrillesAleatoires(2, 2, random);
    ASSERT_EQ(m.saisie.NbGrilles(), 6);
    EXPECT_EQ(m.Grilles()[1], Filled(3)[1]);
    EXPECT_EQ(m.Grilles()[3], MakeGrille(1, {1, 2}));

    // One grid only: numbers to tick, the list unchanged.
    Entry one;
    one.saisie.Entrer(SaisieKind::ChoixLibre);
    // With only one grid, random filling ticks the board instead: four ticks come back and no grid
    // is added.
    const SaisieGrilles::Aleatoire r = one.saisie.GrillesAleatoires(1, 4, random);
    EXPECT_EQ(r.Ticks.size(), 4u);
    EXPECT_EQ(one.saisie.NbGrilles(), 1);
    // No size chosen: nothing at all.
    EXPECT_EQ(one.saisie.GrillesAleatoires(3, 0, random).Generated, 0);
    EXPECT_EQ(one.saisie.NbGrilles(), 1);
}

TEST(SaisieGrilles, TerminerDropsAnIncompleteGrid) {
    struct Case {
        const char* name;
        SaisieKind kind;
        std::vector<int> ticks;  // on the grid being entered
        int kept;                // grids of the list afterwards
        bool toJoker;
    } cases[] = {
        {"choix libre, grille vide", SaisieKind::ChoixLibre, {}, 2, false},
        {"choix libre, un seul numéro", SaisieKind::ChoixLibre, {7}, 2, false},
        {"choix libre, grille complète", SaisieKind::ChoixLibre, {7, 8}, 3, false},
        {"reçu sans grille", SaisieKind::Recu, {7}, 0, false},
        {"reçu avec une grille", SaisieKind::Recu, {7, 8}, 1, true},
    };
    for (const Case& c : cases) {
        Entry e(Filled(2));
        e.saisie.Entrer(c.kind);
        for (int n : c.ticks)
            PressNumber(e.board, n, true);
        // Grids with fewer than two numbers are dropped; a receipt with at least one grid goes on
        // to Joker+ entry and stays on until FinirRecu.
        const SaisieGrilles::Fin fin = e.saisie.Terminer(false);
        EXPECT_EQ(fin.ToJoker, c.toJoker) << c.name;
        EXPECT_EQ(e.saisie.NbGrilles(), c.kept) << c.name;
        for (const GrilleRecord& g : e.Grilles())
            EXPECT_TRUE(IsValidGrille(g)) << c.name;
        if (c.toJoker) {
            EXPECT_TRUE(e.saisie.IsOn()) << c.name;
            e.saisie.FinirRecu();
        }
        EXPECT_FALSE(e.saisie.IsOn()) << c.name;
        EXPECT_FALSE(e.board.ModeChoixLibre) << c.name;
        EXPECT_EQ(e.board.Mode(), BoardMode::Normal) << c.name;
        // The working list is copied into the list of its kind, and only there.
        const GrilleList& kept = c.kind == SaisieKind::Recu ? e.store.GrillesRecu : e.store.GrillesChoix;
        EXPECT_TRUE(SameGrilles(kept, e.Grilles())) << c.name;
        // The chosen grids survive a receipt.
        if (c.kind == SaisieKind::Recu) {
            EXPECT_TRUE(SameGrilles(e.store.GrillesChoix, Filled(2))) << c.name;
        }
        // "&Sauver" marks chosen grids that changed.
        EXPECT_EQ(fin.SauverEnabled, c.kind == SaisieKind::ChoixLibre ? std::optional<bool>(c.kept != 2)
                                                                      : std::nullopt)
            << c.name;
    }
}

TEST(SaisieGrilles, DeletingTheLastAndAMiddleGrid) {
    // Deleting the last grid shows the one before it; deleting any other keeps the same number,
    // now on the grid that slid in. The first numbers of Filled(4) are 1 to 4.
    struct Case {
        int deleted;     // Edit1
        int shown;       // Edit1 afterwards
        std::vector<int> left;  // first number of each grid left
    } cases[] = {
        {4, 3, {1, 2, 3}},
        {2, 2, {1, 3, 4}},
        {1, 1, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        Entry e(Filled(4));
        e.saisie.Entrer(SaisieKind::ChoixLibre);
        e.saisie.SupprimerGrille();  // the empty grid being entered
        e.Show(c.deleted);
        ASSERT_TRUE(e.saisie.SupprimerGrille()) << c.deleted;
        EXPECT_EQ(e.saisie.Number(), c.shown) << c.deleted;
        ASSERT_EQ(e.saisie.NbGrilles(), int(c.left.size())) << c.deleted;
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(e.Grilles()[int(i)].Numbers[0], c.left[i]) << c.deleted;
    }
    Entry last;
    last.saisie.Entrer(SaisieKind::ChoixLibre);
    // Deleting the only grid reports false and leaves no number shown.
    EXPECT_FALSE(last.saisie.SupprimerGrille());
    EXPECT_EQ(last.saisie.Number(), 0);
}

TEST(SaisieGrilles, DeleteAllOffersToSaveChangedChosenGrids) {
    Entry e(Filled(2));
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    // With fewer than two ticks, deleting all is refused with the same message as adding.
    EXPECT_EQ(e.saisie.SuppressionToutRefusee(), SaisieGrilles::CocherDeuxNumeros());
    e.Tick({3, 4});
    EXPECT_FALSE(e.saisie.SuppressionToutRefusee());
    e.saisie.PreparerSuppressionTout();
    // With {3, 4} ticked, the list differs from the two chosen grids, so saving is offered; the
    // grids to save include the ticked one, three in all.
    EXPECT_TRUE(e.saisie.DoitProposerSauvegarde());
    // "&Sauver" during entry writes whole grids only.
    const GrilleList toSave = e.saisie.GrillesASauver();
    EXPECT_EQ(toSave.Count(), 3);
    e.saisie.SupprimerTout();
    EXPECT_EQ(e.saisie.NbGrilles(), 0);
    EXPECT_EQ(e.saisie.Number(), 0);

    // Unchanged grids: no offer (the grid being entered is the last one, shown again).
    Entry same(Filled(2));
    same.saisie.Entrer(SaisieKind::ChoixLibre);
    // Dropping the empty grid and showing grid 2 leaves the list equal to the choice, so nothing
    // is offered.
    same.saisie.SupprimerGrille();
    same.Show(2);
    same.saisie.PreparerSuppressionTout();
    EXPECT_FALSE(same.saisie.DoitProposerSauvegarde());

    // A receipt is never offered as chosen grids.
    Entry recu;
    recu.saisie.Entrer(SaisieKind::Recu);
    recu.Tick({1, 2});
    recu.saisie.PreparerSuppressionTout();
    EXPECT_FALSE(recu.saisie.DoitProposerSauvegarde());
}

TEST(SaisieGrilles, SavingDuringEntryLeavesOutTheGridBeingEntered) {
    Entry e(Filled(2));
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    // A single tick makes the grid incomplete, so it is left out of the save.
    e.Tick({30});
    EXPECT_TRUE(SameGrilles(e.saisie.GrillesASauver(), Filled(2)));
    Entry recu(Filled(2));
    recu.saisie.Entrer(SaisieKind::Recu);
    // During a receipt, the grids to save are the chosen ones, not the receipt being entered.
    EXPECT_TRUE(SameGrilles(recu.saisie.GrillesASauver(), Filled(2)));
}

TEST(SaisieGrilles, SteppingThroughGridsKeepsEachStakeCode) {
    const GrilleList choix = MakeList({MakeGrille(105, {1, 2}), MakeGrille(12, {3, 4, 5}), MakeGrille(110, {6, 7}),
                                       MakeGrille(20, {8, 9}), MakeGrille(3, {10, 11})});
    Entry e(choix);
    e.saisie.Entrer(SaisieKind::ChoixLibre);
    e.Tick({40, 41});
    // Steps down through all five grids and back up; each leave commits the shown grid with its
    // own code.
    for (int number : {5, 4, 3, 2, 1, 2, 3, 4, 5}) {
        ASSERT_TRUE(e.saisie.LeaveCurrent());
        e.Show(number);
    }
    ASSERT_TRUE(e.saisie.LeaveCurrent());
    for (int i = 0; i < choix.Count(); ++i)
        EXPECT_EQ(e.Grilles()[i], choix[i]) << i;
    // The controls show the grid ("Multiplicateur" for M only); the Mx3 grid keeps its code.
    e.Show(1);
    // Code 105 shows the fourth button without the multiplier, and code 12 shows the second button
    // with it.
    EXPECT_EQ(e.saisie.Choices(), (StakeControls{false, StakeButton::FourthAmount}));
    e.Show(2);
    EXPECT_EQ(e.saisie.Choices(), (StakeControls{true, StakeButton::SecondAmount}));

    // Once the user changes the choices, the grid takes them.
    e.saisie.ChoicesChangedByUser(StakeControls{false, StakeButton::ThirdAmount});
    e.saisie.LeaveCurrent();
    EXPECT_EQ(e.Grilles()[1].StakeCode, 3);
}

}  // namespace
