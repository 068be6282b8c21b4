#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"

#include "analyses/AnalysesTabNames.h"
#include "app/ControlFontTable.h"
#include "app/ShellButtonsNames.h"
#include "app/TKenoMainForm.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanelNames.h"
#include "draws/ResultatsTabNames.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/PointagePageNames.h"
#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "numbers/SelectionsTabNames.h"
#include "widgets/SpinEdit.h"
#include "widgets/TUpDown.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <map>

namespace {
// How many of the main window's own controls carry the name.
int Controls(QWidget& window, const QString& name) {
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>(name)) n += w->window() == &window;
    return n;
}

// The line where a field's text is typed: the field itself, or a spin box's own line.
QLineEdit* TextLine(QWidget* field) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) return spin->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(field);
}
}  // namespace

// The font table uses names as keys to reach the window's controls: each must name exactly one of
// the window's own controls, or a renamed or doubled control would silently lose its font. The
// number fields are handed to the copy and paste menu and to the Delete guard by the screens that
// make them.
class TestNameKeys : public QObject {
    Q_OBJECT
private slots:
    void everyKeyNamesExactlyOneControl() {
        MainWindowFixture f;
        QVERIFY(f.w.FormCreate());
        QStringList wrong;
        for (const NominalFont& n : NominalFontSizes())
            if (const int count = Controls(f.w, n.Name); count != 1)
                wrong << QStringLiteral("taille de police « %1 » : %2").arg(n.Name).arg(count);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }

    // No two of the window's own controls share a name, once every tab has been shown: a name
    // names one control wherever a table or a test uses it. Left aside: the parts of a composite
    // control, named within it (Qt's "qt_...", the arrows of a spin edit or an up-down), and what a
    // dialog or another window of the main window holds.
    void everyControlOfTheWindowHasItsOwnName() {
        MainWindowFixture f;
        QVERIFY(f.CreateAndShow());
        for (int i = 0; i < f.w.Pages()->count(); ++i) {
            f.w.Pages()->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        std::map<QString, QStringList> owners;
        for (QWidget* w : f.w.findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->window() != &f.w) continue;
            if (qobject_cast<SpinEdit*>(w->parentWidget()) || qobject_cast<TUpDown*>(w->parentWidget())) continue;
            owners[name] << QString::fromLatin1(w->metaObject()->className());
        }
        // The Pointage chart's page of the Graphes tab, and the page of its controls within.
        for (const char* name : {GraphesTabNames::PointageChartPage, PointagePageNames::Page})
            QVERIFY2(owners.count(QLatin1String(name)), name);
        QStringList doubled;
        for (const auto& [name, classes] : owners)
            if (classes.size() > 1)
                doubled << QStringLiteral("« %1 » : %2").arg(name, classes.join(QStringLiteral(", ")));
        QVERIFY2(doubled.isEmpty(), qPrintable(doubled.join(u'\n')));
    }

    // Delete leaves the text of every guarded number field of the window as it is, and the next
    // key gives the editing back. (No dialog holds such a field.)
    void deleteLeavesEveryGuardedFieldAsItIs() {
        MainWindowFixture f;
        QVERIFY(f.CreateAndShow());
        // Résultats: the draw number and the free choice's count; Grilles: the grid shown and the
        // random grids' count; the JOKER+ entry's count; Sélections: the random counts; Combinaisons:
        // the rank and the bounds; Bulletins: the slip shown; Systèmes: the grid shown.
        QStringList fields = {ResultatsTabNames::EditTirGlob,
                              ResultatsTabNames::EditCL,
                              GrillesPanelNames::GrilleNumberEdit,
                              GrillesPanelNames::RandomGridCountEdit,
                              JokerPanelNames::OtherCountEdit,
                              NumberSelectionPanelNames::RandomAbsoluteCountEdit,
                              NumberSelectionPanelNames::RandomSecondaryCountEdit,
                              CombinaisonsTabNames::RankEdit,
                              BulletinsTabNames::SlipNumberEdit,
                              SystemesTabNames::ShownGridEdit};
        for (const char* edit : CombinaisonsTabNames::LowerBoundEdits) fields << QLatin1String(edit);
        for (const char* edit : CombinaisonsTabNames::UpperBoundEdits) fields << QLatin1String(edit);
        for (const QString& name : fields) {
            QWidget* field = Widget<QWidget>(&f.w, name);
            QVERIFY2(field, qPrintable(name));
            QLineEdit* line = TextLine(field);
            QVERIFY2(line, qPrintable(name));
            const QSignalBlocker quiet(field);
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
                spin->setReadOnly(false);
                qobject_cast<QSpinBox*>(spin)->setValue(3);
            } else {
                line->setReadOnly(false);
                line->setText(QStringLiteral("3"));
            }
            const QString before = line->text();
            line->setCursorPosition(0);
            QTest::keyClick(field, Qt::Key_Delete);
            QVERIFY2(line->text() == before, qPrintable(name + QStringLiteral(" : ") + line->text()));
            QTest::keyClick(field, Qt::Key_End);
            QVERIFY2(!line->isReadOnly(), qPrintable(name));
        }
    }

    // Each control has one nominal size, and the table holds the design's sizes tab by tab.
    void everyControlHasOneNominalSize() {
        std::map<QString, int> sizes;
        for (const NominalFont& n : NominalFontSizes()) QVERIFY2(sizes.emplace(n.Name, n.Size).second, qPrintable(n.Name));
        namespace R = ResultatsTabNames;
        const std::pair<QString, int> samples[] = {
            {ShellButtonsNames::Theme, 5},
            {ShellButtonsNames::AboutButton, 6},
            {JokerPanelNames::CountButtons[6], 10},
            {R::NumberButton(70), 13},
            {R::Box(20), 13},
            {R::LabelDate, 14},
            {BufferListsPanelNames::Gauges[2], 4},
            {CombinaisonsTabNames::UpperBoundEdits[7], 9},
            {CurrentCombPanelNames::Caption, 13},
            {SelectionsTabNames::ComboBoxRNS, 6},
            {AnalysesTabNames::Heading, 12},
            {PointagePageNames::CrossLabel, 5},
            {HistoriquesTabNames::MaxRunFigure, 13},
            {EtudeEcartsTabNames::Title, 11},
            {BulletinsTabNames::SlipNumberEdit, 9},
            {SystemesTabNames::FinalisationGauge, 4},
            {SystemesTabNames::ShownGridLabel, 14},
            {R::JokerEdit, 12},
            {HistoriquesTabNames::BrisesRadio, 5},
            {CombinaisonsTabNames::RankEdit, 9},
        };
        for (const auto& [name, size] : samples) {
            const auto it = sizes.find(name);
            QVERIFY2(it != sizes.end(), qPrintable(name));
            QCOMPARE(it->second, size);
        }
        QVERIFY(!sizes.count(ResultatsTabNames::NumberButton(71)));
        QVERIFY(!sizes.count(ResultatsTabNames::Box(21)));
        QVERIFY(!sizes.count(QLatin1String(CurrentCombPanelNames::AddToGrillesButton)));
    }
};

QTEST_MAIN(TestNameKeys)
#include "test_name_keys.moc"
