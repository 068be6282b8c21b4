#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "grids/GrilleFile.h"
#include "../../support/GrillesWindow.h"
#include "../../support/Widgets.h"
#include "../../support/PaintedText.h"
#include "draws/DrawDates.h"
#include "grids/JokerPanel.h"
#include "../../support/BoardControls.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"

#include <QDateEdit>

#include <QCheckBox>
#include <QScreen>
#include <QDateEdit>
#include <QToolButton>
#include <map>

namespace {

// What a user sees of the board: every named control's visibility and enabled state, the pressed
// numbers and the mode label.
struct BoardLook {
    std::map<QString, std::pair<bool, bool>> controls;
    NumberMask pressed;
    QString mode;
    bool operator==(const BoardLook&) const = default;
};

BoardLook LookOf(GrillesWindow& g) {
    BoardLook look;
    for (QWidget* w : g.tab->findChildren<QWidget*>())
        // Qt's inner widgets share their names (every spin box has a "qt_spinbox_lineedit").
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            look.controls[w->objectName()] = {w->isVisible(), w->isEnabled()};
    look.pressed = g.Pressed();
    look.mode = Widget<QLabel>(g.tab, ResultatsTabNames::LabelMode)->text();
    return look;
}

QString Differences(const BoardLook& a, const BoardLook& b) {
    QString out;
    for (const auto& [name, state] : a.controls) {
        const auto it = b.controls.find(name);
        if (it == b.controls.end() || it->second != state)
            out += name + QStringLiteral(" ");
    }
    return out;
}

// "&Sélection" answered OK, then Non (free choice) or Oui (receipt).
void Enter(GrillesWindow& g, bool recu) {
    g.f.dialogs.answers = {DialogResult::Premier, recu ? DialogResult::Premier : DialogResult::Second};
    g.Click(g.Child<QPushButton>(GrillesPanelNames::EntryButton));
}

void Tick(GrillesWindow& g, std::initializer_list<int> numbers) {
    for (int n : numbers) g.Click(NumberButton(g.tab, n));
}

}  // namespace

class TestGridEntry : public QObject {
    Q_OBJECT
private slots:
    // Entering the grids hides the 20 drawn-number boxes while the board's painting is frozen:
    // the screen then shows there what the board paints now, not the boxes' last picture.
    void noDrawnBoxLeftOnTheScreen() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QVERIFY(QTest::qWaitForWindowExposed(&g.w));
        QWidget* boxes = Widget<QWidget>(g.tab, ResultatsTabNames::DrawnPanel);
        const QRect area(boxes->mapTo(&g.w, QPoint(0, 0)), boxes->size());
        const auto onScreen = [&] {
            return g.w.screen()->grabWindow(g.w.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto painted = [&] { return g.w.grab(area).toImage().convertToFormat(QImage::Format_RGB32); };
        // Pixels that differ by more than the gradients' rounding.
        const auto differing = [&] {
            const QImage a = onScreen(), b = painted();
            if (a.size() != b.size()) return -1;
            int n = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 6;
                }
            return n;
        };
        QTRY_COMPARE(differing(), 0);
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        Tick(g, {5, 12, 33});
        QTRY_COMPARE(differing(), 0);
        Enter(g, true);
        QVERIFY(!boxes->isVisible());
        QTRY_COMPARE(differing(), 0);
    }

