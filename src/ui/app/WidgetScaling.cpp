/*
 * Measures the primary screen, rescales a widget tree laid out in design units by the ratio m / d,
 * and keeps a window's design layout so it can be put back. A DesignLayout is taken before
 * scaling. The scale functions then move the controls no layout places and enlarge fonts set on
 * the widgets themselves. The font methods clear Qt::WA_StyleSheet for a moment so fonts pass from
 * parent to child, and Restore returns the snapshot so the window can be scaled again.
 */
#include "app/WidgetScaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// With no primary screen the measures keep their defaults. The logical dots per inch are rounded,
// so 95.6 becomes 96.
ScreenMeasures MeasurePrimaryScreen() {
    ScreenMeasures m;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return m;
    m.ScreenWidth = s->geometry().width();
    m.ScreenHeight = s->geometry().height();
    m.PixelsPerInch = qRound(s->logicalDotsPerInch());
    m.WorkWidth = s->availableGeometry().width();
    m.WorkHeight = s->availableGeometry().height();
    return m;
}

namespace {
// Goes depth first over direct children and skips windows along with their subtrees. Only a font
// set on the widget itself is scaled, so inherited fonts are not scaled twice: m = 3, d = 2 and
// fontFactor 1.0 turn 10 points into 15.
void ScaleChildren(QWidget* parent, int m, int d, double fontFactor) {
    // Under a layout, children only get their fonts scaled and their own children visited.
    const bool placedByLayout = parent->layout() != nullptr;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w->testAttribute(Qt::WA_SetFont)) {
            QFont f = w->font();
            if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * m / d * fontFactor);
            w->setFont(f);
        }
        ScaleChildren(w, m, d, fontFactor);
        // Its children first: a control that places its own parts when resized (a spin's arrows)
        // places them last, whether it is shown (resized at once) or not yet (resized at its show).
        if (placedByLayout) continue;
        const QSize before = w->size();
        w->setGeometry(ScaleRectBy(w->geometry(), m, d));
        // Its size unchanged, it is told all the same: its parts were just scaled from their own
        // design places, not from where it placed them.
        if (w->size() != before || w->children().isEmpty()) continue;
        if (w->isVisible()) {
            QResizeEvent again(w->size(), before);
            QCoreApplication::sendEvent(w, &again);
        } else {
            w->setAttribute(Qt::WA_PendingResizeEvent);
        }
    }
}
}  // namespace

void ScaleWidgetTree(QWidget* root, int m, int d, double fontFactor) { ScaleChildren(root, m, d, fontFactor); }

void ScaleDialogTree(QWidget* dialog, int m, int d) {
    ScaleWidgetTree(dialog, m, d);
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        // Nested windows scale on their own, and a layout sets the height of its check boxes.
        if (box->window() != dialog->window() || box->parentWidget()->layout()) continue;
        QStyleOptionButton option;
        option.initFrom(box);
        const int tick = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, box);
        if (box->height() >= tick) continue;
        QRect r = box->geometry();
        // A 10-pixel box under a 13-pixel tick moves up (13 - 10) / 2 = 1 and grows to 13, gaining
        // 1 pixel above and 2 below.
        r.setTop(r.top() - (tick - r.height()) / 2);
        r.setHeight(tick);
        box->setGeometry(r);
    }
}

// Snapshots the root and every descendant. A control counts as styled when it or its parent
// carries Qt::WA_StyleSheet at this moment.
DesignLayout::DesignLayout(QWidget* root) {
    auto take = [this](QWidget* w) {
        const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
        const bool styled = w->testAttribute(Qt::WA_StyleSheet) || (parent && parent->testAttribute(Qt::WA_StyleSheet));
        m_controls.push_back({w, w->geometry(), parent && !parent->layout(), styled, w->testAttribute(Qt::WA_SetFont),
                              w->font(), w->minimumSize()});
    };
    take(root);
    for (QWidget* w : root->findChildren<QWidget*>()) take(w);
}

// Only controls that gained a style sheet since the snapshot lose the attribute, and they get it
// back after `change` returns.
void DesignLayout::WithFontsAsDesigned(const std::function<void()>& change) const {
    std::vector<QWidget*> styled;
    for (const Control& c : m_controls) {
        if (c.widget && !c.styled && c.widget->testAttribute(Qt::WA_StyleSheet)) {
            styled.push_back(c.widget);
            c.widget->setAttribute(Qt::WA_StyleSheet, false);
        }
    }
    change();
    for (QWidget* w : styled) w->setAttribute(Qt::WA_StyleSheet, true);
}

// The control and its parent both lose the attribute while ApplicationFontChange makes the control
// resolve its font from its parent again.
void DesignLayout::FollowParentFonts() const {
    for (const Control& c : m_controls) {
        QWidget* w = c.widget;
        if (!w || c.styled || w->isWindow()) continue;
        QWidget* parent = w->parentWidget();
        const bool styled = w->testAttribute(Qt::WA_StyleSheet);
        const bool parentStyled = parent->testAttribute(Qt::WA_StyleSheet);
        if (!styled && !parentStyled) continue;
        w->setAttribute(Qt::WA_StyleSheet, false);
        parent->setAttribute(Qt::WA_StyleSheet, false);
        QEvent again(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(w, &again);
        parent->setAttribute(Qt::WA_StyleSheet, parentStyled);
        w->setAttribute(Qt::WA_StyleSheet, styled);
    }
}

void DesignLayout::DesktopFontsAt(double factor) const {
    for (const Control& c : m_controls) {
        QWidget* w = c.widget;
        // Qt's own parts (a view's viewport, a scroll area's corners) follow their parent's font.
        if (!w || !c.styled || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")) ||
            (w->font().resolveMask() & QFont::SizeResolved))
            continue;
        // At 9 points and a factor of 1.25 a control gets 11.25. Its font then carries the size
        // resolve bit, so a second call skips it rather than scaling it twice.
        const double desktop = QApplication::font(w).pointSizeF();
        if (desktop <= 0 || w->font().pointSizeF() != desktop) continue;
        QFont f = w->font();
        f.setPointSizeF(desktop * factor);
        w->setFont(f);
    }
}

// Destroyed widgets are null through QPointer and are skipped. Geometry comes back only for
// controls that no layout places.
void DesignLayout::Restore() const {
    for (const Control& c : m_controls) {
        if (!c.widget) continue;
        // A font the widget did not have of its own is given back to its parent's.
        if (c.ownFont != c.widget->testAttribute(Qt::WA_SetFont) || (c.ownFont && c.widget->font() != c.font))
            c.widget->setFont(c.ownFont ? c.font : QFont());
        // A window's minimum is its layout's.
        if (!c.widget->isWindow() && c.widget->minimumSize() != c.minimum) c.widget->setMinimumSize(c.minimum);
        if (c.placed) c.widget->setGeometry(c.geometry);
    }
}
