/*
 * Checks the close decisions and two small helpers. DecideClose takes CloseInputs and one callback
 * per question (quit, abandon selection, save grids, print under way). It calls only the questions
 * the inputs call for, and returns a CloseDecision saying whether the window may close and what to
 * do first: write the grid backup, save the grids or abandon the prints. RandomSelection draws a
 * sorted set of numbers from a random source, and LongHint and ShortHint split a hint at its bar.
 */
#include "app/CloseRules.h"
#include "app/HintText.h"
#include "app/RandomSelection.h"
#include "../../support/FakeServices.h"

#include <gtest/gtest.h>

// As the case names show, 100 answers yes or OK, 101 no or Cancel, and 2 a box closed without an
// answer. Only 100 lets a quit or a selection close. A restart asks nothing and closes anyway,
// writing the backup only when it holds grids (4, not 0).
TEST(DecideClose, QuestionsAndAnswers) {
    struct Case {
        const char* name;
        CloseInputs in;
        int answer;
        bool asksQuit, asksAbandon, canClose, writesBackup;
    } cases[] = {
        {"quitter oui", {true, false, 0}, 100, true, false, true, false},
        {"quitter non", {true, false, 0}, 101, true, false, false, false},
        {"quitter fermé", {true, false, 0}, 2, true, false, false, false},
        {"sélection OK", {false, false, 0}, 100, false, true, true, false},
        {"sélection Annuler", {false, false, 3}, 101, false, true, false, false},
        {"sélection fermée", {false, true, 3}, 2, false, true, false, false},
        {"redémarrage avec grilles", {true, true, 4}, 101, false, false, true, true},
        {"redémarrage sans grille", {true, true, 0}, 101, false, false, true, false},
    };
    for (const Case& c : cases) {
        bool askedQuit = false, askedAbandon = false;
        const CloseDecision d = DecideClose(
            c.in, [&] { askedQuit = true; return c.answer; }, [&] { askedAbandon = true; return c.answer; });
        EXPECT_EQ(askedQuit, c.asksQuit) << c.name;
        EXPECT_EQ(askedAbandon, c.asksAbandon) << c.name;
        EXPECT_EQ(d.CanClose, c.canClose) << c.name;
        EXPECT_EQ(d.WriteGrilleBackup, c.writesBackup) << c.name;
    }
}

// Chosen grids changed since their last save: the save question replaces the quit question.
TEST(DecideClose, UnsavedChosenGrids) {
    struct Case {
        const char* name;
        CloseInputs in;
        int answer;
        bool asksSave, asksQuit, canClose, saves;
    } cases[] = {
        {"Oui : sauver puis quitter", {true, false, 2, true}, 100, true, false, true, true},
        {"Non : quitter", {true, false, 2, true}, 101, true, false, true, false},
        {"Annuler", {true, false, 2, true}, 102, true, false, false, false},
        {"fermé", {true, false, 2, true}, 2, true, false, false, false},
        {"grilles enregistrées", {true, false, 2, false}, 100, false, true, true, false},
        {"aucune grille", {true, false, 0, true}, 100, false, true, true, false},
        {"redémarrage : la sauvegarde de secours", {true, true, 2, true}, 100, false, false, true, false},
        {"sélection en cours", {false, false, 2, true}, 101, false, false, false, false},
    };
    // With unsaved grids, 100 saves and then closes, 101 closes without saving, and 102 or 2 keep
    // the program open. A restart asks nothing and closes, while a selection under way stays open
    // without asking to save.
    for (const Case& c : cases) {
        bool askedSave = false, askedQuit = false;
        const CloseDecision d = DecideClose(
            c.in, [&] { askedQuit = true; return c.answer; }, [&] { return c.answer; },
            [&] { askedSave = true; return c.answer; });
        EXPECT_EQ(askedSave, c.asksSave) << c.name;
        EXPECT_EQ(askedQuit, c.asksQuit) << c.name;
        EXPECT_EQ(d.CanClose, c.canClose) << c.name;
        EXPECT_EQ(d.SaveGrilles, c.saves) << c.name;
    }
}

