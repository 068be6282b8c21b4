#include "../../support/GrillesWindow.h"
#include "../../support/PaintedContrast.h"
#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"

#include "analyses/AnalysesTabNames.h"
#include "app/AppTexts.h"
#include "app/QtDialogService.h"
#include "app/ShellButtonsNames.h"
#include "app/TaskDialogNames.h"
#include "app/Themes.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "comblists/CombListView.h"
#include "draws/Contrast.h"
#include "draws/ResultatsTabNames.h"
#include "draws/TMontantJackpotBox.h"
#include "draws/TMontantJackpotBoxNames.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "graphs/KenoChartView.h"
#include "grids/SystemesTabNames.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsTabNames.h"
#include "widgets/CheckList.h"
#include "widgets/StatsTable.h"
#include "widgets/TabChain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

constexpr int kSystemTheme = 0;
const int kOceanFort = Themes::ThemeKeyValue(1, Themes::Contrast::Fort);

// A row for the system's colours and one for each of the program's themes.
void AddThemeRows(bool system = true) {
    QTest::addColumn<int>("theme");
    if (system) QTest::newRow("Système") << kSystemTheme;
    for (int theme = 1; theme <= Themes::ThemeCount; ++theme)
        QTest::newRow(Themes::ThemeName(theme).toUtf8().constData()) << theme;
}

// Of two neighbouring dots of a ring, black and white, one reads at least this much on any ground.
constexpr double kRingDotContrast = 4.5;

// The main window after its first show, in a theme.
struct SettingsText {
    QByteArray settings;
};
struct ThemedWindow : private SettingsText, GrillesWindow {
    explicit ThemedWindow(int theme) : SettingsText{ShippedSettings(theme)}, GrillesWindow(&settings) {}
    ~ThemedWindow() { QApplication::setPalette(QPalette()); }
    using GrillesWindow::f;
    using GrillesWindow::ready;
    using GrillesWindow::w;
};

QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How well the pixel of `after` reads against the same pixel of `before`, painted under it.
double ChangeAt(const QImage& before, const QImage& after, QPoint at) {
    return ContrastRatio(PaintedColours::Bgr(after.pixel(at)), PaintedColours::Bgr(before.pixel(at)));
}
// The contrasts of the pixels of `after` that differ from `before` over an area (but `leftOut`):
// how well what changed there reads against what was painted under it.
std::vector<double> Changes(const QImage& before, const QImage& after, const QRect& area, const QRegion& leftOut = {}) {
    const QRect r = area & after.rect() & before.rect();
    std::vector<double> changes;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !leftOut.contains(QPoint(x, y)))
                changes.push_back(ChangeAt(before, after, QPoint(x, y)));
    return changes;
}
double StrongestChange(const QImage& before, const QImage& after, const QRect& area) {
    const std::vector<double> changes = Changes(before, after, area);
    return changes.empty() ? 1.0 : *std::max_element(changes.begin(), changes.end());
}

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The views framed by a ring of dots while they have the focus.
bool HasRing(const QWidget* w) {
    static const QStringList names = {
        QLatin1String(EtudeEcartsTabNames::Table),      QLatin1String(SystemesTabNames::SystemeGridList),
        QLatin1String(SystemesTabNames::CatalogueList), QLatin1String(AnalysesTabNames::ReportView),
        QLatin1String(SelectionsTabNames::Grid),        QLatin1String(SelectionsTabNames::SelectionText),
    };
    return names.contains(w->objectName()) || qobject_cast<const StatsTable*>(w) ||
           qobject_cast<const KenoChartView*>(w) || qobject_cast<const CombListBox*>(w);
}

// The controls whose focus mark the program draws itself: the views with a ring, the history
// table's current cell, the check lists' current item, the style-sheeted buttons that frame their
// face. The marks the style draws on the other controls stay the desktop's without a theme.
bool DrawsItsOwnMark(const QWidget* w) {
    // The theme button is style-sheeted in a theme only.
    const bool themed = w->objectName() == QLatin1String(ShellButtonsNames::Theme) && !w->styleSheet().isEmpty();
    return HasRing(w) || themed || w->objectName() == QLatin1String(ResultatsTabNames::Communs) ||
           w->objectName() == QLatin1String(HistoriquesTabNames::Table) || qobject_cast<const CheckList*>(w);
}

// Where the style frames a push button's focus, in `root`'s pixels.
QRect PushButtonFrame(const QPushButton* button, const QWidget* root) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button)
        .translated(button->mapTo(root, QPoint(0, 0)));
}

