#include "combsearch/ImportButtonsNames.h"
#include "draws/ResultatsTabNames.h"
#include "../../support/BoardControls.h"
#include "../../support/GrillesWindow.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"

#include "draws/ResultatsTab.h"
#include "grids/JokerPanel.h"
#include "history/BoardHistoryLabelsNames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>

// The Résultats board in each of its modes, on each screen the program supports, at the window's
// start size and at its minimum size: every caption whole, no control over another.
class TestBoardPlacement : public QObject {
    Q_OBJECT
private slots:
    void everyModeFits_data() { AddScreenRows(); }
    void everyModeFits() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        ResultatsTab* board = p.w.Resultats();
        p.w.Pages()->setCurrentWidget(board);
        auto click = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
        auto tick = [&] {
            for (int n : {5, 12, 33, 47, 61}) click(NumberButton(board, n));
        };
        // The JOKER+ door slides open over its count of numbers.
        auto doorOpen = [&] {
            auto* slide = p.w.Jokers()->findChild<QPropertyAnimation*>();
            return QTest::qWaitFor([slide] { return slide->state() == QAbstractAnimation::Stopped; }, 10000);
        };
        struct Mode {
            const char* name;
            std::function<bool()> enter;
        };
        // Each mode starts from where the one before left the board.
        const Mode modes[] = {
            {"mode normal", [] { return true; }},
            {"infos de l'historique",
             [&] {
                 Widget<QCheckBox>(board, BoardHistoryLabelsNames::Infos)->click();
                 return true;
             }},
            {"choix libre",
             [&] {
                 Widget<QCheckBox>(board, BoardHistoryLabelsNames::Infos)->click();
                 click(Widget<QPushButton>(board, ResultatsTabNames::ReInit));
                 tick();
                 return true;
             }},
            {"consultation des gains",
             [&] {
                 click(Widget<QPushButton>(board, ResultatsTabNames::ReInit));
                 click(Widget<QPushButton>(board, GrillesPanelNames::ConsultationButton));
                 return true;
             }},
            {"grilles au choix",
             [&] {
                 click(Widget<QPushButton>(board, GrillesPanelNames::ConsultationButton));
                 p.f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
                 click(Widget<QPushButton>(board, GrillesPanelNames::EntryButton));
                 tick();
                 return true;
             }},
            {"reçu de jeu",
             [&] {
                 p.f.dialogs.answers.clear();
                 click(Widget<QPushButton>(board, GrillesPanelNames::EndEntryButton));
                 click(Widget<QPushButton>(board, GrillesPanelNames::EntryButton));
                 tick();
                 return true;
             }},
            {"nombre de JOKER+",
             [&] {
                 click(Widget<QPushButton>(board, GrillesPanelNames::EndEntryButton));
                 return doorOpen();
             }},
            {"saisie des JOKER+",
             [&] {
                 click(Widget<QRadioButton>(board, JokerPanelNames::CountButtons[1]));
                 click(Widget<QPushButton>(board, JokerPanelNames::ValidateCountButton));
                 return true;
             }},
        };
        placement::Options options;
        options.sliding << QString::fromLatin1(JokerPanelNames::Door);
        for (const Mode& mode : modes) {
            QVERIFY2(mode.enter(), mode.name);
            const QStringList faults = p.Faults(board, options);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 :\n%2").arg(mode.name, faults.join(u'\n'))));
        }
    }

    // The gains of the grids of a receipt, each grid shown in turn: its captions and counts whole
    // ("Sortis :" beside its count).
    void gainsModeFits_data() { AddScreenRows(); }
    void gainsModeFits() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        ResultatsTab* board = p.w.Resultats();
        p.w.Pages()->setCurrentWidget(board);
        // A grid of 10 numbers and one of 2, all drawn by the draw shown.
        const NumberMask& draw = p.f.session.Draws().DrawTable.Mask(p.f.session.Board().LigneAffichee);
        std::vector<int> drawn;
        for (int n = 1; n <= 70 && drawn.size() < 10; ++n)
            if (draw.Has(n)) drawn.push_back(n);
        p.f.session.Grilles().GrillesRecu.Append(Grille(1, drawn));
        p.f.session.Grilles().GrillesRecu.Append(Grille(1, {drawn[0], drawn[1]}));
        QTest::mouseClick(Widget<QPushButton>(board, GrillesPanelNames::ConsultationButton), Qt::LeftButton);
        QVERIFY(p.f.session.Board().ModeGains);
        auto* number = Widget<QLineEdit>(board, GrillesPanelNames::GrilleNumberEdit);
        for (int grille : {2, 1}) {
            number->setText(QString::number(grille));
            QCOMPARE(Widget<QLabel>(board, GrillesPanelNames::MatchedCountLabel)->text(), grille == 1 ? "10" : "2");
            const QStringList faults = p.Faults(board);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("grille %1 :\n%2").arg(grille).arg(faults.join(u'\n'))));
        }
    }

    // The rows of sizes of the free choice of grids (the random grids' and the import's): before
    // each circle, after the caption of the one before it, at least the room the style leaves
    // between a circle and its own caption, so that each circle stands with its size.
    void eachCircleStandsWithItsSize_data() { AddScreenRows(); }
    void eachCircleStandsWithItsSize() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        ResultatsTab* board = p.w.Resultats();
        p.w.Pages()->setCurrentWidget(board);
        p.f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
        QTest::mouseClick(Widget<QPushButton>(board, GrillesPanelNames::EntryButton), Qt::LeftButton);
        QStringList faults;
        for (const char* name : {GrillesPanelNames::RandomSizeGroup, ImportButtonsNames::SizeGroup}) {
            auto* group = Widget<QGroupBox>(board, name);
            QVERIFY2(group->isVisible(), name);
            QList<QRadioButton*> radios = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(radios.size(), 9);
            std::sort(radios.begin(), radios.end(), [](const QRadioButton* a, const QRadioButton* b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            for (qsizetype i = 0; i + 1 < radios.size(); ++i) {
                QRadioButton* before = radios[i];
                QRadioButton* next = radios[i + 1];
                if (next->y() != before->y()) continue;
                const QList<PaintedTextItem> texts = PaintedTextItems(before);
                QCOMPARE(texts.size(), 1);
                const qreal captionEnd = before->x() + texts.front().Box.right();
                const QStyleOptionButton option = placement::ButtonOption(next);
                const int circle =
                    next->x() + next->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, next).left();
                const int spacing = next->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, next);
                if (circle - captionEnd < spacing)
                    faults << QStringLiteral(
                                  "« %1 » %2 pixels de \"%3\" au cercle de \"%4\", %5 de son cercle à son texte")
                                  .arg(group->title())
                                  .arg(circle - captionEnd)
                                  .arg(before->text(), next->text())
                                  .arg(spacing);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestBoardPlacement)
#include "test_placement_board.moc"
