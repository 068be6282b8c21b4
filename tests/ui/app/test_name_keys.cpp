#include "app/FieldLists.h"
#include "app/FontSizes.h"
#include "app/TKenoMainForm.h"
#include "../../support/ProgramFixture.h"

#include <QtTest>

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
};

QTEST_MAIN(TestNameKeys)
#include "test_name_keys.moc"
