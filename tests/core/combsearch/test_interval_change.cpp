#include "CombSearchTestSupport.h"

#include "../../support/PayFixture.h"

#include "comblists/CombListsTexts.h"
#include "combsearch/BoundEdits.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/CombBounds.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ImportStats.h"
#include "combsearch/IntervalChange.h"
#include "combsearch/IntervalDialog.h"
#include "grids/GrilleList.h"
#include "grids/Systeme.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using drawtest::MakeDraw;
using namespace combtest;

QString U(const char* text) { return QString::fromUtf8(text); }

// ---- Bound fields -------------------------------------------------------------------------------

// One user action on a size's fields and what both fields show after it.
struct Action {
    char op;           // 'l' / 'h' type into the lower / upper field, 'L' / 'H' leave it,
                       // '+' / '-' step the lower up-down, '>' / '<' step the upper one
    const char* text;  // the field's whole text after the keystroke ('l', 'h')
    const char* lo;
    const char* hi;
};

void Apply(BoundPairModel& m, const Action& a) {
    switch (a.op) {
    case 'l': m.TypeLo(QString::fromLatin1(a.text)); break;
    case 'h': m.TypeHi(QString::fromLatin1(a.text)); break;
    case 'L': m.LoExit(); break;
    case 'H': m.HiExit(); break;
    case '+': m.StepLo(true); break;
    case '-': m.StepLo(false); break;
    case '>': m.StepHi(true); break;
    case '<': m.StepHi(false); break;
    }
}

