#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumerosTabNames.h"

#include "history/HistoriquesTab.h"
#include "history/HistoryStudy.h"
#include "numbers/NumbersModes.h"
#include "numbers/NumbersTableRules.h"
#include "numbers/NumerosTab.h"
#include "widgets/StatsTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace {

// One sort of a table: how it is reached, and its keys afterwards (first key first).
struct Sort {
    QString name;
    std::function<void()> apply;
    std::function<QList<int>()> keys;
};

// A click on the header of a column.
void ClickHeader(QHeaderView* header, int column) {
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Each sort in turn, at the window's start size and at its minimum size: every caption of the
// header whole, each key's caption beside its mark (and its index), every column as wide as its
// figures.
void CheckSorts(PlacedWindow& p, QTableView* table, const QList<Sort>& sorts) {
    for (const Sort& sort : sorts) {
        sort.apply();
        const QStringList faults = p.AtBothSizes([&] {
            QStringList found = placement::Faults(table);
            placement::CheckSortKeys(table->horizontalHeader(), sort.keys(), found);
            const QAbstractItemView& view = *table;
            for (int c = 0; c < table->model()->columnCount(); ++c)
                if (!table->isColumnHidden(c) && view.sizeHintForColumn(c) > table->columnWidth(c))
                    found << QStringLiteral("colonne %1 plus étroite que ses textes : %2 < %3")
                                 .arg(c)
                                 .arg(table->columnWidth(c))
                                 .arg(view.sizeHintForColumn(c));
            return found;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 :\n%2").arg(sort.name, faults.join(u'\n'))));
    }
}

}  // namespace

// The sort marks of the tables, on each screen the program supports: the caption of every sorted
// column whole beside its mark, no other caption or column cut for it.
class TestSortMarksPlacement : public QObject {
    Q_OBJECT
private slots:
    // Historiques: each column sorted by a click on its header, "EctP" too once "EP" shows it; the
    // table never wider than its view, which does not scroll sideways.
    void historiques_data() { AddScreenRows(); }
    void historiques() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        HistoriquesTab* tab = p.w.Historiques();
        p.w.Pages()->setCurrentWidget(tab);
        auto* table = Widget<QTableView>(tab, HistoriquesTabNames::Table);
        QHeaderView* header = table->horizontalHeader();
        QList<Sort> sorts = {
            {QStringLiteral("tri de départ"), [] {}, [] { return QList<int>{HistoryColumn::Tirage}; }}};
        auto byClick = [&](int column) {
            const QString caption = table->model()->headerData(column, Qt::Horizontal).toString();
            return Sort{QStringLiteral("clic sur \"%1\"").arg(caption), [=] { ClickHeader(header, column); },
                        [=] { return QList<int>{column}; }};
        };
        for (int c = 0; c < HistoryColumnCount; ++c)
            if (c != HistoryColumn::EcartPrec) sorts << byClick(c);
        sorts << Sort{QStringLiteral("\"EP\" coché, tri gardé"),
                      [&] { Widget<QCheckBox>(tab, HistoriquesTabNames::PreviousGapCheck)->click(); },
                      [] { return QList<int>{HistoryColumn::Somme}; }};
        sorts << byClick(HistoryColumn::EcartPrec);
        CheckSorts(p, table, sorts);
        if (QTest::currentTestFailed()) return;
        int width = 0;
        for (int c = 0; c < HistoryColumnCount; ++c) width += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        QVERIFY2(width <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(width).arg(table->viewport()->width())));
        QCOMPARE(header->sortIndicatorSection(), int(HistoryColumn::EcartPrec));
    }

    // Numéros: the modes sorted by count then number (two keys, each with its index), then each
    // column of both tables sorted by a click on its header.
    void numeros_data() { AddScreenRows(); }
    void numeros() {
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        NumerosTab* tab = p.w.Numeros();
        p.w.Pages()->setCurrentWidget(tab);
        auto* modes = Widget<QComboBox>(tab, NumerosTabNames::ComboMulti);
        for (const NumbersMode mode : {NumbersMode::Annonces, NumbersMode::Affinites, NumbersMode::EcartsNums,
                                       NumbersMode::Numeros, NumbersMode::Multiplicateurs}) {
            const bool multipliers = mode == NumbersMode::Multiplicateurs;
            auto* table =
                Widget<StatsTable>(tab, multipliers ? NumerosTabNames::MultipliersGrid : NumerosTabNames::NumbersGrid);
            const auto keys = [table] {
                QList<int> columns;
                for (const StatsSortColumn& key : table->Model()->SortKeys()) columns << key.Column;
                return columns;
            };
            QList<Sort> sorts = {{modes->itemText(int(mode)), [=] { modes->setCurrentIndex(int(mode)); }, keys}};
            if (mode == NumbersMode::Numeros || multipliers)
                for (int c = ValueColumn; c < NumbersColumnCount; ++c)
                    sorts << Sort{
                        QStringLiteral("%1, clic sur \"%2\"")
                            .arg(modes->itemText(int(mode)), table->Model()->headerData(c, Qt::Horizontal).toString()),
                        [=] { ClickHeader(table->Header(), c); }, keys};
            CheckSorts(p, table, sorts);
            if (QTest::currentTestFailed()) return;
            if (mode == NumbersMode::Annonces || mode == NumbersMode::Affinites || mode == NumbersMode::EcartsNums)
                QCOMPARE(table->Model()->SortKeys().size(), std::size_t(2));
            else QCOMPARE(table->Model()->SortKeys().front().Column, NumbersColumnCount - 1);
        }
    }
};

QTEST_MAIN(TestSortMarksPlacement)
#include "test_placement_sort_marks.moc"