// The changes along the edge of `frame`: a dotted frame's dots.
std::vector<double> FrameChanges(const QImage& before, const QImage& after, const QRect& frame) {
    std::vector<double> dots;
    for (const QRect& edge :
         {QRect(frame.topLeft(), frame.topRight()), QRect(frame.bottomLeft(), frame.bottomRight()),
          QRect(frame.topLeft(), frame.bottomLeft()), QRect(frame.topRight(), frame.bottomRight())}) {
        const std::vector<double> changes = Changes(before, after, edge);
        dots.insert(dots.end(), changes.begin(), changes.end());
    }
    return dots;
}

// A field shows inside its frame where the keys type (its text cursor, its text selected): its
// mark is what changes around that.
bool IsField(const QWidget* w) {
    auto* combo = qobject_cast<const QComboBox*>(w);
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (combo && combo->isEditable());
}

// The pixels of a rectangle's edge, one after the other around it.
std::vector<QPoint> AroundEdge(const QRect& r) {
    std::vector<QPoint> points;
    for (int x = r.left(); x < r.right(); ++x) points.emplace_back(x, r.top());
    for (int y = r.top(); y < r.bottom(); ++y) points.emplace_back(r.right(), y);
    for (int x = r.right(); x > r.left(); --x) points.emplace_back(x, r.bottom());
    for (int y = r.bottom(); y > r.top(); --y) points.emplace_back(r.left(), y);
    return points;
}

// What is wrong with the ring of a view that just took the focus: its dots on what the view
// shows (the ring stands in the frame, around the viewport, where only the current item may
// change), or two neighbouring dots of its lines of which neither reads on the pixel under it.
QStringList FaultsOfRing(QWidget* page, QAbstractScrollArea* view, const QRect& place, const QImage& before,
                         const QImage& after) {
    QStringList faults;
    QWidget* viewport = view->viewport();
    const QRect shown(viewport->mapTo(page, QPoint(0, 0)), viewport->size());
    QRect current;
    if (auto* items = qobject_cast<QAbstractItemView*>(view); items && items->currentIndex().isValid())
        current = items->visualRect(items->currentIndex()).translated(shown.topLeft());
    if (const std::vector<double> over = Changes(before, after, shown, current); !over.empty())
        faults << QStringLiteral("%1 : %2 pixels changent sur le contenu").arg(NameOf(view)).arg(over.size());
    for (int line = 0; line < 2; ++line) {
        const std::vector<QPoint> dots = AroundEdge(place.adjusted(line, line, -line, -line));
        double worst = 22.0;
        QPoint at;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const QPoint a = dots[i];
            const QPoint b = dots[(i + 1) % dots.size()];
            const double pair = std::max(ChangeAt(before, after, a), ChangeAt(before, after, b));
            if (pair < worst) {
                worst = pair;
                at = a;
            }
        }
        if (worst < kRingDotContrast)
            faults << QStringLiteral("%1 : anneau, ligne %2, contraste %3 en (%4, %5)")
                          .arg(NameOf(view))
                          .arg(line + 1)
                          .arg(worst, 0, 'f', 2)
                          .arg(at.x() - place.x())
                          .arg(at.y() - place.y());
    }
    return faults;
}

