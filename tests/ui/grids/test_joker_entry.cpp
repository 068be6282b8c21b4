#include "app/KenoApplication.h"
#include "../../support/GrillesWindow.h"
#include "grids/JokerPanel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSpinBox>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A receipt of one grid entered, up to its JOKER+ count.
void EnterRecu(GrillesWindow& g, std::vector<int> numbers) {
    g.f.dialogs.answers.clear();  // every question answered by its first button
    g.Click(g.p->SelectGrilles());
    for (int n : numbers) QTest::mouseClick(g.tab->Button(n), Qt::LeftButton);
    g.Click(g.p->NormalMode());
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
        JokerPanel* j = g.w.Jokers();
        EnterRecu(g, {7, 8});
        QVERIFY(j->Panel5()->isVisible());
        g.Click(j->RBut(2));
        g.Click(j->Button87());
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Saisissez à présent vos Numéros Joker+..."));
        QCOMPARE(j->LabelJokerNumero()->text(), U("JOKER+ N°1 :"));
        QCOMPARE(j->LabelJoker()->text(), U("2 Numéros Joker+ restant à saisir"));
        QTest::keyClicks(j->MaskEdit2(), "0012345");
        g.Click(j->ButtonValiderJack());
        QCOMPARE(j->LabelJoker()->text(), U("1 Numéro Joker+ restant à saisir"));
        QTest::keyClicks(j->MaskEdit2(), "765");
        g.Click(j->ButtonValiderJack());
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Le numéro JOKER+ doit comporter 7 chiffres."));
        QTest::keyClicks(j->MaskEdit2(), "4321");
        g.Click(j->Mise(1));
        g.Click(j->CheckBoxPM1());
        g.Click(j->ButtonValiderJack());
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Saisissez à présent la date de participation"));
        QVERIFY(j->DateParticipation()->isVisible());
        QCOMPARE(j->DateParticipation()->maximumDate(), QDate(2022, 12, 5));
        j->DateParticipation()->setDate(QDate(2022, 11, 4));
        g.Click(j->ButtonValiderJack());
        QVERIFY(!g.f.session.Saisie().IsOn());
        const QString path = QDir(g.f.session.Dossiers().GridsFolder()).filePath("20221104.rdj");
        QCOMPARE(ReadAll(path), QByteArray("1\r\n1 2 7 8\r\n2\r\n0 0 1 2 3 4 5 1 \r\n7 6 5 4 3 2 1 4 \r\n"));
        QCOMPARE(g.f.session.Jokers().Jokers().size(), size_t(2));
        QCOMPARE(g.Store().GrillesRecu.Count(), 1);

        EnterRecu(g, {9, 10});
        g.Click(j->RButNonParticipant());
        g.Click(j->Button87());
        j->DateParticipation()->setDate(QDate(2022, 11, 4));
        g.f.dialogs.answers = {100};  // append to the stored receipt
        g.Click(j->ButtonValiderJack());
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Il existe déjà un Reçu de Jeu enregistré pour la date choisie..."));
        QCOMPARE(ReadAll(path),
                 QByteArray("2\r\n1 2 7 8\r\n1 2 9 10\r\n2\r\n0 0 1 2 3 4 5 1 \r\n7 6 5 4 3 2 1 4 \r\n"));
        QCOMPARE(g.Store().GrillesRecu.Count(), 2);
        QCOMPARE(g.f.session.Jokers().Jokers().size(), size_t(2));
    }

    // "Annuler " on the count leaves the group to choose again.
    void cancelledCountAsksAgain() {
        GrillesWindow g;
        QVERIFY(g.ready);
        JokerPanel* j = g.w.Jokers();
        EnterRecu(g, {7, 8});
        j->RButAuChoix()->setChecked(true);
        j->Edit26()->setValue(12);
        g.f.dialogs.answers = {101};
        g.Click(j->Button87());
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Vous avez 12 Numéro(s) Joker+ à saisir..."));
        QVERIFY(j->Panel5()->isVisible());
        g.Click(j->Button87());
        QVERIFY(!j->Panel5()->isVisible());
        QCOMPARE(j->LabelJoker()->text(), U("12 Numéros Joker+ restant à saisir"));
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestJokerEntry t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_joker_entry.moc"
