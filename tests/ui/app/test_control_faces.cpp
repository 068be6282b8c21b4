#include "../../support/PaintedText.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "app/MainStatusBarNames.h"
#include "app/ShellButtonsNames.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanelNames.h"
#include "draws/ResultatsTabNames.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/PointagePageNames.h"
#include "grids/GrillesPanelNames.h"
#include "grids/JokerPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumerosTabNames.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The font a control paints its text in: that of its first painted text, or its own font when it
// paints none (a hidden entry's empty label, a gauge without its figure).
QFont PaintedFont(QWidget* w) {
    const QList<PaintedTextItem> items = PaintedTextItems(w);
    return items.isEmpty() ? w->font() : items.first().Font;
}

// The design's faces: each face with the free font that draws it here, and its weight.
struct FaceRow {
    const char* design;
    const char* drawnWith;
    bool bold;
    QStringList controls;
};

QStringList Names(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << QLatin1String(n);
    return out;
}

template <std::size_t N>
QStringList Names(const char* const (&names)[N]) {
    QStringList out;
    for (const char* n : names) out << QLatin1String(n);
    return out;
}

QList<FaceRow> Faces() {
    namespace R = ResultatsTabNames;
    return {
        {"Arial Black", "DejaVu Sans", true, Names({R::LabelMode, R::LabelJoker, R::LabelMulti, R::MultiplierList})},
        {"Arial Narrow", "Nimbus Sans Narrow", false, Names(JokerPanelNames::StakeButtons)},
        {"Consolas", "DejaVu Sans Mono", true,
         Names({NumerosTabNames::LabelEcart, NumerosTabNames::LabelAnnonce}) + Names(BufferListsPanelNames::Titles) +
             Names(BufferListsPanelNames::LoadButtons)},
        {"Trebuchet MS", "DejaVu Sans", true,
         Names({CurrentCombPanelNames::Caption, HistoriquesTabNames::HeadingLabel})},
        {"Trebuchet MS", "DejaVu Sans", false,
         Names(HistoriquesTabNames::FigureLabels) + Names({SystemesTabNames::ShownGridLabel})},
        {"Verdana", "DejaVu Sans", true, Names({ShellButtonsNames::Theme})},
        {"Verdana", "DejaVu Sans", false,
         Names({CombinaisonsTabNames::ProgressGauge, SystemesTabNames::FinalisationGauge}) +
             Names(BufferListsPanelNames::Gauges)},
        {"Tahoma", "DejaVu Sans", false,
         Names({MainStatusBarNames::StatusBar, GraphesTabNames::DepthValueLabel, GraphesTabNames::SpeedValueLabel,
                PointagePageNames::PointsPerPageValueLabel})},
        {"DejaVu Sans", "DejaVu Sans", true, Names({GrillesPanelNames::EntryTitleLabel})},
        {"Lucida Casual", "DejaVu Sans", false, Names({JokerPanelNames::LabelJoker})},
        // The window's own face, for every control the design names nowhere else.
        {"Arial", "Liberation Sans", false,
         Names({CombinaisonsTabNames::DetailsButton, ShellButtonsNames::ModerateTheme, NumerosTabNames::LabelLower})},
    };
}

}  // namespace