// What is wrong with the place of the stop that just took the focus: nothing painted differently
// from before, a mark that does not read on what it stands on (in the program's themes, where
// the program chooses the colours, the style's marks too), or a view's current item, where the
// arrows act, not shown.
QStringList FaultsOfStop(QWidget* page, QWidget* stop, const QImage& before, const QImage& after, bool programTheme) {
    QStringList faults;
    const QRect place(stop->mapTo(page, QPoint(0, 0)), stop->size());
    const double change = StrongestChange(before, after, place);
    if (change <= 1.0) return {QStringLiteral("%1 : rien ne change").arg(NameOf(stop))};
    auto* view = qobject_cast<QAbstractScrollArea*>(stop);
    if (!DrawsItsOwnMark(stop)) {
        if (!programTheme) return faults;
        // Every pixel of the mark reads, wherever it stands. The control's parts (a field's arrows)
        // are controls of their own.
        QRegion parts;
        for (QWidget* part : stop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part->isVisible()) parts += QRect(part->mapTo(page, QPoint(0, 0)), part->size());
        if (IsField(stop)) parts += place.adjusted(2, 2, -2, -2);
        double reads = 22.0;
        if (auto* button = qobject_cast<QPushButton*>(stop)) {
            // A push button's face also tells which button Enter presses (a dialog's default
            // one, which follows the focus): its focus mark is its dotted frame, of which every
            // third pixel at least reads.
            const std::vector<QPoint> frame = AroundEdge(PushButtonFrame(button, page));
            for (std::size_t i = 0; i < frame.size(); ++i) {
                double dot = 1.0;
                for (std::size_t j = 0; j < 3; ++j)
                    dot = std::max(dot, ChangeAt(before, after, frame[(i + j) % frame.size()]));
                reads = std::min(reads, dot);
            }
        } else {
            const std::vector<double> mark = Changes(before, after, place, parts);
            reads = mark.empty() ? 1.0 : *std::min_element(mark.begin(), mark.end());
        }
        if (reads < ReadableContrast)
            faults << QStringLiteral("%1 : contraste %2").arg(NameOf(stop)).arg(reads, 0, 'f', 2);
        return faults;
    }
    if (view && HasRing(view)) {
        faults << FaultsOfRing(page, view, place, before, after);
    } else if (!view) {
        // Each of a button's dots reads on its face.
        const std::vector<double> dots = Changes(before, after, place);
        const double reads = *std::min_element(dots.begin(), dots.end());
        if (reads < ReadableContrast)
            faults << QStringLiteral("%1 : contraste %2").arg(NameOf(stop)).arg(reads, 0, 'f', 2);
    }
    if (auto* items = qobject_cast<QAbstractItemView*>(stop);
        items && items->model() && items->model()->rowCount() > 0) {
        const QModelIndex current = items->currentIndex();
        if (!current.isValid()) {
            faults << QStringLiteral("%1 : aucune case courante").arg(NameOf(stop));
        } else {
            // The current item, inside the frame around the view.
            const QRect item(items->viewport()->mapTo(page, items->visualRect(current).topLeft()),
                             items->visualRect(current).size());
            const QRect inside = place.adjusted(3, 3, -3, -3);
            const double shown = StrongestChange(before, after, item & inside);
            if (shown < ReadableContrast)
                faults << QStringLiteral("%1 : case courante, contraste %2").arg(NameOf(stop)).arg(shown, 0, 'f', 2);
        }
    }
    return faults;
}

// Presses Tab from the stop that has the focus under `root` (painted `before` it took the focus)
// until the focus leaves `root` or comes back to a stop already reached; each stop's faults are
// added to `faults`, after `where`. The names of the stops reached.
QStringList WalkStops(QWidget* root, QImage before, bool programTheme, const QString& where, QStringList& faults) {
    QList<QWidget*> reached;
    // A date field's Tab first goes through its day, month and year: the same stop.
    for (int press = 0; press < 400; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !root->isAncestorOf(focus)) break;
        if (reached.isEmpty() || reached.last() != focus) {
            if (reached.contains(focus)) break;
            reached << focus;
            const QImage after = Picture(root);
            for (const QString& fault : FaultsOfStop(root, focus, before, after, programTheme))
                faults << where + QStringLiteral(", ") + fault;
            before = after;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList names;
    for (const QWidget* w : reached) names << NameOf(w);
    return names;
}

// The region a widget paints, event after event.
class PaintedRegion final : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

qint64 Area(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) area += qint64(r.width()) * r.height();
    return area;
}

}  // namespace

class TestFocusSeen : public QObject {
    Q_OBJECT

private slots:
    void everyTabStopShowsWhereTheKeysAre_data() { AddThemeRows(); }

