#include "app/ShellButtonsNames.h"
#include "draws/FiltrePanelNames.h"
#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "graphs/PointageJumpsNames.h"
#include "history/BoardHistoryLabelsNames.h"
#include "../../support/GrillesWindow.h"
#include "../../support/Widgets.h"
#include "../../support/BoardControls.h"
#include "grids/GrillesPanelNames.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <vector>

namespace {
const char* kGreen = "#95ff95";  // the grid's numbers that came out
const char* kWhite = "#ffffff";
}  // namespace

class TestGainsMode : public QObject {
    Q_OBJECT
private slots:
    // Entering with each source, and with none.
    void entryBySource() {
        struct Case {
            const char* name;
            int recu, choix;
            bool entered, jeuEnabled, simpleEnabled, simpleChecked;
            const char* verifGains;
            bool sauverVisible;
        } cases[] = {
            {"aucune grille", 0, 0, false, true, false, false, "", false},
            {"reçu seul", 3, 0, true, true, false, false, "Gai&ns", false},
            {"grilles choisies seules", 0, 2, true, false, true, true, "&Bilan", true},
            {"les deux : le reçu, coché au départ", 2, 4, true, true, true, false, "Gai&ns", false},
        };
        for (const Case& c : cases) {
            GrillesWindow g;
            QVERIFY2(g.ready, c.name);
            for (int i = 0; i < c.recu; ++i) g.Store().GrillesRecu.Append(Grille(1, {i + 1, 40}));
            for (int i = 0; i < c.choix; ++i) g.Store().GrillesChoix.Append(Grille(2, {i + 1, 50, 60}));
            g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));  // a free choice of 2 numbers, validated
            QTest::mouseClick(NumberButton(g.tab, 5), Qt::LeftButton);
            QTest::mouseClick(NumberButton(g.tab, 12), Qt::LeftButton);
            g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
            const NumberMask choixLibre = g.Pressed();

