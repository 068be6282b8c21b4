#include "app/QtDialogService.h"

#include <QCommandLinkButton>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
QStringList Captions(const QDialog& d) {
    QStringList out;
    for (int r = 100; r < 110; ++r)
        if (auto* b = d.findChild<QPushButton*>(QStringLiteral("bouton%1").arg(r))) out << b->text();
    return out;
}

// Opens the dialog, lets `act` press keys or buttons, and gives the result once it has closed.
int Drive(const TaskDialog::Setup& setup, const std::function<void(TaskDialog&)>& act, bool* stillOpen = nullptr) {
    TaskDialog d(setup, nullptr);
    d.open();
    QTest::qWait(1);
    act(d);
    if (stillOpen) *stillOpen = d.isVisible();
    d.close();
    return d.Result();
}
}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndResults() {
        struct Case {
            const char* name;
            TaskDialog::Setup setup;
            QStringList captions;
            int enterResult;  // Enter at once presses the default button
            int escResult;    // -1: Esc does not close it
        } cases[] = {
            {"info", QtDialogService::InfoSetup("i", "t", "c"), {"OK "}, 100, 2},
            {"okcancel", QtDialogService::OkCancelSetup("i", "t", ""), {"OK ", "Annuler "}, 100, 2},
            {"yesno", QtDialogService::YesNoSetup("i", "t", ""), {"Oui ", "Non "}, 100, -1},
            {"quitnow", QtDialogService::QuitNowSetup("i", "t", "c"),
             {"Oui, Quitter l'application maintenant ", "Non, je souhaite continuer à travailler "}, 101, 2},
        };
        for (const Case& c : cases) {
            TaskDialog d(c.setup, nullptr);
            QCOMPARE(Captions(d), c.captions);
            QCOMPARE(d.windowTitle(), QString("t"));

            const int enter = Drive(c.setup, [](TaskDialog& dlg) {
                QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, Qt::Key_Return);
            });
            QVERIFY2(enter == c.enterResult, c.name);

            bool open = false;
            const int esc = Drive(c.setup, [](TaskDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }, &open);
            if (c.escResult < 0) {
                QVERIFY2(open, c.name);
            } else {
                QVERIFY2(!open, c.name);
                QVERIFY2(esc == c.escResult, c.name);
            }
        }
    }

    void quitNowShowsCommandLinks() {
        TaskDialog d(QtDialogService::QuitNowSetup("i", "t", "c"), nullptr);
        QCOMPARE(d.findChildren<QCommandLinkButton*>().size(), 2);
        TaskDialog plain(QtDialogService::OkCancelSetup("i", "t", "c"), nullptr);
        QCOMPARE(plain.findChildren<QCommandLinkButton*>().size(), 0);
    }

    void clickingTheSecondButtonGives101() {
        const int r = Drive(QtDialogService::OkCancelSetup("i", "t", ""), [](TaskDialog& dlg) {
            dlg.findChild<QPushButton*>("bouton101")->click();
        });
        QCOMPARE(r, 101);
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
