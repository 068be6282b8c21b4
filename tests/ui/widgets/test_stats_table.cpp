/*
 * Qt Test checks for the StatsTable widget. Setup gives each table the same five rows plus a date
 * comparator and a progress column. The helpers read back the model: keys through KeyRole, text by
 * column, selected keys, and a header click at a section's centre. Hooks styles only key 7's Num
 * cell and gives a tooltip and a pointing cursor to column 1. The tests cover header and SortBy
 * sorting, refills, hidden rows, data roles, painting, hover focus, double-click and Home/End, and
 * check that the current key, the selection and the Pos numbering survive each change.
 */
#include "numbers/StatsCompare.h"
#include "widgets/StatsTable.h"

#include <QHeaderView>
#include <QtTest>

namespace {

// Columns: 0 Pos, 1 Num, 2 NbS, 3 Date, 4 Ratio (a progress cell, 0..10000).
std::vector<StatsRow> SampleRows() {
    // Rows come in item order with keys 7, 3, 5, 1, 9. Keys 3 and 1 share the count "9", so ties
    // can be checked. The ratios 3299/3300 and 6600 sit on both sides of the level thresholds.
    return {
        {7, {"", "7", "12", "mardi 5 mai 2020"}, {{4, 10000}}},
        {3, {"", "3", "9", "Pas encore sorti "}, {{4, 3299}}},
        {5, {"", "5", "30", "lundi 1 décembre 2003"}, {{4, 3300}}},
        {1, {"", "1", "9", "jeudi 1 janvier 2004"}, {{4, 6600}}},
        {9, {"", "9", "100", "mardi 12 mai 2020"}, {{4, 0}}},
    };
}

void Setup(StatsTable& t) {
    t.SetHeaders({"Pos", "Num", "NbS", "Date", "Ratio"});
    t.SetPosColumn(0);
    // Only the Date column gets this comparator. The other sortable columns fall back to the
    // table's own ordering, which treats NbS as numbers (9 < 12 < 30 < 100).
    t.SetComparator(3, [](const QString& a, const QString& b) { return CleTriStats(a, b, "Pas encore sorti"); });
    t.SetProgressRange(4, 0, 10000);
    t.SetRows(SampleRows());
    // The fixed size gives known header positions and visual rects for the later clicks and pixel
    // reads.
    t.resize(500, 300);
}

QList<int> KeysTopDown(const StatsTable& t) {
    QList<int> keys;
    // Model row order is display order, so this lists keys top to bottom, as the user sees them.
    for (int r = 0; r < t.Model()->rowCount(); ++r) keys << t.Model()->index(r, 1).data(StatsTableModel::KeyRole).toInt();
    return keys;
}

QStringList Column(const StatsTable& t, int column) {
    QStringList out;
    for (int r = 0; r < t.Model()->rowCount(); ++r) out << t.Model()->index(r, column).data().toString();
    return out;
}

QList<int> SelectedKeys(const StatsTable& t) {
    QList<int> keys;
    for (const QModelIndex& i : t.selectionModel()->selectedRows()) keys << i.data(StatsTableModel::KeyRole).toInt();
    return keys;
}

void ClickHeader(StatsTable& t, int column) {
    QHeaderView* h = t.horizontalHeader();
    // Clicks the middle of the section, in header viewport coordinates, away from the resize
    // handles at its edges.
    const QPoint p(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

class Hooks final : public StatsTableHooks {
public:
    // The gradient starts and ends on the same colour, so the paint test can expect an exact navy
    // pixel.
    std::optional<StatsGradient> Gradient(const StatsRow& row, int column) const override {
        if (column == 1 && row.Key == 7) return StatsGradient{QColor(0, 0, 128), QColor(0, 0, 128)};
        return std::nullopt;
    }
    std::optional<QColor> TextColor(const StatsRow& row, int column) const override {
        if (column == 1 && row.Key == 7) return QColor(Qt::white);
        return std::nullopt;
    }
    QString ToolTip(const StatsRow& row, int column) const override {
        return column == 1 ? QStringLiteral("Historique du numéro %1").arg(row.Cells.value(1)) : QString();
    }
    QString HeaderToolTip(int column) const override { return column == 2 ? QStringLiteral("Nombre de sorties") : QString(); }
    std::optional<QCursor> Cursor(const StatsRow&, int column) const override {
        if (column == 1) return QCursor(Qt::PointingHandCursor);
        return std::nullopt;
    }
};

}  // namespace

class TestStatsTable : public QObject {
    Q_OBJECT
private slots:
    void headerSortKeepsTheSelectedItem() {
        StatsTable t;
        Setup(t);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.SelectKey(5);
        QCOMPARE(KeysTopDown(t), (QList<int>{7, 3, 5, 1, 9}));

        // Keys 3 and 1 tie on 9 and keep their item order, 3 before 1.
        ClickHeader(t, 2);  // NbS, as numbers: 9 < 12 < 30 < 100
        QCOMPARE(KeysTopDown(t), (QList<int>{3, 1, 7, 5, 9}));
        QCOMPARE(t.CurrentKey(), 5);
        QCOMPARE(SelectedKeys(t), QList<int>{5});
        // Pos is renumbered by display row, not carried with the rows.
        QCOMPARE(Column(t, 0), (QStringList{"1", "2", "3", "4", "5"}));  // Pos stays in place

        ClickHeader(t, 2);  // the second click reverses
        QCOMPARE(KeysTopDown(t), (QList<int>{9, 5, 7, 3, 1}));
        QCOMPARE(t.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(SelectedKeys(t), QList<int>{5});

        ClickHeader(t, 0);  // "Pos" does not sort
        QCOMPARE(KeysTopDown(t), (QList<int>{9, 5, 7, 3, 1}));
        // Clicking Pos leaves both the order and the sort indicator on column 2.
        QCOMPARE(t.horizontalHeader()->sortIndicatorSection(), 2);

        // "Pas encore sorti " (key 3) comes first despite its trailing space, then 2003, 2004, 5
        // May 2020 and 12 May 2020.
        ClickHeader(t, 3);  // the caller's comparator: never out first, then the dates in order
        QCOMPARE(KeysTopDown(t), (QList<int>{3, 5, 1, 7, 9}));
        QCOMPARE(SelectedKeys(t), QList<int>{5});
        // Key 5 sits on row 1, so its Pos shows "2".
        QCOMPARE(t.Model()->index(1, 0).data().toString(), QString("2"));
    }

    void sortByKeysAndRefill() {
        StatsTable t;
        Setup(t);
        // Count descending, then number ascending: the two 9s by their number.
        t.SortBy({{2, Qt::DescendingOrder}, {1, Qt::AscendingOrder}});
        // Counts 100, 30, 12, then the 9s of keys 1 and 3, ordered by number.
        QCOMPARE(KeysTopDown(t), (QList<int>{9, 5, 7, 1, 3}));
        t.SelectKey(7);
        // A refill comes in item order, unsorted; the current row keeps its place on screen.
        std::vector<StatsRow> rows = SampleRows();
        rows[0].Cells[2] = "13";
        // SetRows puts the rows back in item order and clears the sort indicator.
        t.SetRows(rows);
        QCOMPARE(KeysTopDown(t), (QList<int>{7, 3, 5, 1, 9}));
        // Key 7 was on row 2 before the refill. The current row stays 2, so the current key
        // becomes 5, the key now on that row.
        QCOMPARE(t.currentIndex().row(), 2);
        QCOMPARE(t.CurrentKey(), 5);
        QCOMPARE(t.horizontalHeader()->sortIndicatorSection(), -1);
        QCOMPARE(t.Text(7, 2), QString("13"));
    }

    void hiddenRowsAndPositions() {
        StatsTable t;
        Setup(t);
        t.SelectKey(5);
        // SetRowHidden takes a key, not a row index.
        t.SetRowHidden(3, true);
        t.SetRowHidden(9, true);
        QCOMPARE(KeysTopDown(t), (QList<int>{7, 5, 1}));
        // Pos counts only visible rows.
        QCOMPARE(Column(t, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(SelectedKeys(t), QList<int>{5});
        t.SortBy({{1, Qt::AscendingOrder}});
        QCOMPARE(KeysTopDown(t), (QList<int>{1, 5, 7}));
        // Key 3 comes back at its place under the active sort. Key 9 stays hidden.
        t.SetRowHidden(3, false);  // back in its sorted place
        QCOMPARE(KeysTopDown(t), (QList<int>{1, 3, 5, 7}));
        QVERIFY(t.Model()->IsRowHidden(9));
        QCOMPARE(t.CurrentKey(), 5);
    }

    void rolesFromHooksAndProgress() {
        StatsTable t;
        Setup(t);
        Hooks hooks;
        t.SetHooks(&hooks);
        StatsTableModel* m = t.Model();
        const QVariantList gradient = m->index(0, 1).data(StatsTableModel::GradientRole).toList();
        QCOMPARE(gradient, (QVariantList{QColor(0, 0, 128), QColor(0, 0, 128)}));
        QVERIFY(!m->index(1, 1).data(StatsTableModel::GradientRole).isValid());
        QCOMPARE(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(m->index(3, 1).data(Qt::ToolTipRole).toString(), QString::fromUtf8("Historique du numéro 1"));
        QVERIFY(!m->index(3, 2).data(Qt::ToolTipRole).isValid());
        QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Nombre de sorties"));

        // Progress: the value, its level and the filled share, by row.
        const int levels[] = {3, 0, 1, 2, 0};
        const int values[] = {10000, 3299, 3300, 6600, 0};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(m->index(r, 4).data(StatsTableModel::ProgressRole).toInt(), values[r]);
            QCOMPARE(m->index(r, 4).data(StatsTableModel::ProgressLevelRole).toInt(), levels[r]);
            // The fraction is the value's share of 0..10000, for example 3300 gives 0.33.
            QCOMPARE(m->index(r, 4).data(StatsTableModel::ProgressFractionRole).toDouble(), values[r] / 10000.0);
        }
        // Columns without a progress range give no ProgressRole.
        QVERIFY(!m->index(0, 2).data(StatsTableModel::ProgressRole).isValid());
    }

    void progressLevels() {
        struct Case {
            int value, min, max, level;
        } cases[] = {{0, 0, 100, 0},     {32, 0, 100, 0},   {33, 0, 100, 1},       {65, 0, 100, 1},
                     {66, 0, 100, 2},    {99, 0, 100, 2},   {100, 0, 100, 3},      {3299, 0, 10000, 0},
                     {6599, 0, 10000, 1}, {9999, 0, 10000, 2}, {10000, 0, 10000, 3}, {-5, 0, 100, 0}};
        // 32 of 100 stays at level 0 and 33 reaches 1. 99 is still 2, and -5 (below min) gives 0.
        for (const Case& c : cases)
            QVERIFY2(StatsTableModel::ProgressLevel(c.value, c.min, c.max) == c.level, qPrintable(QString::number(c.value)));
    }

    void paintsGradientsAndBars() {
        StatsTable t;
        Setup(t);
        Hooks hooks;
        t.SetHooks(&hooks);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        const QImage image = t.viewport()->grab().toImage();
        const QRect gradientCell = t.visualRect(t.Model()->index(0, 1));
        QCOMPARE(image.pixelColor(gradientCell.left() + 2, gradientCell.center().y()), QColor(0, 0, 128));
        // A full bar (row of key 7) is red; an empty one (key 9) is white inside its border.
        const QRect full = t.visualRect(t.Model()->index(0, 4));
        // The 4-pixel inset keeps the read inside the bar's border.
        const QColor red = image.pixelColor(full.left() + 4, full.top() + 4);
        QCOMPARE(red.red(), 255);
        QVERIFY(red.green() < 80 && red.blue() < 80);
        const QRect empty = t.visualRect(t.Model()->index(4, 4));
        QCOMPARE(image.pixelColor(empty.left() + 4, empty.top() + 4), QColor(Qt::white));
    }

    void cursorAndKeys() {
        StatsTable t;
        Setup(t);
        Hooks hooks;
        t.SetHooks(&hooks);
        t.SetFocusOnHover(true);
        t.show();
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        // Focus is cleared first, so the hasFocus check below shows that hovering gave the focus.
        t.clearFocus();
        QTest::mouseMove(t.viewport(), t.visualRect(t.Model()->index(2, 1)).center());
        // QTRY is used because the cursor shape changes only after the move event has been
        // processed.
        QTRY_COMPARE(t.viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(t.viewport(), t.visualRect(t.Model()->index(2, 2)).center());
        QTRY_COMPARE(t.viewport()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(t.hasFocus());

        QSignalSpy doubleClicks(&t, &StatsTable::CellDoubleClicked);
        const QPoint cell = t.visualRect(t.Model()->index(3, 2)).center();
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, cell);  // the item views ask for a press first
        QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(doubleClicks.size(), 1);
        // The signal carries the row's key (key 1 is on row 3) and then the column.
        QCOMPARE(doubleClicks[0][0].toInt(), 1);
        QCOMPARE(doubleClicks[0][1].toInt(), 2);

        t.SelectKey(5);
        // End and Home move to the last and first display rows, keys 9 and 7.
        QTest::keyClick(&t, Qt::Key_End);
        QCOMPARE(t.CurrentKey(), 9);
        QTest::keyClick(&t, Qt::Key_Home);
        QCOMPARE(t.CurrentKey(), 7);
    }
};

// Because the test class has Q_OBJECT inside a .cpp file, the generated moc file has to be
// included here.
QTEST_MAIN(TestStatsTable)
#include "test_stats_table.moc"
