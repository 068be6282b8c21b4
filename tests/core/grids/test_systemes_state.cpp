/*
 * Tests ImporterGrilles, which replaces the chosen grids of a GrilleStore with an imported list,
 * along with the mode and slip updates it reports. It also tests how SystemesState loads a
 * catalogue and reads its lines, and how GrilleVisualisee turns typed text into a grid index.
 * Board wires a store, its flags and a consultation over them, as the import flow needs. Every
 * check that an operation is refused also checks that nothing in the state changed.
 */
#include "../../support/ConsultationFixture.h"
#include "../../support/SystemeTestSupport.h"
#include "grids/GrilleFileFlows.h"
#include "grids/SystemesState.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// This folder holds the shipped catalogues. Used as the program folder, it lets ChargerCatalogue
// find them.
const QString kProgram = QStringLiteral(KENO_SOURCE_DIR "/resources/program");

// consultation is declared after store and flags because it is built from them. Those two must
// therefore be constructed first, so the member order matters.
struct Board {
    GrilleStore store;
    BoardState flags;
    GainsConsultation consultation{store, flags};

    // The list shown starts as the receipt, so a test can see it switch to the chosen grids after
    // an import.
    Board() {
        store.Gains = StandardTable();
        store.GrillesRecu = MakeList({MakeGrille(1, {1, 2})});
        store.GrillesChoix = MakeList({MakeGrille(2, {3, 4, 5})});
        store.Grilles = store.GrillesRecu;
    }
};

// Seven grids of three, two of them not in ascending order.
GrilleList SevenGrids() {
    // The first and fifth grids are out of order. After import they are expected as {1, 3, 9} and
    // {14, 15, 70}.
    return MakeList({MakeGrille(1, {9, 3, 1}), MakeGrille(1, {2, 4, 6}), MakeGrille(1, {7, 8, 10}),
                     MakeGrille(1, {11, 12, 13}), MakeGrille(1, {70, 14, 15}), MakeGrille(1, {16, 17, 18}),
                     MakeGrille(1, {19, 20, 21})});
}

}  // namespace

// The grids replace the chosen grids, sorted, and become the list shown; the mode follows, the
// slips are counted again (seven grids fill two slips of six).
TEST(ImporterGrilles, ReplacesTheChosenGridsInTheNormalAndGainsModes) {
    // Both modes must give the same store changes. Only the step after opening differs: ShowGrille
    // in gains mode, ConsultationClick otherwise.
    for (const bool gains : {false, true}) {
        SCOPED_TRACE(gains);
        Board b;
        b.flags.ModeGains = gains;
        const OpenOutcome out = ImporterGrilles(SevenGrids(), b.store, b.flags, b.consultation);
        ASSERT_TRUE(out.Loaded);
        EXPECT_FALSE(out.Message.has_value());
        ASSERT_EQ(b.store.GrillesChoix.Count(), 7);
        EXPECT_EQ(b.store.GrillesChoix[0], MakeGrille(1, {1, 3, 9}));
        EXPECT_EQ(b.store.GrillesChoix[4], MakeGrille(1, {14, 15, 70}));
        EXPECT_TRUE(SameGrilles(b.store.Grilles, b.store.GrillesChoix));
        EXPECT_TRUE(b.flags.ModeChoixLibre);
        ASSERT_TRUE(out.Slips.has_value());
        // With six grids per slip, seven grids need two slips.
        EXPECT_EQ(*out.Slips, (SlipCounts{7, 2}));
        EXPECT_EQ(out.SauverEnabled, std::optional<bool>(false));
        EXPECT_EQ(out.Next, gains ? AfterOpen::ShowGrille : AfterOpen::ConsultationClick);
        // The receipt stays, to be consulted again.
        EXPECT_EQ(b.store.GrillesRecu.Count(), 1);
    }
}

