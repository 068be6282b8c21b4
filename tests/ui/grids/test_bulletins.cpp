#include "app/MainStatusBarNames.h"
#include "app/AppTexts.h"
#include "app/KenoApplication.h"
#include "app/Settings.h"
#include "grids/BulletinTexts.h"
#include "grids/Bulletins.h"
#include "grids/BulletinsTab.h"
#include "grids/SlipPicture.h"
#include "../../support/CheckListKeys.h"
#include "../../support/GrillesWindow.h"
#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Prints to a PDF file instead of asking; a page range of 0 prints every slip.
class PdfChoice final : public SlipPrinterChoice {
public:
    QString path;
    int from = 0, to = 0;
    int asked = 0;
    int maxAsked = 0;
    bool Choose(QPrinter& printer, int nbBulletins, QWidget*) override {
        ++asked;
        maxAsked = nbBulletins;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFromTo(from, to);
        return true;
    }
};

// The window after its first show with `grilles` as the chosen grids, the Bulletins tab in front.
struct SlipsWindow : GrillesWindow {
    BulletinsTab* b = nullptr;
    explicit SlipsWindow(const GrilleList& grilles) {
        if (!ready) return;
        b = w.Bulletins();
        ready = p->ImportGrilles(grilles);
        w.Pages()->setCurrentWidget(b);
    }
    BulletinsState& State() { return f.session.Bulletins(); }
    // Position k (0..5) of the slip shown: its picture and its "Multiplicateur" box.
    QLabel* SlipPicture(int k) const { return Widget<QLabel>(b, BulletinsTabNames::Images[k]); }
    QCheckBox* MultiplicateurBox(int k) const {
        return Widget<QCheckBox>(b, BulletinsTabNames::MultiplicateurBoxes[k]);
    }
    GrilleList& Shown() { return GrillesBulletins(f.session.Grilles(), f.session.Board()); }
    void Slip(const QString& text) {
        Widget<QLineEdit>(b, BulletinsTabNames::SlipNumberEdit)->selectAll();
        if (text.isEmpty()) Widget<QLineEdit>(b, BulletinsTabNames::SlipNumberEdit)->clear();
        else QTest::keyClicks(Widget<QLineEdit>(b, BulletinsTabNames::SlipNumberEdit), text);
    }
    static bool Checked(QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }
    static void Toggle(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    JokerChecks Joker(QListWidget* list) const { return {Checked(list, 0), Checked(list, 1), Checked(list, 2)}; }
};

GrilleList Numbered(int count, double code = 2) {
    GrilleList list;
    for (int i = 0; i < count; ++i) list.Append(Grille(code, {1 + i % 60, 61 + i % 10}));
    return list;
}

bool Black(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); }

// Where the list paints an item's box, as the list finds it under a click.
QRect BoxOf(QListWidget* list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = list->item(row)->text();
    option.checkState = list->item(row)->checkState();
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
}

// The choices of a slip, as its printing reads them.
std::tuple<int, bool, bool, int, int> Options(const BulletinsState& b, int slip) {
    return {b.Jours(slip), b.Midi(slip), b.Soir(slip), b.Joker1(slip), b.Joker2(slip)};
}

}  // namespace

