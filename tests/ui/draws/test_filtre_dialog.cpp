#include "draws/FiltrePanelNames.h"
#include "draws/ResultatsTabNames.h"
#include "draws/TMontantJackpotBoxNames.h"
#include "app/KenoApplication.h"
#include "draws/DrawFilter.h"
#include "draws/DrawTexts.h"
#include "draws/FiltrePanel.h"
#include "draws/TMontantJackpotBox.h"
#include "numbers/NumerosTab.h"
#include "widgets/SpinEdit.h"
#include "../../support/DpiRun.h"
#include "../../support/GrillesWindow.h"
#include "../../support/PaintedContrast.h"
#include "../../support/Widgets.h"
#include "app/Themes.h"
#include "numbers/NumerosTabNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTimer>

#include <array>

namespace {

// The window after its first show, with the filter dialog shown (not modal, so that the test
// drives it).
struct FiltreWindow : GrillesWindow {
    TMontantJackpotBox* d = nullptr;
    // On the shipped settings (or the given text).
    explicit FiltreWindow(const ScreenMeasures* screen = nullptr, const QByteArray* settings = nullptr)
        : GrillesWindow(settings, screen) {
        if (!ready) return;
        d = Widget<TMontantJackpotBox>(&w, TMontantJackpotBoxNames::FilterBox);
        d->show();
        ready = d->isVisible();
    }
    // A theme's palette stays the application's until it is put back.
    ~FiltreWindow() { QApplication::setPalette(QPalette()); }
    DrawFilter& Filter() { return f.session.FiltreTirages(); }
    SpinEdit* Spin(const char* name) const { return Widget<SpinEdit>(d, name); }
    QListWidget* List(const char* name) const { return Widget<QListWidget>(d, name); }
    QPushButton* Button(const char* name) const { return Widget<QPushButton>(d, name); }
    QString Inf() const { return Spin(TMontantJackpotBoxNames::Inf)->text(); }
    QString Sup() const { return Spin(TMontantJackpotBoxNames::Sup)->text(); }
    void Type(SpinEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Toggle(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    static bool Checked(QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }
    QString ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<absent>");
    }
};

// The four check lists and the labels above them.
struct CheckListName {
    const char* name;
    const char* label;
};
constexpr CheckListName kCheckLists[] = {{TMontantJackpotBoxNames::Tirages, "Tirages"},
                                         {TMontantJackpotBoxNames::Mois, "Mois"},
                                         {TMontantJackpotBoxNames::Dates, "Dates"},
                                         {TMontantJackpotBoxNames::Jours, "Jours"}};

double Reads(QRgb a, QRgb b) { return ContrastRatio(PaintedColours::Bgr(a), PaintedColours::Bgr(b)); }

QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A check box as painted in `area` of `picture` over `ground`: the first thing from the area's left
// that stands out of the ground, its left line as high as it runs, its top line as far as it runs;
// and how each edge reads on the ground (top, bottom, left, right), by its faintest pixel between
// the corners.
struct SeenBox {
    QRect box;
    std::array<double, 4> edges{1.0, 1.0, 1.0, 1.0};
    double Faintest() const { return *std::min_element(edges.begin(), edges.end()); }
};
SeenBox BoxIn(const QImage& picture, const QRect& area, QRgb ground) {
    const auto out = [&](int x, int y) { return Reads(picture.pixel(x, y), ground) >= 1.1; };
    SeenBox seen;
    int left = -1;
    for (int x = area.left(); x <= area.right() && left < 0; ++x)
        for (int y = area.top(); y <= area.bottom() && left < 0; ++y)
            if (out(x, y)) left = x;
    if (left < 0) return seen;
    int top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (out(left, y)) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    int right = left;
    while (right < area.right() && out(right + 1, top)) ++right;
    seen.box = QRect(QPoint(left, top), QPoint(right, bottom));
    const auto faintest = [&](QPoint from, QPoint step, int count) {
        double least = count > 0 ? 22.0 : 1.0;
        for (int i = 0; i < count; ++i) least = std::min(least, Reads(picture.pixel(from + step * i), ground));
        return least;
    };
    const int across = right - left - 1, down = bottom - top - 1;
    seen.edges = {faintest({left + 1, top}, {1, 0}, across), faintest({left + 1, bottom}, {1, 0}, across),
                  faintest({left, top + 1}, {0, 1}, down), faintest({right, top + 1}, {0, 1}, down)};
    return seen;
}

// The desktop's own box of an unticked item, drawn whole at `size` on `ground` with `list`'s colours.
SeenBox DesktopBox(const QListWidget* list, QSize size, QRgb ground) {
    QImage picture(size + QSize(4, 4), QImage::Format_RGB32);
    picture.fill(ground);
    QStyleOptionViewItem option;
    option.initFrom(list);
    // An item's box, whether the list has the keys or not.
    option.state &= ~QStyle::State_HasFocus;
    option.rect = QRect(QPoint(2, 2), size);
    option.state |= QStyle::State_Off;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::Unchecked;
    {
        QPainter p(&picture);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &p, list);
    }
    return BoxIn(picture, picture.rect(), ground);
}

QString Edges(const SeenBox& b) {
    return QStringLiteral("case %1x%2, bords %3 %4 %5 %6")
        .arg(b.box.width())
        .arg(b.box.height())
        .arg(b.edges[0], 0, 'f', 2)
        .arg(b.edges[1], 0, 'f', 2)
        .arg(b.edges[2], 0, 'f', 2)
        .arg(b.edges[3], 0, 'f', 2);
}

// What is wrong with the boxes of the unticked items of the four lists as the dialog paints them:
// a box cut by its row (its four lines not all there, or not square), or, in a program theme, an
// edge that reads at less than 3:1 on the list's ground; without a theme, an edge fainter than
// the desktop's style draws its own whole box.
QStringList BoxFaults(FiltreWindow& g, bool programTheme) {
    QStringList faults;
    for (const CheckListName& l : kCheckLists) {
        QListWidget* list = g.List(l.name);
        const QImage picture = Picture(list->viewport());
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->checkState() == Qt::Checked) continue;
            const QRect area = list->visualItemRect(item) & picture.rect();
            const QRgb ground = ColoursIn(picture, area).Ground;
            const SeenBox seen = BoxIn(picture, area, ground);
            const QString where = QStringLiteral("%1, « %2 » (rangée de %3) : ")
                                      .arg(QLatin1String(l.label), item->text())
                                      .arg(area.height());
            if (seen.box.width() < 6 || std::abs(seen.box.width() - seen.box.height()) > 1) {
                faults << where + QStringLiteral("pas de case entière, ") + Edges(seen);
                continue;
            }
            const double least =
                programTheme ? ReadableContrast : DesktopBox(list, seen.box.size(), ground).Faintest() - 0.01;
            if (seen.Faintest() < least)
                faults << where + Edges(seen) +
                              QStringLiteral(" sur %1, attendu %2").arg(QColor(ground).name()).arg(least, 0, 'f', 2);
        }
    }
    return faults;
}

