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
#include "draws/Contrast.h"
#include "draws/ResultatsTabNames.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "graphs/KenoChartView.h"
#include "grids/SystemesTabNames.h"
#include "numbers/SelectionsTabNames.h"
#include "widgets/StatsTable.h"
#include "widgets/TabChain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

constexpr int kSystemTheme = 0;
const int kOceanFort = Themes::ThemeKeyValue(1, Themes::Contrast::Fort);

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

// The contrasts between the pixels of `after` and the same pixels of `before` that differ, over an
// area: how well what changed there reads against what was painted under it.
std::vector<double> Changes(const QImage& before, const QImage& after, const QRect& area) {
    const QRect r = area & after.rect() & before.rect();
    std::vector<double> changes;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changes.push_back(
                    ContrastRatio(PaintedColours::Bgr(after.pixel(x, y)), PaintedColours::Bgr(before.pixel(x, y))));
    return changes;
}
double StrongestChange(const QImage& before, const QImage& after, const QRect& area) {
    const std::vector<double> changes = Changes(before, after, area);
    return changes.empty() ? 1.0 : *std::max_element(changes.begin(), changes.end());
}

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls whose focus mark the program draws itself (the style's own marks on standard
// controls stay as the desktop draws them).
bool DrawsItsOwnMark(const QWidget* w) {
    static const QStringList names = {
        QLatin1String(ResultatsTabNames::Communs),        QLatin1String(EtudeEcartsTabNames::Table),
        QLatin1String(SystemesTabNames::SystemeGridList), QLatin1String(AnalysesTabNames::ReportView),
        QLatin1String(SelectionsTabNames::Grid),
    };
    // The theme button is style-sheeted in a theme only.
    const bool themed = w->objectName() == QLatin1String(ShellButtonsNames::Theme) && !w->styleSheet().isEmpty();
    return names.contains(w->objectName()) || themed || qobject_cast<const StatsTable*>(w) ||
           qobject_cast<const KenoChartView*>(w);
}

// What is wrong with the place of the stop that just took the focus: nothing painted differently
// from before, a mark of the program's own that does not read on what it stands on, or a view's
// current item, where the arrows act, not shown.
QStringList FaultsOfStop(QWidget* page, QWidget* stop, const QImage& before, const QImage& after) {
    QStringList faults;
    const QRect place(stop->mapTo(page, QPoint(0, 0)), stop->size());
    const double change = StrongestChange(before, after, place);
    if (change <= 1.0) return {QStringLiteral("%1 : rien ne change").arg(NameOf(stop))};
    if (!DrawsItsOwnMark(stop)) return faults;
    // A button's dots are of one colour: each reads. A view's ring is of black and white dots:
    // those that stand out of the ground under them read.
    double reads = change;
    if (qobject_cast<QAbstractButton*>(stop)) {
        const std::vector<double> dots = Changes(before, after, place);
        reads = *std::min_element(dots.begin(), dots.end());
    }
    if (reads < ReadableContrast) faults << QStringLiteral("%1 : contraste %2").arg(NameOf(stop)).arg(reads, 0, 'f', 2);
    if (auto* view = qobject_cast<QAbstractItemView*>(stop); view && view->model() && view->model()->rowCount() > 0) {
        const QModelIndex current = view->currentIndex();
        if (!current.isValid()) {
            faults << QStringLiteral("%1 : aucune case courante").arg(NameOf(stop));
        } else {
            // The current item, inside the frame around the view.
            const QRect item(view->viewport()->mapTo(page, view->visualRect(current).topLeft()),
                             view->visualRect(current).size());
            const QRect inside = place.adjusted(3, 3, -3, -3);
            const double shown = StrongestChange(before, after, item & inside);
            if (shown < ReadableContrast)
                faults << QStringLiteral("%1 : case courante, contraste %2").arg(NameOf(stop)).arg(shown, 0, 'f', 2);
        }
    }
    return faults;
}

}  // namespace

class TestFocusSeen : public QObject {
    Q_OBJECT

private slots:
    void everyTabStopShowsWhereTheKeysAre_data() {
        QTest::addColumn<int>("theme");
        QTest::newRow("Système") << kSystemTheme;
        QTest::newRow("Océan Fort") << kOceanFort;
    }

    // Tab through every tab: each stop it reaches is painted otherwise once focused, the program's
    // own marks reading at 3:1 on what they stand on, and a view shows the item the arrows move.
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
            pages->tabBar()->setFocus(Qt::TabFocusReason);
            QImage before = Picture(page);
            (*first)->setFocus(Qt::TabFocusReason);
            QList<QWidget*> reached;
            // A date field's Tab first goes through its day, month and year: the same stop.
            for (int press = 0; press < 400; ++press) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus || !page->isAncestorOf(focus)) break;
                if (reached.isEmpty() || reached.last() != focus) {
                    if (reached.contains(focus)) break;
                    reached << focus;
                    const QImage after = Picture(page);
                    for (const QString& fault : FaultsOfStop(page, focus, before, after))
                        faults << pages->tabText(i) + T(", ") + fault;
                    before = after;
                }
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            QVERIFY2(reached.size() > 1, qPrintable(pages->tabText(i)));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void aBoxButtonFramesOnItsPaintedFace_data() {
        QTest::addColumn<int>("theme");
        QTest::newRow("Système") << kSystemTheme;
        QTest::newRow("Océan Fort") << kOceanFort;
    }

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
            // the program's mark.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect frame = button->style()
                                    ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button)
                                    .translated(button->mapTo(box.get(), QPoint(0, 0)))
                                    .adjusted(0, 0, -1, -1);
            // Each dot reads, at the face's lightest as at its darkest.
            std::vector<double> dots;
            for (const QRect& edge :
                 {QRect(frame.topLeft(), frame.topRight()), QRect(frame.bottomLeft(), frame.bottomRight()),
                  QRect(frame.topLeft(), frame.bottomLeft()), QRect(frame.topRight(), frame.bottomRight())}) {
                const std::vector<double> changes = Changes(before, after, edge);
                dots.insert(dots.end(), changes.begin(), changes.end());
            }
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