class TestBulletins : public QObject {
    Q_OBJECT
private slots:
    // 7 chosen grids: two slips; slip 2 holds grid 7 at position 0 and five blank pictures; the
    // slip number is kept inside 1..2.
    void slipsOfTheChosenGrids() {
        SlipsWindow g(Numbered(7));
        QVERIFY(g.ready);
        QCOMPARE(g.State().NbGrillesBulletins(), 7);
        QCOMPARE(g.State().NbBulletins(), 2);
        QCOMPARE(Widget<TUpDown>(g.b, BulletinsTabNames::SlipNumberUpDown)->Max(), 2);
        const QImage blank = BlankSlipPicture(g.f.session.Parametres().StakeTable);
        for (int k = 0; k < 6; ++k) QVERIFY(g.b->SlipImage(k) != blank);

        g.Slip("2");
        QCOMPARE(Widget<QLineEdit>(g.b, BulletinsTabNames::SlipNumberEdit)->text(), QString("2"));
        QVERIFY(g.b->SlipImage(0) == DrawSlipImage(g.Shown()[6], g.f.session.Parametres().StakeTable, 3));
        for (int k = 1; k < 6; ++k) {
            QVERIFY2(g.b->SlipImage(k) == blank, qPrintable(QString::number(k)));
            QVERIFY(!g.MultiplicateurBox(k)->isChecked());
        }
        const struct {
            const char* typed;
            const char* shown;
        } clamps[] = {{"9", "2"}, {"0", "1"}, {"", "1"}, {"2", "2"}};
        for (const auto& c : clamps) {
            g.Slip(QString::fromLatin1(c.typed));
            QCOMPARE(Widget<QLineEdit>(g.b, BulletinsTabNames::SlipNumberEdit)->text(), QString::fromLatin1(c.shown));
        }

        // Fewer grids: slip 2 no longer exists, slip 1 is shown; no grid: six blank pictures.
        g.b->SlipCountsChanged(SlipCountsOfList(4));
        QCOMPARE(Widget<QLineEdit>(g.b, BulletinsTabNames::SlipNumberEdit)->text(), QString("1"));
        QCOMPARE(Widget<TUpDown>(g.b, BulletinsTabNames::SlipNumberUpDown)->Max(), 1);
        g.b->SlipCountsChanged(SlipCountsOfList(0));
        for (int k = 0; k < 6; ++k) QVERIFY(g.b->SlipImage(k) == blank);
    }

    // The pixels of the rendered slip: a mark is black exactly over its rectangle, right and bottom
    // edges excluded; the stake mark sits in the box of the base stake, whatever the option.
    void marksWhereTheGeometrySays() {
        SlipsWindow g(List({Grille(13, {1, 11, 70}), Grille(105, {10, 35})}));
        QVERIFY(g.ready);
        QVERIFY(g.MultiplicateurBox(0)->isChecked());   // 13: option M
        QVERIFY(!g.MultiplicateurBox(1)->isChecked());  // 105: option Mx3
        QCOMPARE(g.State().BulletinMises[0], 3.0);
        QCOMPARE(g.State().BulletinMises[1], 5.0);
        for (int size : {3, 4, 1}) {
            Widget<QRadioButton>(g.b, BulletinsTabNames::MarkSizeButtons[size - 1])->click();
            QCOMPARE(g.State().TailleMarques, size);
            const struct {
                int k;
                SlipRect r;
            } marks[] = {{0, NumberMark(1, size)},  {0, NumberMark(11, size)}, {0, NumberMark(70, size)},
                         {0, StakeMark(2, size)},   {1, NumberMark(10, size)}, {1, NumberMark(35, size)},
                         {1, StakeMark(3, size)}};
            for (const auto& m : marks) {
                const QImage& image = g.b->SlipImage(m.k);
                QCOMPARE(image.size(), QSize(351, 693));
                const SlipRect& r = m.r;
                const QString at = QStringLiteral("size %1, position %2, (%3,%4)").arg(size).arg(m.k).arg(r.Left).arg(r.Top);
                QVERIFY2(Black(image, r.Left, r.Top), qPrintable(at));
                QVERIFY2(Black(image, r.Right - 1, r.Bottom - 1), qPrintable(at));
                QVERIFY2(!Black(image, r.Right, r.Top), qPrintable(at));
                QVERIFY2(!Black(image, r.Left, r.Bottom), qPrintable(at));
                QVERIFY2(!Black(image, r.Left - 1, r.Top), qPrintable(at));
            }
            // Number 2 and the first stake box are not marked.
            const SlipRect two = NumberMark(2, size);
            QVERIFY(!Black(g.b->SlipImage(0), two.Left + 1, two.Top + 1));
            const SlipRect first = StakeMark(0, size);
            QVERIFY(!Black(g.b->SlipImage(0), first.Left + 1, first.Top + 1));
        }
    }