// The pixels of `after` that differ from `before` in `area` but in `leftOut`, by how well each
// reads against the pixel it took the place of.
std::vector<double> Changes(const QImage& before, const QImage& after, const QRect& area, const QRegion& leftOut = {}) {
    std::vector<double> changes;
    const QRect r = area & before.rect() & after.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !leftOut.contains(QPoint(x, y)))
                changes.push_back(Reads(before.pixel(x, y), after.pixel(x, y)));
    return changes;
}

QString Zeros(int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += QStringLiteral(" 0");
    return out;
}

}  // namespace

class TestFiltreDialog : public QObject {
    Q_OBJECT
private slots:
    // The button is on the board in the normal mode only.
    void buttonOnTheBoard() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QPushButton* b = Widget<QPushButton>(&g.w, FiltrePanelNames::FilterButton);
        QCOMPARE(b->text(), QString::fromUtf8("&Filtrer la base des tirages"));
        QVERIFY(b->isVisible());
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));  // free choice
        QVERIFY(!b->isVisible());
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        QVERIFY(b->isVisible());
    }

    // The first show gives the range of the draw table; the edits' rules on whole texts.
    void intervalRules() {
        FiltreWindow g;
        QVERIFY(g.ready);
        QCOMPARE(g.Inf(), QString("1"));
        QCOMPARE(g.Sup(), QString("100"));
        QCOMPARE(g.Spin(TMontantJackpotBoxNames::Sup)->Maximum(), g.f.session.Draws().NbTirages());
        const struct {
            bool upper;
            const char* text;
            const char* inf;
            const char* sup;
        } steps[] = {{false, "40", "40", "100"}, {true, "25", "25", "25"},  {true, "80", "25", "80"},
                     {false, "90", "90", "90"},  {true, "250", "90", "100"}, {false, "250", "100", "100"},
                     {false, "0", "1", "100"}};
        for (const auto& s : steps) {
            (s.upper ? g.Spin(TMontantJackpotBoxNames::Sup) : g.Spin(TMontantJackpotBoxNames::Inf))->setText(QString::fromLatin1(s.text));
            QCOMPARE(g.Inf(), QString::fromLatin1(s.inf));
            QCOMPARE(g.Sup(), QString::fromLatin1(s.sup));
        }
        // Typed key by key: 250 comes back to 100 at its third digit.
        g.Type(g.Spin(TMontantJackpotBoxNames::Sup), QStringLiteral("250"));
        QCOMPARE(g.Sup(), QString("100"));
        // "Entier", "Numéros" (the Numéros tab's spins) and "Combinaisons" (the interval of the
        // combination statistics, whatever the list in memory holds).
        NumerosTab* numeros = g.w.Numeros();
        Widget<SpinEdit>(numeros, NumerosTabNames::Upper)->setText(QStringLiteral("50"));
        Widget<SpinEdit>(numeros, NumerosTabNames::Lower)->setText(QStringLiteral("20"));
        g.f.session.Draws().TirageInf = 30;
        g.f.session.Draws().TirageSup = 70;
        g.f.session.ListesComb().ListeComb.SetInterval({12, 64});
        g.Button(TMontantJackpotBoxNames::Numeros)->click();
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("20-50"));
        g.Button(TMontantJackpotBoxNames::Combinaisons)->click();
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("30-70"));
        g.Button(TMontantJackpotBoxNames::Entier)->click();
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("1-100"));
        g.f.session.Draws().TirageSup = 1;  // an upper draw of 1 stands for the whole range
        g.Button(TMontantJackpotBoxNames::Combinaisons)->click();
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("30-100"));
    }

    // Scaled once shown: every caption is drawn whole in the dialog's own font (none takes the
    // size of a board control of the same name), and the lists' items share their heights.
    void scaledCaptionsAndLists() {
        FiltreWindow g;
        QVERIFY(g.ready);
        const int points = g.d->font().pointSize();
        QVERIFY(points > 8);
        for (QPushButton* b : g.d->findChildren<QPushButton*>()) {
            const QString caption = b->text().remove(u'&');
            QVERIFY2(b->font().pointSize() == points, qPrintable(b->objectName()));
            QVERIFY2(b->fontMetrics().horizontalAdvance(caption) + 8 <= b->width(), qPrintable(b->objectName()));
        }
        const struct {
            QListWidget* list;
            int rows;
        } lists[] = {{g.List(TMontantJackpotBoxNames::Mois), 12}, {g.List(TMontantJackpotBoxNames::Jours), 7}, {g.List(TMontantJackpotBoxNames::Tirages), 3}};
        for (const auto& l : lists) {
            const int h = qRound(l.list->contentsRect().height() / double(l.rows)) - 1;
            for (int i = 0; i < l.rows; ++i)
                QVERIFY2(l.list->visualItemRect(l.list->item(i)).height() == h, qPrintable(l.list->objectName()));
            QVERIFY(l.list->visualItemRect(l.list->item(l.rows - 1)).bottom() < l.list->viewport()->height());
        }
        QListWidget* dates = g.List(TMontantJackpotBoxNames::Dates);
        const int dateHeight = qRound(dates->contentsRect().height() * 0.1) - 1;
        QCOMPARE(dates->visualItemRect(dates->item(0)).height(), dateHeight);
        QCOMPARE(dates->visualItemRect(dates->item(6)).top(), dates->visualItemRect(dates->item(0)).bottom() + 1);
        QVERIFY(dates->visualItemRect(dates->item(30)).bottom() < dates->viewport()->height());
    }

    // On each screen the program supports, the "Ti" and "Ts" arrows stand whole inside their
    // field, right of its text, and a click on them changes the value.
    void spinArrowsInsideTheirFields_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const QSize s : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768), QSize(800, 600)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height())))
                << s.width() << s.height();
    }
    void spinArrowsInsideTheirFields() {
        QFETCH(int, width);
        QFETCH(int, height);
        const ScreenMeasures screen{width, height, 96, width, height - 40};
        FiltreWindow g(&screen);
        QVERIFY(g.ready);
        QVERIFY(QTest::qWaitForWindowExposed(g.d));
        SpinEdit* inf = g.Spin(TMontantJackpotBoxNames::Inf);
        SpinEdit* sup = g.Spin(TMontantJackpotBoxNames::Sup);
        inf->setText(QStringLiteral("40"));
        sup->setText(QStringLiteral("60"));
        for (SpinEdit* spin : {inf, sup}) {
            const QString what = spin->objectName();
            QStyleOptionFrame o;
            o.initFrom(spin);
            o.lineWidth = spin->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, spin);
            const QRect text = spin->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &o, spin)
                                   .marginsRemoved(spin->textMargins());
            QVERIFY2(spin->fontMetrics().horizontalAdvance(spin->text()) + 4 <= text.width(), qPrintable(what));
            const QRect up = spin->UpButton()->geometry(), down = spin->DownButton()->geometry();
            const auto box = [](const QRect& r) {
                return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            const QString where =
                QStringLiteral("%1 : champ %2, flèches %3 %4").arg(what, box(spin->rect()), box(up), box(down));
            for (const QRect& arrow : {up, down}) {
                QVERIFY2(spin->rect().contains(arrow), qPrintable(where));
                QVERIFY2(arrow.left() > text.right() && arrow.right() == spin->width() - 1, qPrintable(where));
                QVERIFY2(arrow.width() >= 12 && arrow.height() >= spin->height() / 2, qPrintable(where));
            }
            QVERIFY2(up.bottom() + 1 == down.top() && down.bottom() == spin->height() - 1, qPrintable(where));
        }
        // Clicked where the user sees them, through the window.
        const struct {
            SpinEdit* spin;
            bool up;
            const char* after;
        } clicks[] = {{inf, true, "41"}, {sup, false, "59"}, {inf, false, "40"}, {sup, true, "60"}};
        for (const auto& c : clicks) {
            QToolButton* arrow = c.up ? c.spin->UpButton() : c.spin->DownButton();
            const QPoint at = arrow->mapTo(g.d, arrow->rect().center());
            QCOMPARE(g.d->childAt(at), arrow);
            QTest::mouseClick(g.d->windowHandle(), Qt::LeftButton, {}, at);
            QTRY_COMPARE(c.spin->text(), QString::fromLatin1(c.after));
        }
    }

    // On an 800 x 600 screen at 96 and 120 pixels per inch, in each theme, every unticked item of
    // the four lists shows its box whole in its row, each edge reading on the list's ground (at
    // 3:1 in a program theme, as the desktop's own box without one).
    void uncheckedBoxesShowWholeInEveryTheme() {
        const QSize screen(800, 600);
        if (InDpiRun()) {
            const ScreenMeasures measures{screen.width(), screen.height(),
                                          qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()),
                                          screen.width(), screen.height() - 40};
            QStringList faults;
            for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
                const QString name = theme == 0 ? QStringLiteral("Système") : Themes::ThemeName(theme);
                const QByteArray settings = ShippedSettings(theme);
                FiltreWindow g(&measures, &settings);
                QVERIFY2(g.ready, qPrintable(name));
                // Laid out and painted as shown.
                QVERIFY(QTest::qWaitForWindowExposed(g.d));
                QApplication::processEvents();
                for (const QString& fault : BoxFaults(g, theme != 0)) faults << name + QStringLiteral(", ") + fault;
            }
            QVERIFY(WriteDpiRunOutput(faults.join(u'\n').toUtf8()));
            return;
        }
        // The runs end before the test's own time is up, so that a run that hangs tells where.
        const int allowed = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
        QStringList faults;
        for (const DpiRunResult& r : RunAtDpis(QString::fromLatin1(QTest::currentTestFunction()), {96, 120}, screen,
                                               allowed > 120000 ? allowed - 60000 : 600000)) {
            if (!r.Ok) faults << r.Failure;
            for (const QString& line : QString::fromUtf8(r.Output).split(u'\n', Qt::SkipEmptyParts))
                faults << QStringLiteral("%1 ppp, ").arg(r.Dpi) + line;
        }
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(u'\n');
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(u'\n')));
    }

    void listsTickedByTheKeys_data() {
        QTest::addColumn<int>("theme");
        QTest::newRow("Système") << 0;
        QTest::newRow("Océan Fort") << Themes::ThemeKeyValue(1, Themes::Contrast::Fort);
    }

    // The four lists are stops of the Tab key. Reached by it, a list shows its first item as the
    // current one by the focus marks alone, never by a highlight; the arrows move it and Space
    // ticks and unticks it as two clicks on its box do, the filter the dialog applies taking the
    // same draw, month, date or day. A click shows no current item: only its mark changes.
    void listsTickedByTheKeys() {
        QFETCH(int, theme);
        const QByteArray settings = ShippedSettings(theme);
        FiltreWindow g(nullptr, &settings);
        QVERIFY(g.ready);
        g.d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g.d));
        // It opens on the draws' list, its first item current and marked at once, as after a Tab:
        // the mark, along the item's edge, goes with the keys.
        QListWidget* opened = g.List(TMontantJackpotBoxNames::Tirages);
        QTRY_COMPARE(QApplication::focusWidget(), opened);
        QCOMPARE(opened->currentRow(), 0);
        const QImage atOpening = Picture(opened);
        g.Button(TMontantJackpotBoxNames::Annuler)->setFocus();
        const QImage unmarked = Picture(opened);
        const QRect first = opened->visualItemRect(opened->item(0)).translated(opened->viewport()->pos());
        const std::vector<double> mark = Changes(unmarked, atOpening, first, first.adjusted(1, 1, -1, -1));
        QVERIFY(!mark.empty());
        const double faintest = *std::min_element(mark.begin(), mark.end());
        QVERIFY2(faintest >= ReadableContrast, qPrintable(QStringLiteral("marque %1").arg(faintest, 0, 'f', 2)));
        QVERIFY(Changes(unmarked, atOpening, first.adjusted(1, 1, -1, -1)).empty());
        const struct {
            const char* list;
            std::vector<Qt::Key> arrows;
            int row;
            bool (*ticked)(const DrawFilter&);
            bool stays;  // a radio item stays ticked
        } cases[] = {
            {TMontantJackpotBoxNames::Tirages,
             {Qt::Key_Down, Qt::Key_Down},
             2,
             [](const DrawFilter& f) {
                 return f.Tirages == std::array<bool, 3>{false, false, true};
             },
             true},
            {TMontantJackpotBoxNames::Mois,
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up},
             2,
             [](const DrawFilter& f) { return f.Mois[2]; },
             false},
            // Six dates to a row.
            {TMontantJackpotBoxNames::Dates,
             {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down},
             8,
             [](const DrawFilter& f) { return f.Dates[8]; },
             false},
            {TMontantJackpotBoxNames::Jours,
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
             6,
             [](const DrawFilter& f) { return f.Jours[6]; },
             false},
        };
        for (const auto& c : cases) {
            QListWidget* list = g.List(c.list);
            QListWidgetItem* item = list->item(c.row);
            const QString what = list->objectName() + QStringLiteral(", ") + item->text();
            g.Button(TMontantJackpotBoxNames::Reinitialiser)->click();
            QApplication::processEvents();

            // Two clicks on the box, where the user sees it.
            const QImage shown = Picture(list);
            QRegion boxes;
            for (int row = 0; row < list->count(); ++row) {
                const QRect area = list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
                boxes += BoxIn(shown, area, ColoursIn(shown, area).Ground).box;
            }
            const QRect area = list->visualItemRect(item).translated(list->viewport()->pos());
            const QRect box = BoxIn(shown, area, ColoursIn(shown, area).Ground).box;
            QVERIFY2(box.width() >= 6, qPrintable(what));
            std::vector<DrawFilter> byMouse;
            for (int click = 0; click < 2; ++click) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center() - list->viewport()->pos());
                QApplication::processEvents();
                byMouse.push_back(g.Filter());
                QVERIFY2(list->currentRow() < 0, qPrintable(what));
                QVERIFY2(Changes(shown, Picture(list), list->rect(), boxes).empty(), qPrintable(what));
            }
            QVERIFY2(c.ticked(byMouse[0]) && c.ticked(byMouse[1]) == c.stays, qPrintable(what));

            // By the keys, from the first stop of the dialog.
            g.Button(TMontantJackpotBoxNames::Reinitialiser)->click();
            g.Button(TMontantJackpotBoxNames::Annuler)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QImage before = Picture(list);
            for (int press = 0; press < 40 && QApplication::focusWidget() != list; ++press)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == list, qPrintable(what));
            QCOMPARE(list->currentRow(), 0);
            // Marked, on the list's ground still: a highlight would paint the item's ground over.
            const QRect first = list->visualItemRect(list->item(0)).translated(list->viewport()->pos());
            const QImage marked = Picture(list);
            QVERIFY2(!Changes(before, marked, first).empty(), qPrintable(what));
            const QRect inner = first.adjusted(2, 2, -2, -2);
            const double ground = Reads(ColoursIn(before, inner).Ground, ColoursIn(marked, inner).Ground);
            QVERIFY2(ground < 1.25, qPrintable(what + QStringLiteral(" : fond changé, %1").arg(ground, 0, 'f', 2)));
            for (Qt::Key arrow : c.arrows) QTest::keyClick(list, arrow);
            QCOMPARE(list->currentRow(), c.row);
            for (int press = 0; press < 2; ++press) {
                QTest::keyClick(list, Qt::Key_Space);
                QVERIFY2(g.Filter() == byMouse[std::size_t(press)], qPrintable(what));
                QCOMPARE(item->checkState(), press == 0 || c.stays ? Qt::Checked : Qt::Unchecked);
                QCOMPARE(list->currentRow(), c.row);
            }
        }
    }

    void returnAppliesTheFilter_data() {
        QTest::addColumn<QString>("stop");  // where Tab takes the keys; none: where the dialog opens
        QTest::addColumn<bool>("applies");
        QTest::newRow("ouverture") << QString() << true;
        QTest::newRow("Mois") << QString::fromLatin1(TMontantJackpotBoxNames::Mois) << true;
        QTest::newRow("Jours") << QString::fromLatin1(TMontantJackpotBoxNames::Jours) << true;
        // A button that has the keys answers Return itself.
        QTest::newRow("Annuler") << QString::fromLatin1(TMontantJackpotBoxNames::Annuler) << false;
    }

    // Opened from the board, the user ends his choice with Return: from a list, where he ticked an
    // item by Space, the filter is applied as "Filtre Base Totale" applies it (the board says so),
    // every tick kept; on "Annuler", the dialog is cancelled.
    void returnAppliesTheFilter() {
        QFETCH(QString, stop);
        QFETCH(bool, applies);
        GrillesWindow g;
        QVERIFY(g.ready);
        auto* d = Widget<TMontantJackpotBox>(&g.w, TMontantJackpotBoxNames::FilterBox);
        const int infos = g.Infos();
        DrawFilter chosen;
        bool leftOpen = false;
        QTimer::singleShot(0, d, [&] {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(d));
                QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
                if (!stop.isEmpty()) {
                    QWidget* target = Widget<QWidget>(d, stop);
                    for (int press = 0; press < 40 && QApplication::focusWidget() != target; ++press)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QCOMPARE(QApplication::focusWidget(), target);
                    if (auto* list = qobject_cast<QListWidget*>(target)) {
                        QTest::keyClick(list, Qt::Key_Down);
                        QTest::keyClick(list, Qt::Key_Space);
                        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
                    }
                }
                chosen = g.f.session.FiltreTirages();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }();
            // Closed whatever happened, so that the board's call returns.
            leftOpen = d->isVisible();
            if (leftOpen) d->reject();
        });
        g.Click(Widget<QPushButton>(&g.w, FiltrePanelNames::FilterButton));
        QVERIFY2(!leftOpen, "Entrée laisse le filtre ouvert");
        QCOMPARE(d->result(), applies ? int(TMontantJackpotBox::BaseTotale) : int(TMontantJackpotBox::Annule));
        QCOMPARE(g.Infos(), infos + (applies ? 1 : 0));
        if (applies) QCOMPARE(g.LastInfo(), QString::fromUtf8(DrawTexts::ApplicationIndisponible));
        QVERIFY(g.f.session.FiltreTirages() == chosen);
    }

    // The applications refuse an invalid interval; "Annuler" always closes, with a valid interval.
    void closingRules() {
        FiltreWindow g;
        QVERIFY(g.ready);
        g.Spin(TMontantJackpotBoxNames::Inf)->setText(QStringLiteral("20"));
        g.Spin(TMontantJackpotBoxNames::Sup)->setText(QString());  // an empty upper edit
        const int infos = g.Infos();
        g.Button(TMontantJackpotBoxNames::BaseTotale)->click();
        QVERIFY(g.d->isVisible());
        QCOMPARE(g.Infos(), infos + 1);
        QCOMPARE(g.LastInfo(), QString::fromUtf8(DrawTexts::IntervalleInexact));
        QCOMPARE(g.f.dialogs.calls.back().title, QString("Attention"));
        g.Button(TMontantJackpotBoxNames::Historique)->click();
        QVERIFY(g.d->isVisible());
        g.Button(TMontantJackpotBoxNames::Sauver)->click();  // nor saved
        QCOMPARE(g.Infos(), infos + 3);
        QVERIFY(g.f.fileDialogs.calls.empty());

        g.Button(TMontantJackpotBoxNames::Annuler)->click();
        QVERIFY(!g.d->isVisible());
        QCOMPARE(g.d->result(), int(TMontantJackpotBox::Annule));
        // The interval left invalid went back to the one of the opening.
        QVERIFY(IntervalleValide(g.Filter().Intervalle));
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("1-100"));

        // Kept between openings; the applications close with their results.
        g.d->show();
        g.Spin(TMontantJackpotBoxNames::Inf)->setText(QStringLiteral("20"));
        FiltreWindow::Toggle(g.List(TMontantJackpotBoxNames::Mois), 7);
        FiltreWindow::Toggle(g.List(TMontantJackpotBoxNames::Tirages), 2);  // "Tirage N°2 (soir)" unchecks "Tous les tirages"
        QVERIFY(!FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Tirages), 0));
        FiltreWindow::Toggle(g.List(TMontantJackpotBoxNames::Tirages), 2);  // the checked radio item stays checked
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Tirages), 2));
        g.Button(TMontantJackpotBoxNames::Historique)->click();
        QVERIFY(!g.d->isVisible());
        QCOMPARE(g.d->result(), int(TMontantJackpotBox::Historique));
        g.d->show();
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Mois), 7));
        QCOMPARE(g.Filter().Tirages, (std::array<bool, 3>{false, false, true}));
        QCOMPARE(g.Inf(), QString("20"));

        // The three "Décocher" and the reset.
        FiltreWindow::Toggle(g.List(TMontantJackpotBoxNames::Dates), 30);
        FiltreWindow::Toggle(g.List(TMontantJackpotBoxNames::Jours), 0);
        g.Button(TMontantJackpotBoxNames::DecocherDates)->click();
        QVERIFY(!g.Filter().Dates[30]);
        QVERIFY(g.Filter().Jours[0]);
        g.Button(TMontantJackpotBoxNames::Reinitialiser)->click();
        DrawFilter reset;
        FirstShow(reset, g.f.session.Draws().NbTirages());
        QVERIFY(g.Filter() == reset);
        QVERIFY(!FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Mois), 7));
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Tirages), 0));
        g.Button(TMontantJackpotBoxNames::Annuler)->click();
    }

    // ".flt" in the "Filtres" folder of the data folder, made when missing; a bad file changes nothing.
    void filterFiles() {
        FiltreWindow g;
        QVERIFY(g.ready);
        const QString folder = FiltresFolder(g.f.session.Dossiers().DataFolder());
        QDir(folder).removeRecursively();
        const QString path = QDir(folder).filePath(QStringLiteral("reset.flt"));
        g.f.fileDialogs.answers = {path};
        g.Button(TMontantJackpotBoxNames::Sauver)->click();
        QCOMPARE(g.f.fileDialogs.calls.back().folder, folder);
        QCOMPARE(g.f.fileDialogs.calls.back().title, QString("Enregistrer le filtre défini"));
        QCOMPARE(g.f.fileDialogs.calls.back().suffix, QString("flt"));
        QCOMPARE(g.f.fileDialogs.calls.back().filter, QString("Fichiers de Filtres de base (*.flt)|*.flt"));
        QCOMPARE(g.ReadAll(path), QStringLiteral("-1 1 1 0 0") + Zeros(50));

        const QString other = QDir(folder).filePath(QStringLiteral("autre.flt"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("50 60 0 0 1 1 1" + Zeros(48).toLatin1());
        file.close();
        g.f.fileDialogs.answers = {other};
        g.Button(TMontantJackpotBoxNames::Ouvrir)->click();
        QCOMPARE(g.f.fileDialogs.calls.back().title, QString("Ouvrir vos filtres personnels"));
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("60-60"));
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Tirages), 2));
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Mois), 0));
        QVERIFY(FiltreWindow::Checked(g.List(TMontantJackpotBoxNames::Mois), 1));

        const DrawFilter before = g.Filter();
        const QString bad = QDir(folder).filePath(QStringLiteral("court.flt"));
        QFile shortFile(bad);
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("-1 1 1 0 0 1");
        shortFile.close();
        const int infos = g.Infos();
        g.f.fileDialogs.answers = {bad};
        g.Button(TMontantJackpotBoxNames::Ouvrir)->click();
        QCOMPARE(g.Infos(), infos + 1);
        QVERIFY(g.LastInfo().contains(QStringLiteral("court.flt")));
        QVERIFY(g.Filter() == before);
        QCOMPARE(g.Inf() + u'-' + g.Sup(), QString("60-60"));
        g.Button(TMontantJackpotBoxNames::Annuler)->click();
    }

    // Grown on its first show, the dialog still opens centred on the main window.
    void openedCentredOnTheWindow() {
        GrillesWindow g;
        QVERIFY(g.ready);
        TMontantJackpotBox* d = Widget<TMontantJackpotBox>(&g.w, TMontantJackpotBoxNames::FilterBox);
        QRect shown;
        QTimer::singleShot(0, d, [&] {
            shown = d->frameGeometry();
            Widget<QPushButton>(d, TMontantJackpotBoxNames::Annuler)->click();
        });
        Widget<QPushButton>(&g.w, FiltrePanelNames::FilterButton)->click();
        QVERIFY(shown.width() > 607);  // scaled for the screen
        const QPoint offset = shown.center() - g.w.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    // The button opens the dialog modally; an application keeps the filter and says that nothing
    // filters the draws yet.
    void openedFromTheBoard() {
        GrillesWindow g;
        QVERIFY(g.ready);
        TMontantJackpotBox* d = Widget<TMontantJackpotBox>(&g.w, TMontantJackpotBoxNames::FilterBox);
        QTimer::singleShot(0, d, [d] { Widget<QPushButton>(d, TMontantJackpotBoxNames::BaseTotale)->click(); });
        Widget<QPushButton>(&g.w, FiltrePanelNames::FilterButton)->click();
        QCOMPARE(d->result(), int(TMontantJackpotBox::BaseTotale));
        QCOMPARE(g.LastInfo(), QString::fromUtf8(DrawTexts::ApplicationIndisponible));
        const int infos = g.Infos();
        QTimer::singleShot(0, d, [d] { d->close(); });  // the close box cancels
        Widget<QPushButton>(&g.w, FiltrePanelNames::FilterButton)->click();
        QCOMPARE(d->result(), int(TMontantJackpotBox::Annule));
        QCOMPARE(g.Infos(), infos);
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestFiltreDialog t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_filtre_dialog.moc"
