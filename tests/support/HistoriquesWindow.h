#pragma once

#include "GrillesWindow.h"
#include "PaintedText.h"
#include "Widgets.h"
#include "history/HistoriquesTab.h"
#include "history/HistoriquesTabNames.h"
#include "numbers/NumerosTab.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"
#include "numbers/NumerosTabNames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

// The main window after its first show, with the Historiques tab in front.
struct HistoriquesWindow : GrillesWindow {
    HistoriquesTab* h = nullptr;
    NumerosTab* n = nullptr;
    explicit HistoriquesWindow(const QByteArray* settings = nullptr, const ScreenMeasures* screen = nullptr)
        : GrillesWindow(settings, screen) {
        if (!ready) return;
        h = w.Historiques();
        n = w.Numeros();
        w.Pages()->setCurrentWidget(h);
    }
    QTableView* Table() const { return Widget<QTableView>(h, HistoriquesTabNames::Table); }
    int Rows() const { return Table()->model()->rowCount(); }
    QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
    // The text that the table paints in the cell.
    QString Painted(int row, int column) const { return PaintedCellText(Table(), Table()->model()->index(row, column)); }
    void Type(SpinEdit* spin, const QString& keys) {
        spin->selectAll();
        QTest::keyClicks(spin, keys);
    }
    // The study of `number` over draws lower..upper, asked with "H" on the Numéros table.
    void Study(int number, int lower, int upper) {
        w.Pages()->setCurrentWidget(n);
        Type(Widget<SpinEdit>(n, NumerosTabNames::Upper), QString::number(upper));
        Type(Widget<SpinEdit>(n, NumerosTabNames::Lower), QString::number(lower));
        Widget<StatsTable>(n, NumerosTabNames::NumbersGrid)->SelectKey(number);
        QTest::keyClick(Widget<StatsTable>(n, NumerosTabNames::NumbersGrid), Qt::Key_H);
        w.Pages()->setCurrentWidget(h);
    }
    bool Has(int row, int number) {
        const DrawRecord& d = Draw(row);
        return std::find(d.Numeros, d.Numeros + 20, number) != d.Numeros + 20;
    }
    // A number drawn at least twice in draws lower..upper, and not on the last one.
    int Number(int lower, int upper) {
        for (int v = 1; v <= 70; ++v) {
            int count = 0;
            for (int r = lower - 1; r < upper; ++r) count += Has(r, v);
            if (count >= 2 && !Has(upper - 1, v)) return v;
        }
        return 0;
    }
    void ClickHeader(int column) {
        QHeaderView* header = Table()->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

