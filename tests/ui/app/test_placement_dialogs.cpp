#include "app/TAboutBoxNames.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "app/TAboutBox.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/TMontantJackpotBox.h"
#include "numbers/NumerosTab.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QDialog>
#include <QStyle>
#include <QStyleOption>
#include <functional>

namespace {

// The dialog shown as the program shows it, laid out at the window's scale: what `check` finds in it.
QStringList FaultsOfShown(QDialog& dialog, const std::function<QStringList(const QDialog&)>& check) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {QStringLiteral("la boîte ne s'affiche pas")};
    PlacedWindow::Settle();
    QStringList faults = check(dialog);
    dialog.hide();
    return faults;
}

// The check boxes lower than the tick box their style draws, which then loses its lower edge.
QStringList CutTickBoxes(const QDialog& dialog, int& seen) {
    QStringList faults;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (!box->isVisible()) continue;
        ++seen;
        QStyleOptionButton option;
        option.initFrom(box);
        const int tick = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, box);
        if (box->height() < tick)
            faults << QStringLiteral("%1, « %2 » : %3 pixels de haut pour une case de %4")
                          .arg(dialog.objectName(), box->text())
                          .arg(box->height())
                          .arg(tick);
    }
    return faults;
}

}  // namespace

// The dialogs, each scaled from the main window of each screen the program supports: every caption
// whole, no control over another or beyond the box; on the smallest screen, every check box as high
// as its tick box.
class TestDialogsPlacement : public QObject {
    Q_OBJECT
private slots:
    void everyDialogFits_data() {
        AddScreenColumns();
        QTest::addColumn<bool>("tickBoxes");
        for (const SupportedScreen& s : SupportedScreens)
            QTest::newRow(s.name) << s.width << s.height << s.theme << false;
        QTest::newRow("800x600, cases à cocher") << 800 << 600 << 0 << true;
    }
    void everyDialogFits() {
        QFETCH(bool, tickBoxes);
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        const ScaleFactors& scale = p.f.session.Echelles();
        const DrawData& draws = p.f.session.Draws();

        TAboutBox about(&p.w, scale.WindowHeight, p.f.platform.Screen().PixelsPerInch);
        TChoixIntervalle interval(&p.w);
        interval.Prepare(draws.DrawTable, draws.TirageInf, draws.TirageSup, scale);
        TMontantJackpotBox filter(p.f.session, p.f.Get(), *p.w.Numeros(), &p.w);
        TTriEcartAvanceBox gapSort(&p.w);
        gapSort.Prepare(draws.TirageSup - draws.TirageInf + 1, scale);

        placement::Options scrolling;
        scrolling.sliding << QLatin1String(TAboutBoxNames::Credits);
        const struct {
            QDialog* dialog;
            placement::Options options;
        } dialogs[] = {{&about, scrolling}, {&interval, {}}, {&filter, {}}, {&gapSort, {}}};
        int boxes = 0;
        for (const auto& d : dialogs) {
            const QStringList faults = FaultsOfShown(*d.dialog, [&](const QDialog& shown) {
                return tickBoxes ? CutTickBoxes(shown, boxes) : placement::Faults(&shown, d.options);
            });
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
        if (tickBoxes) QVERIFY(boxes > 0);  // the row looked at check boxes
    }
};

QTEST_MAIN(TestDialogsPlacement)
#include "test_placement_dialogs.moc"