            g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
            QCOMPARE(g.Board().ModeGains, c.entered);
            if (!c.entered) {
                QCOMPARE(g.f.dialogs.calls.size(), size_t(1));
                const auto& m = g.f.dialogs.calls.back();
                QCOMPARE(m.instruction, U("Aucune grille sélectionnée..."));
                QCOMPARE(m.content, U("Cliquez sur le bouton Sélection afin de saisir des grilles."));
                QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->text(), QString("Gai&ns"));
                QVERIFY(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->isHidden() &&
                        g.Child<QGroupBox>(GrillesPanelNames::SourceGroup)->isHidden());
                QVERIFY(Widget<QWidget>(g.tab, ResultatsTabNames::NumbersPanel)->isEnabled() && Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit)->isVisible());
                QCOMPARE(g.Pressed(), choixLibre);
                continue;
            }
            const int count = c.simpleChecked ? c.choix : c.recu;
            const GrilleRecord& last = (c.simpleChecked ? g.Store().GrillesChoix : g.Store().GrillesRecu)[count - 1];
            QVERIFY2(g.f.dialogs.calls.empty(), c.name);
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->text(), QString("&Retour"));
            QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(),
                     QString::number(count));  // the last grid first
            QCOMPARE(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Max(), count);
            QCOMPARE(g.Board().ModeChoixLibre, c.simpleChecked);
            QCOMPARE(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isEnabled(), c.jeuEnabled);
            QCOMPARE(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isEnabled(), c.simpleEnabled);
            QCOMPARE(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked(), c.simpleChecked);
            QCOMPARE(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked(), !c.simpleChecked);
            QCOMPARE(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->property("ParentColor").toBool(),
                     c.simpleChecked);
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString(c.verifGains));
            QVERIFY(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->isVisible());
            QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible(), c.sauverVisible);
            // The grid replaces the free choice on the board, which the user cannot press meanwhile.
            QCOMPARE(g.Pressed(), MaskOf({last.Numbers.begin(), last.Numbers.begin() + last.Count}));
            QVERIFY(!Widget<QWidget>(g.tab, ResultatsTabNames::NumbersPanel)->isEnabled());
            for (QWidget* hidden : {static_cast<QWidget*>(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit)), static_cast<QWidget*>(Widget<QPushButton>(g.tab, ResultatsTabNames::Exit)),
                                    static_cast<QWidget*>(Widget<QLabel>(g.tab, ResultatsTabNames::NbTirages))})
                QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
            for (QWidget* shown :
                 {g.Child<QWidget>(GrillesPanelNames::GrilleNumberEdit), g.Child<QWidget>(GrillesPanelNames::GainLabel),
                  g.Child<QWidget>(GrillesPanelNames::SourceGroup),
                  g.Child<QWidget>(GrillesPanelNames::GrilleNumbersPanel)})
                QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[0])->text(),
                     QString::number(last.Numbers[0]));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[last.Count])->text(), QString());
            QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::LabelMode)->text(), QString("Mode Gains"));
            QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::Tsel)->toolTip(), QString());
            QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::Tsel)->statusTip(), U("Numéros sortis parmi votre grille"));
        }
    }

    // Stepping through the grids: the stake, the gain, its franc hint and the sound of each.
    void gainOfEachGrid() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QCOMPARE(g.Draw(99).Multiplicateur, 2);
        struct Row {
            GrilleRecord grid;
            const char *mise, *gain, *annuity, *hint;
            int sound;  // -1: none
        } rows[] = {
            {Grille(1, g.Drawn(99, 2)), "1 €", "6 €", "", "Montant en Francs : 39,36 FRF", 0},
            {Grille(2, g.Drawn(99, 5)), "2 €", "200 €", "", "Montant en Francs : 1_311,91 FRF", 2},
            {Grille(1, g.Drawn(99, 7)), "1 €", "2_000 €", "", "Montant en Francs : 13_119,14 FRF", 1},
            // A top prize: cash or a life annuity of 5 %.
            {Grille(1, g.Drawn(99, 9)), "1 €", "30_000 € cash", "ou 1_500 €/an à vie",
             "Montant en Francs : 196_787,10 FRF", 1},
            {Grille(1, g.NotDrawn(99, 2)), "1 €", "0 €", "", "Montant en Francs : 0,00 FRF", -1},
            // The multiplier option pays the draw's multiplier and costs twice the stake.
            {Grille(15, g.Drawn(99, 5)), "10 € (M)", "1_000 €", "", "Montant en Francs : 6_559,57 FRF", 2},
        };
        for (const Row& r : rows) g.Store().GrillesChoix.Append(r.grid);
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        const int last = static_cast<int>(std::size(rows));
        for (int number = last; number >= 1; --number) {
            const Row& r = rows[number - 1];
            if (number < last) g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
            QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString::number(number));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(), U(r.mise));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), U(r.gain));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::AnnuityLabel)->text(), U(r.annuity));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->toolTip(), U(r.hint));
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::NumberCountLabel)->text(), QString::number(r.grid.Count));
            QCOMPARE(g.Pressed(), MaskOf({r.grid.Numbers.begin(), r.grid.Numbers.begin() + r.grid.Count}));
            if (r.sound < 0)
                QVERIFY(g.f.sounds.played.empty());
            else
                QCOMPARE(g.f.sounds.played, std::vector<int>{r.sound});
            g.f.sounds.played.clear();
        }
        // The arrows stop at the first grid; a number typed past the last shows the last.
        g.Click(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Down());
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("1"));
        g.TypeGrille("99");
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString::number(last));
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::StakeLabel)->text(), U("10 € (M)"));
        g.TypeGrille("4");
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), U("30_000 € cash"));
        // Letters are refused.
        QTest::keyClicks(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit), "a");
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("4"));
    }

    // Stepping through the draws: the matched numbers are marked and the gain follows the draw.
    void gainFollowsTheDrawShown() {
        GrillesWindow g;
        QVERIFY(g.ready);
        // Four numbers of draw 100 and four it does not hold.
        std::vector<int> numbers = g.Drawn(99, 4);
        for (int n : g.NotDrawn(99, 4)) numbers.push_back(n);
        std::sort(numbers.begin(), numbers.end());
        g.Store().GrillesRecu.Append(Grille(1, numbers));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        for (int row : {99, 98, 90, 0}) {
            g.TypeDraw(QString::number(row + 1));
            QCOMPARE(g.Board().LigneAffichee, row);
            const NumberMask drawn = g.f.session.Draws().DrawTable.Mask(row);
            int matched = 0;
            for (int j = 0; j < 8; ++j) {
                const bool out = drawn.Has(numbers[size_t(j)]);
                matched += out;
                QVERIFY2(
                    LabelColoured(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[j]), out ? kGreen : kWhite),
                    qPrintable(QString("tirage %1, numéro %2").arg(row + 1).arg(numbers[size_t(j)])));
            }
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::MatchedCountLabel)->text(), QString::number(matched));
            QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::Tsel)->text(), QString::number(matched));
            const int prizes[] = {1, 0, 0, 0, 2, 5, 20, 300, 10000};  // Gains8 of the shipped settings
            QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), U("%1 €").arg(prizes[matched]));
            // The grid stays pressed whatever the draw.
            QCOMPARE(g.Pressed(), MaskOf(numbers));
        }
        // A date without a draw shows no gain rather than another draw's.
        g.f.sounds.played.clear();
        Widget<QDateEdit>(g.tab, ResultatsTabNames::Picker)->setDate(QDate(2022, 11, 5));
        QVERIFY(g.Board().TirageAbsent);
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), QString());
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::MatchedCountLabel)->text(), QString("0"));
        QVERIFY(g.f.sounds.played.empty());
    }

    // "Communs" redraws the draw without a sound; stepping with it down sounds as usual.
    void communsIsSilent() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesChoix.Append(Grille(1, g.Drawn(99, 2)));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QCOMPARE(g.f.sounds.played, std::vector<int>{0});
        g.f.sounds.played.clear();
        g.Click(Widget<QToolButton>(g.tab, ResultatsTabNames::Communs));
        QVERIFY(g.Board().CommunsEnfonce);
        g.Click(Widget<QToolButton>(g.tab, ResultatsTabNames::Communs));
        g.Click(Widget<QToolButton>(g.tab, ResultatsTabNames::Communs));
        QVERIFY(g.f.sounds.played.empty());
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GainLabel)->text(), U("6 €"));
        g.TypeDraw("99");
        g.f.sounds.played.clear();
        g.Click(Widget<TUpDown>(g.tab, ResultatsTabNames::DrawNumberUpDown)->Up());
        QVERIFY(g.Board().CommunsEnfonce);
        QCOMPARE(g.f.sounds.played, std::vector<int>{0});
    }

    // The two sources: the marked button does nothing, the other reloads the list from its source.
    void switchingTheSource() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesRecu = List({Grille(1, {1, 2}), Grille(1, {3, 4}), Grille(1, {5, 6})});
        g.Store().GrillesChoix = List({Grille(2, {7, 8}), Grille(2, {9, 10})});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("3"));
        g.TypeGrille("1");
        QTest::mouseClick(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio), Qt::LeftButton);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("1"));  // nothing reloaded
        QCOMPARE(g.Pressed(), MaskOf({1, 2}));

        QTest::mouseClick(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio), Qt::LeftButton);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("2"));
        QCOMPARE(g.Pressed(), MaskOf({9, 10}));
        QVERIFY(g.Board().ModeChoixLibre);
        QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked() &&
                !g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked());
        QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->property("ParentColor").toBool());
        QVERIFY(!g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->property("ParentColor").toBool());
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("&Bilan"));
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible());
        QCOMPARE(g.Child<TUpDown>(GrillesPanelNames::GrilleNumberUpDown)->Max(), 2);

        QTest::mouseClick(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio), Qt::LeftButton);
        QCOMPARE(g.Child<QLineEdit>(GrillesPanelNames::GrilleNumberEdit)->text(), QString("3"));
        QCOMPARE(g.Pressed(), MaskOf({5, 6}));
        QVERIFY(!g.Board().ModeChoixLibre);
        QVERIFY(g.Child<QRadioButton>(GrillesPanelNames::RecuSourceRadio)->isChecked() &&
                !g.Child<QRadioButton>(GrillesPanelNames::ChoixSourceRadio)->isChecked());
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("Gai&ns"));
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::SaveButton)->isVisible());
    }

    // Leaving gives the board back its free choice and controls.
    void leavingRestoresTheBoard() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesChoix.Append(Grille(1, {2, 4, 8}));
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        for (int n : {5, 12, 33}) QTest::mouseClick(NumberButton(g.tab, n), Qt::LeftButton);
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        g.TypeDraw("57");
        const NumberMask choixLibre = MaskOf({5, 12, 33});
        QCOMPARE(g.Pressed(), choixLibre);

        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        g.TypeDraw("60");
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(!g.Board().ModeGains);
        QCOMPARE(g.Pressed(), choixLibre);
        QCOMPARE(g.Board().Enfonces, choixLibre);
        QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::Nsel)->text(), QString("3"));
        QCOMPARE(g.Board().LigneAffichee, 59);  // the draw stays the one chosen in the mode
        QCOMPARE(g.Board().CouleurNumerosCoches, 0u);
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->text(), QString("Gai&ns"));
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->toolTip(),
                 U("Vérification des grilles en mémoire (consultation des gains)"));
        QVERIFY(Widget<QWidget>(g.tab, ResultatsTabNames::NumbersPanel)->isEnabled());
        for (QWidget* shown : {static_cast<QWidget*>(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit)), static_cast<QWidget*>(Widget<QPushButton>(g.tab, ResultatsTabNames::Exit)),
                               static_cast<QWidget*>(Widget<QLabel>(g.tab, ResultatsTabNames::NbTirages))})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget* hidden :
             {g.Child<QWidget>(GrillesPanelNames::GrilleNumberEdit), g.Child<QWidget>(GrillesPanelNames::GainLabel),
              g.Child<QWidget>(GrillesPanelNames::VerifyGainsButton), g.Child<QWidget>(GrillesPanelNames::SourceGroup),
              g.Child<QWidget>(GrillesPanelNames::SaveButton), g.Child<QWidget>(GrillesPanelNames::GrilleNumbersPanel)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QCOMPARE(g.Child<QLabel>(GrillesPanelNames::GrilleNumberLabels[0])->text(), QString());
        QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::Tsel)->statusTip(), U("Numéros sortis parmi votre choix libre"));
        QCOMPARE(Widget<QLabel>(g.tab, ResultatsTabNames::LabelMode)->text(), QString("Mode Normal"));
        // Entering again shows the grids once more, the list kept from the last entry.
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QCOMPARE(g.Pressed(), MaskOf({2, 4, 8}));
    }

    // The consultation hides every control it names, shows the grid's, and lends the places of
    // the hidden draw status and "&Quitter" to the history position field and "&Graphe"; leaving
    // puts everything back where it was.
    void theConsultationHidesAndMovesItsControls() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesChoix.Append(Grille(1, {2, 4, 8}));
        auto named = [&g](const char* name) {
            QWidget* w = g.w.findChild<QWidget*>(QLatin1String(name));
            if (!w) qWarning("absent : %s", name);
            return w;
        };
        QWidget* infos = named(BoardHistoryLabelsNames::Infos);
        QVERIFY(infos);
        static_cast<QAbstractButton*>(infos)->click();
        namespace H = BoardHistoryLabelsNames;
        namespace S = ShellButtonsNames;
        const char* const hidden[] = {ResultatsTabNames::NbTirages, ResultatsTabNames::ReInit, GrillesPanelNames::EntryButton,
                                      FiltrePanelNames::FilterButton, H::TversH, S::AboutButton, S::ModerateTheme,
                                      S::StrongTheme, S::Theme, S::HelpButton, ResultatsTabNames::Exit, H::Infos,
                                      H::EHisto, H::BESRHisto, H::BRHisto, H::BAPAHisto, H::SPHisto};
        const char* const shownInMode[] = {GrillesPanelNames::GrilleCaption,
                                           GrillesPanelNames::GrilleNumberEdit,
                                           GrillesPanelNames::GrilleNumberUpDown,
                                           GrillesPanelNames::NumberCountCaption,
                                           GrillesPanelNames::NumberCountLabel,
                                           GrillesPanelNames::MatchedCaption,
                                           GrillesPanelNames::MatchedCountLabel,
                                           GrillesPanelNames::StakeCaption,
                                           GrillesPanelNames::StakeLabel,
                                           GrillesPanelNames::GainCaption,
                                           GrillesPanelNames::GainLabel,
                                           GrillesPanelNames::AnnuityLabel,
                                           GrillesPanelNames::SourceGroup,
                                           H::LabelHisto,
                                           H::EditHisto,
                                           H::UpDown,
                                           PointageJumpsNames::TversG};
        const char* const moved[] = {H::LabelHisto, H::EditHisto, H::UpDown, PointageJumpsNames::TversG};
        std::map<QString, QRect> before;
        for (const char* name : moved) before[name] = named(name)->geometry();
        const QRect status = named(ResultatsTabNames::NbTirages)->geometry();
        const QRect exit = named(ResultatsTabNames::Exit)->geometry();

        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(g.Board().ModeGains);
        for (const char* name : hidden) QVERIFY2(named(name) && !named(name)->isVisible(), name);
        for (const char* name : shownInMode) QVERIFY2(named(name) && named(name)->isVisible(), name);
        QVERIFY(named(GrillesPanelNames::GrilleNumberEdit)->isEnabled());
        QCOMPARE(named(BoardHistoryLabelsNames::EditHisto)->geometry().center().x(), status.center().x());
        const int dx = named(BoardHistoryLabelsNames::EditHisto)->x() - before[BoardHistoryLabelsNames::EditHisto].x();
        for (const char* name : {H::LabelHisto, BoardHistoryLabelsNames::EditHisto, H::UpDown}) {
            QWidget* w = named(name);
            QCOMPARE(w->x() - before[name].x(), dx);
            QCOMPARE(w->y(), status.top() - (w->height() - status.height()) / 2);
        }
        QCOMPARE(named(PointageJumpsNames::TversG)->pos(), exit.topLeft());
        // Nothing else visible on the board is covered by the controls that moved.
        std::vector<QWidget*> movers;
        for (const char* name : moved) movers.push_back(named(name));
        for (QWidget* other : g.tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!other->isVisible() || std::find(movers.begin(), movers.end(), other) != movers.end()) continue;
            for (QWidget* mover : movers)
                QVERIFY2(!mover->geometry().intersects(other->geometry()),
                         qPrintable(mover->objectName() + QStringLiteral(" / ") + other->objectName()));
        }

        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QVERIFY(!g.Board().ModeGains);
        for (const char* name : hidden)
            if (!QByteArray(name).startsWith("Rx") || QByteArray(name) == ResultatsTabNames::NbTirages)
                QVERIFY2(named(name)->isVisible(), name);
        for (const char* name : moved) QCOMPARE(named(name)->geometry(), before[name]);
    }

    // The free-choice mode hides the grid buttons while it is open.
    void freeChoiceHidesTheGridButtons() {
        GrillesWindow g;
        QVERIFY(g.ready);
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->isVisible() &&
                g.Child<QPushButton>(GrillesPanelNames::OpenButton)->isVisible());
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->isVisible() &&
                !g.Child<QPushButton>(GrillesPanelNames::OpenButton)->isVisible());
        g.Click(Widget<QPushButton>(g.tab, ResultatsTabNames::ReInit));
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton)->isVisible() &&
                g.Child<QPushButton>(GrillesPanelNames::OpenButton)->isVisible());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestGainsMode t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_gains_mode.moc"
