#include "app/FieldLists.h"
#include "app/FontSizes.h"
#include "app/TKenoMainForm.h"
#include "../../support/ProgramFixture.h"

#include <QtTest>

namespace {
// How many controls of the main window itself (not of a dialog it owns) carry the name.
int OwnControls(QWidget& window, const QString& name) {
    int n = 0;
    for (QWidget* w : window.findChildren<QWidget*>(name)) n += w->window() == &window;
    return n;
}
}  // namespace

// The names that tables use as keys to reach the window's controls: each must name exactly one
// control, or a renamed or doubled control would silently lose its font or its field behaviour.
class TestNameKeys : public QObject {
    Q_OBJECT
private slots:
    void everyKeyNamesExactlyOneControl() {
        MainWindowFixture f;
        QVERIFY(f.w.FormCreate());
        struct Table {
            const char* what;
            QStringList names;
        };
        QStringList fonts;
        for (const NominalFont& n : NominalFontSizes()) fonts << n.Name;
        const Table tables[] = {{"font size", fonts},
                                {"edit menu", EditMenuFieldNames()},
                                {"masked field", MaskedFieldNames()},
                                {"Delete guard", DeleteGuardedFieldNames()}};
        QStringList wrong;
        for (const Table& t : tables)
            for (const QString& name : t.names)
                if (const int n = OwnControls(f.w, name); n != 1)
                    wrong << QStringLiteral("%1 « %2 » : %3").arg(QLatin1String(t.what), name).arg(n);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestNameKeys)
#include "test_name_keys.moc"
