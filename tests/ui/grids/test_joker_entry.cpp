#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/Scaling.h"
#include "../../support/GrillesWindow.h"
#include "grids/JokerPanel.h"
#include "../../support/BoardControls.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPropertyAnimation>
#include <QSpinBox>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A receipt of one grid entered, up to its JOKER+ count, once the door has opened the count group
// (closed, it takes the clicks).
bool EnterRecu(GrillesWindow& g, std::vector<int> numbers) {
    g.f.dialogs.answers.clear();  // every question answered by its first button
    g.Click(g.Child<QPushButton>(GrillesPanelNames::EntryButton));
    for (int n : numbers) QTest::mouseClick(NumberButton(g.tab, n), Qt::LeftButton);
    g.Click(g.Child<QPushButton>(GrillesPanelNames::EndEntryButton));
    auto* slide = g.w.Jokers()->findChild<QPropertyAnimation*>();
    return QTest::qWaitFor([slide] { return slide->state() == QAbstractAnimation::Stopped; }, 3000);
}

}  // namespace

class TestJokerEntry : public QObject {
    Q_OBJECT
private slots:
    // Two numbers typed, the second refused once while incomplete; the receipt is written under
    // its date, then appended to when the same date is chosen again.
    void numbersThenDateThenAppend() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QVERIFY(EnterRecu(g, {7, 8}));
        QVERIFY(g.Child<QFrame>(JokerPanelNames::CountPanel)->isVisible());
        g.Click(g.Child<QRadioButton>(JokerPanelNames::CountButtons[1]));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Saisissez à présent vos Numéros Joker+..."));
        QCOMPARE(g.Child<QLabel>(JokerPanelNames::LabelNumero)->text(), U("JOKER+ N°1 :"));
        QCOMPARE(Widget<QLabel>(g.w, JokerPanelNames::LabelJoker)->text(), U("2 Numéros Joker+ restant à saisir"));
        QTest::keyClicks(g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit), "0012345");
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QCOMPARE(Widget<QLabel>(g.w, JokerPanelNames::LabelJoker)->text(), U("1 Numéro Joker+ restant à saisir"));
        QTest::keyClicks(g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit), "765");
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Le numéro JOKER+ doit comporter 7 chiffres."));
        QTest::keyClicks(g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit), "4321");
        g.Click(g.Child<QRadioButton>(JokerPanelNames::StakeButtons[1]));
        g.Click(g.Child<QCheckBox>(JokerPanelNames::PlusOuMoinsCheck));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Saisissez à présent la date de participation"));
        QVERIFY(Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->isVisible());
        QCOMPARE(Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->maximumDate(), QDate(2022, 12, 5));
        Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->setDate(QDate(2022, 11, 4));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QVERIFY(!g.f.session.Saisie().IsOn());
        const QString path = QDir(g.f.session.Dossiers().GridsFolder()).filePath("20221104.rdj");
        QCOMPARE(ReadAll(path), QByteArray("1\r\n1 2 7 8\r\n2\r\n0 0 1 2 3 4 5 1 \r\n7 6 5 4 3 2 1 4 \r\n"));
        QCOMPARE(g.f.session.Jokers().Jokers().size(), size_t(2));
        QCOMPARE(g.Store().GrillesRecu.Count(), 1);

        QVERIFY(EnterRecu(g, {9, 10}));
        g.Click(g.Child<QRadioButton>(JokerPanelNames::NonParticipant));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
        Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->setDate(QDate(2022, 11, 4));
        g.f.dialogs.answers = {100};  // append to the stored receipt
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Il existe déjà un Reçu de Jeu enregistré pour la date choisie..."));
        QCOMPARE(ReadAll(path),
                 QByteArray("2\r\n1 2 7 8\r\n1 2 9 10\r\n2\r\n0 0 1 2 3 4 5 1 \r\n7 6 5 4 3 2 1 4 \r\n"));
        QCOMPARE(g.Store().GrillesRecu.Count(), 2);
        QCOMPARE(g.f.session.Jokers().Jokers().size(), size_t(2));
    }

    // The door opens over the count group when it is shown, closes while the count is asked, opens
    // again on "Annuler " and stays closed after "OK ": 275 design units in 750 ms.
    void doorSlidesOverTheCount() {
        GrillesWindow g;
        QVERIFY(g.ready);
        JokerPanel* j = g.w.Jokers();
        const int length = RoundHalfUp(275 * g.f.session.Echelles().EchelleEcran);
        QCOMPARE(j->DoorMoveLength(), length);
        QVERIFY(length > 275);  // the test screen is larger than the design
        const QPoint home = j->DoorHome();
        const QPoint open = home + QPoint(length, 0);
        auto* slide = j->findChild<QPropertyAnimation*>();
        QVERIFY(slide);
        QCOMPARE(slide->duration(), 750);

        QVERIFY(EnterRecu(g, {7, 8}));
        QCOMPARE(g.Child<QFrame>(JokerPanelNames::Door)->parentWidget(), g.Child<QFrame>(JokerPanelNames::CountPanel));
        QCOMPARE(g.Child<QFrame>(JokerPanelNames::Door)->pos(), open);
        // Closed, the door is what the mouse meets over the group.
        const QPoint over =
            g.Child<QRadioButton>(JokerPanelNames::CountButtons[3])
                ->mapTo(g.tab, QPoint(4, g.Child<QRadioButton>(JokerPanelNames::CountButtons[3])->height() / 2));
        QCOMPARE(g.tab->childAt(over), g.Child<QRadioButton>(JokerPanelNames::CountButtons[3]));
        g.Child<QFrame>(JokerPanelNames::Door)->move(home);
        QCOMPARE(g.tab->childAt(over), g.Child<QFrame>(JokerPanelNames::Door));
        g.Child<QFrame>(JokerPanelNames::Door)->move(open);
        // Open, the group's controls are uncovered.
        for (QWidget* w : std::initializer_list<QWidget*>{g.Child<QPushButton>(JokerPanelNames::ValidateCountButton),
                                                          g.Child<QRadioButton>(JokerPanelNames::CountButtons[4]),
                                                          g.Child<QRadioButton>(JokerPanelNames::CountButtons[9])})
            QVERIFY(!g.Child<QFrame>(JokerPanelNames::Door)
                         ->geometry()
                         .intersects(
                             QRect(w->mapTo(g.Child<QFrame>(JokerPanelNames::CountPanel), QPoint(0, 0)), w->size())));

        struct Case {
            int answer;
            QPoint end;
        };
        for (const Case& c : {Case{101, open}, Case{100, home}}) {
            g.f.dialogs.answers = {c.answer};
            g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
            QCOMPARE(slide->endValue().toPoint(), c.end);
            QTRY_COMPARE(g.Child<QFrame>(JokerPanelNames::Door)->pos(), c.end);
        }
        QVERIFY(!g.Child<QFrame>(JokerPanelNames::CountPanel)->isVisible());
    }

    // The board's own picker takes the participation date: detached from the draw view, reaching 30
    // days ahead with its hint, centred under the JOKER+ field; then everything is given back.
    void participationDateOnTheBoardsPicker() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QDateEdit* picker = Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker);
        const QRect place = picker->geometry();
        const QString hint = picker->toolTip();
        QCOMPARE(hint, U("Sélection de tirages par date"));
        QVERIFY(EnterRecu(g, {7, 8}));
        g.Click(g.Child<QRadioButton>(JokerPanelNames::CountButtons[0]));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
        QTest::keyClicks(g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit), "1234567");
        const QRect field = g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit)->geometry();
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));

        QVERIFY(picker->isVisible());
        QVERIFY(!g.Child<QLineEdit>(JokerPanelNames::JokerNumberEdit)->isVisible());
        QCOMPARE(picker->maximumDate(), QDate(2022, 12, 5));
        QCOMPARE(picker->toolTip(), U("Sélectionnez la date de participation (ou de début de votre abonnement)"));
        QCOMPARE(picker->x(), field.left() + (field.width() - picker->width()) / 2);
        QCOMPARE(picker->geometry().bottom(), field.bottom());
        // Lent, the picker shows no draw.
        const QString shown = Widget<QLineEdit>(g.tab, ResultatsTabNames::EditTirGlob)->text();
        picker->setDate(QDate(2022, 10, 3));
        QCOMPARE(Widget<QLineEdit>(g.tab, ResultatsTabNames::EditTirGlob)->text(), shown);
        picker->setDate(QDate(2022, 12, 5));
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValiderJack));
        QVERIFY(!g.f.session.Saisie().IsOn());
        QVERIFY(QFile::exists(QDir(g.f.session.Dossiers().GridsFolder()).filePath("20221205.rdj")));

        QCOMPARE(picker->geometry(), place);
        QCOMPARE(picker->toolTip(), hint);
        QCOMPARE(picker->maximumDate(), QDate(2022, 11, 5));
        QVERIFY(picker->isVisible());
        QVERIFY(!g.Child<QPushButton>(JokerPanelNames::ValiderJack)->isVisible());
        // Its handler is back: a date picks its draw again.
        picker->setDate(QDate(2022, 10, 3));
        QVERIFY(Widget<QLineEdit>(g.tab, ResultatsTabNames::EditTirGlob)->text() != shown);
    }

    // "Annuler " on the count leaves the group to choose again.
    void cancelledCountAsksAgain() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QVERIFY(EnterRecu(g, {7, 8}));
        g.Child<QRadioButton>(JokerPanelNames::AuChoix)->setChecked(true);
        g.Child<QSpinBox>(JokerPanelNames::OtherCountEdit)->setValue(12);
        g.f.dialogs.answers = {101};
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Vous avez 12 Numéro(s) Joker+ à saisir..."));
        QVERIFY(g.Child<QFrame>(JokerPanelNames::CountPanel)->isVisible());
        g.Click(g.Child<QPushButton>(JokerPanelNames::ValidateCountButton));
        QVERIFY(!g.Child<QFrame>(JokerPanelNames::CountPanel)->isVisible());
        QCOMPARE(Widget<QLabel>(g.w, JokerPanelNames::LabelJoker)->text(), U("12 Numéros Joker+ restant à saisir"));
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestJokerEntry t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_joker_entry.moc"
