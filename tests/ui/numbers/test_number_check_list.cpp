#include "../../support/PaintedText.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CombLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The runs where the picture's area holds ink (pixels at least a quarter as far from the ground as
// its farthest pixel): its rows top to bottom, or its columns left to right, each as its first and
// last.
QList<std::pair<int, int>> InkRuns(const QImage& picture, const QRect& area, QRgb ground,
                                   Qt::Orientation runs = Qt::Vertical) {
    int far = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) far = std::max(far, Distance(picture.pixel(x, y), ground));
    const bool rows = runs == Qt::Vertical;
    const int first = rows ? area.top() : area.left(), last = rows ? area.bottom() : area.right();
    const int from = rows ? area.left() : area.top(), to = rows ? area.right() : area.bottom();
    QList<std::pair<int, int>> found;
    bool inRun = false;
    for (int at = first; at <= last; ++at) {
        bool ink = false;
        for (int across = from; across <= to && !ink; ++across)
            ink = far > 0 && Distance(rows ? picture.pixel(across, at) : picture.pixel(at, across), ground) * 4 >= far;
        if (ink && !inRun) found.push_back({at, at});
        if (ink) found.back().second = at;
        inRun = ink;
    }
    return found;
}

// The height of the ink between two columns of a cell.
int InkHeight(const QImage& picture, const QRect& cell, int left, int right, QRgb ground) {
    const QList<std::pair<int, int>> rows =
        InkRuns(picture, QRect(left, cell.top(), right - left + 1, cell.height()), ground);
    return rows.isEmpty() ? 0 : rows.back().second - rows.front().first + 1;
}

// The check list being edited ("&Cocher" pressed) on the shown options of the Combinaisons tab,
// with the keys.
NumberCheckList* EditedCheckList(PlacedWindow& p) {
    auto* tab = p.w.findChild<CombinaisonsTab*>();
    p.w.Pages()->setCurrentWidget(tab);
    auto* kind = Widget<QComboBox>(tab, CombinaisonsTabNames::StudyKindBox);
    kind->setCurrentIndex(int(StudyKind::SelonLesBornes));
    emit kind->activated(kind->currentIndex());
    auto* options = Widget<QCheckBox>(tab, CombinaisonsTabNames::ShowOptionsBox);
    if (!options->isChecked()) options->click();
    Widget<QPushButton>(tab, NumberSelectionPanelNames::ButtonSelect)->click();
    auto* list = Widget<NumberCheckList>(tab, NumberSelectionPanelNames::CheckList);
    p.w.activateWindow();
    if (!QTest::qWaitForWindowActive(&p.w) || !list->isVisible() || !list->isEnabled()) return nullptr;
    list->setFocus(Qt::TabFocusReason);
    return list->hasFocus() ? list : nullptr;
}

}  // namespace

