#include "app/MainStatusBarNames.h"
#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/SettingsTexts.h"
#include "draws/BoardSources.h"
#include "draws/BoardWidgets.h"
#include "grids/Catalogue.h"
#include "grids/SystemeFile.h"
#include "grids/SystemesState.h"
#include "grids/SystemesTab.h"
#include "combsearch/CombSearchTexts.h"
#include "../../support/CheckListKeys.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/GrillesWindow.h"
#include "../../support/SystemeTestSupport.h"
#include "../../support/Widgets.h"
#include "widgets/TUpDown.h"
#include "../../support/BoardControls.h"
#include "grids/GrillesPanelNames.h"
#include "grids/SystemesTabNames.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

const QString kProgram = QStringLiteral(KENO_SOURCE_DIR "/resources/program");
const QByteArray kKey = "KenoEtudes-SystemesReduits";

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The shipped catalogues of sizes 2 and 3 and their systems, beside the program.
void ShipCatalogues(const QString& exeFolder) {
    const QString systems = QString::fromUtf8(SettingsTexts::SystemsFolder) + QStringLiteral("/Catalogue");
    QDir(exeFolder).mkpath(systems);
    for (int k : {2, 3}) {
        QFile::copy(kProgram + u'/' + Catalogue::FileName(k), exeFolder + u'/' + Catalogue::FileName(k));
        const QDir from(kProgram + u'/' + systems);
        for (const QString& name : from.entryList({QStringLiteral("K%1-*.syr").arg(k, 2, 10, QLatin1Char('0'))}))
            QFile::copy(from.filePath(name), exeFolder + u'/' + systems + u'/' + name);
    }
}

class FixedSelectionText final : public SelectionTextSource {
public:
    QString text;
    std::optional<QString> SelectionText() const override { return text; }
};

// The main window after its first show, the Systèmes tab in front.
struct SystemesWindow {
    MainWindowFixture f;
    TKenoMainForm& w = f.w;
    SystemesTab* s = nullptr;
    bool ready = false;