    // The options of a slip through its lists, kept per slip, and the JOKER+ rule with its message.
    void optionsOfASlip() {
        SlipsWindow g(Numbered(13));
        QVERIFY(g.ready);
        QListWidget* jours = Widget<QListWidget>(g.b, BulletinsTabNames::Jours);
        QVERIFY(SlipsWindow::Checked(jours, 0));
        SlipsWindow::Toggle(jours, 7);  // "14"
        QCOMPARE(g.State().Jours(1), 8);
        for (int i = 0; i < 7; ++i) QVERIFY(!SlipsWindow::Checked(jours, i));
        SlipsWindow::Toggle(jours, 7);  // unchecking the checked item keeps it
        QVERIFY(SlipsWindow::Checked(jours, 7));
        QCOMPARE(g.State().Jours(1), 8);
        SlipsWindow::Toggle(Widget<QListWidget>(g.b, BulletinsTabNames::Soir), 0);
        QVERIFY(g.State().Soir(1));
        QVERIFY(!g.State().Midi(1));

        QListWidget* j1 = Widget<QListWidget>(g.b, BulletinsTabNames::Joker[0]);
        const int before = g.Infos();
        SlipsWindow::Toggle(j1, 2);  // "+ou-1" before a stake
        QCOMPARE(g.Infos(), before + 1);
        QCOMPARE(g.LastInfo(), QString::fromUtf8("Cochez d'abord 1€ ou 2€..."));
        QCOMPARE(g.Joker(j1), (JokerChecks{false, false, false}));
        QCOMPARE(g.State().Joker1(1), -1);
        const struct {
            int row;
            JokerChecks shown;
            int value;
        } steps[] = {{1, {false, true, false}, 1},
                     {2, {false, true, true}, 3},
                     {0, {true, false, true}, 2},  // "1" while 2 +ou-1: +ou-1 stays
                     {2, {true, false, false}, 0},
                     {2, {true, false, true}, 2},
                     {0, {false, false, false}, -1}};  // unchecking the stake drops +ou-1
        for (const auto& s : steps) {
            SlipsWindow::Toggle(j1, s.row);
            QCOMPARE(g.Joker(j1), s.shown);
            QCOMPARE(g.State().Joker1(1), s.value);
        }
        SlipsWindow::Toggle(Widget<QListWidget>(g.b, BulletinsTabNames::Joker[1]), 1);
        QCOMPARE(g.State().Joker2(1), 1);

        // Slip 2 has its own options; slip 1 shows its own again.
        g.Slip("2");
        QVERIFY(SlipsWindow::Checked(jours, 0));
        QVERIFY(!SlipsWindow::Checked(Widget<QListWidget>(g.b, BulletinsTabNames::Soir), 0));
        QCOMPARE(g.Joker(Widget<QListWidget>(g.b, BulletinsTabNames::Joker[1])), (JokerChecks{false, false, false}));
        g.Slip("1");
        QVERIFY(SlipsWindow::Checked(jours, 7));
        QVERIFY(SlipsWindow::Checked(Widget<QListWidget>(g.b, BulletinsTabNames::Soir), 0));
        QCOMPARE(g.Joker(Widget<QListWidget>(g.b, BulletinsTabNames::Joker[1])), (JokerChecks{false, true, false}));

        // "J+" and "T" give slip 1's choices to every slip; "Tous les abonnements" the days.
        Widget<QPushButton>(g.b, BulletinsTabNames::CopyJokersButton)->click();
        Widget<QPushButton>(g.b, BulletinsTabNames::CopyTiragesButton)->click();
        Widget<QComboBox>(g.b, BulletinsTabNames::AllJoursCombo)->setCurrentIndex(6);
        Widget<QPushButton>(g.b, BulletinsTabNames::ApplyJoursButton)->click();
        for (int s = 1; s <= 3; ++s) {
            QCOMPARE(g.State().Joker2(s), 1);
            QVERIFY(g.State().Soir(s));
            QCOMPARE(g.State().Jours(s), 7);
        }
        QVERIFY(SlipsWindow::Checked(jours, 6));

        // A click on a picture tells where grids are entered.
        QTest::mouseClick(g.SlipPicture(2), Qt::LeftButton);
        QCOMPARE(g.LastInfo(), QString::fromUtf8(BulletinTexts::SaisieDansResultats));
    }