// A print being handed to a print queue is asked about first: given up, it stands for the quit
// question; kept, the program stays open and nothing else is asked; withdrawn, the other questions
// are asked as with no print.
TEST(DecideClose, APrintUnderWay) {
    // When a print is under way, 100 gives up the prints and closes, or moves on to the grid or
    // selection question. 101 and 2 keep the program open. 3, the question withdrawn, falls back
    // to the quit question as if no print were running.
    struct Case {
        const char* name;
        CloseInputs in;
        int printAnswer, otherAnswer;
        bool asksQuit, asksOther, canClose, abandons, saves;
    } cases[] = {
        {"quitter quand même", {true, false, 0, false, true}, 100, 101, false, false, true, true, false},
        {"rester", {true, false, 0, false, true}, 101, 100, false, false, false, false, false},
        {"fermé", {true, false, 0, false, true}, 2, 100, false, false, false, false, false},
        {"puis les grilles non sauvées", {true, false, 2, true, true}, 100, 100, false, true, true, true, true},
        {"puis la sélection gardée", {false, false, 0, false, true}, 100, 101, false, true, false, true, false},
        {"aucune impression", {true, false, 0, false, false}, 101, 100, true, false, true, false, false},
        // The question withdrawn, every print having ended meanwhile: the close goes on as with none.
        {"retirée, puis quitter", {true, false, 0, false, true}, 3, 100, true, false, true, false, false},
        {"retirée, puis rester", {true, false, 0, false, true}, 3, 101, true, false, false, false, false},
        {"retirée, grilles non sauvées", {true, false, 2, true, true}, 3, 101, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        bool askedQuit = false, askedOther = false;
        // The quit callback and the two others all answer otherAnswer. askedOther covers both the
        // abandon and the save question, and the last callback answers the print question.
        const CloseDecision d = DecideClose(
            c.in,
            [&] {
                askedQuit = true;
                return c.otherAnswer;
            },
            [&] {
                askedOther = true;
                return c.otherAnswer;
            },
            [&] {
                askedOther = true;
                return c.otherAnswer;
            },
            [&] { return c.printAnswer; });
        EXPECT_EQ(askedQuit, c.asksQuit) << c.name;
        EXPECT_EQ(askedOther, c.asksOther) << c.name;
        EXPECT_EQ(d.CanClose, c.canClose) << c.name;
        EXPECT_EQ(d.AbandonImpressions, c.abandons) << c.name;
        EXPECT_EQ(d.SaveGrilles, c.saves) << c.name;
    }
}

// Over 300 seeds of the standard source, every selection holds 20 to 50 numbers in 1..70, strictly
// ascending and so distinct.
TEST(RandomSelection, AlwaysTwentyToFiftyDistinctAscendingNumbers) {
    StdRandomSource random;
    for (unsigned seed = 0; seed < 300; ++seed) {
        random.Seed(seed);
        const std::vector<int> s = RandomSelection(random);
        ASSERT_GE(s.size(), 20u);
        ASSERT_LE(s.size(), 50u);
        for (size_t i = 0; i < s.size(); ++i) {
            ASSERT_GE(s[i], 1);
            ASSERT_LE(s[i], 70);
            if (i > 0) {
                ASSERT_LT(s[i - 1], s[i]);
            }
        }
    }
    // The extremes: rand() mod 31 giving 0 and 30.
    ScriptedRandom low;
    // The first value sets the count, 20 + value mod 31. The rest are distinct values, exactly as
    // many as that count needs: 20 here, and 50 for high.
    low.values = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(RandomSelection(low).size(), 20u);
    ScriptedRandom high;
    high.values = {30};
    for (int i = 0; i < 50; ++i) high.values.push_back(69 - i);
    EXPECT_EQ(RandomSelection(high).size(), 50u);
}

// LongHint keeps what follows the first bar and ShortHint what comes before it. Without a bar,
// both return the whole text, and "a|b|c" shows that only the first bar splits.
TEST(Hints, ShortAndLongParts) {
    const QString theme = QString::fromUtf8(
        "Aucun thème actif : Paramètres d'affichage actuels du système|Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)");
    EXPECT_EQ(LongHint(theme), QString::fromUtf8("Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)"));
    EXPECT_EQ(ShortHint(theme), QString::fromUtf8("Aucun thème actif : Paramètres d'affichage actuels du système"));
    EXPECT_EQ(LongHint("sans barre"), "sans barre");
    EXPECT_EQ(ShortHint("sans barre"), "sans barre");
    EXPECT_EQ(LongHint("a|b|c"), "b|c");
}