    explicit SystemesWindow(bool withCatalogues = true, const ScreenMeasures* screen = nullptr) {
        if (withCatalogues) ShipCatalogues(f.folder.path());
        if (screen) f.platform.screen = *screen;
        f.clock.now = QDateTime(QDate(2022, 11, 5), QTime(9, 0), Qt::UTC);
        if (!w.FormCreate()) return;
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        if (!done.wait(3000)) return;
        s = w.findChild<SystemesTab*>();
        w.Pages()->setCurrentWidget(s);
        ready = s != nullptr;
    }
    SystemesState& State() { return f.session.Systemes(); }
    template <class T>
    T* Child(const char* name) const {
        return Widget<T>(s, name);
    }
    // The button of grid size k in "Type de combinaisons".
    QRadioButton* SizeButton(int k) const {
        return Widget<QRadioButton>(s, SystemesTabNames::CatalogueSizeButtons[k - Catalogue::MinK]);
    }
    // One click on number n of the selection grid.
    void ClickNumber(int n) {
        QListWidget* grid = Child<QListWidget>(SystemesTabNames::SelectionGrid);
        const QRect r = grid->visualItemRect(grid->item(n - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    void MarkGrey(int n) { ClickNumber(n); }
    void MarkGreen(int n) {
        ClickNumber(n);
        ClickNumber(n);
    }
    Qt::CheckState Shown(int n) const {
        return Child<QListWidget>(SystemesTabNames::SelectionGrid)->item(n - 1)->checkState();
    }
    QStringList Lines() const {
        return qobject_cast<QStringListModel*>(Child<QListView>(SystemesTabNames::SystemeGridList)->model())
            ->stringList();
    }
    int Infos() const { return f.Count("info"); }
    QString LastInfo() const {
        for (auto it = f.dialogs.calls.rbegin(); it != f.dialogs.calls.rend(); ++it)
            if (it->kind == "info") return it->instruction;
        return QString();
    }
    int Row(const QString& line) const {
        for (int i = 0; i < Child<QListWidget>(SystemesTabNames::CatalogueList)->count(); ++i)
            if (Child<QListWidget>(SystemesTabNames::CatalogueList)->item(i)->text() == line) return i;
        return -1;
    }
};

// A system of seven grids of two over eight numbers, saved where the test says.
Systeme SeptGrilles() {
    return MakeSysteme(2, 8, 0, 2, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {},
                       {{2, 1}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {2, 4}, {5, 7}});
}

// Every pair of the 70 numbers: a system whose file weighs some kilobytes.
Systeme AllPairs() {
    Systeme s;
    s.SystemeCharge = SystemeParams{2, 70, 0, 2, 2, 70 * 69 / 2};
    for (int v = 1; v <= 70; ++v) s.SystemeNumeros[std::size_t(v - 1)] = std::int16_t(v);
    for (int a = 1; a <= 70; ++a)
        for (int b = a + 1; b <= 70; ++b) {
            s.SystemeGrilles.push_back(std::uint8_t(a));
            s.SystemeGrilles.push_back(std::uint8_t(b));
        }
    return s;
}

// The lines a catalogue system gives for a selection: its selection numbers, in their order, stand
// for the grey numbers ascending, and its base numbers for the green ones.
QStringList ExpectedLines(const Systeme& catalogue, std::vector<int> grey, std::vector<int> green) {
    std::sort(grey.begin(), grey.end());
    std::sort(green.begin(), green.end());
    std::map<int, int> to;
    for (std::size_t i = 0; i < catalogue.Selection().size(); ++i) to[catalogue.Selection()[i]] = grey[i];
    for (std::size_t i = 0; i < catalogue.Base().size(); ++i) to[catalogue.Base()[i]] = green[i];
    QStringList lines;
    for (int j = 0; j < catalogue.SystemeCharge.G; ++j) {
        std::vector<int> g;
        for (std::uint8_t m : catalogue.Grille(j)) g.push_back(to.at(m));
        std::sort(g.begin(), g.end());
        QString line;
        for (int v : g) line += QStringLiteral("%1 ").arg(v, 2, 10, QLatin1Char('0'));
        lines << line;
    }
    return lines;
}

}  // namespace

class TestSystemes : public QObject {
    Q_OBJECT
private slots:
    // The chosen system keeps a pale aqua line while the focus is elsewhere.
    void theChosenSystemStaysHighlightedWithoutTheFocus() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QListWidget* list = g.Child<QListWidget>(SystemesTabNames::CatalogueList);
        list->setCurrentRow(2);
        g.Child<QListWidget>(SystemesTabNames::SelectionGrid)->setFocus();
        QVERIFY(!list->hasFocus());
        const QRect line = list->visualItemRect(list->item(2));
        const QImage image = list->viewport()->grab().toImage();
        QCOMPARE(QColor(image.pixel(line.right() - 3, line.center().y())), QColor(204, 255, 255));
        const QRect other = list->visualItemRect(list->item(4));
        QCOMPARE(QColor(image.pixel(other.right() - 3, other.center().y())), QColor(255, 255, 255));
    }

    // The frame of the focused line leaves its text whole, on every supported screen: no text
    // paints on the frame's rows, and the text takes the rows it takes once the focus is
    // elsewhere (unframed), give or take a row of its anti-aliased edge.
    void theFocusFrameLeavesTheLineWhole() {
        const struct {
            const char* name;
            ScreenMeasures screen;
        } screens[] = {{"800x600", {800, 600, 96, 800, 560}},
                       {"1024x768", {1024, 768, 96, 1024, 728}},
                       {"1366x768", {1366, 768, 96, 1366, 728}},
                       {"1920x1080", {1920, 1080, 96, 1920, 1040}}};
        // The line's rows where its blue text paints (pixels nearer blue than the aqua or white
        // ground, not the frame's black), and those the frame takes (black across most of them).
        struct Rows {
            int first = -1, last = -1;
            QList<int> frame, textOnFrame;
        };
        const auto rowsOf = [](const QImage& image, const QRect& line) {
            Rows rows;
            for (int y = line.top(); y <= line.bottom(); ++y) {
                int text = 0, black = 0;
                for (int x = line.left(); x <= line.right(); ++x) {
                    const QColor c(image.pixel(x, y));
                    if (c == QColor(Qt::black)) ++black;
                    else if (c.red() < 128 && c.green() < 128 && c.blue() >= 128) ++text;
                }
                if (black > line.width() / 2) rows.frame << y;
                if (text == 0) continue;
                if (black > line.width() / 2) rows.textOnFrame << y;
                if (rows.first < 0) rows.first = y;
                rows.last = y;
            }
            return rows;
        };
        for (const auto& s : screens) {
            SystemesWindow g(true, &s.screen);
            QVERIFY2(g.ready, s.name);
            QListWidget* list = g.Child<QListWidget>(SystemesTabNames::CatalogueList);
            for (int row : {0, 1}) {
                list->setFocus();
                list->setCurrentRow(row);
                QApplication::processEvents();
                QVERIFY2(list->hasFocus(), s.name);
                const QRect line = list->visualItemRect(list->item(row));
                const Rows framed = rowsOf(list->viewport()->grab().toImage(), line);
                g.Child<QListWidget>(SystemesTabNames::SelectionGrid)->setFocus();
                QApplication::processEvents();
                const Rows whole = rowsOf(list->viewport()->grab().toImage(), line);
                const QString what = QStringLiteral("%1, ligne %2").arg(QLatin1String(s.name)).arg(row + 1);
                QVERIFY2(framed.frame.size() >= 6, qPrintable(what + QStringLiteral(" : pas de cadre")));
                QVERIFY2(framed.textOnFrame.isEmpty(), qPrintable(what + QStringLiteral(" : texte sous le cadre")));
                QVERIFY2(whole.first >= 0 && std::abs(framed.first - whole.first) <= 1 &&
                             std::abs(framed.last - whole.last) <= 1,
                         qPrintable(what + QStringLiteral(" : texte des rangées %1 à %2 encadré, %3 à %4 sans")
                                               .arg(framed.first)
                                               .arg(framed.last)
                                               .arg(whole.first)
                                               .arg(whole.last)));
            }
        }
    }

    void startUpShowsTheCatalogueOfSize2AndNoSystem() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::CatalogueCountLabel)->text(),
                 U("Combinaisons à 2 numéros : 32 systèmes disponibles"));
        QCOMPARE(g.Child<QListWidget>(SystemesTabNames::CatalogueList)->count(), 32);
        QCOMPARE(g.Child<QListWidget>(SystemesTabNames::CatalogueList)->currentRow(), 0);
        QVERIFY(g.SizeButton(2)->isChecked());
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::ChosenSystemeLabel)->text(),
                 U("Système de 4 combinaisons à 2 numéros (Base 0) :"));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::GuaranteeLabel)->text(),
                 U("Vous êtes assuré d'obtenir 2 numéros sur 2\nsi 3 numéros sortent parmi votre sélection de 5"));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 0     Base: 0"));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::ShownGridLabel)->text(), U("Aucun système en mémoire..."));
        QVERIFY(!g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->isEnabled() &&
                !g.Child<TUpDown>(SystemesTabNames::ShownGridArrows)->isEnabled());
        QCOMPARE(g.Infos(), 0);

        // Another size: its lines, its count, its first line read.
        g.SizeButton(3)->click();
        QCOMPARE(g.State().CatalogueK, 3);
        QCOMPARE(g.Child<QListWidget>(SystemesTabNames::CatalogueList)->count(), int(g.State().Lignes.size()));
        QVERIFY(g.Child<QLabel>(SystemesTabNames::CatalogueCountLabel)
                    ->text()
                    .startsWith(U("Combinaisons à 3 numéros : ")));
        QCOMPARE(g.State().Params, Catalogue::ParseLine(g.State().Lignes[0], 3).value());
        // Choosing a line touches neither the grid nor the system in memory.
        g.MarkGrey(9);
        g.Child<QListWidget>(SystemesTabNames::CatalogueList)->setCurrentRow(2);
        QCOMPARE(g.State().Params, Catalogue::ParseLine(g.State().Lignes[2], 3).value());
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::ChosenSystemeLabel)->text(),
                 Catalogue::SystemeLabel(g.State().Params));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 1     Base: 0"));
        QVERIFY(!g.State().Memoire.IsLoaded());
    }

    // The catalogue list takes the focus whenever the tab is shown; the two first tools say what
    // they do.
    void theTabGivesTheFocusToTheCatalogueAndItsToolsHints() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QWidget* board = g.w.Resultats();
        g.w.Pages()->setCurrentWidget(board);
        Widget<QLineEdit>(g.w.Resultats(), ResultatsTabNames::EditTirGlob)->setFocus();
        QCOMPARE(g.w.focusWidget(), static_cast<QWidget*>(Widget<QLineEdit>(g.w.Resultats(), ResultatsTabNames::EditTirGlob)));
        g.w.Pages()->setCurrentWidget(g.s);
        QCOMPARE(g.w.focusWidget(), static_cast<QWidget*>(g.Child<QListWidget>(SystemesTabNames::CatalogueList)));

        const struct {
            QPushButton* button;
            const char* hint;
        } tools[] = {{g.Child<QPushButton>(SystemesTabNames::ClearSelectionButton), "Décocher toutes les cases..."},
                     {g.Child<QPushButton>(SystemesTabNames::RandomSelectionButton),
                      "Générer aléatoirement la sélection du système"}};
        for (const auto& t : tools) {
            QCOMPARE(t.button->toolTip(), U(t.hint));
            QCOMPARE(t.button->statusTip(), U(t.hint));
        }
    }

    // The program starts without the catalogue; the tab says which file is missing.
    void aMissingCatalogueIsToldOnTheTab() {
        SystemesWindow g(false);
        QVERIFY(g.ready);
        QVERIFY(
            g.Child<QLabel>(SystemesTabNames::CatalogueCountLabel)->text().contains(QStringLiteral("Catalogue02.txt")));
        QCOMPARE(g.Child<QListWidget>(SystemesTabNames::CatalogueList)->count(), 0);
        QCOMPARE(g.Infos(), 0);
        g.SizeButton(4)->click();
        QCOMPARE(g.Infos(), 1);
        QVERIFY(g.LastInfo().contains(QStringLiteral("Catalogue04.txt")));
        QVERIFY(g.SizeButton(2)->isChecked());
        QCOMPARE(g.State().CatalogueK, 2);
    }

    void theSelectionGridCyclesAndHoldsEightBaseNumbers_data() {
        QTest::addColumn<bool>("keys");
        QTest::newRow("souris") << false;
        QTest::newRow("clavier") << true;
    }

    // The tri-state cycle, the eighth base number, and the counters, by clicks or by the keys: the
    // grid is a stop of Tab after the catalogue, its current number shown by the focus frame, and
    // Space on it is one click. Return there changes nothing; Tab and Shift+Tab leave it.
    void theSelectionGridCyclesAndHoldsEightBaseNumbers() {
        QFETCH(bool, keys);
        SystemesWindow g;
        QVERIFY(g.ready);
        auto* grid = g.Child<QListWidget>(SystemesTabNames::SelectionGrid);
        if (keys) {
            g.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&g.w));
            QCOMPARE(QApplication::focusWidget(), g.Child<QListWidget>(SystemesTabNames::CatalogueList));
            const QImage before = ListPicture(grid);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), grid);
            QCOMPARE(grid->currentRow(), 0);
            const QStringList frame = FrameFaults(before, ListPicture(grid), ItemArea(grid, 0));
            QVERIFY2(frame.isEmpty(), qPrintable(frame.join(u'\n')));
        }
        // One press on a number, whose box is painted anew when its mark changes.
        const auto press = [&](int n) {
            const Qt::CheckState was = g.Shown(n);
            const QImage before = ListPicture(grid);
            if (keys) {
                QVERIFY(ArrowsTo(grid, n - 1));
                QTest::keyClick(grid, Qt::Key_Space);
                QCOMPARE(grid->currentRow(), n - 1);
            } else {
                g.ClickNumber(n);
            }
            const QRect inside = ItemArea(grid, n - 1).adjusted(1, 1, -1, -1);
            int changed = 0;
            const QImage after = ListPicture(grid);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    changed += after.pixel(x, y) != before.pixel(x, y);
            QVERIFY2((changed > 0) == (g.Shown(n) != was), qPrintable(QString::number(n)));
        };
        const auto markGreen = [&](int n) {
            press(n);
            press(n);
        };
        press(12);
        QCOMPARE(g.Shown(12), Qt::PartiallyChecked);
        press(12);
        QCOMPARE(g.Shown(12), Qt::Checked);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 1     Base: 1"));
        press(12);
        QCOMPARE(g.Shown(12), Qt::Unchecked);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 0     Base: 0"));

        for (int n = 1; n <= 8; ++n) markGreen(n);
        markGreen(70);
        QCOMPARE(g.Infos(), 1);
        QCOMPARE(g.LastInfo(), U("Pas plus de 8 numéros de base (case cochée verte) par sélection..."));
        QCOMPARE(g.Shown(70), Qt::PartiallyChecked);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 9     Base: 8"));
        // What the system's generation reads.
        const SelectionSysteme& selection = g.State().Selection;
        QVERIFY(selection.State(1) == Coche::Verte && selection.State(70) == Coche::Grise &&
                selection.State(12) == Coche::Aucune);
        if (keys) {
            QTest::keyClick(grid, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), grid);
            QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 9     Base: 8"));
            QCOMPARE(g.Infos(), 1);
            QTest::keyClick(grid, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), g.Child<QPushButton>(SystemesTabNames::ClearSelectionButton));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), grid);
            QTest::keyClick(grid, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), g.Child<QListWidget>(SystemesTabNames::CatalogueList));
        }
        g.Child<QPushButton>(SystemesTabNames::ClearSelectionButton)->click();
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 0     Base: 0"));
        QCOMPARE(g.Shown(1), Qt::Unchecked);
    }

    // "Tirage", "Choix Libre", "Sélection" and "&Aléatoire" fill the grid from their sources.
    void theToolsFillTheGrid() {
        SystemesWindow g;
        QVERIFY(g.ready);
        g.Child<QPushButton>(SystemesTabNames::DrawSelectionButton)->click();
        QCOMPARE(g.State().Selection.CochesSelection(), 20);
        const DrawRecord& shown = g.f.session.Draws().DrawTable.Row(g.f.session.Board().LigneAffichee);
        for (int32_t n : shown.Numeros) QCOMPARE(g.Shown(n), Qt::PartiallyChecked);

        ResultatsTab* board = g.w.Resultats();
        Widget<QPushButton>(board, ResultatsTabNames::ReInit)->click();  // the free choice opens
        NumberButton(board, 5)->click();
        NumberButton(board, 66)->click();
        g.Child<QPushButton>(SystemesTabNames::FreeChoiceSelectionButton)->click();
        QCOMPARE(g.State().Selection.NumerosGris(), (std::vector<int>{5, 66}));

        FixedSelectionText text;
        text.text = QStringLiteral("3 N: 4 40 44");
        g.s->SetSources(text);
        g.Child<QPushButton>(SystemesTabNames::ActiveSelectionButton)->click();
        QCOMPARE(g.State().Selection.NumerosGris(), (std::vector<int>{4, 40, 44}));

        // The line chosen asks for 5 numbers, none of them base numbers.
        g.Child<QPushButton>(SystemesTabNames::RandomSelectionButton)->click();
        QCOMPARE(g.State().Selection.CochesSelection(), 5);
        QCOMPARE(g.State().Selection.CochesBase(), 0);
        QCOMPARE(g.Infos(), 0);

        // No draw on the board: "Tirage" says so and leaves the grid.
        g.f.session.Board().LigneAffichee = -1;
        g.Child<QPushButton>(SystemesTabNames::DrawSelectionButton)->click();
        QCOMPARE(g.LastInfo(), U("Pas de tirage actif dans l'onglet Résultats..."));
        QCOMPARE(g.State().Selection.CochesSelection(), 5);
    }

    // A catalogue line applied to the numbers marked: the grids of its system over those numbers.
    void aCatalogueLineAppliedToTheSelectionGivesItsGrids() {
        SystemesWindow g;
        QVERIFY(g.ready);
        struct Case {
            int k;
            int base;
            std::vector<int> green;
        } cases[] = {{2, 0, {}}, {3, 1, {61}}};
        for (const Case& c : cases) {
            g.SizeButton(c.k)->click();
            int row = -1;
            for (int i = 0; i < g.State().Lignes.size() && row < 0; ++i)
                if (Catalogue::ParseLine(g.State().Lignes[i], c.k).value().B == c.base) row = i;
            QVERIFY(row >= 0);
            g.Child<QListWidget>(SystemesTabNames::CatalogueList)->setCurrentRow(row);
            const SystemeParams p = g.State().Params;

            // Too few numbers: refused, nothing in memory changes.
            const int infos = g.Infos();
            g.Child<QPushButton>(SystemesTabNames::ClearSelectionButton)->click();
            g.Child<QPushButton>(SystemesTabNames::GenerateButton)->click();
            QCOMPARE(g.Infos(), infos + 1);
            QVERIFY(g.LastInfo().startsWith(U("La sélection doit compter")));

            std::vector<int> grey;
            for (int i = 0; i < p.N - p.B; ++i) grey.push_back(3 * i + 2);
            for (int n : grey) g.MarkGrey(n);
            for (int n : c.green) g.MarkGreen(n);
            g.f.dialogs.answers = {DialogResult::Premier};  // the question when a system is in memory
            g.Child<QPushButton>(SystemesTabNames::GenerateButton)->click();
            QCOMPARE(g.Infos(), infos + 1);

            const auto catalogue = SystemeFile::Open(Catalogue::SystemePath(g.f.session.Dossiers(), p), kKey);
            QVERIFY(catalogue.ok());
            QCOMPARE(g.Lines(), ExpectedLines(catalogue.value(), grey, c.green));
            QCOMPARE(g.Child<QLabel>(SystemesTabNames::SystemeSummaryLabel)->text(), ResumeSysteme(p));
            QCOMPARE(g.Child<QLabel>(SystemesTabNames::ShownGridLabel)->text(), g.Lines().first().trimmed());
            QVERIFY(g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->isEnabled());
            QCOMPARE(g.Child<TUpDown>(SystemesTabNames::ShownGridArrows)->Max(), p.G);
        }
    }

    // The two imports of the system share its last row, side by side over nothing else; the
    // caption of the import to the statistics fits its half, and it answers on this tab.
    void bothImportsShareTheLastRow() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QVERIFY(QTest::qWaitForWindowExposed(&g.w));
        auto* grilles = Widget<QPushButton>(g.s, SystemesTabNames::ImportToGrillesButton);
        auto* stats = Widget<QPushButton>(g.s, SystemesTabNames::ImportToStatsButton);
        QVERIFY(grilles->isVisible() && stats->isVisible());
        const auto onTab = [&](const QWidget* w) { return QRect(w->mapTo(g.s, QPoint(0, 0)), w->size()); };
        const QRect left = onTab(grilles), right = onTab(stats);
        QCOMPARE(right.top(), left.top());
        QCOMPARE(right.height(), left.height());
        QVERIFY(left.right() < right.left());
        QVERIFY(std::abs(left.width() - right.width()) <= 1);
        QVERIFY(onTab(stats->parentWidget()).contains(right));
        for (QWidget* other : g.s->findChildren<QWidget*>()) {
            if (other == stats || other == grilles || !other->isVisible() || other->isAncestorOf(stats) ||
                stats->isAncestorOf(other) || grilles->isAncestorOf(other))
                continue;
            QVERIFY2(!onTab(other).intersects(right), qPrintable(other->objectName()));
        }
        const QString caption = stats->text().remove(u'&');
        QCOMPARE(caption, U("Importer vers Statistiques"));
        QVERIFY(QFontMetrics(stats->font()).horizontalAdvance(caption) <= stats->width() - 10);
        QCOMPARE(stats->toolTip(), U(CombSearchTexts::ImportSystemeHint));

        stats->click();
        QCOMPARE(g.LastInfo(), U(CombSearchTexts::ImportNoSysteme));
    }

    // A system of seven grids goes to the chosen grids: two slips, the board shows them.
    void importOfSevenGridsGivesTwoSlips() {
        SystemesWindow g;
        QVERIFY(g.ready);
        g.Child<QPushButton>(SystemesTabNames::ImportToGrillesButton)->click();
        QCOMPARE(g.LastInfo(), U("Aucun système en mémoire, générez d'abord un système..."));

        QTemporaryDir dir;
        const QString path = dir.filePath("sept.syr");
        QVERIFY(SystemeFile::Save(path, SeptGrilles(), kKey, QDateTime(QDate(2024, 1, 2), QTime(3, 4))).ok());
        g.f.fileDialogs.answers = {path};
        g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton)->click();
        const auto& open = g.f.fileDialogs.calls.back();
        QCOMPARE(open.title, U("Charger un système en mémoire"));
        QCOMPARE(open.filter, U("Fichiers Systèmes (*.syr)|*.syr"));
        QCOMPARE(open.folder, g.f.session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog4));
        QCOMPARE(g.Lines().size(), 7);
        // The grids as the file has them; the import puts them in order.
        QCOMPARE(g.Lines().first(), QStringLiteral("02 01 "));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SystemeSummaryLabel)->text(),
                 U("Sel: 08 Garantie: 02/08 Base 0 Grilles: 7"));
        QCOMPARE(g.State().Selection.CochesSelection(), 8);

        // The viewer: "0" shows grid 1, a number above G the last grid.
        g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->selectAll();
        QTest::keyClicks(g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit), "0");
        QCOMPARE(g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->text(), QStringLiteral("1"));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::ShownGridLabel)->text(), QStringLiteral("02 01"));
        g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->selectAll();
        QTest::keyClicks(g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit), "99");
        QCOMPARE(g.Child<QLineEdit>(SystemesTabNames::ShownGridEdit)->text(), QStringLiteral("7"));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::ShownGridLabel)->text(), QStringLiteral("05 07"));
        QCOMPARE(g.Child<QListView>(SystemesTabNames::SystemeGridList)->currentIndex().row(), 6);

        QSignalSpy slips(g.w.Grilles(), &GrillesPanel::SlipCountsChanged);
        g.Child<QPushButton>(SystemesTabNames::ImportToGrillesButton)->click();
        QCOMPARE(slips.count(), 1);
        QCOMPARE(slips.at(0).at(0).value<SlipCounts>(), (SlipCounts{7, 2}));
        const GrilleStore& store = g.f.session.Grilles();
        QCOMPARE(store.GrillesChoix.Count(), 7);
        QCOMPARE(store.GrillesChoix[0].StakeCode, store.Gains.StakeTable().front());
        QCOMPARE(store.GrillesChoix[0].Count, 2);
        QCOMPARE(int(store.GrillesChoix[0].Numbers[0]), 1);
        QCOMPARE(int(store.GrillesChoix[0].Numbers[1]), 2);
        QVERIFY(SameGrilles(store.Grilles, store.GrillesChoix));
        QVERIFY(g.f.session.Board().ModeGains && g.f.session.Board().ModeChoixLibre);
        QCOMPARE(g.w.Pages()->currentWidget(), static_cast<QWidget*>(g.w.Resultats()));
        QCOMPARE(Widget<QLineEdit>(g.w, GrillesPanelNames::GrilleNumberEdit)->text(),
                 QStringLiteral("7"));  // the grid count, as after a ".grl"
    }

    // Outside the normal and gains modes the import is refused and nothing changes.
    void importIsRefusedWhileTheFreeChoiceIsOpen() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        const QString path = dir.filePath("sept.syr");
        QVERIFY(SystemeFile::Save(path, SeptGrilles(), kKey, QDateTime(QDate(2024, 1, 2), QTime(3, 4))).ok());
        g.f.fileDialogs.answers = {path};
        g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton)->click();
        Widget<QPushButton>(g.w.Resultats(), ResultatsTabNames::ReInit)->click();
        QVERIFY(g.f.session.Board().ChoixLibreOuvert);
        g.w.Pages()->setCurrentWidget(g.s);

        QSignalSpy slips(g.w.Grilles(), &GrillesPanel::SlipCountsChanged);
        g.Child<QPushButton>(SystemesTabNames::ImportToGrillesButton)->click();
        QCOMPARE(g.LastInfo(), U("Pas d'ajout de combinaisons possible dans les grilles dans le mode actuel..."));
        QCOMPARE(g.f.dialogs.calls.back().content,
                 U("Revenez au mode normal dans l'onglet Résultats pour utiliser cette fonctionnalité."));
        QCOMPARE(slips.count(), 0);
        QCOMPARE(g.f.session.Grilles().GrillesChoix.Count(), 0);
        QCOMPARE(g.w.Pages()->currentWidget(), static_cast<QWidget*>(g.s));
    }

    // "Sau&ver" then "O&uvrir": the same marks, the file as the tab writes it.
    void selectionSaveThenOpenRoundTrip() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        const QString path = dir.filePath("choix.slt");
        g.Child<QPushButton>(SystemesTabNames::SaveSelectionButton)->click();
        QCOMPARE(g.LastInfo(), U("La sélection est vide..."));
        QCOMPARE(g.f.fileDialogs.calls.size(), std::size_t(0));

        g.MarkGrey(3);
        g.MarkGrey(70);
        g.MarkGreen(10);
        g.f.fileDialogs.answers = {path};
        g.Child<QPushButton>(SystemesTabNames::SaveSelectionButton)->click();
        const auto& save = g.f.fileDialogs.calls.back();
        QCOMPARE(save.kind, QString("save"));
        QCOMPARE(save.title, U("Enregistrer votre sélection"));
        QCOMPARE(save.filter, U("Fichiers de Sélections de numéros (*.slt)|*.slt"));
        QCOMPARE(save.suffix, QString("slt"));
        QCOMPARE(save.folder, g.f.session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog5));
        QByteArray expected = "3 ";
        for (int n = 1; n <= 70; ++n) expected += n == 10 ? "1 " : (n == 3 || n == 70) ? "2 " : "0 ";
        QCOMPARE(ReadFile(path), expected);

        g.Child<QPushButton>(SystemesTabNames::ClearSelectionButton)->click();
        g.f.fileDialogs.answers = {path};
        g.Child<QPushButton>(SystemesTabNames::OpenSelectionButton)->click();
        QCOMPARE(g.f.fileDialogs.calls.back().title, U("Ouvrir vos sélections personnelles"));
        QCOMPARE(g.Shown(3), Qt::PartiallyChecked);
        QCOMPARE(g.Shown(70), Qt::PartiallyChecked);
        QCOMPARE(g.Shown(10), Qt::Checked);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 3     Base: 1"));

        // A file that is not a selection: its message, the grid as it was.
        const QString bad = dir.filePath("bad.slt");
        QVERIFY(WriteFile(bad, "3 1 2"));
        g.f.fileDialogs.answers = {bad};
        const int infos = g.Infos();
        g.Child<QPushButton>(SystemesTabNames::OpenSelectionButton)->click();
        QCOMPARE(g.Infos(), infos + 1);
        QVERIFY(g.LastInfo().contains(QStringLiteral("bad.slt")));
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SelectionCountersLabel)->text(), U("Sélection: 3     Base: 1"));

        // While a calculation runs the files wait.
        auto engine = std::make_unique<FakeCombEngine>();
        engine->calculsEnCours = 1;
        g.f.session.SetMoteurComb(std::move(engine));
        const std::size_t dialogs = g.f.fileDialogs.calls.size();
        g.Child<QPushButton>(SystemesTabNames::OpenSelectionButton)->click();
        g.Child<QPushButton>(SystemesTabNames::SaveSelectionButton)->click();
        QCOMPARE(g.f.fileDialogs.calls.size(), dialogs);
        QCOMPARE(g.Infos(), infos + 3);
        QCOMPARE(g.LastInfo(), U("Un calcul est en cours : attendez qu'il se termine..."));
    }

    // Opening and saving a system show the archive's work in the status bar while the bar moves:
    // the extraction text, or the compression text with the archive's size in kilobytes; the text
    // and the bar are cleared at the end.
    void systemFilesShowTheArchiveProgressInTheStatusBar() {
        SystemesWindow g;
        QVERIFY(g.ready);
        auto* panel0 = g.w.findChild<QLabel*>(QLatin1String(MainStatusBarNames::Work));
        auto* bar = g.w.findChild<QProgressBar*>(QLatin1String(MainStatusBarNames::Progress));
        QVERIFY(panel0 && bar);
        QStringList shown;  // panel 0 each time the bar moved
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] { shown << panel0->text(); });

        QTemporaryDir dir;
        const QString opened = dir.filePath("paires.syr");
        const QString saved = dir.filePath("copie.syr");
        QVERIFY(SystemeFile::Save(opened, AllPairs(), kKey, QDateTime(QDate(2024, 1, 2), QTime(3, 4))).ok());
        struct Case {
            const char* what;
            QPushButton* button;
            QString path;
            bool compression;
        } cases[] = {{"open", g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton), opened, false},
                     {"save", g.Child<QPushButton>(SystemesTabNames::SaveSystemeButton), saved, true}};
        for (const Case& c : cases) {
            shown.clear();
            g.f.dialogs.answers = {DialogResult::Premier};
            g.f.fileDialogs.answers = {c.path};
            c.button->click();
            QVERIFY2(QFileInfo(c.path).size() > 10 * 1024, c.what);
            const QString text = c.compression ? U("Taille totale: %1 Kb, Compression en cours...")
                                                      .arg(QFileInfo(c.path).size() / 1024)
                                               : U("Décompression en cours...");
            QVERIFY2(shown.contains(text), qPrintable(shown.join(u'|')));
            QVERIFY2(shown.count(text) >= 3, c.what);  // the bar moved several times under that text
            QCOMPARE(panel0->text(), QString());
            QCOMPARE(bar->value(), 0);
        }
        QCOMPARE(g.Lines().size(), 70 * 69 / 2);
        QVERIFY(SystemeFile::Open(saved, kKey).value() == AllPairs());
    }

    // A bad system file gets its message; the system in memory, its list and the grid stay.
    void aBadSystemFileChangesNothing() {
        SystemesWindow g;
        QVERIFY(g.ready);
        QTemporaryDir dir;
        const QString good = dir.filePath("base3.syr");
        QVERIFY(SystemeFile::Save(good, SystemeBase3(), kKey, QDateTime(QDate(2024, 1, 2), QTime(3, 4))).ok());
        g.f.fileDialogs.answers = {good};
        g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton)->click();
        QCOMPARE(g.Lines().size(), 3);
        QCOMPARE(g.State().Selection.NumerosVerts(), (std::vector<int>{1, 8, 33}));
        const QString label67 = g.Child<QLabel>(SystemesTabNames::SystemeSummaryLabel)->text();

        const QString bad = dir.filePath("abime.syr");
        QVERIFY(WriteFile(bad, "PK\x03\x04 pas une archive"));
        g.f.dialogs.answers = {DialogResult::Premier};
        g.f.fileDialogs.answers = {bad};
        const int infos = g.Infos();
        g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton)->click();
        QCOMPARE(g.f.Count("yesno"), 1);
        QCOMPARE(g.f.dialogs.calls[g.f.dialogs.calls.size() - 2].instruction,
                 U("Le système actuellement en mémoire sera perdu... Continuer?"));
        QCOMPARE(g.Infos(), infos + 1);
        QVERIFY(g.LastInfo().contains(QStringLiteral("abime.syr")));
        QCOMPARE(g.Lines().size(), 3);
        QCOMPARE(g.Child<QLabel>(SystemesTabNames::SystemeSummaryLabel)->text(), label67);
        QVERIFY(g.State().Memoire.Current() == SystemeBase3());
        QCOMPARE(g.State().Selection.NumerosVerts(), (std::vector<int>{1, 8, 33}));
        QVERIFY(QFile::exists(bad));

        // "Non " to the question: no dialog, nothing changes.
        g.f.dialogs.answers = {DialogResult::Second};
        const std::size_t dialogs = g.f.fileDialogs.calls.size();
        g.Child<QPushButton>(SystemesTabNames::OpenSystemeButton)->click();
        QCOMPARE(g.f.fileDialogs.calls.size(), dialogs);
        QCOMPARE(g.Lines().size(), 3);

        // Saved and opened again: the same system.
        const QString again = dir.filePath("encore.syr");
        g.f.fileDialogs.answers = {again};
        g.Child<QPushButton>(SystemesTabNames::SaveSystemeButton)->click();
        QCOMPARE(g.f.fileDialogs.calls.back().title, U("Enregistrer le système actuellement en mémoire"));
        QCOMPARE(g.f.fileDialogs.calls.back().suffix, QString("syr"));
        const auto reopened = SystemeFile::Open(again, kKey);
        QVERIFY(reopened.ok());
        QVERIFY(reopened.value() == SystemeBase3());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestSystemes t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_systemes.moc"
