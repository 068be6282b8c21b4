#include "app/MainStatusBarNames.h"
#include "widgets/AlertWindowNames.h"
#include "app/TKenoMainForm.h"
#include "comblists/CombDetailsDialog.h"
#include "comblists/CombDetailsDialogNames.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/SearchCombEngine.h"
#include "comblists/CombListsTexts.h"
#include "combsearch/Comb2Searches.h"
#include "combsearch/CombKSearch.h"
#include "combsearch/SearchKernels.h"
#include "combsearch/TChoixIntervalleNames.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "combsearch/TTriEcartAvanceBoxNames.h"
#include "widgets/TUpDown.h"
#include "numbers/NumberSelectionPanel.h"
#include "app/DialogService.h"
#include "../../support/CombinaisonsWindow.h"
#include "../../support/Combinations.h"
#include "../../support/PaintedText.h"
#include "../../support/SavesInPlace.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "numbers/SelectionFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <climits>
#include <csignal>
#include <iterator>
#include <map>
#include <numeric>
#include <thread>
#include <vector>

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

struct Comb2Window : CombinaisonsWindow {
    QPushButton* Button() const { return Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[0]); }
    QStringList Lines() const {
        QStringList lines;
        CombListBox* list = Child<CombListBox>(CombinaisonsTabNames::MainListBox);
        for (int i = 0; i < list->Count(); ++i) lines.append(list->Model()->Line(i));
        return lines;
    }
    // A click on COMB 2 and the wait for its end.
    bool RunComb2() {
        QTest::mouseClick(Button(), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !Engine().Busy(); }, 30000);
    }
    // The draws of the interval and every bound pending, as a change of interval leaves them.
    void SetInterval(int inf, int sup) {
        f.session.Draws().TirageInf = inf;
        f.session.Draws().TirageSup = sup;
        f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        tab->ShowCombBounds();
    }
};

// How many draws of inf..sup hold both numbers.
int PairCount(const DrawTable& t, int inf, int sup, int i, int j) {
    int n = 0;
    for (int r = inf - 1; r < sup; ++r) n += t.Mask(r).Has(i) && t.Mask(r).Has(j);
    return n;
}

using Comb = std::vector<int>;

// How many draws of inf..sup hold every number of c.
int CombCount(const DrawTable& t, int inf, int sup, const Comb& c) {
    int n = 0;
    for (int r = inf - 1; r < sup; ++r)
        n += std::all_of(c.begin(), c.end(), [&](int x) { return t.Mask(r).Has(x); });
    return n;
}

// The fewest and the most draws of inf..sup holding one k-combination, every one counted.
std::pair<int, int> BruteBounds(const DrawTable& t, int inf, int sup, int k) {
    std::map<Comb, int> counts;
    for (int r = inf - 1; r < sup; ++r) {
        Comb n;
        for (int x = 1; x <= 70; ++x)
            if (t.Mask(r).Has(x)) n.push_back(x);
        std::vector<bool> pick(n.size(), false);
        std::fill(pick.begin(), pick.begin() + k, true);
        do {
            Comb c;
            for (size_t i = 0; i < n.size(); ++i)
                if (pick[i]) c.push_back(n[i]);
            ++counts[c];
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    int most = 0, fewest = INT_MAX;
    for (const auto& [c, n] : counts) {
        most = std::max(most, n);
        fewest = std::min(fewest, n);
    }
    uint64_t all = 1;
    for (int i = 0; i < k; ++i) all = all * uint64_t(70 - i) / uint64_t(i + 1);
    return {counts.size() == all ? fewest : 0, most};
}

// The k-combinations of the main list, ascending.
std::vector<Comb> ListedCombinations(const CombList& list) {
    std::vector<Comb> out;
    for (qsizetype r = 0; r < list.Count(); ++r) {
        const std::span<const qint16> n = list.Numbers(r);
        out.emplace_back(n.begin(), n.end());
    }
    std::sort(out.begin(), out.end());
    return out;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illisible)");
}

// The painted lines of the main list box, the first `count` of them.
QStringList ShownLines(CombListBox* box, int count) {
    QStringList lines;
    for (int i = 0; i < std::min(count, box->Count()); ++i) lines.append(box->Model()->Line(i));
    return lines;
}
}  // namespace

