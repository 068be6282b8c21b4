#include "app/FieldLists.h"
#include "app/ControlFontTable.h"
#include "app/TKenoMainForm.h"
#include "../../support/ProgramFixture.h"
#include "grids/BulletinsTabNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/SelectionsTabNames.h"

#include <QtTest>

#include <map>

namespace {
// How many controls carry the name: the main window's own, or with those of the dialogs it owns.
int Controls(QWidget& window, const QString& name, bool dialogsToo) {
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>(name)) n += dialogsToo || w->window() == &window;
    return n;
}
}  // namespace

// The names that tables use as keys to reach the window's controls: each must name exactly one
// control, or a renamed or doubled control would silently lose its font or its field behaviour.
// The font table reaches the window's own controls only; the Delete guard reaches every control
// of that name, a dialog's too. (The edit fields are handed to the copy and paste menu by the
// screens that make them.)
class TestNameKeys : public QObject {
    Q_OBJECT
private slots:
    void everyKeyNamesExactlyOneControl() {
        MainWindowFixture f;
        QVERIFY(f.w.FormCreate());
        struct Table {
            const char* what;
            QStringList names;
            bool dialogsToo;
        };
        QStringList fonts;
        for (const NominalFont& n : NominalFontSizes()) fonts << n.Name;
        const Table tables[] = {{"font size", fonts, false}, {"Delete guard", DeleteGuardedFieldNames(), true}};
        QStringList wrong;
        for (const Table& t : tables)
            for (const QString& name : t.names)
                if (const int n = Controls(f.w, name, t.dialogsToo); n != 1)
                    wrong << QStringLiteral("%1 « %2 » : %3").arg(QLatin1String(t.what), name).arg(n);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }

    // Each control has one nominal size, and the table holds the design's sizes tab by tab.
    void everyControlHasOneNominalSize() {
        std::map<QString, int> sizes;
        for (const NominalFont& n : NominalFontSizes()) QVERIFY2(sizes.emplace(n.Name, n.Size).second, qPrintable(n.Name));
        const std::pair<const char*, int> samples[] = {
            {"Theme", 5},
            {"ButtonApropos", 6},
            {JokerPanelNames::CountButtons[6], 10},
            {"Button70", 13},
            {"Label20", 13},
            {"LabelDate", 14},
            {"CGauge4", 4},
            {"Edit19", 9},
            {"Label", 13},
            {SelectionsTabNames::ComboBoxRNS, 6},
            {"RxLabel3", 12},
            {"LabelC", 5},
            {"Label49", 13},
            {"RxLabel32", 11},
            {BulletinsTabNames::SlipNumberEdit, 9},
            {SystemesTabNames::FinalisationGauge, 4},
            {SystemesTabNames::ShownGridLabel, 14},
            {"MaskEdit2", 12},
            {"RadioButton5", 5},
            {"EditRang", 9},
        };
        for (const auto& [name, size] : samples) {
            const auto it = sizes.find(QString::fromLatin1(name));
            QVERIFY2(it != sizes.end(), name);
            QCOMPARE(it->second, size);
        }
        QVERIFY(!sizes.count(QStringLiteral("Button71")));
        QVERIFY(!sizes.count(QStringLiteral("Label21")));
    }
};

QTEST_MAIN(TestNameKeys)
#include "test_name_keys.moc"