// Each control is drawn in the design's face, or in the free font that stands for it, with the
// design's weight.
class TestControlFaces : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsDrawnInItsDesignFace_data() { AddScreenRows(); }
    void everyControlIsDrawnInItsDesignFace() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        QStringList wrong;
        for (const FaceRow& row : Faces()) {
            for (const QString& name : row.controls) {
                QWidget* control = Widget<QWidget>(&p.w, name);
                if (!control) {
                    wrong << name + QStringLiteral(" : absent");
                    continue;
                }
                const QFontInfo drawn(PaintedFont(control));
                // The family without the foundry the font database adds when two of them make it.
                const QString family = drawn.family().section(QStringLiteral(" ["), 0, 0);
                if (family != QLatin1String(row.drawnWith) || drawn.bold() != row.bold)
                    wrong << QStringLiteral("%1 (%2%3) : %4%5")
                                 .arg(name, QLatin1String(row.design), row.bold ? QStringLiteral(" gras") : QString(),
                                      family, drawn.bold() ? QStringLiteral(" gras") : QString());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The open tab's caption in bold Tahoma, the others in the window's face, whichever tab is open.
    void theOpenTabIsDrawnInBoldTahoma_data() { AddScreenRows(); }
    void theOpenTabIsDrawnInBoldTahoma() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        QTabBar* bar = p.w.Pages()->tabBar();
        QStringList wrong;
        for (const int open : {0, 2, bar->count() - 1}) {
            bar->setCurrentIndex(open);
            PlacedWindow::Settle();
            for (const PaintedTextItem& t : PaintedTextItems(bar)) {
                const int tab = [&] {
                    for (int i = 0; i < bar->count(); ++i)
                        if (bar->tabText(i).remove(u'&') == t.Text) return i;
                    return -1;
                }();
                // Every caption whole in its tab, the open one too, and every tab within the bar.
                const QRect room = bar->tabRect(tab);
                if (tab < 0 || !bar->rect().contains(room) || !QRectF(room).contains(t.Box))
                    wrong << QStringLiteral("onglet %1 ouvert, « %2 » coupé").arg(open).arg(t.Text);
                const QFontInfo drawn(t.Font);
                const bool isOpen = tab == open;
                const QString family = drawn.family().section(QStringLiteral(" ["), 0, 0);
                if (family != (isOpen ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans")) ||
                    drawn.bold() != isOpen)
                    wrong << QStringLiteral("onglet %1 ouvert, « %2 » : %3%4")
                                 .arg(open)
                                 .arg(t.Text, family, drawn.bold() ? QStringLiteral(" gras") : QString());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The active cell of the history table, in bold Tahoma's substitute, whole in its cell whatever
    // its column.
    void theHistoryTablesActiveCellIsInBoldTahoma_data() { AddScreenRows(); }
    void theHistoryTablesActiveCellIsInBoldTahoma() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        auto* table = Widget<QTableView>(&p.w, HistoriquesTabNames::Table);
        QVERIFY(table && table->model()->rowCount() > 0);
        QStringList wrong;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (table->isColumnHidden(column)) continue;
            const QModelIndex index = table->model()->index(0, column);
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.rect = table->visualRect(index);
            option.font = table->font();
            option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
            TextRecorder device;
            {
                QPainter painter(&device);
                table->itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            for (const PaintedTextItem& t : device.Items) {
                const QFontInfo drawn(t.Font);
                if (drawn.family() != QLatin1String("DejaVu Sans") || !drawn.bold() ||
                    t.Box.width() > option.rect.width() + 0.5)
                    wrong << QStringLiteral("colonne %1, « %2 » : %3%4, %5 pixels dans %6")
                                 .arg(column)
                                 .arg(t.Text, drawn.family(), drawn.bold() ? QStringLiteral(" gras") : QString())
                                 .arg(t.Box.width())
                                 .arg(option.rect.width());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The theme's family on its button, in a strong theme on the smallest screen: its strokes are
    // thick enough for many of its pixels to take the caption's colour, where a thin face at that
    // size blurs into the ground.
    void theFamilyCaptionIsBoldAndReadableOnTheSmallestScreen_data() {
        QTest::addColumn<int>("theme");
        QTest::newRow("Système") << 0;
        QTest::newRow("Océan Fort") << 2;
        QTest::newRow("Royal Fort") << 8;
    }
    void theFamilyCaptionIsBoldAndReadableOnTheSmallestScreen() {
        QFETCH(int, theme);
        PlacedWindow p(800, 600, theme);
        QVERIFY(p.ready);
        auto* button = Widget<QToolButton>(&p.w, ShellButtonsNames::Theme);
        QVERIFY(button);
        const QList<PaintedTextItem> texts = PaintedTextItems(button);
        QVERIFY(!texts.isEmpty());
        QVERIFY(QFontInfo(texts.first().Font).bold());
        const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The caption's box, inside the button's frame; its ground is the colour most of it has,
        // its colour the one farthest from the ground.
        const QRect box =
            texts.first().Box.toAlignedRect().adjusted(0, 0, 1, 1) & picture.rect().adjusted(2, 2, -2, -2);
        QVERIFY(!box.isEmpty());
        QHash<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) ++counts[picture.pixel(x, y)];
        QRgb ground = counts.begin().key();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts[ground]) ground = it.key();
        const auto distance = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        };
        QRgb ink = ground;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (distance(it.key(), ground) > distance(ink, ground)) ink = it.key();
        const int full = distance(ink, ground);
        QVERIFY2(full > 200, qPrintable(QStringLiteral("contraste %1").arg(full)));
        // Pixels that reach the caption's colour, to a tenth of the contrast.
        int reached = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (distance(it.key(), ink) * 10 <= full) reached += it.value();
        const int letters = int(button->text().size());
        QVERIFY2(
            reached >= 4 * letters,
            qPrintable(QStringLiteral("« %1 » : %2 pixels à la couleur du texte").arg(button->text()).arg(reached)));
    }
};

QTEST_MAIN(TestControlFaces)
#include "test_control_faces.moc"