class TestComb2Controls : public QObject {
    Q_OBJECT
private slots:
    // A press starts the most and least search: the stop caption on its colour, then the list of
    // the pairs at the bounds with its count, the button idle again and the cache file written.
    void mostLeastSearchShowsItsListAndComesBackIdle() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(0);
        QCOMPARE(w.Button()->toolTip(), U(CombSearchTexts::Comb2Hint));
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::TexteArretCalcul));
        QCOMPARE(w.Button()->palette().color(QPalette::Button).name(), QStringLiteral("#ffb7c1"));
        QTRY_COMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(w.Button()->palette().color(QPalette::Button).name(), QStringLiteral("#c0dcc0"));
        CombListBox* list = w.Child<CombListBox>(CombinaisonsTabNames::MainListBox);
        QVERIFY(list->Count() > 0);
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::CountInListLabel)->text(), QString::number(list->Count()));
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        QVERIFY(QFile::exists(w.f.session.Dossiers().DataFile(QStringLiteral("comb2.dat"))));

        // The bounds now hold for the interval: the next press shows the file at once.
        const QString first = list->Model()->Line(0);
        list->Model()->Clear();
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(list->Model()->Line(0), first);
        QCOMPARE(w.Engine().CalculsEnCours(), 0);
    }

    // Another computation runs: the busy message, nothing starts; "Manipulation de listes": nothing.
    void busyAndListKindsStartNothing() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(0);
        QVERIFY(w.Engine().Start(std::make_unique<WaitingTask>()));
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.f.Count(QStringLiteral("info")), 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::BusyInstruction));
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        w.Engine().RequestStop();
        QTRY_VERIFY(!w.Engine().Busy());

        w.ChooseKind(2);
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(w.Engine().CalculsEnCours(), 0);
        QCOMPARE(w.f.Count(QStringLiteral("info")), 1);
    }

    // "Combinaisons selon les bornes" over all pairs fills the main list.
    void boundsSearchFillsTheMainList() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(1);
        if (!w.Button()->isEnabled()) {
            // The bounds of pairs are not known for the interval yet: compute them first.
            w.ChooseKind(0);
            QTest::mouseClick(w.Button(), Qt::LeftButton);
            QTRY_VERIFY(!w.Engine().Busy());
            w.ChooseKind(1);
        }
        QVERIFY(w.Button()->isEnabled());
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QTRY_COMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QTRY_VERIFY(!w.Engine().Busy());
        QVERIFY(w.f.session.ListesComb().ListeComb.Count() > 0);
        QCOMPARE(w.f.session.ListesComb().ListeComb.NbNumeros(), 2);
        QVERIFY(w.Child<CombListBox>(CombinaisonsTabNames::MainListBox)->Count() > 0);
    }

    // The bounds of pairs computed by the offer of the interval button, with no list written: a
    // click on COMB 2 then searches and shows the pairs, it never reads a missing list.
    void comb2AfterTheMissingBoundsOfferSearches() {
        Comb2Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        QFile::remove(w.f.session.Dossiers().DataFile(QStringLiteral("comb2.dat")));
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        w.tab->ShowCombBounds();
        w.f.dialogs.answers = {DialogResult::Premier};
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000));
        QCOMPARE(w.f.session.MoteurComb().Bornes().N(2), t);
        // The interval dialog opened after the bounds: leave it.
        if (auto* dialog = w.f.w.findChild<QDialog*>(QLatin1String(TChoixIntervalleNames::Dialog)); dialog && dialog->isVisible())
            dialog->reject();
        const std::size_t messages = w.f.dialogs.calls.size();

        w.ChooseKind(0);
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::TexteArretCalcul));
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QCOMPARE(w.f.dialogs.calls.size(), messages);
        const QStringList lines = w.Lines();
        QVERIFY(!lines.isEmpty());
        QVERIFY(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text() != U(CombListsTexts::TexteBorneEnAttente));
        const BornePair b = w.f.session.MoteurComb().Bornes().Borne(2);
        for (const QString& line : lines) {
            const int n = PairCount(w.f.session.Draws().DrawTable, 1, t, line.left(2).toInt(), line.mid(3, 2).toInt());
            QVERIFY2(n == b.Inf || n == b.Sup, qPrintable(line));
            QVERIFY(line.endsWith(QStringLiteral("(%1)").arg(n, 2, 10, QLatin1Char('0'))));
        }
        QVERIFY(QFile::exists(w.f.session.Dossiers().DataFile(QStringLiteral("comb2.dat"))));
    }

    // Over 10 draws the list holds exactly the pairs drawn together most often, never a pair at 0.
    void shortIntervalListsOnlyTheMostDrawnPairs() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.SetInterval(1, 10);
        w.ChooseKind(0);
        QVERIFY(w.RunComb2());
        const DrawTable& t = w.f.session.Draws().DrawTable;
        int max = 0;
        for (int i = 1; i <= 70; ++i)
            for (int j = i + 1; j <= 70; ++j) max = std::max(max, PairCount(t, 1, 10, i, j));
        QStringList expected;
        for (int i = 1; i <= 70; ++i)
            for (int j = i + 1; j <= 70; ++j)
                if (PairCount(t, 1, 10, i, j) == max) expected.append(Comb2Line(i, j, max));
        QCOMPARE(w.Lines(), expected);
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::CountInListLabel)->text(), QString::number(expected.size()));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QStringLiteral("0"));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[0])->text(), QString::number(max));
    }

    // With {7} validated, ticks being edited (19 and 30) are not searched: COMB 2 gives the 69
    // pairs of 7.
    void searchesReadTheValidatedSelection() {
        Comb2Window w;
        QVERIFY(w.ready);
        const int length = w.f.session.Draws().TirageSup - w.f.session.Draws().TirageInf + 1;
        BorneCacheState b;
        for (int k = 2; k <= 10; ++k) b.Set(k, length, {0, length});
        w.f.session.MoteurComb().SetBornes(b);
        w.tab->ShowCombBounds();
        w.ChooseKind(1);
        NumberSelectionPanel& panel = w.tab->SelectionPanel();
        auto* select = Widget<QPushButton>(panel, NumberSelectionPanelNames::ButtonSelect);
        NumberCheckList* checks = panel.CheckList();
        auto tick = [&](int n) {  // unchecked -> grey -> green
            for (int i = 0; i < 2; ++i) QTest::mouseClick(checks, Qt::LeftButton, {}, checks->CellRect(n).center());
        };
        select->click();
        QVERIFY(panel.Editing());
        tick(7);
        select->click();
        QVERIFY(!panel.Editing());
        select->click();
        tick(19);
        tick(30);
        QVERIFY(panel.Editing());
        QCOMPARE(checks->States()[18], NumberState::Green);

        QVERIFY(w.Button()->isEnabled());
        QVERIFY(w.RunComb2());
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QCOMPARE(list.Count(), qsizetype(69));
        for (qsizetype r = 0; r < list.Count(); ++r) {
            const std::span<const qint16> numbers = list.Numbers(r);
            QCOMPARE(numbers.size(), std::size_t(2));
            QVERIFY(numbers[0] == 7 || numbers[1] == 7);
        }
        QCOMPARE(w.Child<CombListBox>(CombinaisonsTabNames::MainListBox)->Count(), 69);
    }

    // A selection of the user, in a folder he may not write in, saved in place and the save killed
    // while it writes: the copy of its old bytes his next start names, opened with "Ouvrir", shows
    // the selection, not saved: "Sauver" is enabled once it is validated, and saves it where the
    // user says, as the file was before the cut.
    void aSelectionOpenedFromTheCopyOfACutSaveIsNotSaved() {
        Comb2Window w;
        QVERIFY(w.ready);
        const Person me = Me();
        Homes().Clear();
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath("ferme"), path = folder + QStringLiteral("/choix.slt");
        QVERIFY(QDir().mkpath(folder));
        SelectionFile::Values old{}, fresh{};
        for (int i = 0; i < 12; ++i) old[std::size_t(5 * i)] = SelectionFile::Green;
        for (int i = 0; i < 3; ++i) fresh[std::size_t(i)] = SelectionFile::Green;
        QVERIFY(SelectionFile::Save(path, old, SelectionFile::Layout::NoFinalBlank, 12));
        const QByteArray before = ReadAll(path);
        const CopyOfACutSave cut = CopyNamedAfterACutSave(me, folder, path, [&] {
            return SelectionFile::Save(path, fresh, SelectionFile::Layout::NoFinalBlank, 3).message().toUtf8();
        });
        QVERIFY2(cut.Failure.isEmpty(), qPrintable(cut.Failure));
        const QString copy = cut.Copy;

        NumberSelectionPanel& panel = w.tab->SelectionPanel();
        auto* ouvrir = Widget<QPushButton>(panel, NumberSelectionPanelNames::Ouvrir);
        auto* sauver = Widget<QPushButton>(panel, NumberSelectionPanelNames::Sauver);
        QVERIFY(ouvrir->isEnabled() && !sauver->isEnabled());
        w.f.fileDialogs.answers = {copy};
        QTest::mouseClick(ouvrir, Qt::LeftButton);
        QCOMPARE(w.f.dialogs.calls.size(), size_t(0));
        QVERIFY(!panel.Editing());
        const NumberStates shown = panel.CheckList()->States();
        for (int i = 0; i < 70; ++i)
            QCOMPARE(shown[std::size_t(i)], i % 5 == 0 && i < 60 ? NumberState::Green : NumberState::None);
        QVERIFY(sauver->isEnabled());
        w.f.fileDialogs.answers = {dir.filePath("retrouvee.slt")};
        QTest::mouseClick(sauver, Qt::LeftButton);
        QCOMPARE(w.f.fileDialogs.calls.back().kind, QString("save"));
        QCOMPARE(ReadAll(dir.filePath("retrouvee.slt")), before);
        QVERIFY(!sauver->isEnabled());
        QVERIFY(QFileInfo::exists(copy));
    }

    // The 18 bound fields are drawn bold and blue.
    void boundFieldsAreBoldBlue() {
        Comb2Window w;
        QVERIFY(w.ready);
        std::vector<const char*> names(std::begin(CombinaisonsTabNames::LowerBoundEdits),
                                       std::end(CombinaisonsTabNames::LowerBoundEdits));
        names.insert(names.end(), std::begin(CombinaisonsTabNames::UpperBoundEdits),
                     std::end(CombinaisonsTabNames::UpperBoundEdits));
        for (const char* name : names) {
            QLineEdit* e = w.Child<QLineEdit>(name);
            QVERIFY2(e, name);
            QVERIFY2(e->font().bold(), name);
            QCOMPARE(e->palette().color(QPalette::Text), QColor(Qt::blue));
        }
    }

    // COMB 3 over 10 draws: the stop caption while it runs, then the bounds of triples in their
    // fields, the triples at the upper bound in the list, the elapsed time; over the whole table
    // the bounds cache file keeps them.
    void combKComputesItsBoundsAndListsItsCombinations() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.SetInterval(1, 10);
        w.ChooseKind(0);
        QPushButton* comb3 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[1]);
        QVERIFY(comb3->isEnabled());
        w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->clear();
        QTest::mouseClick(comb3, Qt::LeftButton);
        QCOMPARE(comb3->text(), U(CombSearchTexts::TexteArretCalcul));
        QCOMPARE(comb3->palette().color(QPalette::Button).name(), QStringLiteral("#ffb7c1"));
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QCOMPARE(comb3->text(), QStringLiteral("COMB &3"));
        QCOMPARE(comb3->palette().color(QPalette::Button).name(), QStringLiteral("#c0dcc0"));

        const DrawTable& t = w.f.session.Draws().DrawTable;
        std::map<std::vector<int>, int> counts;
        for (int r = 0; r < 10; ++r) {
            std::vector<int> n;
            for (int x = 1; x <= 70; ++x)
                if (t.Mask(r).Has(x)) n.push_back(x);
            for (size_t a = 0; a < n.size(); ++a)
                for (size_t b = a + 1; b < n.size(); ++b)
                    for (size_t c = b + 1; c < n.size(); ++c) ++counts[{n[a], n[b], n[c]}];
        }
        int most = 0;
        for (const auto& [comb, n] : counts) most = std::max(most, n);
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[1])->text(), QStringLiteral("0"));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[1])->text(), QString::number(most));
        QCOMPARE(w.f.session.MoteurComb().Bornes().N(3), 10);
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QCOMPARE(list.NbNumeros(), 3);
        int atMost = 0;
        for (const auto& [comb, n] : counts) atMost += n == most;
        QCOMPARE(list.Count(), qsizetype(atMost));
        for (qsizetype r = 0; r < list.Count(); ++r) {
            const std::span<const qint16> n = list.Numbers(r);
            const std::vector<int> comb{n[0], n[1], n[2]};
            QCOMPARE(counts[comb], most);
            QCOMPARE(int(list.MainRank(r).NbFois), most);
        }
        QCOMPARE(w.Child<CombListBox>(CombinaisonsTabNames::MainListBox)->Count(), atMost);
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));

        // Over the whole table COMB 10 saves its bounds with the others.
        const int all = w.f.session.Draws().NbTirages();
        w.f.session.Draws().TirageSup = all;
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        w.tab->ShowCombBounds();
        QPushButton* comb10 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[8]);
        QTest::mouseClick(comb10, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000));
        QCOMPARE(comb10->text(), QStringLiteral("COMB 1&0"));
        QCOMPARE(w.f.session.MoteurComb().Bornes().N(10), all);
        QVERIFY(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[8])->text() != U(CombListsTexts::TexteBorneEnAttente));
        QFile cache(w.f.session.Dossiers().BoundsCacheFile());
        QVERIFY(cache.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = cache.readAll().split('\n');
        const BornePair b10 = w.f.session.MoteurComb().Bornes().Borne(10);
        QCOMPARE(lines.at(8).trimmed(), QByteArray::number(all) + ' ' + QByteArray::number(b10.Inf) + ' ' +
                                            QByteArray::number(b10.Sup));
    }

    // With the "TEA" mark of size 3 up, COMB 3 of "Combinaisons selon les bornes" lists the
    // triples that the gap rule selects (threshold 4 on rank 1 over 10 draws), not those within
    // the bounds; with the mark down it lists the bounds again.
    void combKWithTheGapRuleListsWhatTheRuleSelects() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.SetInterval(1, 10);
        w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox)->setChecked(true);
        QPushButton* teaButton = w.Child<QPushButton>(CombinaisonsTabNames::TeaButton);
        teaButton->setEnabled(true);
        teaButton->click();
        auto* dialog = w.tab->findChild<TTriEcartAvanceBox*>();
        QVERIFY(dialog && dialog->isVisible());
        auto* combo = Widget<QComboBox>(dialog, TTriEcartAvanceBoxNames::SizeBox);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        Widget<QLineEdit>(dialog, TTriEcartAvanceBoxNames::Rang)->setText(QStringLiteral("1"));
        Widget<QLineEdit>(dialog, TTriEcartAvanceBoxNames::Ecart)->setText(QStringLiteral("4"));
        Widget<QCheckBox>(dialog, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
        dialog->accept();
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[1])->isVisibleTo(w.tab));

        // The bounds of size 3 first, as the bounds study asks.
        w.ChooseKind(0);
        QPushButton* comb3 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[1]);
        QTest::mouseClick(comb3, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        w.ChooseKind(1);
        QVERIFY(comb3->isEnabled());
        QTest::mouseClick(comb3, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QCOMPARE(comb3->text(), QStringLiteral("COMB &3"));
        const DrawTable& t = w.f.session.Draws().DrawTable;
        const DistanceTable backward = BuildNextOccurrenceTable(t, 10);
        std::vector<std::vector<int>> expected;
        for (int a = 1; a <= 70; ++a)
            for (int b = a + 1; b <= 70; ++b)
                for (int c = b + 1; c <= 70; ++c)
                    if (const std::vector<int> n{a, b, c}; GapRuleSelects(n, 4, 1, backward, 1, 10)) expected.push_back(n);
        QVERIFY(!expected.empty());
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QCOMPARE(list.NbNumeros(), 3);
        std::vector<std::vector<int>> listed;
        for (qsizetype r = 0; r < list.Count(); ++r) {
            const std::span<const qint16> n = list.Numbers(r);
            listed.push_back({n[0], n[1], n[2]});
        }
        std::sort(listed.begin(), listed.end());
        QVERIFY(listed == expected);
        QCOMPARE(w.Child<CombListBox>(CombinaisonsTabNames::MainListBox)->Count(), int(std::min<size_t>(expected.size(), 32000)));

        // The mark down: the same press keeps the triples within the bounds of size 3.
        teaButton->click();
        Widget<QCheckBox>(dialog, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(false);
        dialog->accept();
        QVERIFY(!w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[1])->isVisibleTo(w.tab));
        w.tab->BoundUpDown(1, true)->SetPosition(2);
        w.tab->BoundUpDown(1, false)->SetPosition(3);
        QTest::mouseClick(comb3, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        for (qsizetype r = 0; r < list.Count(); ++r) QVERIFY(list.MainRank(r).NbFois >= 2);
    }

    // "Combinaisons selon les bornes" from a lower bound of 0 lists the combinations never drawn
    // too: over the 100 draws, every triple never drawn; the 4-combinations never drawn are more
    // than the cap: the first 200 000 in increasing order, and the message says so. Each press
    // gives the same list. A search of "Combinaisons les plus ou moins sorties" stopped before its
    // end keeps that list.
    void combKListsFromZeroTheFirstInOrderOnEveryPress() {
        Comb2Window w;
        QVERIFY(w.ready);
        const DrawData& d = w.f.session.Draws();
        const CombList& list = w.f.session.ListesComb().ListeComb;
        CombListBox* box = w.Child<CombListBox>(CombinaisonsTabNames::MainListBox);
        const QString cut = U(CombSearchTexts::CombKListCut).arg(QStringLiteral("200\u00a0000"));
        for (const int k : {3, 4}) {
            // The first combinations never drawn, in increasing order, and whether more follow.
            std::vector<Comb> expected;
            bool more = false;
            Comb c(static_cast<size_t>(k));
            std::iota(c.begin(), c.end(), 1);
            do {
                if (CombCount(d.DrawTable, d.TirageInf, d.TirageSup, c) > 0) continue;
                if (expected.size() == CombKListCap) {
                    more = true;
                    break;
                }
                expected.push_back(c);
            } while (NextCombination(c));
            QCOMPARE(more, k == 4);

            // The bounds of size k first, as the bounds study asks.
            w.ChooseKind(0);
            QPushButton* button = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[k - 2]);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000));
            w.ChooseKind(1);
            QVERIFY(button->isEnabled());
            QStringList firstShown;
            for (int press = 0; press < 2; ++press) {
                w.tab->BoundUpDown(k - 2, true)->SetPosition(0);
                w.tab->BoundUpDown(k - 2, false)->SetPosition(0);
                const std::size_t messages = w.f.dialogs.calls.size();
                QTest::mouseClick(button, Qt::LeftButton);
                QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 120000));
                QCOMPARE(list.NbNumeros(), k);
                QVERIFY(ListedCombinations(list) == expected);
                for (qsizetype r = 0; r < list.Count(); r += 997) QCOMPARE(int(list.MainRank(r).NbFois), 0);
                QCOMPARE(box->Count(), ShownLineCount(qsizetype(expected.size())));
                QCOMPARE(w.f.dialogs.calls.size(), messages + (more ? 1 : 0));
                if (more) QCOMPARE(w.f.dialogs.calls.back().instruction, cut);
                if (press == 0) firstShown = ShownLines(box, 50);
                else QCOMPARE(ShownLines(box, 50), firstShown);
            }
        }

        // A most and least search of COMB 5 stopped before its end: the 4-combinations stay.
        const QString inMemory = w.Child<QLabel>(CombinaisonsTabNames::CountInMemoryLabel)->text();
        QVERIFY(!inMemory.isEmpty());
        w.ChooseKind(0);
        QPushButton* comb5 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[3]);
        {
            PoolBlocker hold(w.Engine().Pool());
            QTest::mouseClick(comb5, Qt::LeftButton);
            QCOMPARE(comb5->text(), U(CombSearchTexts::TexteArretCalcul));
            QTest::mouseClick(comb5, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QCOMPARE(comb5->text(), QStringLiteral("COMB &5"));
        QCOMPARE(list.NbNumeros(), 4);
        QCOMPARE(list.Count(), qsizetype(CombKListCap));
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::CountInMemoryLabel)->text(), inMemory);
    }

    // "&Détails" while a search runs shows the records it has found so far: held step by step,
    // the painted count rises before the end; once the search has ended, the count of the list
    // it made. Stopped from the dialog, the search leaves the list as it was.
    void theBusyDetailsCountRisesAsTheSearchFindsRecords() {
        Comb2Window w;
        QVERIFY(w.ready);
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QPushButton* details = w.Child<QPushButton>(CombinaisonsTabNames::DetailsButton);
        auto shows = [](qsizetype n) { return U(CombListsTexts::DetailsCount) + QString::number(n); };
        // The bounds of the sizes first, as the bounds study asks.
        w.ChooseKind(StudyKind::PlusOuMoinsSorties);
        for (const int k : {2, 5}) {
            QTest::mouseClick(w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[k - 2]), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 120000));
        }
        w.ChooseKind(StudyKind::SelonLesBornes);
        const struct {
            const char* name;
            int k;
            int low;
            int high;
            bool stop;
        } cases[] = {
            {"COMB 5", 5, 1, 1, false},
            {"COMB 2", 2, 6, 10, false},
            {"COMB 5 arrêté depuis le dialogue", 5, 1, 1, true},
        };
        for (const auto& c : cases) {
            StepGate gate;
            w.Engine().SetStepGate(&gate);
            w.tab->BoundUpDown(c.k - 2, true)->SetPosition(c.low);
            w.tab->BoundUpDown(c.k - 2, false)->SetPosition(c.high);
            QPushButton* button = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[c.k - 2]);
            QVERIFY2(button->isEnabled(), c.name);
            const qsizetype before = list.Count();
            const int beforeK = list.NbNumeros();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(w.Engine().Busy(), c.name);
            QTest::mouseClick(details, Qt::LeftButton);
            auto* dialog = w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog);
            QVERIFY2(dialog && dialog->isVisible(), c.name);
            auto painted = [&] { return PaintedTexts(dialog->Content()).join(QString()); };
            QCOMPARE(painted(), shows(0));
            int seen = 0;
            for (int rise = 0; rise < 3; ++rise) {
                const std::optional<int> found = StepUntilFoundAbove(w.Engine(), gate, seen);
                QVERIFY2(found, c.name);
                seen = *found;
                QTRY_COMPARE(painted(), shows(seen));
                QVERIFY2(w.Engine().Busy(), c.name);
            }
            if (c.stop) {
                QTest::mouseClick(dialog->StopButton(), Qt::LeftButton);
                QVERIFY2(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000), c.name);
                QTRY_VERIFY(!w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog));
                QCOMPARE(list.Count(), before);
                QCOMPARE(list.NbNumeros(), beforeK);
                QTest::mouseClick(details, Qt::LeftButton);
                QVERIFY2(w.f.dialogs.calls.back().content.startsWith(shows(before)), c.name);
            } else {
                gate.Open();
                QVERIFY2(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000), c.name);
                QCOMPARE(list.NbNumeros(), c.k);
                QVERIFY2(list.Count() >= seen, c.name);
                QTRY_COMPARE(painted(), shows(list.Count()));
                dialog->findChild<QPushButton*>(CombDetailsDialogNames::Ok)->click();
                QTRY_VERIFY(!w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog));
            }
            w.Engine().SetStepGate(nullptr);
        }
    }

    // The "Séries" study keeps the bounds of consecutive pairs to itself: COMB 3 run there writes
    // the bounds cache file with the line of all pairs as it was (pending when none was known),
    // and once "Séries" is unticked the fields of pairs show those of all pairs again.
    void seriesNeverGivesItsPairBoundsToAllPairs() {
        const struct {
            const char* name;
            bool pairsKnown;
        } cases[] = {{"bounds of all pairs computed first", true}, {"no bounds of all pairs", false}};
        for (const auto& c : cases) {
            Comb2Window w;
            QVERIFY(w.ready);
            const DrawData& d = w.f.session.Draws();
            const int t = d.NbTirages();
            QCOMPARE(d.TirageInf, 1);
            QCOMPARE(d.TirageSup, t);
            const QString cacheFile = w.f.session.Dossiers().BoundsCacheFile();
            QFile::remove(cacheFile);
            w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
            w.ChooseKind(0);
            w.tab->ShowCombBounds();
            const auto [pairInf, pairSup] = BruteBounds(d.DrawTable, 1, t, 2);
            if (c.pairsKnown) QVERIFY2(w.RunComb2(), c.name);
            QLineEdit* low2 = w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0]);
            QLineEdit* high2 = w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[0]);
            const QString pending = U(CombListsTexts::TexteBorneEnAttente);
            QCOMPARE(low2->text(), c.pairsKnown ? QString::number(pairInf) : pending);

            // Séries: COMB 2 gives the bounds of the consecutive pairs, then COMB 3 runs.
            QCheckBox* series = w.Child<QCheckBox>(CombinaisonsTabNames::SeriesBox);
            QTest::mouseClick(series, Qt::LeftButton);
            QVERIFY2(series->isChecked(), c.name);
            QVERIFY(w.RunComb2());
            int consecutiveInf = INT_MAX, consecutiveSup = 0;
            for (int n = 1; n < 70; ++n) {
                const int count = PairCount(d.DrawTable, 1, t, n, n + 1);
                consecutiveInf = std::min(consecutiveInf, count);
                consecutiveSup = std::max(consecutiveSup, count);
            }
            QCOMPARE(low2->text(), QString::number(consecutiveInf));
            QCOMPARE(high2->text(), QString::number(consecutiveSup));
            QVERIFY(QPair(consecutiveInf, consecutiveSup) != QPair(pairInf, pairSup));
            QTest::mouseClick(w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[1]), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 60000));
            const auto [tripleInf, tripleSup] = BruteBounds(d.DrawTable, 1, t, 3);

            QFile cache(cacheFile);
            QVERIFY2(cache.open(QIODevice::ReadOnly), c.name);
            const QList<QByteArray> lines = cache.readAll().split('\n');
            const QByteArray pairLine = c.pairsKnown ? QByteArray::number(t) + ' ' + QByteArray::number(pairInf) + ' ' +
                                                           QByteArray::number(pairSup)
                                                     : QByteArrayLiteral("-10 0 2");
            QCOMPARE(lines.at(0), pairLine + '\r');
            QCOMPARE(lines.at(1), QByteArray::number(t) + ' ' + QByteArray::number(tripleInf) + ' ' +
                                      QByteArray::number(tripleSup) + '\r');

            // Back to all combinations: the pairs' own bounds, or pending; the triples' stay.
            QTest::mouseClick(series, Qt::LeftButton);
            QVERIFY(!series->isChecked());
            QCOMPARE(low2->text(), c.pairsKnown ? QString::number(pairInf) : pending);
            QCOMPARE(high2->text(), c.pairsKnown ? QString::number(pairSup) : pending);
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[1])->text(), QString::number(tripleInf));
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[1])->text(), QString::number(tripleSup));
        }
    }

    // A real adaptation after a change of interval: the mode box disabled, the status text and
    // status panel 1's bar while it runs, the interval button as its stop; at its end the mode
    // box back, the notice (without taking the focus), the elapsed time and the records of the
    // new interval. A second one is stopped from the interval button.
    void anAdaptationShowsItsProgressAndCanBeStopped() {
        Comb2Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        w.ChooseKind(0);
        QVERIFY(w.RunComb2());
        w.ChooseKind(1);
        QVERIFY(w.RunComb2());
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QVERIFY(list.Count() > 1);
        QPushButton* interval = w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton);
        auto* status = Widget<QLabel>(w.f.w, MainStatusBarNames::Work);
        auto* bar = Widget<QProgressBar>(w.f.w, MainStatusBarNames::Progress);
        QVERIFY(status && bar);
        auto changeInterval = [&](int sup) {
            interval->click();
            auto* dialog = w.f.w.findChild<QDialog*>(QLatin1String(TChoixIntervalleNames::Dialog));  // none when refused
            if (!dialog || !dialog->isVisible()) return false;
            auto* upper = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper);
            upper->selectAll();
            upper->insert(QString::number(sup));
            w.f.dialogs.answers = {DialogResult::Premier};  // "Adapter la liste en mémoire ?": Oui
            Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
            return !dialog->isVisible();
        };

        // The interval button works in the first mode, with every bound of the whole table known.
        w.ChooseKind(0);
        BorneCacheState all;
        for (int k = 2; k <= 10; ++k) all.Set(k, t, {0, 5});
        w.f.session.MoteurComb().SetBornes(all);
        QWidget* focused = nullptr;
        w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->clear();
        {
            PoolBlocker hold(w.Engine().Pool());
            QVERIFY(changeInterval(t - 1));
            focused = QApplication::focusWidget();
            QVERIFY(w.Engine().Busy());
            QVERIFY(!w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
            QCOMPARE(status->text(), U(CombSearchTexts::AdaptationEnCours));
            QCOMPARE(bar->maximum(), std::min(100, int(list.Count())));
            QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
            QVERIFY(interval->isEnabled());
        }
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QTRY_VERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
        QCOMPARE(list.Interval(), (Intervalle{1, t - 1}));
        QCOMPARE(interval->text(), U(CombListsTexts::IntervalButton));
        auto* alert = Widget<QWidget>(w.f.w, AlertWindowNames::AlertWindow);
        QVERIFY(alert && alert->isVisible());
        auto* text = Widget<QLabel>(alert, AlertWindowNames::Text);
        QCOMPARE(text->text(), U(CombSearchTexts::AdaptationTermineeLigne1) + u'\n' + U(CombSearchTexts::AdaptationTermineeLigne2));
        QVERIFY(focused);
        QVERIFY(QApplication::focusWidget() != alert && !alert->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        QCOMPARE(bar->value(), 0);

        // Stopped before its first record: the change is undone, the list and the program stay on
        // the interval the list was adapted to.
        alert->hide();
        {
            PoolBlocker hold(w.Engine().Pool());
            QVERIFY(changeInterval(t - 2));
            QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
            interval->click();
            QVERIFY(w.Engine().StopRequested());
        }
        QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
        QTRY_VERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
        QCOMPARE(list.Interval(), (Intervalle{1, t - 1}));
        QCOMPARE(w.f.session.Draws().TirageSup, t - 1);
        QCOMPARE(interval->text(), U(CombListsTexts::IntervalButton));
        // The notice says the adaptation was stopped and the former interval is back.
        QVERIFY(alert->isVisible());
        QCOMPARE(PaintedTexts(alert).join(u' '), U(CombSearchTexts::AdaptationTermineeLigne1) + u' ' +
                                                     U(CombSearchTexts::AdaptationArreteeRetablieLigne2));
        // A second end without a start shows nothing new.
        alert->hide();
        w.tab->Comb2()->AdaptationEnded(AdaptationEnd{true});
        QVERIFY(!alert->isVisible());
    }
};

QTEST_MAIN(TestComb2Controls)
#include "test_comb2_controls.moc"