TEST(BoundEdits, TheRulesKeepBothFieldsInTheRangeAndInOrder) {
    // Computed bounds 3 and 17; every case starts from the fields at 3 and 17.
    const struct {
        const char* name;
        std::vector<Action> actions;
    } cases[] = {
        {"25 typed into the lower field pushes the upper one to the maximum",
         {{'h', "12", "3", "12"}, {'l', "2", "2", "12"}, {'l', "25", "17", "17"}}},
        {"9 typed into the upper field pulls the lower one down",
         {{'l', "12", "12", "17"}, {'h', "9", "9", "9"}}},
        {"2 typed into the upper field stays until it is left, then takes the lower position",
         {{'h', "2", "3", "2"}, {'H', "", "3", "3"}}},
        {"1 typed into the lower field stays until it is left, then becomes the minimum",
         {{'l', "1", "1", "17"}, {'L', "", "3", "17"}}},
        {"stepping the lower up-down up lifts the upper one",
         {{'h', "10", "3", "10"}, {'l', "10", "10", "10"}, {'+', "", "11", "11"}}},
        {"stepping the upper up-down down lowers the lower one",
         {{'l', "11", "11", "17"}, {'h', "11", "11", "11"}, {'<', "", "10", "10"}}},
        {"a step beyond the maximum changes nothing",
         {{'l', "17", "17", "17"}, {'+', "", "17", "17"}, {'>', "", "17", "17"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoundPairModel m;
        m.Show(3, 17);
        for (const Action& a : c.actions) {
            Apply(m, a);
            EXPECT_EQ(m.Lo(), QString::fromLatin1(a.lo)) << a.op << a.text;
            EXPECT_EQ(m.Hi(), QString::fromLatin1(a.hi)) << a.op << a.text;
        }
    }
}

TEST(BoundEdits, PendingFieldsAndTextsThatAreNotNumbersChangeNothing) {
    BoundPairModel pending;
    pending.ShowPending(3, 17);
    const QString waiting = U(CombListsTexts::TexteBorneEnAttente);
    EXPECT_TRUE(pending.Pending());
    EXPECT_FALSE(pending.TypeLo(QStringLiteral("5")));
    EXPECT_FALSE(pending.TypeHi(QStringLiteral("5")));
    pending.LoExit();
    pending.HiExit();
    pending.StepLo(true);
    pending.StepHi(false);
    EXPECT_EQ(pending.Lo(), waiting);
    EXPECT_EQ(pending.Hi(), waiting);
    // The up-downs keep the range of the kept bounds.
    EXPECT_EQ(pending.ULo().Min, 3);
    EXPECT_EQ(pending.UHi().Max, 17);

    // A paste of a text that is not a whole number is refused: the field keeps its number.
    BoundPairModel m;
    m.Show(3, 17);
    for (const char* text : {"a", "-4", "", "1 2", "+5"}) {
        EXPECT_FALSE(m.TypeLo(QString::fromLatin1(text))) << text;
        EXPECT_FALSE(m.TypeHi(QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ(m.Lo(), QStringLiteral("3"));
    EXPECT_EQ(m.Hi(), QStringLiteral("17"));

    // Equal bounds: both fields and both up-downs on the one value.
    BoundPairModel equal;
    equal.Show(9, 9);
    equal.StepLo(true);
    equal.StepHi(false);
    EXPECT_EQ(equal.Lo(), QStringLiteral("9"));
    EXPECT_EQ(equal.Hi(), QStringLiteral("9"));
}

TEST(BoundEdits, OnlyDigitsGetInAndOnlyInTheBoundsModeIntoAComputedField) {
    const struct {
        QChar c;
        bool boundsMode;
        bool pending;
        bool accepted;
    } cases[] = {
        {u'7', true, false, true},   {u'0', true, false, true},  {u'a', true, false, false},
        {u'-', true, false, false},  {u'+', true, false, false}, {QChar(8), true, false, false},
        {QChar(127), true, false, false}, {u'7', false, false, false}, {u'7', true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoundKeyAccepted(c.c, c.boundsMode, c.pending), c.accepted) << int(c.c.unicode());
}

// ---- Interval dialog ----------------------------------------------------------------------------

TEST(IntervalDialog, FieldRulesKeepTheIntervalWithinTheDrawsAndInOrder) {
    const struct {
        const char* name;
        int inf, sup;
        std::vector<std::pair<char, const char*>> keys;  // 'l' lower text, 'h' upper text
        const char* lo;
        const char* hi;
    } cases[] = {
        {"101 into the lower field shows 100", 1, 100, {{'l', "101"}}, "100", "100"},
        {"0 into the upper field with the lower at 40 gives 1 and 1", 40, 100, {{'h', "0"}}, "1", "1"},
        {"30 typed into the upper field with the lower at 40", 40, 100, {{'h', "3"}, {'h', "30"}}, "3", "30"},
        {"a lower draw above the upper pushes it", 20, 30, {{'l', "45"}}, "45", "45"},
        {"an emptied field waits for its digits", 50, 100, {{'h', ""}}, "50", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntervalDialogModel m;
        m.Show(c.inf, c.sup, 100);
        for (const auto& [field, text] : c.keys) {
            if (field == 'l') m.SetLoText(QString::fromLatin1(text));
            else m.SetHiText(QString::fromLatin1(text));
        }
        EXPECT_EQ(m.LoText(), QString::fromLatin1(c.lo));
        EXPECT_EQ(m.HiText(), QString::fromLatin1(c.hi));
    }
}

TEST(IntervalDialog, OkAppliesOnlyAChangedIntervalInOrder) {
    IntervalDialogModel m;
    m.Show(1, 100, 100);
    EXPECT_EQ(m.PressOk(), IntervalDialogModel::OkOutcome::Unchanged);
    EXPECT_TRUE(m.MayClose());

    m.SetLoText(QStringLiteral("30"));
    EXPECT_EQ(m.PressOk(), IntervalDialogModel::OkOutcome::Apply);
    EXPECT_EQ(m.Inf(), 30);
    EXPECT_EQ(m.Sup(), 100);

    // An emptied upper field reads as 1: OK keeps the dialog open, so does the close box, until
    // "Annuler".
    m.Show(50, 100, 100);
    m.SetHiText(QString());
    EXPECT_EQ(m.HiValue(), 1);
    EXPECT_EQ(m.PressOk(), IntervalDialogModel::OkOutcome::Inverted);
    EXPECT_FALSE(m.MayClose());
    m.PressCancel();
    EXPECT_TRUE(m.MayClose());

    // A refusal of an earlier show does not keep the next one from closing by its close box.
    m.Show(50, 100, 100);
    m.SetHiText(QString());
    EXPECT_EQ(m.PressOk(), IntervalDialogModel::OkOutcome::Inverted);
    m.Show(50, 100, 100);
    m.SetHiText(QString());
    EXPECT_TRUE(m.MayClose());

    // The maximum is the number of draws of the table, not a fixed 100.
    m.Show(1, 250, 250);
    m.SetLoText(QStringLiteral("240"));
    m.SetHiText(QStringLiteral("999"));
    EXPECT_EQ(m.LoText(), QStringLiteral("240"));
    EXPECT_EQ(m.HiText(), QStringLiteral("250"));
}

// Draws on both sides of the first day with two draws; the last one counts as the first of a
// day with a second draw.
DrawTable DatedTable() {
    DrawTable t;
    t.Append(MakeDraw(20030829, 1));
    t.Append(MakeDraw(20030830, 1));
    t.Append(MakeDraw(20030901, 1));
    t.Append(MakeDraw(20030901, 2));
    t.Append(MakeDraw(20030902, 1));
    t.Append(MakeDraw(20030903, 1));
    return t;
}

TEST(IntervalDialog, TitleNamesTheDrawsAndTheirDates) {
    const DrawTable t = DatedTable();
    const struct {
        int lo, hi;
        const char* title;
    } cases[] = {
        {4, 4, "Statistiques sur 1 tirage\nle second\ndu lundi 1 septembre 2003"},
        {3, 3, "Statistiques sur 1 tirage\nle premier\ndu lundi 1 septembre 2003"},
        {2, 2, "Statistiques sur 1 tirage\nle samedi 30 août 2003"},
        {3, 4, "Statistiques sur les 2 tirages\ndu lundi 1 septembre 2003"},
        {5, 6, "Statistiques sur 2 tirages\ndu #1 mardi 2 septembre 2003\nau #1 mercredi 3 septembre 2003"},
        {1, 4, "Statistiques sur 4 tirages\ndu vendredi 29 août 2003\nau #2 lundi 1 septembre 2003"},
        {1, 2, "Statistiques sur 2 tirages\ndu vendredi 29 août 2003\nau samedi 30 août 2003"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntervalDialogTitle(t, c.lo, c.hi), U(c.title)) << c.lo << ".." << c.hi;
}

TEST(IntervalChange, CaptionNamesTheIntervalOfTheTab) {
    const DrawTable t = DatedTable();
    DrawTable old;
    old.Append(MakeDraw(20020105, 1));
    const struct {
        const DrawTable* table;
        int inf, sup;
        const char* caption;
    } cases[] = {
        {&t, 4, 4, "Stats sur 1 tirage\nle second\ndu 01/09/2003"},
        {&t, 3, 3, "Stats sur 1 tirage\nle premier\ndu 01/09/2003"},
        {&t, 6, 6, "Stats sur 1 tirage\nle premier\ndu 03/09/2003"},  // the latest draw
        {&t, 5, 5, "Stats sur 1 tirage\nle 02/09/2003"},                // the next draw is on another day
        {&old, 1, 1, "Stats sur 1 tirage\nle 05/01/2002"},             // latest, before two draws a day
        {&t, 3, 4, "Stats sur les 2 tirages\ndu 01/09/2003"},
        {&t, 4, 5, "Stats sur 2 tirages\ndu #2 01/09/2003\nau #1 02/09/2003"},
        {&t, 1, 4, "Stats sur 4 tirages\ndu 29/08/2003\nau #2 01/09/2003"},
        {&t, 1, 2, "Stats sur 2 tirages\ndu 29/08/2003\nau 30/08/2003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntervalChangeCaption(*c.table, c.inf, c.sup), U(c.caption)) << c.inf << ".." << c.sup;
}

TEST(IntervalChange, TheButtonRefusesWhileBusyAndWhileAGlobalBoundIsPending) {
    BorneCacheState all;
    for (int k = 2; k <= 10; ++k) all.Set(k, 100, {0, 5});
    BorneCacheState sevenPending = all;
    sevenPending.Set(7, BorneCacheState::BorneAucunN, {0, 2});
    const struct {
        const char* name;
        bool busy;
        int length;
        const BorneCacheState* bornes;
        IntervalButtonStep step;
    } cases[] = {
        {"busy", true, 100, &all, IntervalButtonStep::Busy},
        {"global, all computed", false, 100, &all, IntervalButtonStep::OpenDialog},
        {"global, COMB 7 pending", false, 100, &sevenPending, IntervalButtonStep::BoundsMissing},
        {"not global, COMB 7 pending", false, 60, &sevenPending, IntervalButtonStep::OpenDialog},
    };
    for (const auto& c : cases) EXPECT_EQ(IntervalButtonCheck(c.busy, c.length, 100, *c.bornes), c.step) << c.name;
    EXPECT_EQ(PendingSizes(sevenPending, 100), std::vector<int>{7});
    EXPECT_TRUE(SelectionRevalidated(false, true));
    EXPECT_FALSE(SelectionRevalidated(true, true));
}

TEST(IntervalChange, MissingBoundsAreComputedAsOneTaskAndSavedOverTheGlobalInterval) {
    EnsureApp();
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    const DrawTable table = RealPrefix(60);
    SearchEngineState state;
    state.Set(2, 60, {0, 9});
    SearchEngine engine(state, 2);
    const std::vector<int> sizes = PendingSizes(state, 60);
    ASSERT_EQ(sizes.size(), 8u);
    ASSERT_TRUE(StartComputeMissingBounds(engine, sizes, table, 1, 60, path));
    EXPECT_FALSE(StartComputeMissingBounds(engine, sizes, table, 1, 60, path));  // busy
    ASSERT_TRUE(WaitFinished(engine));
    const IntervalRows rows(table, 1, 60);
    for (const int k : sizes) {
        EXPECT_EQ(state.N(k), 60) << k;
        EXPECT_EQ(state.Borne(k), *ComputeBounds(k, rows)) << k;
    }
    EXPECT_EQ(state.Borne(2), (BornePair{0, 9}));  // not asked: kept
    SearchEngineState reread;
    ASSERT_TRUE(LoadBoundsCache(path, 60, DrawsFingerprint(table), reread).ok());
    EXPECT_EQ(reread.Bornes(), state.Bornes());
    EXPECT_FALSE(StartComputeMissingBounds(engine, {}, table, 1, 60, path));
    EXPECT_FALSE(StartComputeMissingBounds(engine, {11}, table, 1, 60, path));
}

// In the Séries mode the bounds of size 2 are the consecutive pairs': the missing-bounds task
// computes those, and its save keeps the file's own line of all pairs, and its lines of the sizes
// it holds for no interval.
TEST(IntervalChange, InTheSeriesModePairBoundsAreTheConsecutivePairsAndNeverSavedAsAllPairs) {
    EnsureApp();
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    const DrawTable table = RealPrefix(60);
    const IntervalRows rows(table, 1, 60);
    SearchEngineState saved;
    saved.Set(2, 60, *ComputeBounds(2, rows));
    saved.Set(5, 60, {1, 7});
    ASSERT_TRUE(SaveBoundsCache(path, saved, 60, DrawsFingerprint(table)).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> linesBefore = file.readAll().split('\n');
    file.close();

    SearchEngineState state;
    state.SetBornes(BorneCacheState::NoneWith({0, 0}));
    state.Series = true;
    SearchEngine engine(state, 2);
    ASSERT_TRUE(StartComputeMissingBounds(engine, {2, 3}, table, 1, 60, path));
    ASSERT_TRUE(WaitFinished(engine));
    BornePair consecutive{INT_MAX, 0};
    for (int n = 1; n < 70; ++n) {
        int c = 0;
        for (const NumberMask& m : rows.Masks()) c += m.Has(n) && m.Has(n + 1);
        consecutive = {std::min(consecutive.Inf, c), std::max(consecutive.Sup, c)};
    }
    EXPECT_EQ(state.Borne(2), consecutive);
    EXPECT_EQ(state.N(2), 60);
    EXPECT_NE(state.Borne(2), saved.Borne(2));
    const BornePair three = *ComputeBounds(3, rows);
    EXPECT_EQ(state.Borne(3), three);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    ASSERT_EQ(lines.size(), linesBefore.size());
    EXPECT_EQ(lines[0], linesBefore[0]);  // all pairs, as the file held them
    EXPECT_EQ(lines[1], "60 " + QByteArray::number(three.Inf) + ' ' + QByteArray::number(three.Sup) + '\r');
    EXPECT_EQ(lines[3], "60 1 7\r");    // pending in the state, kept from the file
    EXPECT_EQ(lines[4], "-10 0 0\r");

    // No file of these draws: the line of pairs is written pending.
    QFile::remove(path);
    state.SetBornes(BorneCacheState::NoneWith({0, 0}));
    ASSERT_TRUE(StartComputeMissingBounds(engine, {2}, table, 1, 60, path));
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_EQ(state.Borne(2), consecutive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("-10 0 2\r\n-10 0 0\r\n"));
}

// ---- Imports ------------------------------------------------------------------------------------

const CombRankTable& Ranks() {
    static const CombRankTable ranks(StandardTable());
    return ranks;
}

GrilleRecord Grille(std::vector<int> numbers) {
    GrilleRecord g;
    g.StakeCode = 1;
    g.Count = int(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) g.Numbers[i] = std::uint8_t(numbers[i]);
    return g;
}

std::vector<int> RecordNumbers(const CombList& list, qsizetype i) {
    const std::span<const qint16> n = list.Numbers(i);
    return {n.begin(), n.end()};
}

BorneCacheState AllComputed(int length) {
    BorneCacheState b;
    for (int k = 2; k <= 10; ++k) b.Set(k, length, {0, 3});
    return b;
}

TEST(ImportStats, GridsOfTheChosenSizeBecomeRecordsInTheirOrderDuplicatesKept) {
    GrilleList grilles;
    const std::vector<std::vector<int>> grids = {{1, 2},          {1, 2, 3, 4, 5, 6},     {3, 9, 12, 40, 55},
                                                 {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}, {20, 21}};
    for (const auto& g : grids) ASSERT_TRUE(grilles.Append(Grille(g)));
    const ImportPlan plan = PlanGrillesImport(grilles, 6, false, AllComputed(100), 100, Ranks(), ModeStockage::PremierRang);
    ASSERT_FALSE(plan.Refused());
    CombList list;
    list.Reset(Ranks().Layout(ModeStockage::TousLesRangs, 2), Intervalle{1, 100});
    list.Append(NewCombRecord(list.Layout(), std::vector<int>{5, 6}, CombRank{}));
    ApplyImport(plan, list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.NbNumeros(), 6);
    EXPECT_EQ(list.Mode(), ModeStockage::PremierRang);
    EXPECT_EQ(RecordNumbers(list, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RecordNumbers(list, 1), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(RecordNumbers(list, 2), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ImportStats, RecordsHaveTheLayoutOfTheStorageMode) {
    GrilleList grilles;
    ASSERT_TRUE(grilles.Append(Grille({4, 17, 33})));
    const CombRank preset{0, -1, 0, 0, 0};
    for (const ModeStockage mode : {ModeStockage::PremierRang, ModeStockage::RangsDeGain, ModeStockage::TousLesRangs}) {
        SCOPED_TRACE(int(mode));
        const ImportPlan plan = PlanGrillesImport(grilles, 3, false, AllComputed(100), 100, Ranks(), mode);
        ASSERT_EQ(plan.Count, 1);
        const CombLayout& layout = Ranks().Layout(mode, 3);
        ASSERT_EQ(plan.Words.size(), std::size_t(layout.Size));
        const int expectedSize = mode == ModeStockage::PremierRang ? 5 + 3 : mode == ModeStockage::TousLesRangs ? 23 : layout.Size;
        EXPECT_EQ(layout.Size, expectedSize);
        const std::span<const qint16> record(plan.Words);
        for (int b = 0; b < layout.Blocks; ++b) EXPECT_EQ(BlockAt(record, b), preset) << b;
        EXPECT_EQ(record[0], 0);
        EXPECT_EQ(std::vector<int>(record.end() - 3, record.end()), (std::vector<int>{4, 17, 33}));
    }
}

TEST(ImportStats, RefusalsLeaveTheListAsItWas) {
    GrilleList grilles;
    ASSERT_TRUE(grilles.Append(Grille({1, 2, 3, 4})));
    BorneCacheState fourPending = AllComputed(100);
    fourPending.Set(4, BorneCacheState::BorneAucunN, {0, 2});
    const struct {
        const char* name;
        const GrilleList* grilles;
        int k;
        bool busy;
        const BorneCacheState bornes;
        QString instruction;
        bool boundsPending;
    } cases[] = {
        {"busy", &grilles, 4, true, AllComputed(100), U(CombSearchTexts::BusyInstruction), false},
        {"no grid", nullptr, 4, false, AllComputed(100), U("Aucune grille sélectionnée..."), false},
        {"bounds of 4 pending", &grilles, 4, false, fourPending,
         U("Les bornes pour les combinaisons à 4 numéros n'ont pas été calculées"), true},
        {"no grid of 7", &grilles, 7, false, AllComputed(100), U("Aucune grille de 7 numéros n'est présente en mémoire..."),
         false},
    };
    const GrilleList none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportPlan plan = PlanGrillesImport(c.grilles ? *c.grilles : none, c.k, c.busy, c.bornes, 100, Ranks(),
                                                  ModeStockage::PremierRang);
        EXPECT_TRUE(plan.Refused());
        EXPECT_EQ(plan.Instruction, c.instruction);
        EXPECT_EQ(plan.BoundsPending, c.boundsPending);
        EXPECT_EQ(plan.Count, 0);
    }
    const ImportPlan pending = PlanGrillesImport(grilles, 4, false, fourPending, 100, Ranks(), ModeStockage::PremierRang);
    EXPECT_EQ(pending.Content, U("L'importation est impossible. Passez à l'onglet Combinaisons et calculez les bornes..."));
    EXPECT_EQ(pending.K, 4);
}

TEST(ImportStats, ASystemIsImportedWholeUpToTheListCapacity) {
    SystemeEnMemoire memoire;
    EXPECT_EQ(PlanSystemeImport(memoire, false, Ranks(), ModeStockage::PremierRang).Instruction,
              U("Aucun système en mémoire, générez d'abord un système..."));

    Systeme s;
    s.SystemeCharge.K = 10;
    s.SystemeCharge.G = 33000;
    for (int j = 0; j < s.SystemeCharge.G; ++j)
        for (int i = 0; i < 10; ++i) s.SystemeGrilles.push_back(std::uint8_t(1 + (j + i * 7) % 70));
    memoire.Replace(s);
    EXPECT_EQ(PlanSystemeImport(memoire, true, Ranks(), ModeStockage::PremierRang).Instruction,
              U(CombSearchTexts::BusyInstruction));
    const ImportPlan plan = PlanSystemeImport(memoire, false, Ranks(), ModeStockage::PremierRang);
    ASSERT_FALSE(plan.Refused());
    EXPECT_EQ(plan.Count, CapaciteListe);
    EXPECT_EQ(plan.Notice, U("Le système compte 33000 grilles : seules les 32736 premières sont importées."));
    CombList list;
    ApplyImport(plan, list);
    ASSERT_EQ(list.Count(), CapaciteListe);
    EXPECT_EQ(list.Stride(), 15);
    EXPECT_EQ(list.Record(0)[0], 0);
    const std::span<const std::uint8_t> last = s.Grille(CapaciteListe - 1);
    EXPECT_EQ(RecordNumbers(list, CapaciteListe - 1), std::vector<int>(last.begin(), last.end()));

    // A small system: every grid, no notice.
    s.SystemeCharge.G = 4;
    s.SystemeGrilles.resize(40);
    memoire.Replace(s);
    const ImportPlan small = PlanSystemeImport(memoire, false, Ranks(), ModeStockage::TousLesRangs);
    EXPECT_EQ(small.Count, 4);
    EXPECT_TRUE(small.Notice.isEmpty());
}

}  // namespace