// The 70 numbers of the Combinaisons selection, on the real window at each supported screen.
class TestNumberCheckList : public QObject {
    Q_OBJECT
private slots:
    // Ten numbers a column, 1 to 10 in the first and 61 to 70 in the seventh, each drawn in digits
    // a user reads, whole within its line.
    void tenNumbersAColumnInReadableDigits_data() { AddScreenRows(); }
    void tenNumbersAColumnInReadableDigits() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        auto* list = Widget<NumberCheckList>(&p.w, NumberSelectionPanelNames::CheckList);
        QVERIFY(list);
        const QList<PaintedTextItem> texts = PaintedTextItems(list);
        QCOMPARE(texts.size(), 70);
        QList<int> lefts;
        QList<int> tops;
        for (const PaintedTextItem& t : texts) {
            lefts << qRound(t.Box.left());
            tops << qRound(t.Box.top());
        }
        const auto distinct = [](QList<int> values) {
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            return values;
        };
        const QList<int> columns = distinct(lefts);
        const QList<int> rows = distinct(tops);
        QCOMPARE(columns.size(), 7);
        QCOMPARE(rows.size(), 10);
        QStringList wrong;
        for (int i = 0; i < 70; ++i) {
            const int n = texts[i].Text.toInt();
            if (columns.indexOf(lefts[i]) != (n - 1) / 10 || rows.indexOf(tops[i]) != (n - 1) % 10)
                wrong << QStringLiteral("%1 : colonne %2, ligne %3")
                             .arg(texts[i].Text)
                             .arg(columns.indexOf(lefts[i]) + 1)
                             .arg(rows.indexOf(tops[i]) + 1);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // In the picture, each column's digits: ten lines apart from one another, each tall enough
        // to be read.
        const QImage picture = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int c = 0; c < columns.size(); ++c) {
            qreal width = 0;
            for (const PaintedTextItem& t : texts)
                if (qRound(t.Box.left()) == columns[c]) width = std::max(width, t.Box.width());
            const QRect strip(columns[c], 0, qCeil(width), picture.height());
            // The ground between a number's box and its digits.
            const QRgb ground = picture.pixel(columns[c] - 2, picture.height() / 2);
            const QList<std::pair<int, int>> runs = InkRuns(picture, strip & picture.rect(), ground);
            QStringList heights;
            int lowest = INT_MAX;
            for (const auto& [first, last] : runs) {
                heights << QString::number(last - first + 1);
                lowest = std::min(lowest, last - first + 1);
            }
            QVERIFY2(runs.size() == 10 && lowest >= 7,
                     qPrintable(QStringLiteral("colonne %1 : %2 lignes de chiffres, de %3 pixels de haut")
                                    .arg(c + 1)
                                    .arg(runs.size())
                                    .arg(heights.join(QStringLiteral(", ")))));
        }
    }

    // Each number's tick box grows with its line as its digits do: on every screen, square and
    // as tall as the digits beside it, a pixel or a tenth of their height apart at most.
    void tickBoxesGrowWithTheirDigits_data() { AddScreenRows(); }
    void tickBoxesGrowWithTheirDigits() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        auto* list = Widget<NumberCheckList>(&p.w, NumberSelectionPanelNames::CheckList);
        QVERIFY(list);
        const QImage picture = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStringList wrong;
        for (int n = 1; n <= 70; ++n) {
            const QRect cell = list->CellRect(n) & picture.rect();
            // The ground at the cell's left edge, before its box.
            const QRgb ground = picture.pixel(cell.left(), cell.center().y());
            const QList<std::pair<int, int>> columns = InkRuns(picture, cell, ground, Qt::Horizontal);
            if (columns.size() < 2) {
                wrong << QStringLiteral("%1 : %2 taches d'encre").arg(n).arg(columns.size());
                continue;
            }
            const int boxWidth = columns.front().second - columns.front().first + 1;
            const int boxHeight = InkHeight(picture, cell, columns.front().first, columns.front().second, ground);
            const int digits = InkHeight(picture, cell, columns[1].first, columns.back().second, ground);
            if (boxWidth != boxHeight || std::abs(boxHeight - digits) > std::max(1, digits / 10))
                wrong << QStringLiteral("%1 : case de %2x%3 pixels, chiffres de %4 pixels de haut")
                             .arg(n)
                             .arg(boxWidth)
                             .arg(boxHeight)
                             .arg(digits);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(u'\n')));
    }

    // The frame of the current number keeps a clear pixel between it and the ink of every digit and
    // tick box, its own number's and those of the lines above and below, on every screen whose
    // lines leave room for it and for digits a user reads: 11 pixels. (The lines of 9 pixels at
    // 800 x 600 leave the readable digits no pixel between them and the frame.)
    void theCurrentFrameTouchesNoDigit_data() { AddScreenRows(); }
    void theCurrentFrameTouchesNoDigit() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        NumberCheckList* list = EditedCheckList(p);
        QVERIFY(list);
        if (list->CellRect(1).height() < 11) QSKIP("des lignes trop basses pour un cadre à l'écart des chiffres");
        const auto picture = [list] { return list->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        list->clearFocus();
        const QImage unfocused = picture();
        list->setFocus(Qt::TabFocusReason);
        const QRgb ground = unfocused.pixel(list->CellRect(1).topLeft());
        // Ink: a pixel at least a quarter as far from the ground as the farthest, as a reader sees it.
        int far = 0;
        for (int y = 0; y < unfocused.height(); ++y)
            for (int x = 0; x < unfocused.width(); ++x) far = std::max(far, Distance(unfocused.pixel(x, y), ground));
        const auto ink = [&](QPoint at) {
            return unfocused.valid(at) && Distance(unfocused.pixel(at), ground) * 4 >= far;
        };
        QStringList touching;
        // Down each column, then to the top of the next.
        for (int n = 1; n <= 70; ++n) {
            QCOMPARE(list->CurrentNumber(), n);
            const QImage focused = picture();
            QString touched;
            for (int y = 0; y < focused.height() && touched.isEmpty(); ++y)
                for (int x = 0; x < focused.width() && touched.isEmpty(); ++x) {
                    if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint near(x + dx, y + dy);
                            if (ink(near))
                                touched = QStringLiteral("%1 : cadre en %2,%3 contre le %4")
                                              .arg(n)
                                              .arg(x)
                                              .arg(y)
                                              .arg(list->NumberAt(near));
                        }
                }
            if (!touched.isEmpty()) touching << touched;
            if (n % 10 != 0) {
                QTest::keyClick(list, Qt::Key_Down);
            } else if (n < 70) {
                QTest::keyClick(list, Qt::Key_Right);
                for (int up = 0; up < 9; ++up) QTest::keyClick(list, Qt::Key_Up);
            }
        }
        QVERIFY2(touching.isEmpty(), qPrintable(touching.mid(0, 10).join(u'\n')));
    }
};

QTEST_MAIN(TestNumberCheckList)
#include "test_number_check_list.moc"