    // Tab through every tab: each stop it reaches is painted otherwise once focused, its mark
    // reading at 3:1 on what it stands on (in a program theme, the marks the style draws too), a
    // view's ring around what it shows, and a view shows the item the arrows move.
    void everyTabStopShowsWhereTheKeysAre() {
        QFETCH(int, theme);
        ThemedWindow t(theme);
        QVERIFY(t.ready);
        t.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.w));
        QTabWidget* pages = t.w.Pages();
        QStringList faults;
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            std::vector<QWidget*> stops = TabStopsIn(page);
            const auto first =
                std::find_if(stops.begin(), stops.end(), [](QWidget* s) { return s->isVisible() && s->isEnabled(); });
            QVERIFY2(first != stops.end(), qPrintable(pages->tabText(i)));
            // From the notebook's tabs into the page, by the key.
            pages->tabBar()->setFocus(Qt::TabFocusReason);
            QImage before = Picture(page);
            QTest::keyClick(pages->tabBar(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), *first);
            const QStringList reached = WalkStops(page, before, theme != kSystemTheme, pages->tabText(i), faults);
            QVERIFY2(reached.size() > 1, qPrintable(pages->tabText(i)));
        }
        // A failure's message is cut short: every fault is told in the log.
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(u'\n');
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void tabLeavesEveryTable_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("mode");  // the Numéros tab's mode that shows the table, -1 elsewhere
        QTest::newRow("Numéros") << QString::fromLatin1(NumerosTabNames::NumbersGrid) << 0;
        QTest::newRow("Numéros, multiplicateurs") << QString::fromLatin1(NumerosTabNames::MultipliersGrid) << 1;
        QTest::newRow("Sélections") << QString::fromLatin1(SelectionsTabNames::Grid) << -1;
        QTest::newRow("Historiques") << QString::fromLatin1(HistoriquesTabNames::Table) << -1;
    }

    // A table is one Tab stop: Tab enters it from the stop before, the arrows move its current
    // cell, Tab and Shift+Tab go on to the controls around it, Ctrl+Tab opens the next tab.
    void tabLeavesEveryTable() {
        QFETCH(QString, table);
        QFETCH(int, mode);
        ThemedWindow t(kSystemTheme);
        QVERIFY(t.ready);
        t.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.w));
        QTabWidget* pages = t.w.Pages();
        auto* view = Widget<QTableView>(&t.w, table);
        QWidget* page = nullptr;
        for (int i = 0; i < pages->count() && !page; ++i)
            if (pages->widget(i)->isAncestorOf(view)) page = pages->widget(i);
        QVERIFY(page);
        pages->setCurrentWidget(page);
        if (mode >= 0) Widget<QComboBox>(page, NumerosTabNames::ComboMulti)->setCurrentIndex(mode);
        QApplication::processEvents();
        QVERIFY(view->isVisible());
        QVERIFY(view->model()->rowCount() > 1 && view->model()->columnCount() > 1);

        // The stop before the table: Tab from there, as often as a field takes it inside.
        const std::vector<QWidget*> stops = TabStopsIn(page);
        const auto at = std::find(stops.begin(), stops.end(), view);
        QVERIFY(at != stops.end());
        QWidget* before = pages->tabBar();
        for (auto s = stops.begin(); s != at; ++s)
            if ((*s)->isVisible() && (*s)->isEnabled()) before = *s;
        before->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), before);
        for (int press = 0; press < 4 && QApplication::focusWidget() == before; ++press)
            QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);

        const QModelIndex entered = view->currentIndex();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->hasFocus());
        QVERIFY(view->currentIndex().isValid() && view->currentIndex() != entered);

        QTest::keyClick(view, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        QVERIFY2(after && after != view && t.w.isAncestorOf(after),
                 qPrintable(after ? NameOf(after) : QStringLiteral("aucun")));
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);

        for (int press = 0; press < 4 && QApplication::focusWidget() == before; ++press)
            QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), (pages->indexOf(page) + 1) % pages->count());
        QVERIFY(!view->hasFocus());
    }

    void everyDialogStopShowsWhereTheKeysAre_data() { AddThemeRows(false); }

    // The program's dialogs in each program theme, Tab after Tab from where they open, as the
    // window's tabs: the first stop again once the keys come back to it. (Without a theme a
    // dialog's buttons keep the desktop's marks, where the default one shows no other.)
    void everyDialogStopShowsWhereTheKeysAre() {
        QFETCH(int, theme);
        ThemedWindow t(theme);
        QVERIFY(t.ready);
        const ScaleFactors& scale = t.f.session.Echelles();
        const DrawData& draws = t.f.session.Draws();
        TChoixIntervalle interval(&t.w);
        interval.Prepare(draws.DrawTable, draws.TirageInf, draws.TirageSup, scale);
        auto* gapSort = t.w.findChild<TTriEcartAvanceBox*>();
        QVERIFY(gapSort);
        gapSort->Prepare(draws.TirageSup - draws.TirageInf + 1, scale);
        const struct {
            const char* name;
            QWidget* dialog;
        } dialogs[] = {
            {"filtre", Widget<TMontantJackpotBox>(&t.w, TMontantJackpotBoxNames::FilterBox)},
            {"intervalle", &interval},
            {"tri par écart", gapSort},
        };
        QStringList faults;
        for (const auto& d : dialogs) {
            d.dialog->show();
            d.dialog->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(d.dialog), d.name);
            QTRY_VERIFY(d.dialog->isAncestorOf(QApplication::focusWidget()));
            const QImage before = Picture(d.dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QStringList reached = WalkStops(d.dialog, before, theme != kSystemTheme, T(d.name), faults);
            QVERIFY2(reached.size() > 1, d.name);
            d.dialog->hide();
        }
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(u'\n');
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void theOpenTabShowsTheKeys_data() { AddThemeRows(); }

    // Back from the page by the key, the notebook's tabs take the focus and the open tab shows it;
    // in a program theme every pixel of its mark reads on what it stands on.
    void theOpenTabShowsTheKeys() {
        QFETCH(int, theme);
        ThemedWindow t(theme);
        QVERIFY(t.ready);
        t.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.w));
        QTabBar* bar = t.w.Pages()->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_Tab);
        QTRY_VERIFY(t.w.Pages()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        const QImage before = Picture(bar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), bar);
        const QImage after = Picture(bar);
        const std::vector<double> mark = Changes(before, after, bar->rect());
        QVERIFY2(!mark.empty(), "rien ne change");
        if (theme == kSystemTheme) return;
        const double reads = *std::min_element(mark.begin(), mark.end());
        QVERIFY2(reads >= ReadableContrast, qPrintable(QStringLiteral("contraste %1").arg(reads, 0, 'f', 2)));
        // Around the caption, not only where it crosses its letters.
        QRect around;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) around |= QRect(x, y, 1, 1);
        const int open = bar->currentIndex();
        const QRect caption = bar->fontMetrics().boundingRect(bar->tabRect(open), Qt::AlignCenter, bar->tabText(open));
        QVERIFY2(around.contains(caption), qPrintable(QStringLiteral("marque %1,%2 %3x%4 autour de %5,%6 %7x%8")
                                                          .arg(around.x())
                                                          .arg(around.y())
                                                          .arg(around.width())
                                                          .arg(around.height())
                                                          .arg(caption.x())
                                                          .arg(caption.y())
                                                          .arg(caption.width())
                                                          .arg(caption.height())));
    }

    // A view that has the keys, its ring shown, scrolls by a step as a view without one: the
    // pixels it showed move and only what comes into view is painted.
    void aRingedViewScrollsByMovingItsPixels() {
        ThemedWindow t(kOceanFort);
        QVERIFY(t.ready);
        t.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.w));
        QTabWidget* pages = t.w.Pages();
        QStringList faults;
        int scrolled = 0;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            for (auto* view : pages->widget(i)->findChildren<QAbstractScrollArea*>()) {
                QScrollBar* bar = view->verticalScrollBar();
                if (!HasRing(view) || !view->isVisible() || bar->value() >= bar->maximum()) continue;
                // The report's tile stays in place under the text: it repaints whole on purpose.
                if (view->objectName() == QLatin1String(AnalysesTabNames::ReportView)) continue;
                view->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(view->hasFocus());
                QApplication::processEvents();
                PaintedRegion painted(view->viewport());
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                QTRY_VERIFY(!painted.region.isEmpty());
                ++scrolled;
                const qint64 shown = qint64(view->viewport()->width()) * view->viewport()->height();
                if (Area(painted.region) * 2 > shown)
                    faults << QStringLiteral("%1, %2 : %3 pixels peints sur %4")
                                  .arg(pages->tabText(i), NameOf(view))
                                  .arg(Area(painted.region))
                                  .arg(shown);
            }
        }
        QVERIFY(scrolled > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void aBoxButtonFramesOnItsPaintedFace_data() { AddThemeRows(); }

    // A message box's buttons reached by Tab carry a dotted frame that reads on the face the style
    // paints, in a strong theme whose face is lighter than its palette's button colour too.
    void aBoxButtonFramesOnItsPaintedFace() {
        QFETCH(int, theme);
        ThemedWindow t(theme);
        QVERIFY(t.ready);
        QtDialogService dialogs(&t.w);
        const std::unique_ptr<TaskDialog> box = dialogs.Build(
            QtDialogService::OkCancelSetup(T("Enregistrer les grilles ?"), T(AppTexts::MessageTitle), QString()));
        box->open();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        auto* ok = box->findChild<QPushButton*>(TaskDialogNames::Button(DialogResult::Premier));
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QStringList faults;
        QImage before = Picture(box.get());
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(button && box->isAncestorOf(button));
            const QImage after = Picture(box.get());
            // Along the frame's dots alone: the style's own outline of a focused button is not
            // the program's mark. Each dot reads, at the face's lightest as at its darkest.
            const std::vector<double> dots = FrameChanges(before, after, PushButtonFrame(button, box.get()));
            const double change = dots.empty() ? 1.0 : *std::min_element(dots.begin(), dots.end());
            if (change < ReadableContrast)
                faults << QStringLiteral("%1 : contraste %2").arg(button->text()).arg(change, 0, 'f', 2);
            before = after;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestFocusSeen)
#include "test_focus_seen.moc"