    // Entering and leaving gives the board back as it was: free choice, "Communs", controls, label.
    void leavingRestoresTheBoard() {
        struct Case {
            const char* name;
            bool recu;
            bool withGrid;
        } cases[] = {
            {"grilles au choix", false, true},
            {"grilles au choix, rien de saisi", false, false},
            {"reçu sans grille", true, false},
            {"reçu avec une grille", true, true},
        };
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY2(g.ready, c.name);
            g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));  // a free choice of 3 numbers, validated
            Tick(g, {5, 12, 33});
            g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
            g.Click(Widget<QToolButton>(g.tab, ResultatsTabNames::Communs));
            const BoardLook before = LookOf(g);
            QCOMPARE(before.mode, QString("Mode Normal"));

            Enter(g, c.recu);
            QVERIFY2(g.f.session.Saisie().IsOn(), c.name);
            QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::LabelMode)->text(), QString::fromUtf8("Mode Sélection"));
            QCOMPARE(g.Pressed(), NumberMask());
            QVERIFY(!Widget<QWidget>(g.tab, ResultatsTabNames::DrawnPanel)->isVisible() && !Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->isVisible());
            QVERIFY(!Widget<QToolButton>(g.tab, ResultatsTabNames::Communs)->isVisible() && !Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit)->isVisible());
            QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->isVisible() &&
                    !g.Child<QPushButton>(GrillesPanelNames::EntryButton)->isVisible());
            QVERIFY(Widget<QPushButton>(g.tab, ResultatsTabNames::DeSelect)->isVisible() &&
                    g.Child<QPushButton>(GrillesPanelNames::EndEntryButton)->isVisible());
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::RandomGridsButton)->isVisible(), !c.recu);
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::EntryTitleLabel)->text(),
                     QString::fromUtf8(c.recu ? "Reçu de Jeu" : "Grilles au choix"));
            for (int n = 1; n <= 70; ++n) QVERIFY(NumberButton(g.tab, n)->isEnabled());
            if (c.withGrid) Tick(g, {2, 9, 70});
            g.Click(g.Child<QPushButton>(GrillesPanelNames::EndEntryButton));
            if (c.recu && c.withGrid) {  // no JOKER+ number, the date of the draw shown
                g.Click(g.Child<QRadioButton>(JokerPanelNames::NonParticipant));
                g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
                Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->setDate(*IntToDate(g.Draw(99).Date));
                g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
            }

            QVERIFY2(!g.f.session.Saisie().IsOn(), c.name);
            BoardLook after = LookOf(g);
            // New chosen grids are to be saved: the one change the mode leaves.
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled(), c.withGrid && !c.recu);
            after.controls[QString::fromLatin1(GrillesPanelNames::SaveButton)].second = false;
            QVERIFY2(after == before, qPrintable(QString::fromUtf8(c.name) + QStringLiteral(" : ") + Differences(before, after)));
            QVERIFY(Widget<QToolButton>(g.tab, ResultatsTabNames::Communs)->isChecked());
            const GrilleList& kept = c.recu ? g.Store().GrillesRecu : g.Store().GrillesChoix;
            QCOMPARE(kept.Count(), c.withGrid ? 1 : 0);
            if (c.withGrid) QCOMPARE(kept[0], Grille(1, {2, 9, 70}));
        }
    }

    void eleventhNumberIsRefused() {
        GrillesWindow g;
        QVERIFY(g.ready);
        Enter(g, false);
        Tick(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        g.Click(NumberButton(g.tab, 11));
        QCOMPARE(g.LastInfo(), QString::fromUtf8("Pas plus de 10 numéros pour une combinaison..."));
        QVERIFY(!NumberButton(g.tab, 11)->isChecked());
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::NumberCountLabel)->text(), QString("10"));
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[9])->text(), QString("10"));
    }

    // The grid number moves only once the grid being entered has 2 numbers; the stake of each grid,
    // Mx3 included, survives the stepping.
    void steppingKeepsStakeCodes() {
        GrillesWindow g;
        QVERIFY(g.ready);
        const GrilleList choix = List({Grille(105, {1, 2}), Grille(12, {3, 4, 5})});
        g.Store().GrillesChoix = choix;
        Enter(g, false);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("3"));
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(),
                 QString("3"));  // refused without a word
        g.TypeGrille("1");
        QCOMPARE(g.LastInfo(), QString::fromUtf8("Il faut cocher au moins deux numéros..."));
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("3"));

        g.Click(g.StakeButton(3));  // 5 for the new grid
        Tick(g, {60, 61});
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Pressed(), MaskOf({3, 4, 5}));
        QVERIFY(g.Child<QCheckBox>(GrillesPanelNames::MultiplicateurCheck)->isChecked() &&
                g.StakeButton(1)->isChecked());
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[2])->text(), QString("5"));
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
        QVERIFY(!g.Child<QCheckBox>(GrillesPanelNames::MultiplicateurCheck)->isChecked() &&
                g.StakeButton(3)->isChecked());
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Up());
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Up());
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
        g.Click(g.Child<QPushButton>(GrillesPanelNames::EndEntryButton));
        QCOMPARE(g.Store().GrillesChoix.Count(), 3);
        QCOMPARE(g.Store().GrillesChoix[0], choix[0]);
        QCOMPARE(g.Store().GrillesChoix[1], choix[1]);
        QCOMPARE(g.Store().GrillesChoix[2], Grille(5, {60, 61}));
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
    }

    void capacityOfTheList() {
        GrillesWindow g;
        QVERIFY(g.ready);
        for (int i = 0; i < GrilleList::Capacity; ++i) g.Store().GrillesChoix.Append(Grille(1, {1 + i % 60, 70}));
        Enter(g, false);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("30000"));
        QCOMPARE(g.Pressed(), MaskOf({1 + 29999 % 60, 70}));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::AddGrilleButton));
        QCOMPARE(g.LastInfo(),
                 QString::fromUtf8("Vous avez atteint la capacité maximum pour la mise en mémoire de grilles..."));
        QCOMPARE(g.f.session.Saisie().NbGrilles(), GrilleList::Capacity);
        // No room for random grids either.
        QCOMPARE(g.Child<TUpDown>(GrillesPanelNames::RandomGridCountUpDown)->Max(), 1);
    }

    // The random count shows every grid still free: on entering, after an added grid and after
    // random grids.
    void randomCountOffersTheGridsLeft() {
        struct Case {
            int chosen;        // free-choice grids held before entering
            const char* shown;  // the count painted in the random grid count once in the mode
        };
        for (const Case& c : {Case{0, "30000"}, Case{5, "29995"}, Case{29999, "1"}, Case{30000, "1"}}) {
            GrillesWindow g;
            QVERIFY(g.ready);
            for (int i = 0; i < c.chosen; ++i) g.Store().GrillesChoix.Append(Grille(1, {1 + i % 60, 70}));
            Enter(g, false);
            QLineEdit* count = g.Child<QLineEdit>(GrillesPanelNames::RandomGridCountEdit);
            QVERIFY(count->isVisible() && count->isEnabled());
            QCOMPARE(PaintedTexts(count), QStringList{QString::fromLatin1(c.shown)});
            if (c.chosen != 5) continue;
            Tick(g, {1, 2});
            g.Click(g.Child<QPushButton>(GrillesPanelNames::AddGrilleButton));
            QCOMPARE(PaintedTexts(count), QStringList{QStringLiteral("29994")});
            g.Click(g.Child<QRadioButton>(GrillesPanelNames::RandomSizeButtons[2]));
            count->setText(QStringLiteral("3"));
            g.Click(g.Child<QPushButton>(GrillesPanelNames::RandomGridsButton));
            QCOMPARE(g.f.session.Saisie().NbGrilles(), 9);
            QCOMPARE(PaintedTexts(count), QStringList{QStringLiteral("29991")});
        }
    }

    void addDeleteAndSlipCounts() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QSignalSpy slips(g.p, &GrillesPanel::SlipCountsChanged);
        Enter(g, false);
        Tick(g, {1, 2});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::AddGrilleButton));  // "Ajouter une grille en mémoire ?" OK
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Pressed(), NumberMask());
        Tick(g, {3, 4});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::AddGrilleButton));
        QCOMPARE(slips.last().at(0).value<SlipCounts>(), (SlipCounts{3, 1}));
        g.Click(
            g.Child<QPushButton>(GrillesPanelNames::DeleteGrilleButton));  // the empty third grid: the second is shown
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Pressed(), MaskOf({3, 4}));
        QCOMPARE(slips.last().at(0).value<SlipCounts>(), (SlipCounts{2, 1}));

        // Deleting all asks, then offers to save the new grids; the file written opens again.
        const QString path = g.f.folder.filePath("saisie.grl");
        g.f.fileDialogs.answers = {path};
        g.f.dialogs.answers = {DialogResult::Premier, DialogResult::Premier};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::DeleteAllGrillesButton));
        QVERIFY(QFile::exists(path));
        QCOMPARE(g.f.session.Saisie().NbGrilles(), 0);
        QVERIFY(Widget<QLabel>(g.tab, ResultatsTabNames::LabelGrillesVides)->isVisible());
        QVERIFY(!Widget<QWidget>(g.tab, ResultatsTabNames::NumbersPanel)->isEnabled() && !Widget<QPushButton>(g.tab, ResultatsTabNames::DeSelect)->isEnabled());
        QVERIFY(!g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->isVisible());
        QCOMPARE(slips.last().at(0).value<SlipCounts>(), (SlipCounts{0, 1}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const OutcomeOf<GrilleList> read = ParseGrilles(file.readAll(), g.Store().Gains.StakeTable(), "saisie.grl");
        QVERIFY(read);
        QCOMPARE(read.value().Count(), 2);

        // A save cancelled deletes nothing.
        g.Click(g.Child<QPushButton>(GrillesPanelNames::AddGrilleButton));
        Tick(g, {5, 6});
        g.f.fileDialogs.answers = {QString()};
        g.f.dialogs.answers = {DialogResult::Premier, DialogResult::Premier};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::DeleteAllGrillesButton));
        QCOMPARE(g.f.session.Saisie().NbGrilles(), 1);
    }

    void randomGrids() {
        GrillesWindow g;
        QVERIFY(g.ready);
        Enter(g, false);
        g.Click(g.Child<QRadioButton>(GrillesPanelNames::RandomSizeButtons[2]));
        g.Child<QLineEdit>(GrillesPanelNames::RandomGridCountEdit)->setText("1");
        g.Click(g.Child<QPushButton>(GrillesPanelNames::RandomGridsButton));
        QCOMPARE(g.Pressed().Size(), 4);  // one grid: numbers ticked on the board
        QCOMPARE(g.f.session.Saisie().NbGrilles(), 1);
        g.Child<QLineEdit>(GrillesPanelNames::RandomGridCountEdit)->setText("5");
        g.Click(g.Child<QPushButton>(GrillesPanelNames::RandomGridsButton));
        QCOMPARE(g.f.session.Saisie().NbGrilles(), 6);  // the ticked grid kept, five more
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("6"));
        for (const GrilleRecord& grille : g.Store().Grilles) QVERIFY(IsValidGrille(grille) && grille.Count == 4);
    }

    // Without anybody to take its JOKER+ numbers, a receipt ends with its grids.
    void receiptGoesOnToItsJokerNumbers() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QSignalSpy joker(g.p, &GrillesPanel::RecuJokerEntryRequested);
        connect(g.p, &GrillesPanel::RecuJokerEntryRequested, this, [] {});
        Enter(g, true);
        Tick(g, {7, 8});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::EndEntryButton));
        QCOMPARE(joker.count(), 1);
        QVERIFY(g.f.session.Saisie().IsOn());
        QCOMPARE(g.LastInfo(), QString::fromUtf8("Saisissez à présent le nombre de Numéros Joker+..."));
        QVERIFY(!Widget<QWidget>(g.tab, ResultatsTabNames::NumbersPanel)->isEnabled() &&
                !g.Child<QPushButton>(GrillesPanelNames::EndEntryButton)->isVisible() &&
                !g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->isEnabled());
        g.p->RecuTermine();
        QVERIFY(!g.f.session.Saisie().IsOn());
        QCOMPARE(g.Store().GrillesRecu.Count(), 1);
        QVERIFY(Widget<QWidget>(g.tab, ResultatsTabNames::DrawnPanel)->isVisible() && Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit)->isVisible());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestGridEntry t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_grid_entry.moc"