    void eachListTakesTheKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("JOURS") << QString::fromLatin1(BulletinsTabNames::Jours) << 7;  // "14"
        QTest::newRow("Midi") << QString::fromLatin1(BulletinsTabNames::Midi) << 0;
        QTest::newRow("Soir") << QString::fromLatin1(BulletinsTabNames::Soir) << 0;
        QTest::newRow("JOKER+ 1") << QString::fromLatin1(BulletinsTabNames::Joker[0]) << 1;  // "2€"
        // "+ou-1" before a stake: the message, and no mark.
        QTest::newRow("JOKER+ 2") << QString::fromLatin1(BulletinsTabNames::Joker[1]) << 2;
    }

    // Each list of a slip is a stop of Tab: reached by it, its first item shows as the current one
    // by the focus frame; the arrows move it and Space acts on it as a click on its box does: the
    // same choice kept for the slip, the same message, the same marks painted. Return changes
    // nothing there; Tab and Shift+Tab leave it.
    void eachListTakesTheKeys() {
        QFETCH(QString, name);
        QFETCH(int, row);
        SlipsWindow g(Numbered(13));
        QVERIFY(g.ready);
        g.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.w));
        auto* list = Widget<QListWidget>(g.b, name);
        auto* number = Widget<QLineEdit>(g.b, BulletinsTabNames::SlipNumberEdit);
        QVERIFY(Options(g.State(), 1) == Options(g.State(), 2));

        // Slip 1 by the mouse.
        const int infos = g.Infos();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, BoxOf(list, row).center());
        const auto byMouse = Options(g.State(), 1);
        const int messages = g.Infos() - infos;
        QVERIFY(byMouse != Options(g.State(), 2) || messages == 1);
        const QImage clicked = ListPicture(list);

        // Slip 2 by the keys, from its number.
        g.Slip("2");
        QTest::mouseClick(number, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), number);
        const QImage before = ListPicture(list);
        QVERIFY(TabTo(list));
        QCOMPARE(list->currentRow(), 0);
        const QStringList frame = FrameFaults(before, ListPicture(list), ItemArea(list, 0));
        QVERIFY2(frame.isEmpty(), qPrintable(frame.join(u'\n')));
        QVERIFY(ArrowsTo(list, row));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(Options(g.State(), 2) == byMouse);
        QCOMPARE(g.Infos() - infos, 2 * messages);
        // The marks as the click left them, but for the frame along the current item.
        const QRect current = ItemArea(list, row);
        const QRegion edge = QRegion(current) - QRegion(current.adjusted(1, 1, -1, -1));
        const QImage spaced = ListPicture(list);
        int differ = 0;
        for (int y = 0; y < spaced.height(); ++y)
            for (int x = 0; x < spaced.width(); ++x)
                if (spaced.pixel(x, y) != clicked.pixel(x, y) && !edge.contains(QPoint(x, y))) ++differ;
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels").arg(differ)));

        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Options(g.State(), 2) == byMouse);
        QCOMPARE(g.Infos() - infos, 2 * messages);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != list && g.b->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != list && g.b->isAncestorOf(QApplication::focusWidget()));
    }

    // The stake changes: one box, every stake, every multiplier option.
    void stakesFromTheSlips() {
        GrilleList grilles = List({Grille(2, {1, 2}), Grille(101, {3, 4}), Grille(13, {5, 6}), Grille(3, {7, 8}),
                                   Grille(5, {9, 10}), Grille(1, {11, 12}), Grille(2, {13, 14})});
        SlipsWindow g(grilles);
        QVERIFY(g.ready);
        g.MultiplicateurBox(0)->click();  // on: 2 -> 12
        QCOMPARE(g.Shown()[0].StakeCode, 12.0);
        g.MultiplicateurBox(2)->click();  // off: 13 -> 3
        QCOMPARE(g.Shown()[2].StakeCode, 3.0);

        // "Toutes les mises" 5 EUROS: each grid keeps its option (101 -> 105).
        QCOMPARE(Widget<QComboBox>(g.b, BulletinsTabNames::AllStakesCombo)->itemText(3), QString("5 EUROS"));
        Widget<QComboBox>(g.b, BulletinsTabNames::AllStakesCombo)->setCurrentIndex(3);
        Widget<QPushButton>(g.b, BulletinsTabNames::ApplyStakeButton)->click();
        QCOMPARE(g.Shown()[0].StakeCode, 15.0);
        QCOMPARE(g.Shown()[1].StakeCode, 105.0);
        QCOMPARE(g.Shown()[3].StakeCode, 5.0);
        QCOMPARE(g.Shown()[6].StakeCode, 5.0);

        // "M" from slip 2, whose positions 1..5 are empty: only position 0 of slip 1 follows it.
        g.Slip("2");
        QVERIFY(!g.MultiplicateurBox(0)->isChecked());
        g.MultiplicateurBox(3)->click();  // no grid there: nothing changes, the box stays unchecked
        QVERIFY(!g.MultiplicateurBox(3)->isChecked());
        Widget<QPushButton>(g.b, BulletinsTabNames::CopyMultiplicateursButton)->click();
        QCOMPARE(g.Shown()[0].StakeCode, 5.0);   // slip 1 position 0: option M dropped, stake kept
        QCOMPARE(g.Shown()[1].StakeCode, 105.0);  // untouched
        QCOMPARE(g.Shown()[2].StakeCode, 5.0);
    }

    // A stake set on a slip while the chosen grids are consulted belongs to the chosen grids: the
    // board shows the new stake and gain at once (silently, the board is not in front) and again
    // once the consultation is left and entered again; "&Sauver" is offered and writes it; the
    // backup written before a restart holds it.
    void slipStakesReachTheChosenGrids() {
        SlipsWindow g(Numbered(1));
        QVERIFY(g.ready);
        const std::vector<int> perdue = g.NotDrawn(99, 2);
        std::vector<int> gagnante = g.Drawn(99, 3);
        std::sort(gagnante.begin(), gagnante.end());
        QVERIFY(g.p->ImportGrilles(List({Grille(1, perdue), Grille(1, gagnante)})));
        QVERIFY(g.Board().ModeGains && g.Board().ModeChoixLibre);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
        const QString miseAvant = g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(),
                      gainAvant = g.Child<QLabel>(GrillesPanelNames::GainLabel)->text();
        const size_t sons = g.f.sounds.played.size();

        QCOMPARE(g.w.Pages()->currentWidget(), g.b);
        Widget<QComboBox>(g.b, BulletinsTabNames::AllStakesCombo)->setCurrentIndex(3);  // 5 EUROS
        Widget<QPushButton>(g.b, BulletinsTabNames::ApplyStakeButton)->click();
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
        const QString miseApres = g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(),
                      gainApres = g.Child<QLabel>(GrillesPanelNames::GainLabel)->text();
        QVERIFY(miseApres.startsWith("5 "));
        QVERIFY(miseApres != miseAvant);
        QVERIFY(gainApres != gainAvant);
        QCOMPARE(g.f.sounds.played.size(), sons);

        // Leaving and entering the consultation again copies the chosen grids anew.
        g.w.Pages()->setCurrentWidget(g.tab);
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(!g.Board().ModeGains);
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(g.Board().ModeGains && g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked());
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(), miseApres);
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), gainApres);
        g.TypeGrille("1");
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(), miseApres);
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible() &&
                g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());
        g.w.Pages()->setCurrentWidget(g.b);
        const std::vector<double>& stakes = g.f.session.Parametres().StakeTable;
        QVERIFY(g.b->SlipImage(0) == DrawSlipImage(Grille(5, perdue), stakes, 3));
        QVERIFY(g.b->SlipImage(1) == DrawSlipImage(Grille(5, gagnante), stakes, 3));

        // A multiplier box changes them as well.
        g.MultiplicateurBox(0)->click();
        g.w.Pages()->setCurrentWidget(g.tab);
        QVERIFY(g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text().endsWith(" (M)"));

        const auto line = [](int code, const std::vector<int>& numbers) {
            QByteArray l = QByteArray::number(code) + ' ' + QByteArray::number(int(numbers.size()));
            for (int n : numbers) l += ' ' + QByteArray::number(n);
            return l + "\r\n";
        };
        const QByteArray expected = "2\r\n" + line(15, perdue) + line(5, gagnante);
        QTemporaryDir dir;
        g.f.fileDialogs.answers = {dir.filePath("mises.grl")};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::SaveButton));
        QFile saved(dir.filePath("mises.grl"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected);
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isEnabled());

        g.f.session.RedemarrageDemande = true;
        g.w.close();
        QFile backup(QDir(g.f.session.Dossiers().GridsFolder()).filePath("Grlbak.grl"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), expected);
    }

    // The offsets come from the settings, and go back to the file only through the button.
    void printerOffsets() {
        const QByteArray settings = [] {
            QFile shipped(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
            shipped.open(QIODevice::ReadOnly);
            return shipped.readAll().replace("DecalageHaut=0", "DecalageHaut=1,5");
        }();
        MainWindowFixture f(&settings);
        QVERIFY(f.w.FormCreate());
        BulletinsTab* b = f.w.Bulletins();
        QCOMPARE(Widget<QDoubleSpinBox>(b, BulletinsTabNames::DecalageHaut)->value(), 1.5);
        QCOMPARE(Widget<QDoubleSpinBox>(b, BulletinsTabNames::DecalageHaut)->text(), QString("1,5"));
        QVERIFY(!Widget<QPushButton>(b, BulletinsTabNames::SauverParams)->isEnabled());
        QCOMPARE(Widget<QDoubleSpinBox>(b, BulletinsTabNames::DecalageGauche)->minimum(), -200.0);
        QCOMPARE(Widget<QDoubleSpinBox>(b, BulletinsTabNames::DecalageGauche)->maximum(), 200.0);

        Widget<QDoubleSpinBox>(b, BulletinsTabNames::DecalageGauche)->setValue(-2.3);
        QVERIFY(Widget<QPushButton>(b, BulletinsTabNames::SauverParams)->isEnabled());
        QCOMPARE(f.session.Bulletins().DecalageGauche, -2.3);
        Widget<QPushButton>(b, BulletinsTabNames::SauverParams)->click();
        QVERIFY(!Widget<QPushButton>(b, BulletinsTabNames::SauverParams)->isEnabled());
        const Settings saved = Settings::Load(f.session.Dossiers().SettingsFile());
        QCOMPARE(saved.DecalageHaut, 1.5);
        QCOMPARE(saved.DecalageGauche, -2.3);
        QFile file(f.session.Dossiers().SettingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("DecalageGauche=-2,3"));
    }

    // Printing: one page per slip of the range into a PDF; a printer that cannot start gives the
    // message and no page.
    void printing() {
        SlipsWindow g(Numbered(13));
        QVERIFY(g.ready);
        QTemporaryDir dir;
        PdfChoice choice;
        g.b->SetPrinterChoice(choice);
        const struct {
            int from, to, pages;
        } cases[] = {{0, 0, 3}, {2, 3, 2}, {3, 3, 1}};
        for (const auto& c : cases) {
            choice.path = dir.filePath(QStringLiteral("bulletins-%1-%2.pdf").arg(c.from).arg(c.to));
            choice.from = c.from;
            choice.to = c.to;
            const int infos = g.Infos();
            Widget<QPushButton>(g.b, BulletinsTabNames::Imprimer)->click();
            QCOMPARE(g.Infos(), infos);
            QFile pdf(choice.path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")))), c.pages);
        }
        QCOMPARE(choice.maxAsked, 3);
        // The main window's first status panel tells the printing's end, and is emptied on failure.
        auto* panel0 = Widget<QLabel>(g.w, MainStatusBarNames::Work);
        QVERIFY(panel0);
        QCOMPARE(panel0->text(), QString::fromUtf8(AppTexts::PrintingDone));

        choice.path = dir.filePath(QStringLiteral("absent/bulletins.pdf"));
        choice.from = choice.to = 0;
        Widget<QPushButton>(g.b, BulletinsTabNames::Imprimer)->click();
        QCOMPARE(g.LastInfo(), QString::fromUtf8(BulletinTexts::ImpressionImpossible));
        QVERIFY(!QFile::exists(choice.path));
        QCOMPARE(panel0->text(), QString());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestBulletins t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_bulletins.moc"
