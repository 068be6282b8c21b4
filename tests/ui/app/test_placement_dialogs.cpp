#include "app/TAboutBoxNames.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "app/TAboutBox.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/TMontantJackpotBox.h"
#include "numbers/NumerosTab.h"
#include "session/Session.h"

#include <QDialog>

namespace {

// The dialog shown as the program shows it, laid out at the window's scale.
QStringList FaultsOfShown(QDialog& dialog, const placement::Options& options = {}) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return {QStringLiteral("la boîte ne s'affiche pas")};
    PlacedWindow::Settle();
    QStringList faults = placement::Faults(&dialog, options);
    dialog.hide();
    return faults;
}

}  // namespace

// The dialogs, each scaled from the main window of each screen the program supports: every caption
// whole, no control over another or beyond the box.
class TestDialogsPlacement : public QObject {
    Q_OBJECT
private slots:
    void everyDialogFits_data() { AddScreenRows(); }
    void everyDialogFits() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        const ScaleFactors& scale = p.f.session.Echelles();
        const DrawData& draws = p.f.session.Draws();

        TAboutBox about(&p.w, scale.WindowHeight, p.f.platform.Screen().PixelsPerInch);
        placement::Options scrolling;
        scrolling.sliding << QLatin1String(TAboutBoxNames::Credits);
        QStringList faults = FaultsOfShown(about, scrolling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        TChoixIntervalle interval(&p.w);
        interval.Prepare(draws.DrawTable, draws.TirageInf, draws.TirageSup, scale);
        faults = FaultsOfShown(interval);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        TMontantJackpotBox filter(p.f.session, p.f.Get(), *p.w.Numeros(), &p.w);
        faults = FaultsOfShown(filter);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        TTriEcartAvanceBox gapSort(&p.w);
        gapSort.Prepare(draws.TirageSup - draws.TirageInf + 1, scale);
        faults = FaultsOfShown(gapSort);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestDialogsPlacement)
#include "test_placement_dialogs.moc"
