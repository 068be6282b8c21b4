/*
 * Draws the program's own cursors as pixmaps on a 32-unit grid, keeps them in a table keyed by
 * cursor index, and hands them to widgets. Load fills the table for the screen's size, then sets
 * the new cursors again on each widget that Attach recorded and that still exists. Get gives the
 * arrow cursor for any index not in the table, so widgets attached before Load show the arrow
 * until Load runs.
 */
#include "widgets/ProgramCursors.h"

#include "app/CursorSizes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace {
// Built on first use and shared by Load and Get.
QHash<int, QCursor>& Table() {
    static QHash<int, QCursor> table;
    return table;
}

// Each widget with the index it was attached with; QPointer turns null once the widget is
// destroyed.
std::vector<std::pair<QPointer<QWidget>, int>>& Attached() {
    static std::vector<std::pair<QPointer<QWidget>, int>> attached;
    return attached;
}

// A pointing hand: the index finger up, three folded fingers and the thumb, outlined in black.
QPainterPath Hand(double u) {
    QPainterPath p;
    p.moveTo(7 * u, 1 * u);
    p.cubicTo(8.5 * u, 0, 10 * u, 1 * u, 10 * u, 2.5 * u);
    p.lineTo(10 * u, 8 * u);
    p.cubicTo(11 * u, 7.2 * u, 12.5 * u, 7.5 * u, 12.8 * u, 8.6 * u);
    p.cubicTo(13.8 * u, 8 * u, 15.2 * u, 8.5 * u, 15.4 * u, 9.6 * u);
    p.cubicTo(16.4 * u, 9.1 * u, 17.8 * u, 9.8 * u, 17.8 * u, 11 * u);
    p.lineTo(17.8 * u, 15.5 * u);
    p.cubicTo(17.8 * u, 18.5 * u, 16 * u, 21 * u, 13 * u, 21 * u);
    p.lineTo(9.5 * u, 21 * u);
    p.cubicTo(7.5 * u, 21 * u, 6.5 * u, 19.5 * u, 5.5 * u, 18 * u);
    p.lineTo(2.2 * u, 12.6 * u);
    p.cubicTo(1.6 * u, 11.5 * u, 2.6 * u, 10.3 * u, 3.8 * u, 10.9 * u);
    p.lineTo(5.5 * u, 12.5 * u);
    p.lineTo(5.5 * u, 2.5 * u);
    p.cubicTo(5.5 * u, 1.6 * u, 6.1 * u, 1 * u, 7 * u, 1 * u);
    p.closeSubpath();
    return p;
}

// The arrow the three own arrow cursors share, its tip at the top left.
void DrawArrow(QPainter& g, double u) {
    QPainterPath arrow;
    arrow.moveTo(1 * u, 1 * u);
    arrow.lineTo(1 * u, 15 * u);
    arrow.lineTo(4.5 * u, 11.5 * u);
    arrow.lineTo(7 * u, 17 * u);
    arrow.lineTo(9 * u, 16 * u);
    arrow.lineTo(6.5 * u, 10.5 * u);
    arrow.lineTo(11 * u, 10.5 * u);
    arrow.closeSubpath();
    g.setPen(QPen(Qt::black, std::max(1.0, u)));
    g.setBrush(Qt::white);
    g.drawPath(arrow);
}

// An arrow with one or two small sheets below it: the item or items being dragged.
void DragPicture(QPainter& g, double u, bool several) {
    DrawArrow(g, u);
    const int sheets = several ? 2 : 1;
    // Drawn from the back sheet to the front, so the front sheet (i = 0) covers the other, which
    // sits 3 units right and down.
    for (int i = sheets - 1; i >= 0; --i) {
        const QRectF sheet((12 + 3 * i) * u, (17 + 3 * i) * u, 12 * u, 8 * u);
        g.setBrush(i == 0 ? QColor(0x1c, 0x2a, 0x5a) : QColor(0x7a, 0x8a, 0xc8));
        g.drawRect(sheet);
    }
}

// A palette of four colour drops: the theme button.
void ThemePicture(QPainter& g, double u) {
    DrawArrow(g, u);
    const QColor drops[] = {QColor(0xd0, 0x30, 0x30), QColor(0x30, 0x90, 0x30), QColor(0x30, 0x50, 0xd0),
                            QColor(0xe0, 0xb0, 0x20)};
    // i % 2 picks the column and i / 2 the row, giving a 2 by 2 grid of drops from (13, 14) units,
    // 4.5 units apart.
    for (int i = 0; i < 4; ++i)
        g.setBrush(drops[i]), g.drawEllipse(QRectF((13 + 4.5 * (i % 2)) * u, (14 + 4.5 * (i / 2)) * u, 4 * u, 4 * u));
}
}  // namespace

// Any index other than the four drawn here gives a transparent pixmap of the size asked.
QPixmap ProgramCursors::Picture(int index, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    // The grid unit in pixels: size 48 gives u = 1.5.
    const double u = size / 32.0;
    switch (index) {
        case CursorIndex::Main:
            g.setPen(QPen(Qt::black, std::max(1.0, 1.2 * u)));
            g.setBrush(Qt::white);
            // The hand is drawn 1.4 times larger than the grid.
            g.drawPath(Hand(u * 1.4));
            break;
        case CursorIndex::GlisserUn:
        case CursorIndex::GlisserPlusieurs:
            DragPicture(g, u, index == CursorIndex::GlisserPlusieurs);
            break;
        case CursorIndex::Theme:
            ThemePicture(g, u);
            break;
        default:
            break;
    }
    return pixmap;
}

void ProgramCursors::Load(int screenWidth, int screenHeight) {
    QHash<int, QCursor>& t = Table();
    // Both drag cursors are 32 pixels whatever the screen, their hot spot at the arrow's tip.
    for (int index : {CursorIndex::GlisserUn, CursorIndex::GlisserPlusieurs}) t[index] = QCursor(Picture(index, 32), 1, 1);
    // The hot spot is main·7·1.4/32 by main·1.4/32 in integer arithmetic: main 64 gives (19, 2).
    const int main = CustomCursorSize(CursorIndex::Main, screenWidth, screenHeight);
    // The hot spot is the tip of the index finger.
    t[CursorIndex::Main] = QCursor(Picture(CursorIndex::Main, main), main * 7 * 14 / 320, main * 14 / 320);
    const int theme = CustomCursorSize(CursorIndex::Theme, screenWidth, screenHeight);
    t[CursorIndex::Theme] = QCursor(Picture(CursorIndex::Theme, theme), 1, 1);
    // These two indices map to Qt's own shapes.
    t[38] = QCursor(Qt::PointingHandCursor);
    t[39] = QCursor(Qt::IBeamCursor);
    auto& attached = Attached();
    // Destroyed widgets are dropped first, so the loop below never calls through a null pointer.
    std::erase_if(attached, [](const auto& a) { return a.first.isNull(); });
    for (const auto& [widget, index] : attached) widget->setCursor(Get(index));
}

void ProgramCursors::Attach(QWidget* widget, int index) {
    // Recorded so a later Load replaces this cursor; attaching the same widget twice records it
    // twice.
    widget->setCursor(Get(index));
    Attached().emplace_back(widget, index);
}

QCursor ProgramCursors::Get(int index) { return Table().value(index, QCursor(Qt::ArrowCursor)); }