// The three cases cover leaving normal mode, opening the free choice, and both at once. Each must
// leave the chosen grids, the shown list and ModeChoixLibre as they were.
TEST(ImporterGrilles, RefusedWhileGridsAreEnteredOrTheFreeChoiceIsOpen) {
    struct Case {
        const char* name;
        bool modeNormal;
        bool choixLibreOuvert;
    } cases[] = {{"saisie", false, false}, {"choix libre", true, true}, {"saisie et choix libre", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.flags.ModeNormal = c.modeNormal;
        b.flags.ChoixLibreOuvert = c.choixLibreOuvert;
        const OpenOutcome out = ImporterGrilles(SevenGrids(), b.store, b.flags, b.consultation);
        EXPECT_FALSE(out.Loaded);
        ASSERT_TRUE(out.Message.has_value());
        EXPECT_EQ(out.Message->Instruction, T("Pas d'ajout de combinaisons possible dans les grilles dans le mode actuel..."));
        EXPECT_EQ(out.Message->Content,
                  T("Revenez au mode normal dans l'onglet Résultats pour utiliser cette fonctionnalité."));
        EXPECT_TRUE(SameGrilles(b.store.GrillesChoix, MakeList({MakeGrille(2, {3, 4, 5})})));
        EXPECT_TRUE(SameGrilles(b.store.Grilles, b.store.GrillesRecu));
        EXPECT_FALSE(b.flags.ModeChoixLibre);
    }
}

// An empty list is a silent no-op: nothing is loaded and no message is shown.
TEST(ImporterGrilles, AnEmptyListChangesNothing) {
    Board b;
    const OpenOutcome out = ImporterGrilles(GrilleList(), b.store, b.flags, b.consultation);
    EXPECT_FALSE(out.Loaded);
    EXPECT_FALSE(out.Message.has_value());
    EXPECT_EQ(b.store.GrillesChoix.Count(), 1);
}

// A system's grids, imported, give grid records the ".grl" file writes and reads back alike.
TEST(ImporterGrilles, ASystemsGridsSaveAndOpenAgain) {
    // Grids made from a system, saved to a ".grl" file and reopened in a fresh Board must match
    // the imported ones.
    Board b;
    const Systeme s = SystemeBase3();
    ASSERT_TRUE(ImporterGrilles(SystemeVersGrilles(s, 1), b.store, b.flags, b.consultation).Loaded);
    QTemporaryDir dir;
    const QString path = dir.filePath("systeme.grl");
    ASSERT_TRUE(SauverGrilles(path, b.store.GrillesChoix).Saved);
    Board again;
    const OpenOutcome opened =
        OuvrirFichierGrillesOuRecu(path, again.store, again.flags, again.consultation, OpenContext{});
    ASSERT_TRUE(opened.Loaded) << (opened.Message ? opened.Message->Instruction.toStdString() : std::string());
    EXPECT_TRUE(SameGrilles(again.store.GrillesChoix, b.store.GrillesChoix));
}

TEST(SystemesState, ACatalogueThatCannotBeReadChangesNothing) {
    QTemporaryDir data;
    QTemporaryDir exe;
    // The program folder is an empty temporary folder, so catalogue 3 cannot be found.
    const Folders folders(exe.path(), data.path());
    SystemesState state;
    state.Lignes = {T("avant")};
    state.LigneCourante = 0;
    const Outcome missing = state.ChargerCatalogue(folders, 3);
    ASSERT_FALSE(missing.ok());
    // The file name pads k to two digits, so catalogue 3 is Catalogue03.txt.
    EXPECT_TRUE(missing.message().contains(T("Catalogue03.txt"))) << missing.message().toStdString();
    // After the failure, CatalogueK keeps the value 2 and the lines keep their old content.
    EXPECT_EQ(state.CatalogueK, 2);
    EXPECT_EQ(state.Lignes, QStringList{T("avant")});

    const Folders shipped(kProgram, data.path());
    ASSERT_TRUE(state.ChargerCatalogue(shipped, 3).ok());
    EXPECT_EQ(state.CatalogueK, 3);
    EXPECT_FALSE(state.Lignes.isEmpty());
    // A successful load resets the current line to the first one.
    EXPECT_EQ(state.LigneCourante, 0);
}

// A line is read whole or not at all; the selection grid and the system in memory never change.
TEST(SystemesState, ChoosingALineSetsOnlyTheParameters) {
    SystemesState state;
    state.Lignes = {T("Sel: 07  Garantie: 02/03  Base: 1  Grilles:    12"),
                    T("Sel: 7x  Garantie: 02/03  Base: 1  Grilles:    12"),
                    T("Sel: 07  Garantie: 02/03  Base: 9  Grilles:    12")};
    state.CatalogueK = 3;
    state.Selection.MarquerGrise(5);
    // The six expected values come from CatalogueK 3 and from the line's Sel 7, Base 1, Garantie 2
    // and 3, and Grilles 12.
    ASSERT_TRUE(state.ChoisirLigne(0).ok());
    const SystemeParams first{3, 7, 1, 2, 3, 12};
    EXPECT_EQ(state.Params, first);
    for (int bad : {1, 2}) {
        SCOPED_TRACE(bad);
        const Outcome refused = state.ChoisirLigne(bad);
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.message().startsWith(T("Ligne du catalogue invalide : "))) << refused.message().toStdString();
        EXPECT_EQ(state.Params, first);
    }
    // The mark set before any line was chosen is still counted, so choosing lines never touches
    // the selection grid.
    EXPECT_EQ(state.Selection.CochesSelection(), 1);
    EXPECT_FALSE(state.Memoire.IsLoaded());
}

// The typed number is one-based and the index is zero-based, clamped to 0..g-1. Empty text and "0"
// give 0, "3" gives 2, "5" with 4 grids gives 3, and "99999" with 250 grids gives 249.
TEST(SystemesState, TheViewerKeepsTheGridNumberInsideTheSystem) {
    struct Case {
        const char* typed;
        int g;
        int index;
    } cases[] = {{"", 4, 0}, {"0", 4, 0}, {"1", 4, 0}, {"3", 4, 2}, {"4", 4, 3}, {"5", 4, 3},
                 {"99999", 250, 249}, {"1", 1, 0}, {"7", 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(GrilleVisualisee(T(c.typed), c.g), c.index) << c.typed << " / " << c.g;
}
