#pragma once

#include "PaintedContrast.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QRegion>
#include <QStringList>
#include <QtTest>

// A check list worked by the keys, as a user does: Tab to it, the arrows to an item, and what its
// focus frame paints.

inline QImage ListPicture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Presses Tab, from the focused control, until `target` has the focus; false when it never does.
inline bool TabTo(QWidget* target) {
    for (int press = 0; press < 80 && QApplication::focusWidget() != target; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Moves the list's current item to `row` by the arrows, first to its line, then along it; false
// when the arrows do not take it there.
inline bool ArrowsTo(QListWidget* list, int row) {
    const QRect goal = list->visualItemRect(list->item(row));
    for (int press = 0; press < 100 && list->currentRow() != row; ++press) {
        if (!list->currentItem()) {
            QTest::keyClick(list, Qt::Key_Down);
            continue;
        }
        const QRect at = list->visualItemRect(list->currentItem());
        Qt::Key key = Qt::Key_Right;
        if (at.center().y() < goal.top()) key = Qt::Key_Down;
        else if (at.center().y() > goal.bottom()) key = Qt::Key_Up;
        else if (at.center().x() > goal.right()) key = Qt::Key_Left;
        QTest::keyClick(list, key);
    }
    return list->currentRow() == row;
}

// Where an item stands in the list's own pixels.
inline QRect ItemArea(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
}

// What is wrong with the focus frame of the item at `item` that `after` shows and `before` did
// not: nothing painted, a pixel inside the item changed, or a dot of the frame, along its edge,
// that does not read on what it stands on.
inline QStringList FrameFaults(const QImage& before, const QImage& after, const QRect& item) {
    const QRect inside = item.adjusted(1, 1, -1, -1);
    int dots = 0, within = 0;
    double faintest = 22.0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            if (inside.contains(x, y)) {
                ++within;
                continue;
            }
            ++dots;
            faintest = std::min(faintest, ContrastRatio(PaintedColours::Bgr(after.pixel(x, y)),
                                                        PaintedColours::Bgr(before.pixel(x, y))));
        }
    QStringList faults;
    if (dots == 0) faults << QStringLiteral("pas de cadre");
    if (within > 0) faults << QStringLiteral("%1 pixels changent dans la ligne").arg(within);
    if (dots > 0 && faintest < ReadableContrast) faults << QStringLiteral("cadre à %1").arg(faintest, 0, 'f', 2);
    return faults;
}
