#pragma once

#include "PaintedText.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <tuple>

// Whether a message box shows its texts whole to the user, on its screen: what is painted, not the
// sizes the box asked for.
namespace wholebox {

// The letters of a text, without its spaces (ordinary, no-break) and its invisible break marks:
// what a reader must find painted, whatever the lines it was wrapped into.
inline QString Letters(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Other_Format) out += c;
    return out;
}

inline QString Rect(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where `w` stands in `box`.
inline QRect In(const QWidget& box, const QWidget* w) { return QRect(w->mapTo(&box, QPoint()), w->size()); }

// The scrolled text holding `w` in `box`, if any.
inline QScrollArea* ScrollAround(const QWidget& box, const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && p != &box; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) return scroll;
    return nullptr;
}

// What keeps the shown box from being read whole: the box, its frame included, beyond its screen's
// work area; a button out of the box; a label shorter than its text needs at its width; a scrolled
// text that does not scroll to its end, or that would be whole without its bar; a letter of `texts`
// (the box's texts, in order) painted at no scroll position wholly inside the part of its label the
// user sees. Empty when none.
inline QStringList Faults(QWidget& box, const QStringList& texts) {
    QStringList faults;
    const QRect area = box.screen()->availableGeometry();
    if (!area.contains(box.frameGeometry()))
        faults << QStringLiteral("boîte %1 hors de l'écran %2").arg(Rect(box.frameGeometry()), Rect(area));
    for (const QPushButton* b : box.findChildren<QPushButton*>())
        if (!b->isVisible() || !box.rect().contains(In(box, b)))
            faults << QStringLiteral("bouton « %1 » %2 hors de la boîte %3")
                          .arg(b->text(), Rect(In(box, b)), Rect(box.rect()));

    QList<QLabel*> labels;
    for (QLabel* l : box.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) labels << l;
    std::sort(labels.begin(), labels.end(), [&](QLabel* a, QLabel* b) { return In(box, a).y() < In(box, b).y(); });
    QList<QScrollArea*> scrolls;
    for (QLabel* l : labels) {
        if (l->heightForWidth(l->width()) > l->height())
            faults << QStringLiteral("libellé de %1 x %2 pour un texte de %3 de haut")
                          .arg(l->width())
                          .arg(l->height())
                          .arg(l->heightForWidth(l->width()));
        if (QScrollArea* s = ScrollAround(box, l); s && !scrolls.contains(s)) {
            scrolls << s;
            if (s->verticalScrollBar()->isVisible() && s->widget()->heightForWidth(s->width()) <= s->height())
                faults << QStringLiteral("texte défilant dans %1 x %2 où il tient").arg(s->width()).arg(s->height());
            const int hidden = s->widget()->height() - s->viewport()->height();
            if (hidden > s->verticalScrollBar()->maximum())
                faults << QStringLiteral("texte défilant jusqu'à %1 sur %2 cachés")
                              .arg(s->verticalScrollBar()->maximum())
                              .arg(hidden);
        }
    }

    // Each painted piece by its label, its line's place in the label and its left, kept where it was
    // painted wholly inside what the user sees of the label.
    QMap<std::tuple<int, int, int>, QString> seen;
    const auto look = [&] {
        for (const PaintedTextItem& item : PaintedTextItems(&box)) {
            for (int i = 0; i < labels.size(); ++i) {
                QRect visible = In(box, labels[i]) & box.rect();
                if (!visible.contains(item.Box.center().toPoint())) continue;
                if (QScrollArea* s = ScrollAround(box, labels[i])) visible &= In(box, s->viewport());
                if (QRectF(visible).adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.Box)) {
                    const QPointF inLabel = item.Box.topLeft() - QPointF(In(box, labels[i]).topLeft());
                    seen[{i, qRound(inLabel.y()), qRound(inLabel.x())}] = item.Text;
                }
                break;
            }
        }
    };
    look();
    for (QScrollArea* s : scrolls) {
        QScrollBar* bar = s->verticalScrollBar();
        const int step = std::max(1, bar->pageStep() / 2);
        for (int v = bar->minimum(); v < bar->maximum() + step; v += step) {
            bar->setValue(std::min(v, bar->maximum()));
            QApplication::processEvents();
            look();
        }
        bar->setValue(bar->minimum());
    }
    QString painted;
    for (const QString& piece : std::as_const(seen)) painted += piece;
    const QString expected = Letters(texts.join(QString()));
    painted = Letters(painted);
    if (painted != expected) {
        qsizetype same = 0;
        while (same < painted.size() && same < expected.size() && painted[same] == expected[same]) ++same;
        faults << QStringLiteral("lu en entier jusqu'à « %1 », puis « %2 » au lieu de « %3 »")
                      .arg(expected.mid(std::max<qsizetype>(0, same - 30), std::min<qsizetype>(same, 30)),
                           painted.mid(same, 40), expected.mid(same, 40));
    }
    return faults;
}

}  // namespace wholebox
